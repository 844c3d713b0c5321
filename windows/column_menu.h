#pragma once

class QMenuBar;
class QTableView;

namespace sb {

// Columns, in a table window's menu bar: what a click on a column's caption and the caption's own
// menu do, for the column of the current cell, so that a keyboard reaches them too.
void addColumnMenu(QMenuBar* bar, QTableView* view);

} // namespace sb
