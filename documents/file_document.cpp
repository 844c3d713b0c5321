#include "documents/file_document.h"

#include "documents/tool_bridge.h"
#include "storage/working_copy.h"
#include "wording/message_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUndoStack>

namespace sb {

namespace {
QSet<const FileDocument*>& liveDocuments()
{
    static QSet<const FileDocument*> documents;
    return documents;
}
} // namespace

QStringList FileDocument::openFiles()
{
    QStringList files;
    for (const FileDocument* document : liveDocuments())
        if (document->hasDataFile())
            files << document->dataFile() << document->workingCopyPath();
    return files;
}

FileDocument::FileDocument(const QString& toolPath, FileKind kind, std::shared_ptr<FileInstaller> installer,
                           QObject* parent)
    : QObject(parent), m_bridge(installer ? new ToolBridge(toolPath, std::move(installer), this)
                                          : new ToolBridge(toolPath, this)),
      m_undo(new QUndoStack(this))
{
    liveDocuments().insert(this);
    m_bridge->setFileKind(kind);
    connect(m_bridge, &ToolBridge::unpackFinished, this, &FileDocument::unpackFinished);
    connect(m_bridge, &ToolBridge::saveFinished, this, [this](bool ok) {
        if (ok)
            markSaved();
    });
    m_bridge->setSaveCheck([this]() -> Result<void> {
        if (m_readOnlyBecause)
            return fail(readOnlyReason());
        return m_stamp.check();
    });
    connect(m_undo, &QUndoStack::cleanChanged, this, [this] { emit modifiedChanged(isModified()); });
    // The stack moves its index once a whole undo, redo or jump is over.
    connect(m_undo, &QUndoStack::indexChanged, this, [this] { m_failureTold = false; });
}

FileDocument::~FileDocument()
{
    liveDocuments().remove(this);
    // The steps refer to this document; they go before it does.
    m_undo->disconnect(this);
    m_undo->clear();
}

QString FileDocument::dataFile() const
{
    return m_bridge->dataFile();
}

QString FileDocument::workingCopyPath() const
{
    return m_bridge->workingCopyPath();
}

QString FileDocument::fileTitle() const
{
    return m_bridge->fileTitle();
}

bool FileDocument::hasDataFile() const
{
    return m_bridge->hasDataFile();
}

Result<void> FileDocument::refuseWhileSaving(const QString& action) const
{
    return m_bridge->refuseWhileSaving(action);
}

bool FileDocument::isUnpacking() const
{
    return m_bridge->unpackState() == ToolBridge::RunState::Running;
}

void FileDocument::useWorkingCopy(const QString& dataFile)
{
    m_bridge->useDataFile(dataFile);
    stampWorkingCopy();
}

void FileDocument::dropHistory(bool unsaved)
{
    const bool wasModified = isModified();
    // Set first: clearing the stack tells its clean state, and with it whether the copy is unsaved.
    m_unsavedBeyondHistory = unsaved;
    m_outOfStep = false;
    m_undo->clear();
    if (wasModified != isModified())
        emit modifiedChanged(isModified());
}

bool FileDocument::holdsLockOf(const QString& dataFile) const
{
    return m_lock && m_lock->isLocked() &&
           m_lock->lockPath() == DataFileLock::lockPathFor(QFileInfo(dataFile).absoluteFilePath());
}

std::optional<LockHolder> FileDocument::takeLock(const QString& dataFile)
{
    const QString path = QFileInfo(dataFile).absoluteFilePath();
    // Opened here again: the lock this editor holds already is the one.
    if (holdsLockOf(path))
        return std::nullopt;
    auto lock = std::make_unique<DataFileLock>(path);
    if (!lock->acquire() && lock->holder())
        return lock->holder();
    // A lock that cannot be written (a read-only folder) keeps nobody out; the file opens as before.
    m_lock = std::move(lock);
    return std::nullopt;
}

Result<void> FileDocument::takeLockOver(const QString& dataFile)
{
    auto lock = std::make_unique<DataFileLock>(QFileInfo(dataFile).absoluteFilePath());
    if (auto taken = lock->takeOver(); !taken)
        return taken;
    m_lock = std::move(lock);
    return {};
}

QString FileDocument::readOnlyReason() const
{
    return QStringLiteral("%1 is open read-only here, because another editor holds it: %2 has it open; "
                          "nothing can be written or saved here")
        .arg(QDir::toNativeSeparators(dataFile()),
             m_readOnlyBecause ? m_readOnlyBecause->describe() : QString());
}

void FileDocument::leaveWorkingCopy(bool closing)
{
    if (!hasDataFile() || isReadOnly() || !m_bridge->hasUnpacked() || isUnpacking() || m_bridge->isSaving())
        return;
    if (isModified() && !m_changesDiscarded && !closing)
        return;
    if (m_stamp.isTaken() && m_stamp.changed())
        return;
    const QFileInfo copy(workingCopyPath());
    // Only the regular file the tool wrote; a link put in its place is not this run's.
    if (copy.isFile() && !copy.isSymLink())
        QFile::remove(copy.filePath());
    m_changesDiscarded = false;
}

void FileDocument::leaveFor(const QString& dataFile)
{
    if (hasDataFile() &&
        QFileInfo(dataFile).absoluteFilePath() != QFileInfo(this->dataFile()).absoluteFilePath())
        leaveWorkingCopy(false);
    m_changesDiscarded = false;
}

void FileDocument::release()
{
    if (!hasDataFile())
        return;
    leaveWorkingCopy(false);
    m_lock.reset();
    m_readOnlyBecause.reset();
    m_changesDiscarded = false;
    dropShown();
    m_bridge->useDataFile({});
    m_stamp.forget();
    dropHistory(false);
}

void FileDocument::recover(const QString& dataFile)
{
    leaveFor(dataFile);
    m_readOnlyBecause.reset();
    dropShown();
    m_bridge->adoptWorkingCopy(dataFile);
    stampWorkingCopy();
    // The last session's edits are in the working copy and nowhere else until SAVE.
    dropHistory(true);
}

void FileDocument::openReadOnly(const QString& dataFile, const LockHolder& holder)
{
    leaveFor(dataFile);
    m_lock.reset();
    dropShown();
    m_readOnlyBecause = holder;
    useWorkingCopy(dataFile);
    dropHistory(false);
}

Result<void> FileDocument::startUnpack(const QString& dataFile)
{
    // Before anything is left or dropped: a refused open keeps the file that is open.
    if (auto refused = refuseWhileSaving(QStringLiteral("open a file")); !refused)
        return refused;
    leaveFor(dataFile);
    m_readOnlyBecause.reset();
    m_stamp.forget();
    dropHistory(false);
    return m_bridge->unpack(dataFile);
}

Result<void> FileDocument::unpackReady(const QString& action) const
{
    if (isUnpacking())
        return fail(failedText(
            action,
            QStringLiteral("%1 is still being unpacked; try again when it has finished").arg(fileTitle())));
    if (auto unpacked = m_bridge->unpackOutcome(); !unpacked)
        return fail(failedText(action, unpacked.error()));
    return {};
}

bool FileDocument::historyHoldsAtLoad() const
{
    return !m_outOfStep && !(m_stamp.isTaken() && m_stamp.changed());
}

Result<void> FileDocument::beginLoad(const QString& action)
{
    // Load rereads the working copy, which holds every step's write: the steps stay valid. When
    // they no longer match it, they go, and their writes stay unsaved without them.
    if (!historyHoldsAtLoad())
        dropHistory(isModified());
    // A working copy of another kind's size (a player file chosen as the team file) or far larger
    // than any data file is not read: its fields would be garbage, or it would take gigabytes.
    const QFileInfo copy(workingCopyPath());
    if (!copy.exists())
        return {};
    // Shorter copies are the loaders' to refuse: they say which table is cut.
    const qint64 maximum = maximumWorkingCopySize(m_bridge->fileKind());
    if (copy.size() > maximum && m_bridge->fileKind() == FileKind::Team)
        return fail(
            failedText(action, QStringLiteral("%1 has %2 bytes, as many as a player file; a team file "
                                              "has fewer than %3, so it is not read")
                                   .arg(QDir::toNativeSeparators(workingCopyPath()))
                                   .arg(copy.size())
                                   .arg(maximum + 1)));
    if (copy.size() > maximum)
        return fail(
            failedText(action, QStringLiteral("%1 has %2 bytes, far more than a data file of the game "
                                              "holds (at most %3); it is not read")
                                   .arg(QDir::toNativeSeparators(workingCopyPath()))
                                   .arg(copy.size())
                                   .arg(maximum)));
    return {};
}

void FileDocument::stampWorkingCopy()
{
    m_stamp.take(workingCopyPath());
}

Result<void> FileDocument::writeChanges(const QString& name, const QString& detail, const ByteChanges& after,
                                        StepRefresh refresh)
{
    if (after.isEmpty())
        return {};
    auto before = WorkingCopy(workingCopyPath()).read(after);
    if (!before)
        return before.takeError();
    const StepRefresh show = refresh;
    if (auto written = writeEdit(name, detail, *before, after, std::move(refresh)); !written)
        return written;
    if (show)
        show(after);
    return {};
}

Result<void> FileDocument::writeEdit(const QString& name, const QString& detail, const ByteChanges& before,
                                     const ByteChanges& after, StepRefresh refresh)
{
    if (auto written = writeStep(before, after); !written)
        return written;
    m_undo->push(new ByteStep(*this, name, detail, before, after, std::move(refresh)));
    return {};
}

Result<void> FileDocument::writeStep(const ByteChanges& expected, const ByteChanges& wanted)
{
    const QString path = workingCopyPath();
    if (m_readOnlyBecause)
        return fail(readOnlyReason());
    if (m_outOfStep)
        return fail(QStringLiteral("%1 no longer holds what the history says; press Load to read it again")
                        .arg(QDir::toNativeSeparators(path)));
    if (auto unchanged = m_stamp.check(); !unchanged)
        return unchanged;
    const WorkingCopy copy(path);
    auto found = copy.read(expected);
    if (!found)
        return found.takeError();
    if (*found != expected)
        return fail(QStringLiteral("%1 was changed by another program: the bytes at offset %2 are not those "
                                   "the editor left there; press Load to read it again")
                        .arg(QDir::toNativeSeparators(path))
                        .arg(expected.isEmpty() ? 0 : expected.first().offset));
    if (auto written = copy.write(wanted); !written)
        return written;
    m_stamp.take(path);
    return {};
}

void FileDocument::stepFailed(const QString& message)
{
    // The stack moves on even though nothing was written, so its clean state no longer says
    // whether the file is saved: it counts as unsaved until the next SAVE.
    const bool was = isModified();
    m_outOfStep = true;
    m_unsavedBeyondHistory = true;
    if (!was)
        emit modifiedChanged(true);
    // A jump through the history refuses every step after the first that failed: one message.
    if (!m_failureTold)
        emit failed(message);
    m_failureTold = true;
}

bool FileDocument::isModified() const
{
    return m_unsavedBeyondHistory || !m_undo->isClean();
}

void FileDocument::markSaved()
{
    const bool was = isModified();
    m_unsavedBeyondHistory = false;
    m_undo->setClean();
    if (was && !isModified())
        emit modifiedChanged(false);
}

} // namespace sb
