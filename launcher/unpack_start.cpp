#include "unpack_start.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <QCoreApplication>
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

QString findTool()
{
    QString found = QStandardPaths::findExecutable(kTool);
#ifdef Q_OS_WIN
    // Qt only accepts PATHEXT suffixes here and ".dll" is none of them, while Windows itself starts
    // a program of any name. Search as Windows would: the launcher's own folder, then PATH (the
    // current folder is left out, so a file placed beside the game data cannot be started instead).
    if (found.isEmpty()) {
        QStringList folders{QCoreApplication::applicationDirPath()};
        folders += qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
        for (const QString& folder : folders) {
            const QFileInfo candidate(QDir(folder).filePath(kTool));
            if (candidate.isFile()) {
                found = candidate.absoluteFilePath();
                break;
            }
        }
    }
#endif
    return found;
}

} // namespace

QString startUnpack()
{
    const QString tool = findTool();
    if (tool.isEmpty())
        return QStringLiteral("The tool %1 could not be found on the program search path (PATH)").arg(kTool) +
               notUnpacked();

    QProcess process;
    process.setProgram(tool);
    process.setArguments({kGameFile, QStringLiteral("-d")});
    process.setWorkingDirectory(QDir::currentPath());
    process.setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    if (!process.startDetached())
        return QStringLiteral("The tool %1 could not be started (%2)")
                   .arg(QDir::toNativeSeparators(tool), process.errorString()) +
               notUnpacked();
    return {};
}

} // namespace scoreprep
