#pragma once

#include <QDir>

// File, Apply patch… on the demo folder that is the working directory: a season's update as a
// patch workbook, with an edit of the user's own on one of its fields, shown in the dialog with
// its conflict marked, into OUTDIR/apply-patch-dialog.png. Writes nothing into the game folder.
// Returns whether all went as planned.
bool showApplyPatch(const QDir& out);
