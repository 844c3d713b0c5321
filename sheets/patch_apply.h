#pragma once

#include "format/result.h"
#include "sheets/patch_make.h"
#include "sheets/patch_verdict.h"
#include "sheets/sheet_rows.h"

#include <QList>

// Applying a patch three-way: a change is written where the folder holds its old value, counted
// where it holds the new one already, and a conflict otherwise; a change without an old value is
// written whatever the folder holds. What is written goes through the players, teams and squads
// imports' checks and their bytes.
namespace sb::patch {

struct Plan
{
    QList<Verdict> verdicts;      // in the patch's order
    sheet::ImportOutcome players; // the player file's changes: its players' fields and its squads
    sheet::ImportOutcome teams;   // the team file's
    // New values that the imports refuse, named by the patch's rows and its New column: with any,
    // nothing is to be written.
    sheet::Refusals refusals;

    bool hasConflicts() const;
};

// The changes against a folder's files. Players are found by Player ID, Index deciding between
// records holding one ID; teams by Team ID. A patch with team rows needs the team file. The error
// is for a file that cannot be read.
Result<Plan> planPatch(const QList<Change>& changes, const FolderFiles& folder);

} // namespace sb::patch
