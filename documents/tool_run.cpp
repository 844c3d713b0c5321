/*
 * Runs the compressor tool as a child process and reduces however it ends to one message. The
 * constructor prepares the process and connects its signals, and start() launches it. A missing
 * tool, a failed launch and an ended process all lead to finish(), which emits the result, empty
 * on success.
 */
#include "documents/tool_run.h"

#include "format/reason_clause.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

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

ToolRun::ToolRun(const QString& toolPath, const QStringList& arguments, const QString& folder,
                 const QString& what, QObject* parent)
    : QObject(parent), m_process(new QProcess(this)), m_toolPath(toolPath), m_what(what)
{
    m_process->setProgram(toolPath);
    m_process->setArguments(arguments);
    m_process->setWorkingDirectory(folder);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    // With the null device as input, a tool that reads from it meets end of file instead of
    // waiting.
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::finished, this, [this] { finish(exitFailure()); });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Every other error is followed by finished, which says what became of the run.
        if (error == QProcess::FailedToStart)
            finish(QStringLiteral("the compressor tool %1 cannot be started: %2")
                       .arg(QDir::toNativeSeparators(m_toolPath), reasonClause(m_process->errorString())));
    });
}

ToolRun::~ToolRun()
{
    if (m_process->state() == QProcess::NotRunning)
        return;
    // Destroying a running QProcess kills its program, so it is detached from this object and
    // deletes itself when finished. The disconnect comes first because the connected lambdas use
    // this object.
    m_process->disconnect(this);
    m_process->setParent(nullptr);
    connect(m_process, &QProcess::finished, m_process, &QObject::deleteLater);
}

void ToolRun::start(bool minimised)
{
    if (!QFileInfo(m_toolPath).isFile()) {
        finish(QStringLiteral("the compressor tool was not found at %1")
                   .arg(QDir::toNativeSeparators(m_toolPath)));
        return;
    }
#ifdef Q_OS_WIN
    m_process->setCreateProcessArgumentsModifier([minimised](QProcess::CreateProcessArguments* args) {
        // Windows ignores wShowWindow unless this flag is set.
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = minimised ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
    });
#else
    Q_UNUSED(minimised);
#endif
    m_process->start();
}

void ToolRun::finish(const QString& failure)
{
    if (m_finished)
        return;
    // Set before the signal, so a receiver that leads back here cannot cause a second one.
    m_finished = true;
    emit finished(failure);
}

QString ToolRun::exitFailure() const
{
    // The exit code means nothing after a crash, so the crash is ruled out first.
    if (m_process->exitStatus() == QProcess::CrashExit)
        return QStringLiteral("the compressor tool stopped before it could %1").arg(m_what);
    if (m_process->exitCode() != 0) {
        // Only the first line of the trimmed error output is quoted, which keeps the message to
        // one clause.
        const QString reason = firstLine(m_process->readAllStandardError());
        return reason.isEmpty()
                   ? QStringLiteral("the compressor tool cannot %1").arg(m_what)
                   : QStringLiteral("the compressor tool cannot %1: %2").arg(m_what, reasonClause(reason));
    }
    return {};
}

} // namespace sb
