#include "unpack_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace scoreprep {

namespace {

const QString kTool = QStringLiteral("zlib2.dll");
const QString kGameFile = QStringLiteral("scoreboard.bin");

QString notUnpacked()
{
    return QStringLiteral("; %1 was not unpacked.").arg(kGameFile);
}

// The launcher's own folder first, where an installation puts the tool beside it, then the
// program search path. The current folder is not searched, so a file placed beside the game data
// cannot be started instead.
QString findTool()
{
    QStringList folders{QCoreApplication::applicationDirPath()};
    folders += qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        if (QDir::isRelativePath(folder))
            continue; // it would be looked up in the game folder
        // Windows starts a program of any name; elsewhere it must be marked executable.
        const QFileInfo candidate(QDir(folder).filePath(kTool));
#ifdef Q_OS_WIN
        if (candidate.isFile())
#else
        if (candidate.isFile() && candidate.isExecutable())
#endif
            return candidate.absoluteFilePath();
    }
    return {};
}

// The tool's own words for a failure: the last line it wrote on standard error, without its name.
QString toolReason(QProcess& process)
{
    const QString err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    QString last = err.section(u'\n', -1).trimmed();
    const QString prefix = kTool + QStringLiteral(": ");
    if (last.startsWith(prefix))
        last = last.mid(prefix.size());
    return last;
}

} // namespace

namespace {

// Why the finished run did not unpack the file, or an empty text when it did.
QString outcomeOf(QProcess& process, const QString& tool)
{
    const QString named = QDir::toNativeSeparators(tool);
    if (process.error() == QProcess::FailedToStart)
        return QStringLiteral("The tool %1 could not be started (%2)").arg(named, process.errorString()) +
               notUnpacked();
    if (process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("The tool %1 stopped before it ended (%2)").arg(named, process.errorString()) +
               notUnpacked();
    if (process.exitCode() != 0) {
        const QString reason = toolReason(process);
        return QStringLiteral("The tool %1 failed with exit code %2%3")
                   .arg(named)
                   .arg(process.exitCode())
                   .arg(reason.isEmpty() ? QString() : QStringLiteral(": ") + reason) +
               notUnpacked();
    }
    return {};
}

// Why the run cannot start at all, or an empty text when it can.
QString startProblem(const QString& tool)
{
    // The tool would say the same, but only after it was found; this names the folder it looked in.
    const QFileInfo gameFile(QDir::current().filePath(kGameFile));
    if (!gameFile.isFile())
        return QStringLiteral("There is no file %1 in the folder scoreprep was started in (%2): start it in "
                              "the game folder, where %1 lies")
                   .arg(kGameFile, QDir::toNativeSeparators(QDir::currentPath())) +
               notUnpacked();
    if (tool.isEmpty())
        return QStringLiteral(
                   "The tool %1 could not be found beside scoreprep (in %2) or on the program search "
                   "path (PATH)")
                   .arg(kTool, QDir::toNativeSeparators(QCoreApplication::applicationDirPath())) +
               notUnpacked();
    return {};
}

} // namespace

void unpackScoreboard(const std::function<void(const QString& failure)>& done)
{
    const QString tool = findTool();
    if (const QString problem = startProblem(tool); !problem.isEmpty()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done, problem] { done(problem); }, Qt::QueuedConnection);
        return;
    }

    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(tool);
    process->setArguments({kGameFile, QStringLiteral("-d")});
    process->setWorkingDirectory(QDir::currentPath());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
#ifdef Q_OS_WIN
    process->setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    // The run is followed by its signals: it ends in finished, or in a start that failed (which
    // Windows reports from within start(), so the answer is queued to keep the promise above).
    const auto end = [process, tool, done] {
        process->disconnect();
        QMetaObject::invokeMethod(
            process,
            [process, tool, done] {
                done(outcomeOf(*process, tool));
                process->deleteLater();
            },
            Qt::QueuedConnection);
    };
    QObject::connect(process, &QProcess::finished, process, end);
    QObject::connect(process, &QProcess::errorOccurred, process, [end](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end();
    });
    process->start();
}

} // namespace scoreprep
