#pragma once

#include <QString>
#include <QStringList>

namespace sb {

// The game folders the player file was opened from, remembered in the user's settings for the next
// start: the recent folders of the File menu, and where the file dialogs start.
namespace game_folders {

inline constexpr int kRecentCount = 8;

// Newest first, at most kRecentCount, each a full path as it was opened.
QStringList recent();
// `dataFile` was opened: its folder goes to the top of the list.
void remember(const QString& dataFile);
void forget(const QString& folder);

// Where a file dialog starts: the folder of `openFile` when a file is open; else the game folder
// last used, while it exists; else the current folder, unless that is the program's own (an
// install or a zip, where a shortcut starts it), when the user's documents folder is.
QString dialogStart(const QString& openFile);

// The game folder's own name, for a window's title ("Sezóna 2027").
QString folderName(const QString& dataFile);

} // namespace game_folders

} // namespace sb
