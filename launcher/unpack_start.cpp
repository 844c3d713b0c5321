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

} // namespace

QString startUnpack()
{
    const QString tool = findTool();
    if (tool.isEmpty())
        return QStringLiteral(
                   "The tool %1 could not be found beside scoreprep (in %2) or on the program search "
                   "path (PATH)")
                   .arg(kTool, QDir::toNativeSeparators(QCoreApplication::applicationDirPath())) +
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
