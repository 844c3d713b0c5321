/*
 * Sorts out what was typed as a folder argument before a command uses it. One function swaps a
 * data file's path for its folder and says so on the error stream; the other explains an argument
 * that swallowed a closing quote.
 */
#include "cli/game_folder_argument.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace sb::cli {

QString gameFolderOf(const QString& argument, QTextStream& err)
{
    const QFileInfo given(argument);
    // The game's files are all named so: the player, team and club files and the models.
    static const QRegularExpression dataFileName(QStringLiteral("^unnamed_[0-9]+\\.bin$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // Both tests must hold, so a folder that happens to be called unnamed_25.bin, or a path that
    // does not exist, comes back exactly as typed.
    if (!given.isFile() || !dataFileName.match(given.fileName()).hasMatch())
        return argument;
    // For a bare "unnamed_25.bin" this is the current directory's full path.
    const QString folder = given.absolutePath();
    err << "squadbench-cli: " << QDir::toNativeSeparators(argument) << " is a data file; using its folder "
        << QDir::toNativeSeparators(folder) << Qt::endl;
    return folder;
}

QString trailingBackslashHint(const QString& argument)
{
    const qsizetype quote = argument.indexOf(u'"');
    if (quote < 0)
        return {};
    // The folder is what stands before the quote: from Season 2027" -o x.csv this keeps Season
    // 2027.
    const QString meant = argument.left(quote);
    // Starts with "; " because it continues a message; the one arg call fills all three %1.
    return QStringLiteral(
               "; the folder seems to have ended in a backslash before its closing quote (\"%1\\\"), "
               "which keeps the quote and joins the rest of the line to it: leave the last "
               "backslash out (\"%1\") or double it (\"%1\\\\\")")
        .arg(QDir::toNativeSeparators(meant));
}

} // namespace sb::cli
