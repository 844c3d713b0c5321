#pragma once

#include "cli/commands.h"
#include "sheets/sheet_form.h"

#include <QString>

// squadbench-cli patch make and patch apply.
namespace sb::cli {

// What changed from the game folder `base` to the folder `now` (the player file, the team file
// `base.teamFile` and the squads) as a patch sheet. Exits 0, or 2 on an error.
int patchMake(const Target& base, const QString& now, const ExportRun& run, Streams io);

struct PatchRun
{
    QString patchFile;
    sheet::SheetForm form = sheet::SheetForm::Csv;
    bool dryRun = false;
    bool skipConflicts = false; // write the rest when some changes conflict
};
// Applies a patch three-way onto the game folder. Exits 0 when every change was written (or, in a
// dry run, would be) or was there already; 1 when a change conflicts or a cell is refused, and
// then nothing is written unless the run skips the conflicts; 2 on an error.
int patchApply(const Target& target, const PatchRun& run, Streams io);

} // namespace sb::cli
