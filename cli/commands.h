#pragma once

#include "format/team_code_page.h"
#include "sheets/sheet_form.h"

#include <QString>
#include <QTextStream>

// The commands of squadbench-cli. Each returns the program's exit code: 0 done, 1 refused cells
// (or, for diff, files that differ), 2 an error; nothing is written unless it returns 0.
namespace sb::cli {

inline constexpr int kDone = 0;
inline constexpr int kRefused = 1;
inline constexpr int kDiffer = 1;
inline constexpr int kError = 2;

struct Streams
{
    QTextStream& out;
    QTextStream& err;
};

struct Target
{
    QString folder;
    QString teamFile;       // the team file's name within the folder
    bool breakLock = false; // a lock file that cannot be read is taken over
    CodePage teamPage = defaultTeamCodePage();
};

// Where an export goes: to `file`, or to standard output when it is empty, in `form`.
struct ExportRun
{
    QString file;
    sheet::ExportForm form;
};
// Writes the sheet; a workbook's creation time is the data file's, and it carries the file's
// fingerprint.
int exportPlayers(const Target& target, const ExportRun& run, Streams io);
int exportTeams(const Target& target, const ExportRun& run, Streams io);
int exportSquads(const Target& target, const ExportRun& run, Streams io);
// An import checks every cell; a dry run writes nothing. Text cells that look converted by a
// spreadsheet keep the file's text unless `acceptConverted`.
struct ImportRun
{
    QString sheetFile;
    sheet::SheetForm form = sheet::SheetForm::Csv;
    bool dryRun = false;
    bool acceptConverted = false;
    // Write a workbook exported before the data file's last change; without it such an import is
    // refused (a dry run only warns).
    bool acceptStale = false;
};
int importPlayers(const Target& target, const ImportRun& run, Streams io);
int importTeams(const Target& target, const ImportRun& run, Streams io);
// The squads sheet: the rosters of the player file, the teams named by the team file.
int importSquads(const Target& target, const ImportRun& run, Streams io);
// The rosters' teams are named from the team file `teams` names beside NEW, or else beside OLD,
// when one lies there; `teams.folder` is not used.
int diff(const QString& before, const QString& after, const Target& teams, bool asCsv, Streams io);

} // namespace sb::cli
