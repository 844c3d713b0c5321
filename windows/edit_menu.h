#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QUndoStack;
class QWidget;

namespace sb {

// Redo's keys: the platform's first, the one the menu shows, then Ctrl+Shift+Z and Ctrl+Y.
QList<QKeySequence> redoKeys();

// The Edit menu of a window over one document's history: Undo (Ctrl+Z) and Redo (Ctrl+Y on
// Windows, Ctrl+Shift+Z elsewhere, both everywhere) named by their step and disabled when there is none, and
// History… showing the steps, where clicking a step goes back or forward to it. Put before the menu bar's
// entry `before`.
QMenu* addEditMenu(QMainWindow* window, QUndoStack* history, QAction* before);
// The same in the menu bar `bar` of a window that is not a main window (the player table).
QMenu* addEditMenu(QWidget* window, QMenuBar* bar, QUndoStack* history, QAction* before);

} // namespace sb
