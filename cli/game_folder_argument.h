#pragma once

#include <QString>
#include <QTextStream>

namespace sb::cli {

// The game folder a GAME_FOLDER argument names. One of the game's data files given instead
// (".../unnamed_25.bin") stands for its folder, said in a note on `err`.
QString gameFolderOf(const QString& argument, QTextStream& err);

// Why a folder argument holding a '"' most likely came so: in cmd, a backslash before the closing
// quote ("Season 2027\") keeps the quote, and the rest of the line joins the argument. Empty for
// any other argument.
QString trailingBackslashHint(const QString& argument);

} // namespace sb::cli
