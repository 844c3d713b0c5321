#pragma once

#include "documents/player_table_edits.h"

#include <QString>

namespace sb::player {

class PlayerTableModel;

// Text copied from a spreadsheet or from the table, pasted over the selection, read as the
// tab-separated text a spreadsheet puts on the clipboard (a cell holding a tab or a line break in
// quotes):
// - a block of the selection's shape goes to its cells, and over one selected cell from there on;
// - a block headed by the table's captions (its own copy) goes to the columns they name, for the
//   rows selected, or from the one selected row on;
// - one copied cell fills every selected cell.
// A cell that holds its text already is left out, so that a copied Index or Player ID pastes back.
TableEditResult pasteEdit(const PlayerTableModel& table, const TableSelection& selection,
                          const QString& text);

// The longest text a paste into `rows` shown rows of `columns` columns can mean: each cell at the
// longest text a field takes, quoted, and a line of captions. A longer clipboard is refused unread.
qsizetype longestPaste(qsizetype rows, qsizetype columns);

} // namespace sb::player
