#pragma once

#include <QHash>

class QTableView;

namespace sb::player {

// Fits each column of the view to its caption and the widest texts of its first rows; a column in
// `kept` (a width given by hand) takes that width instead.
void fitTableColumns(QTableView* view, const QHash<int, int>& kept);

} // namespace sb::player
