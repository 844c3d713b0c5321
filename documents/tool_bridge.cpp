#include "documents/tool_bridge.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace sb {

namespace {

QString firstLine(const QByteArray& bytes)
{
    const QString text = QString::fromLocal8Bit(bytes).trimmed();
    return text.section(u'\n', 0, 0).trimmed();
}

} // namespace

ToolBridge::ToolBridge(QString toolPath, QObject* parent)
    : ToolBridge(std::move(toolPath), std::make_shared<FileInstaller>(), parent)
{
}

ToolBridge::ToolBridge(QString toolPath, std::shared_ptr<FileInstaller> installer, QObject* parent)
    : QObject(parent), m_toolPath(std::move(toolPath)), m_installer(std::move(installer))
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
    QFile workingCopy(workingCopyPath());
    if (!workingCopy.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The working copy %1 cannot be read: %2.")
                        .arg(QDir::toNativeSeparators(workingCopyPath()), workingCopy.errorString()) +
                    untouched);
    if (auto complete = FileInstaller::verifyPacked(bytes, workingCopy.readAll(), packedPath); !complete)
        return fail(complete.error() + untouched);
    if (auto installed = m_installer->install(m_dataFile, bytes); !installed)
        return installed;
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
