#pragma once

#include <functional>

class QMenuBar;
class QTableView;

namespace sb {

// Columns, in a table window's menu bar: what a click on a column's caption (`sortBy`, with
// `addKey` for a Shift-click) and the caption's own menu do, for the column of the current cell,
// so that a keyboard reaches them too.
void addColumnMenu(QMenuBar* bar, QTableView* view, std::function<void(int column, bool addKey)> sortBy);

} // namespace sb
