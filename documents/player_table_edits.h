#pragma once

#include "documents/player_cell_edit.h"
#include "format/result.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace sb {

class PlayerDocument;

namespace player {

// The player table's selection as its edits take it: the rows as places in the order shown, with
// the player each shown row is, and the columns left to right.
struct TableSelection
{
    QList<int> shownPlayers; // the list row of each player shown, in the order shown
    QList<int> rows;         // the selected places in shownPlayers, top to bottom
    QList<int> columns;      // the selected columns, left to right
    // Every cell of those rows and columns is selected, not only some of them.
    bool whole = true;
};

// An edit of the table before the checks of the file: the cells to write, the step that names them,
// and why nothing would change when every cell holds its text already.
struct TableEdit
{
    QString step;
    QList<CellEdit> cells;
    QString unchanged;
    // What a refusal of some of the cells counts: "cells", "players".
    QString refusedPlural;
};

// An edit the table refuses as it was asked for: the message, and a line for each refused cell.
struct EditRefusal
{
    QString message;
    QStringList lines;
};

using TableEditResult = Result<TableEdit, EditRefusal>;

// "Paste: select the cells to paste into first. Nothing was written."
EditRefusal refusal(const QString& action, const QString& reason);

// Some cells of the edit refused, a line for each: "Paste 4 cells: refused for 2 cells. Nothing was
// written."
EditRefusal refusedCells(const TableEdit& edit, qsizetype count, QStringList lines);

// How an edit of the table ended, for the window to show.
struct EditAnswer
{
    enum class End
    {
        Written,
        Unchanged,
        Refused
    };
    End end = End::Written;
    QString text;      // the note of an unchanged edit, or the refusal
    QStringList lines; // the refused cells, when there are any
};

// The edit checked as an import of the players sheet checks it and, when every cell is accepted,
// written as one step; nothing is written when any cell is refused.
EditAnswer writeTableEdit(PlayerDocument& document, const TableEditResult& edit);

} // namespace player
} // namespace sb
