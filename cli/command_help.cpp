/*
 * Looks up a command word and gives back that command's fixed help text, or nothing for a word it
 * does not know. The texts are constants in the program, turned into a QString only when asked
 * for. They describe options, defaults and exit statuses that the command code carries out, and
 * the compiler cannot compare the two, so a change of behaviour there needs the same change here.
 */
#include "cli/command_help.h"

namespace sb::cli {

namespace {

// The adjacent literals join into one string, so a line without its own \n would run into the
// next. The last line has none, in this text and the others, which leaves the final line break to
// whoever prints it. The fingerprint is promised for workbooks only: exportSheet passes an empty
// one for CSV.
const char* const kExportHelp =
    "Usage: squadbench-cli export players|teams|squads GAME_FOLDER [-o FILE] [...]\n"
    "\n"
    "Writes a sheet of the game folder's files, one row per record:\n"
    "  players   every player of unnamed_25.bin\n"
    "  teams     every team of unnamed_32.bin (or of --team-file unnamed_11.bin)\n"
    "  squads    every squad of unnamed_25.bin, one row per player in a roster, the\n"
    "            teams named by the team file (\"rosters\" is another name for it)\n"
    "\n"
    "Options:\n"
    "  -o, --output FILE      write to FILE instead of standard output; never over a\n"
    "                         game data file or a file kept beside one\n"
    "  --format csv|xlsx      the sheet's form; by default FILE's extension says\n"
    "                         (.xlsx a workbook, anything else CSV)\n"
    "  --separator comma|semicolon\n"
    "                         CSV only: semicolon for spreadsheets whose locale lists\n"
    "                         with \";\"\n"
    "  --team-file NAME       unnamed_32.bin (the default) or unnamed_11.bin\n"
    "  --team-code-page PAGE  the code page of the team file's names (see\n"
    "                         squadbench-cli --help)\n"
    "\n"
    "A workbook's cells are typed and its number columns take only what the import\n"
    "accepts; it carries a fingerprint of the data file it was made from, so that\n"
    "importing it after the file changed is caught. Two exports of one file give the\n"
    "same bytes.\n"
    "Exit status: 0 written, 2 an error.";

// Status 1 covers two endings of importSheet, refused cells and a stale workbook, and both leave
// the data file as it was. A dry run is milder than the text may suggest: it takes no lock, and a
// stale workbook is listed with a reminder of --accept-stale and still ends with 0. --break-lock
// helps only where the lock's holder is unknown; a lock with a known holder stands.
const char* const kImportHelp =
    "Usage: squadbench-cli import players|teams|squads GAME_FOLDER FILE [options]\n"
    "\n"
    "Checks every cell of the sheet FILE against the game folder's file, then writes\n"
    "the changed records into it once (unnamed_25.bin, or the team file for teams). A\n"
    "refused cell is listed with its row, its column and the player (or team) of its\n"
    "row, and then nothing is written. The game's original is kept as FILE.bak; the\n"
    "file's lock (FILE.lock) is held while it is read and written.\n"
    "\n"
    "Options:\n"
    "  --dry-run              list what would change; write nothing\n"
    "  --format csv|xlsx      the sheet's form; by default FILE's extension says\n"
    "  --accept-converted     take text cells that a spreadsheet seems to have made\n"
    "                         numbers or dates (\"007\" saved as \"7\") as the sheet has\n"
    "                         them; otherwise they keep the file's text\n"
    "  --accept-stale         import a workbook exported before the file's last\n"
    "                         change; its rows put back what they held then, undoing\n"
    "                         the later changes to them\n"
    "  --break-lock           take over a lock file that cannot be read; only when no\n"
    "                         editor has the file open\n"
    "  --team-file NAME       unnamed_32.bin (the default) or unnamed_11.bin\n"
    "  --team-code-page PAGE  the code page of the team file's names (see\n"
    "                         squadbench-cli --help)\n"
    "\n"
    "A sheet may leave out every column but Index and Player ID (teams: Index and\n"
    "Team ID; squads: Team ID, Player ID and Number); a missing column or an empty\n"
    "cell keeps its field. In the squads sheet the rows of one Team ID are that\n"
    "team's whole squad: change a row's Team ID to move the player.\n"
    "Exit status: 0 done, 1 cells refused or a stale workbook not accepted, 2 an\n"
    "error.";

// Status 1 is an answer here, not a failure, so a script has to test for 2 to find errors. The
// team file beside NEW is tried first, and the one beside OLD only when that gave no names. A team
// file that cannot be read costs a note and the names, not the exit status. There is no -o: the
// CSV goes to standard output.
const char* const kDiffHelp =
    "Usage: squadbench-cli diff OLD NEW [--csv] [options]\n"
    "\n"
    "Lists what differs between two player files, packed or unpacked: each player's\n"
    "changed fields, each squad's comings, goings, numbers and order, one line for a\n"
    "player who moved between squads, and the bytes outside the tables. The teams are\n"
    "named from the team file beside NEW (or OLD) when one lies there.\n"
    "\n"
    "Options:\n"
    "  --csv                  print the differences as a CSV table\n"
    "  --team-file NAME       the team file that names the teams: unnamed_32.bin (the\n"
    "                         default) or unnamed_11.bin\n"
    "  --team-code-page PAGE  the code page of the team file's names (see\n"
    "                         squadbench-cli --help)\n"
    "\n"
    "Exit status: 0 the files are equal, 1 they differ, 2 an error.";

// One text serves both forms, since the lookup sees only the word "patch"; options marked "make:"
// or "apply:" belong to that form alone. As an example of the apply rule, take a row with Old 70
// and New 75: a folder holding 70 gets 75, one holding 75 is counted as done, and one holding 72
// is a conflict. With Old empty, all three end at 75.
const char* const kPatchHelp =
    "Usage: squadbench-cli patch make BASE_FOLDER NEW_FOLDER [-o PATCH] [options]\n"
    "       squadbench-cli patch apply GAME_FOLDER PATCH [--dry-run] [--skip-conflicts]\n"
    "\n"
    "make writes what changed from BASE_FOLDER to NEW_FOLDER as a patch sheet, one\n"
    "row per changed field with its old and new value: the players' fields (by the\n"
    "players sheet's captions), the teams' Team Name and Short Name, and each\n"
    "squad's comings, goings, numbers and order.\n"
    "apply writes a change where the folder holds its old value, counts it where the\n"
    "folder holds its new value already, and lists it as a conflict otherwise, with\n"
    "the folder's value, the patch's old and its new. A row whose Old is empty is\n"
    "forced: written whatever the folder holds. Players are found by Player ID (and\n"
    "Index, where records share an ID), teams by Team ID. A player joining a squad\n"
    "goes after its players, as the squads import puts a newcomer; an Order row then\n"
    "puts the squad's players in the patch's order. The files are written once each,\n"
    "as an import writes them (FILE.lock held, FILE.bak kept).\n"
    "\n"
    "Options:\n"
    "  -o, --output PATCH     make: write to PATCH instead of standard output (CSV)\n"
    "  --format csv|xlsx      the patch's form; by default its extension says\n"
    "  --dry-run              apply: list what would be written; write nothing\n"
    "  --skip-conflicts       apply: write the other changes when some conflict\n"
    "  --break-lock           apply: take over a lock file that cannot be read\n"
    "  --team-file NAME       unnamed_32.bin (the default) or unnamed_11.bin\n"
    "  --team-code-page PAGE  the code page of the team file's names (see\n"
    "                         squadbench-cli --help)\n"
    "\n"
    "Exit status: 0 every change written or already there, 1 a conflict (then\n"
    "nothing is written without --skip-conflicts) or a refused cell, 2 an error.";

} // namespace

// The match is exact and case-sensitive, so "Export" or an empty word finds nothing. A new command
// needs both a text above and a branch here.
std::optional<QString> commandHelp(const QString& command)
{
    // fromLatin1 makes one character of each byte, so the texts must keep to ASCII: an accented
    // letter saved as two UTF-8 bytes would print as two wrong characters.
    if (command == u"export")
        return QString::fromLatin1(kExportHelp);
    if (command == u"import")
        return QString::fromLatin1(kImportHelp);
    if (command == u"diff")
        return QString::fromLatin1(kDiffHelp);
    if (command == u"patch")
        return QString::fromLatin1(kPatchHelp);
    // No value, rather than an empty text, lets the caller tell an unknown command from a known
    // one.
    return std::nullopt;
}

} // namespace sb::cli
