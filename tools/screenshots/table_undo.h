#pragma once

#include <QDir>

// The player table as a window manager frames it, just after a cell edit: its title marks the
// player file unsaved, and its Edit menu, open, names the step that Undo takes back. Taken from
// the screen, frame and menu included, into OUTDIR/player-table-undo.png. Run in a demo game
// folder under a display with a window manager. Returns whether all went as planned.
bool showTableUndo(const QDir& out);
