/*
 * Keeps a list of folders in a settings file and works out from it where a file dialog starts.
 * Nothing is held here between calls: remember() and forget() read the list through recent(),
 * change it and write it back whole through store().
 */
#include "windows/game_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace sb::game_folders {

namespace {

const QString kRecentKey = QStringLiteral("recentGameFolders");

// An INI file in the user's settings folder, on every system alike.
QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("squadbench"),
                     QStringLiteral("squadbench"));
}

bool sameFolder(const QString& a, const QString& b)
{
    // QFileInfo compares as the file system does (letter case aside on Windows).
    return QFileInfo(a) == QFileInfo(b) || QDir::cleanPath(a) == QDir::cleanPath(b);
}

void store(const QStringList& folders)
{
    settings().setValue(kRecentKey, folders);
}

} // namespace

QStringList recent()
{
    return settings().value(kRecentKey).toStringList().mid(0, kRecentCount);
}

void remember(const QString& dataFile)
{
    const QString folder = QFileInfo(dataFile).absolutePath();
    QStringList folders = recent();
    // Taking the folder out before putting it on top keeps it from being listed twice. A new
    // folder on a full list of 8 makes 9, and the cut below drops the oldest.
    folders.removeIf([&](const QString& known) { return sameFolder(known, folder); });
    folders.prepend(folder);
    store(folders.mid(0, kRecentCount));
}

void forget(const QString& folder)
{
    QStringList folders = recent();
    folders.removeIf([&](const QString& known) { return sameFolder(known, folder); });
    store(folders);
}

QString dialogStart(const QString& openFile)
{
    if (!openFile.isEmpty())
        return QFileInfo(openFile).absolutePath();
    // A folder that is gone is passed over for the next older one, but stays in the list, so it
    // counts again once it is back.
    for (const QString& folder : recent())
        if (QFileInfo(folder).isDir())
            return folder;
    const QString current = QDir::currentPath();
    if (!sameFolder(current, QCoreApplication::applicationDirPath()))
        return current;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString folderName(const QString& dataFile)
{
    return QFileInfo(dataFile).absoluteDir().dirName();
}

} // namespace sb::game_folders
