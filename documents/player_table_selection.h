#pragma once

#include "documents/player_table_edits.h"

#include <QItemSelection>
#include <QList>
#include <QString>

// What the player table's selection model holds, as the table's copy and edits take it: read from
// the selection's ranges, never from its cells, since a selection of every row holds a quarter of
// a million cells.
namespace sb::player {

class PlayerTableModel;
class PlayerTableProxy;

// The rows the selection's ranges cover, each once.
qsizetype selectedRowCount(const QItemSelection& selection);
// The list rows of the selected players, in the order `rows` shows them.
QList<int> selectedPlayers(const QItemSelection& selection, const PlayerTableProxy& rows);
// Every cell of the rows showing `players` (list rows); a player not shown has none.
QItemSelection rowsOfPlayers(const QList<int>& players, const PlayerTableProxy& rows);
// The selection over the rows as shown.
TableSelection tableSelection(const QItemSelection& selection, const PlayerTableProxy& rows);

// The selected cells as tab-separated text, the captions first; none when no cell is selected.
QString copiedText(const PlayerTableModel& table, const TableSelection& selection);

} // namespace sb::player
