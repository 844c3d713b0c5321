#pragma once

#include "documents/patch_input.h"
#include "format/result.h"
#include "sheets/patch_apply.h"

#include <QString>
#include <QStringList>

#include <optional>

// A patch applied in the editor: its dry run against the working copies, then the changes written
// as one step of each document's history.
namespace sb {

class PlayerDocument;
class TeamDocument;

struct PatchPreview
{
    QString fileName; // the patch's, as its steps are named
    patch::Plan plan;
    // The patch's refused cells (its own, or New values the imports refuse): with any, nothing can
    // be applied.
    sheet::Refusals refusals;
    qsizetype moreRefusals = 0;
    patch::VerdictCounts counts;
};

// Every change a plan writes, in the change wording (forced ones told as such), then the
// conflicts with their three values.
QStringList patchLines(const patch::Plan& plan);

// The dry run; the error is for a patch file that cannot be read or a working copy that cannot.
// A patch with team rows needs the team list loaded.
Result<PatchPreview> previewPatch(const QString& path, const PlayerDocument& players,
                                  const TeamDocument& teams);

// Writes the changes the preview found (its conflicts skipped): the player file's as one step
// ("Apply patch season-2027.xlsx: 214 changes"), the team file's as one step of the team
// document, each step's detail listing every change.
Result<void> applyPatch(const PatchPreview& preview, PlayerDocument& players, TeamDocument& teams);

} // namespace sb
