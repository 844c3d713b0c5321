#include "documents/tool_bridge.h"

#include "documents/tool_run.h"
#include "storage/left_work.h"
#include "wording/message_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sb {

ToolBridge::ToolBridge(QString toolPath, QObject* parent)
    : ToolBridge(std::move(toolPath), std::make_shared<FileInstaller>(), parent)
{
}

ToolBridge::ToolBridge(QString toolPath, std::shared_ptr<FileInstaller> installer, QObject* parent)
    : QObject(parent), m_toolPath(std::move(toolPath)), m_installer(std::move(installer))
{
}

ToolBridge::~ToolBridge() = default;

QString ToolBridge::defaultToolPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(tool::kToolName);
}

QString ToolBridge::fileTitle() const
{
    return QFileInfo(m_dataFile).fileName();
}

// The tool reads a name beginning with "-" as a switch; "./" keeps it a file in the same folder.
QString ToolBridge::toolArgument(const QString& name) const
{
    return name.startsWith(u'-') ? QStringLiteral("./") + name : name;
}

void ToolBridge::startRun(ToolRun*& run, const QStringList& arguments, const QString& what, bool minimised,
                          void (ToolBridge::*ended)(const QString&))
{
    // The run before may be the one whose end is being handled, so it goes once that is over.
    if (run)
        run->deleteLater();
    run = new ToolRun(m_toolPath, arguments, QFileInfo(m_dataFile).absolutePath(), what, this);
    connect(run, &ToolRun::finished, this, ended);
    run->start(minimised);
}

QString ToolBridge::notReplaced(const QString& reason) const
{
    return notReplacedText(reason, m_dataFile);
}

QString saveUnderWay(const QString& action)
{
    return QStringLiteral("a save is under way; %1 when it has finished").arg(action);
}

Result<void> ToolBridge::refuseWhileSaving(const QString& action) const
{
    if (m_saving)
        return fail(saveUnderWay(action));
    return {};
}

Result<void> ToolBridge::unpack(const QString& dataFile)
{
    if (auto refused = refuseWhileSaving(QStringLiteral("open a file")); !refused)
        return refused;
    const QString chosen = QFileInfo(dataFile).absoluteFilePath();
    m_unpackState = RunState::Running;
    m_unpackError.clear();
    if (m_unpack && !m_unpack->hasFinished()) {
        // Two runs writing one working copy would race; the later choice waits its turn.
        m_queuedUnpack = chosen;
        return {};
    }
    m_dataFile = chosen;
    startUnpack();
    return {};
}

Result<void> ToolBridge::unpackOutcome() const
{
    if (m_unpackState == RunState::Failed)
        return fail(m_unpackError);
    return {};
}

void ToolBridge::useDataFile(const QString& dataFile)
{
    m_dataFile = dataFile.isEmpty() ? QString() : QFileInfo(dataFile).absoluteFilePath();
    m_unpackState = RunState::None;
    m_unpackError.clear();
    m_unpackedSize = -1;
    m_dataStamp.forget();
    m_changedBeforeAdopted = false;
}

void ToolBridge::adoptWorkingCopy(const QString& dataFile)
{
    useDataFile(dataFile);
    m_unpackState = RunState::Succeeded;
    m_unpackedSize = QFileInfo(workingCopyPath()).size();
    // Stamped now, the data file would count as read now, and a change made to it after the left
    // edits would be overwritten without a question.
    m_dataStamp.take(m_dataFile);
    m_changedBeforeAdopted = changedAfterWorkingCopy(m_dataFile);
    emit unpackFinished(true, QString());
}

void ToolBridge::startUnpack()
{
    m_unpackedSize = -1;
    m_dataStamp.take(m_dataFile);
    m_changedBeforeAdopted = false;
    startRun(m_unpack, {toolArgument(fileTitle()), QStringLiteral("-d")},
             QStringLiteral("unpack %1").arg(fileTitle()), false, &ToolBridge::unpackEnded);
}

void ToolBridge::unpackEnded(const QString& failure)
{
    if (!m_queuedUnpack.isEmpty()) {
        // The run just ended was for a file no longer chosen.
        m_dataFile = std::exchange(m_queuedUnpack, QString());
        startUnpack();
        return;
    }
    m_unpackState = failure.isEmpty() ? RunState::Succeeded : RunState::Failed;
    m_unpackError = failure;
    if (failure.isEmpty())
        m_unpackedSize = QFileInfo(workingCopyPath()).size();
    emit unpackFinished(failure.isEmpty(), failure.isEmpty() ? QString() : failedText({}, failure));
}

// Only a working copy this bridge unpacked from the data file, whole as the unpack left it, is
// packed: an older copy beside a file whose unpack failed, or one another program cut short,
// would otherwise replace the game's file.
Result<void> ToolBridge::checkWorkingCopy() const
{
    const QString copy = QDir::toNativeSeparators(workingCopyPath());
    if (m_unpackState == RunState::Running)
        return fail(failedText(
            {},
            QStringLiteral("%1 is still being unpacked; save again when it has finished").arg(fileTitle())));
    if (m_unpackState != RunState::Succeeded)
        return fail(notReplaced(
            QStringLiteral("%1 was not unpacked in this session (%2), so the working copy %3 may be an "
                           "older one and is not saved; open it again with File, Open")
                .arg(fileTitle(), m_unpackError.isEmpty() ? QStringLiteral("no unpack ran") : m_unpackError,
                     copy)));
    const QFileInfo info(workingCopyPath());
    if (!info.isFile())
        return fail(notReplaced(QStringLiteral("the working copy %1 is missing").arg(copy)));
    const qint64 size = info.size();
    if (size != m_unpackedSize)
        return fail(
            notReplaced(QStringLiteral("the working copy %1 is %2 bytes long, but it had %3 bytes when it "
                                       "was unpacked: another program has changed its length, so it is "
                                       "not saved")
                            .arg(copy)
                            .arg(size)
                            .arg(m_unpackedSize)));
    const qint64 minimum = minimumWorkingCopySize(m_kind);
    const qint64 maximum = maximumWorkingCopySize(m_kind);
    if (size < minimum)
        return fail(
            notReplaced(QStringLiteral("the working copy %1 is %2 bytes long, shorter than the %3 bytes "
                                       "its tables need, so it is not saved")
                            .arg(copy)
                            .arg(size)
                            .arg(minimum)));
    if (size > maximum)
        return fail(
            notReplaced(QStringLiteral("the working copy %1 is %2 bytes long, more than the %3 bytes a "
                                       "file of its kind holds, so it is not saved")
                            .arg(copy)
                            .arg(size)
                            .arg(maximum)));
    return {};
}

Result<void> ToolBridge::checkBeforeWriting() const
{
    if (m_saveCheck)
        if (auto checked = m_saveCheck(); !checked)
            return fail(notReplaced(checked.error()));
    if (auto checked = checkWorkingCopy(); !checked)
        return checked;
    if (!m_overwriteChanged && dataFileChangedOutside())
        return fail(
            notReplaced(QStringLiteral("%1 was replaced by another program since the editor read it; it "
                                       "is not overwritten without asking")
                            .arg(QDir::toNativeSeparators(m_dataFile))));
    return {};
}

void ToolBridge::save(bool overwriteChanged)
{
    if (m_saving) {
        emit saveFinished(false, failedText({}, QStringLiteral("a save is already under way")));
        return;
    }
    if (!hasDataFile()) {
        emit saveFinished(false, failedText({}, QStringLiteral("no file has been chosen yet: choose one with "
                                                               "File, Open before saving")));
        return;
    }
    m_overwriteChanged = overwriteChanged;
    if (auto checked = checkBeforeWriting(); !checked) {
        emit saveFinished(false, checked.error());
        return;
    }
    // A packed file left by an earlier run is never taken for this one's.
    QFile::remove(packedPath());

    m_saving = true;
    startRun(m_pack, {toolArgument(fileTitle() + tool::kWorkingCopySuffix)},
             QStringLiteral("pack %1").arg(fileTitle() + tool::kWorkingCopySuffix), true,
             &ToolBridge::packEnded);
}

void ToolBridge::packEnded(const QString& failure)
{
    if (!failure.isEmpty()) {
        QFile::remove(packedPath());
        endSave(false, notReplaced(failure));
        return;
    }
    // The run's end is the tool's word that the packed file is whole; copyBack checks it anyway.
    const auto copied = copyBack();
    // A packed file that was not put in place is of no use and must not be taken for a good one.
    QFile::remove(packedPath());
    if (!copied) {
        endSave(false, copied.error());
        return;
    }
    m_dataStamp.take(m_dataFile);
    m_changedBeforeAdopted = false;
    endSave(true, copied->isEmpty() ? QStringLiteral("DONE!") : QStringLiteral("DONE!\n\n") + *copied);
}

Result<QString> ToolBridge::copyBack()
{
    const QString packedName = QDir::toNativeSeparators(packedPath());
    QFile packed(packedPath());
    if (!packed.exists())
        return fail(notReplaced(QStringLiteral("the packed file %1 is missing").arg(packedName)));
    if (!packed.open(QIODevice::ReadOnly))
        return fail(notReplaced(QStringLiteral("the packed file %1 cannot be read: %2")
                                    .arg(packedName, reasonClause(packed.errorString()))));
    const QByteArray bytes = packed.readAll();
    packed.close();
    // The working copy or the data file may have changed while the tool packed.
    if (auto checked = checkBeforeWriting(); !checked)
        return checked.takeError();
    QFile workingCopy(workingCopyPath());
    if (!workingCopy.open(QIODevice::ReadOnly))
        return fail(notReplaced(
            QStringLiteral("the working copy %1 cannot be read: %2")
                .arg(QDir::toNativeSeparators(workingCopyPath()), reasonClause(workingCopy.errorString()))));
    if (auto complete = FileInstaller::verifyPacked(bytes, workingCopy.readAll(), packedPath()); !complete)
        return fail(notReplaced(complete.error()));
    // Held in memory from here on, so that a stop during the install leaves no packed file behind.
    QFile::remove(packedPath());
    auto installed = m_installer->install(m_dataFile, m_kind, bytes,
                                          m_overwriteChanged ? FileInstaller::KeepReplaced::AsReplacedBak
                                                             : FileInstaller::KeepReplaced::No);
    if (!installed)
        return fail(notReplaced(installed.error()));
    return installed;
}

void ToolBridge::endSave(bool ok, const QString& message)
{
    m_saving = false;
    emit saveFinished(ok, message);
}

} // namespace sb
