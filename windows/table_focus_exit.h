#pragma once

class QAbstractItemView;

namespace sb {

// Tab and Shift+Tab move from cell to cell in `view`; Ctrl+Tab and Ctrl+Shift+Tab take the focus
// on to the next control of the window or back to the one before, so that a keyboard gets out of a
// table of thousands of cells.
void leaveWithControlTab(QAbstractItemView* view);

} // namespace sb
