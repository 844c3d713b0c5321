#include "documents/tool_bridge.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QtEndian>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace sb {

namespace {

// Data files whose previous content this run of the program has kept as FILE.bak already.
QSet<QString>& backedUp()
{
    static QSet<QString> files;
    return files;
}

QString firstLine(const QByteArray& bytes)
{
    const QString text = QString::fromLocal8Bit(bytes).trimmed();
    return text.section(u'\n', 0, 0).trimmed();
}

// The packed file must unpack to exactly the working copy it was made from: a stream cut short,
// or one packed from a working copy that changed meanwhile, never goes over the data file.
Result<void> checkPacked(const QByteArray& packed, const QString& packedPath, const QString& workingCopyPath)
{
    QFile workingCopy(workingCopyPath);
    if (!workingCopy.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The working copy %1 cannot be read: %2")
                        .arg(QDir::toNativeSeparators(workingCopyPath), workingCopy.errorString()));
    const QByteArray expected = workingCopy.readAll();
    // qUncompress takes the unpacked size as a 4-byte big-endian prefix before the zlib stream.
    QByteArray prefixed(4, '\0');
    qToBigEndian(quint32(expected.size()), prefixed.data());
    prefixed += packed;
    if (packed.isEmpty() || qUncompress(prefixed) != expected)
        return fail(QStringLiteral("The packed file %1 is incomplete or does not match the working copy.")
                        .arg(QDir::toNativeSeparators(packedPath)));
    return {};
}

} // namespace

ToolBridge::ToolBridge(QString toolPath, QObject* parent) : QObject(parent), m_toolPath(std::move(toolPath))
{
    m_sat.setObjectName(QStringLiteral("sat"));
    m_sat.setInterval(1000);
    m_sat.setSingleShot(true);
    connect(&m_sat, &QTimer::timeout, this, [this] {
        m_tickDone = true;
        finishSaveIfReady();
    });
}

ToolBridge::~ToolBridge()
{
    // A run still going when the window closes is left to finish on its own; it writes only
    // through its own temporary file, so nothing half-written is left behind either way.
    for (QProcess* p : {m_unpack, m_pack})
        if (p) {
            p->disconnect(this);
            p->setParent(nullptr);
            if (p->state() == QProcess::NotRunning)
                delete p;
            else
                connect(p, &QProcess::finished, p, &QObject::deleteLater);
        }
}

QString ToolBridge::defaultToolPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zlib2.dll"));
}

QString ToolBridge::fileTitle() const
{
    return QFileInfo(m_dataFile).fileName();
}

QProcess* ToolBridge::startTool(const QStringList& arguments, bool minimised, QString& error)
{
    if (!QFileInfo(m_toolPath).isFile()) {
        error = QStringLiteral("The compressor tool was not found at %1.")
                    .arg(QDir::toNativeSeparators(m_toolPath));
        return nullptr;
    }
    auto* process = new QProcess(this);
    process->setProgram(m_toolPath);
    process->setArguments(arguments);
    process->setWorkingDirectory(QFileInfo(m_dataFile).absolutePath());
    process->setProcessChannelMode(QProcess::SeparateChannels);
#ifdef Q_OS_WIN
    process->setCreateProcessArgumentsModifier([minimised](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = minimised ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
    });
#else
    Q_UNUSED(minimised);
#endif
    process->start();
    if (!process->waitForStarted(10000)) {
        error = QStringLiteral("The compressor tool %1 could not be started: %2")
                    .arg(QDir::toNativeSeparators(m_toolPath), process->errorString());
        delete process;
        return nullptr;
    }
    return process;
}

QString ToolBridge::runFailure(QProcess* process, const QString& what) const
{
    if (process->exitStatus() == QProcess::CrashExit)
        return QStringLiteral("The compressor tool stopped before it could %1.").arg(what);
    if (process->exitCode() != 0) {
        const QString reason = firstLine(process->readAllStandardError());
        return QStringLiteral("The compressor tool could not %1%2")
            .arg(what, reason.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + reason);
    }
    return {};
}

Result<void> ToolBridge::unpack(const QString& dataFile)
{
    if (m_unpack && m_unpack->state() != QProcess::NotRunning)
        (void)waitForUnpack();
    m_dataFile = QFileInfo(dataFile).absoluteFilePath();
    QString error;
    QProcess* process = startTool({fileTitle(), QStringLiteral("-d")}, false, error);
    if (!process) {
        m_unpackState = RunState::Failed;
        m_unpackError = error;
        return fail(error);
    }
    delete m_unpack;
    m_unpack = process;
    m_unpackState = RunState::Running;
    m_unpackError.clear();
    const QString title = fileTitle();
    connect(process, &QProcess::finished, this, [this, process, title] {
        if (process != m_unpack)
            return;
        const QString failure = runFailure(process, QStringLiteral("unpack %1").arg(title));
        m_unpackState = failure.isEmpty() ? RunState::Succeeded : RunState::Failed;
        m_unpackError = failure;
        emit unpackFinished(failure.isEmpty(), failure);
    });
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
}

Result<void> ToolBridge::waitForUnpack()
{
    if (m_unpackState == RunState::Running) {
        QEventLoop loop;
        connect(this, &ToolBridge::unpackFinished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (m_unpackState == RunState::Failed)
        return fail(m_unpackError);
    return {};
}

Result<void> ToolBridge::save()
{
    if (m_saving)
        return fail(QStringLiteral("A save is already under way."));
    if (!hasDataFile())
        return fail(QStringLiteral("No file has been chosen yet: choose one with File, Open before saving."));
    if (m_unpackState == RunState::Running)
        return fail(
            QStringLiteral("%1 is still being unpacked; save again when it has finished.").arg(fileTitle()));

    QString error;
    QProcess* process = startTool({fileTitle() + QStringLiteral(".unzlib")}, true, error);
    if (!process)
        return fail(error);
    delete m_pack;
    m_pack = process;
    m_saving = true;
    m_tickDone = false;
    m_packDone = false;
    m_packError.clear();
    emit savingChanged(true);
    const QString title = fileTitle();
    connect(process, &QProcess::finished, this, [this, process, title] {
        if (process != m_pack)
            return;
        m_lastExitCode = process->exitCode();
        m_packError = runFailure(process, QStringLiteral("pack %1.unzlib").arg(title));
        m_packDone = true;
        finishSaveIfReady();
    });
    m_sat.start();
    return {};
}

void ToolBridge::finishSaveIfReady()
{
    if (!m_saving || !m_tickDone || !m_packDone)
        return;
    auto copied =
        m_packError.isEmpty()
            ? copyBack()
            : Result<void>(fail(m_packError + QStringLiteral(" %1 was left as it was.").arg(fileTitle())));
    // A packed file that was not put in place is of no use and must not be taken for a good one.
    if (!copied)
        QFile::remove(workingCopyPath() + QStringLiteral(".zlib"));
    endSave(copied.ok(), copied.ok() ? QStringLiteral("DONE!") : copied.error());
}

Result<void> ToolBridge::copyBack()
{
    const QString packedPath = workingCopyPath() + QStringLiteral(".zlib");
    const QString untouched =
        QStringLiteral(" %1 was left as it was.").arg(QDir::toNativeSeparators(m_dataFile));
    QFile packed(packedPath);
    if (!packed.exists())
        return fail(
            QStringLiteral("The packed file %1 is missing.").arg(QDir::toNativeSeparators(packedPath)) +
            untouched);
    if (!packed.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The packed file %1 cannot be read: %2")
                        .arg(QDir::toNativeSeparators(packedPath), packed.errorString()) +
                    untouched);
    const QByteArray bytes = packed.readAll();
    packed.close();
    if (auto complete = checkPacked(bytes, packedPath, workingCopyPath()); !complete)
        return fail(complete.error() + untouched);

    QFileInfo data(m_dataFile);
    if (data.exists() && !(QFile::permissions(m_dataFile) & QFileDevice::WriteOwner))
        return fail(QStringLiteral("%1 is read-only.").arg(QDir::toNativeSeparators(m_dataFile)) + untouched);

    const QString backup = m_dataFile + QStringLiteral(".bak");
    if (data.exists() && !backedUp().contains(m_dataFile)) {
        if (!QFile::exists(backup) && !QFile::copy(m_dataFile, backup))
            return fail(
                QStringLiteral("The backup %1 could not be written.").arg(QDir::toNativeSeparators(backup)) +
                untouched);
        backedUp().insert(m_dataFile);
    }

    // Written beside the data file and renamed over it, so a failure leaves the old file whole.
    QSaveFile target(m_dataFile);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit())
        return fail(QStringLiteral("%1 could not be replaced: %2")
                        .arg(QDir::toNativeSeparators(m_dataFile), target.errorString()) +
                    untouched);
    QFile::remove(packedPath);
    return {};
}

void ToolBridge::endSave(bool ok, const QString& message)
{
    m_saving = false;
    emit savingChanged(false);
    emit saveFinished(ok, message);
}

} // namespace sb
