#pragma once

#include "format/result.h"
#include "sheets/sheet_rows.h"

#include <QList>
#include <QString>

namespace sb {

class PlayerDocument;

namespace player {

// A cell of the player table given a new text: the player's list row (his record) and the column
// of the players sheet.
struct CellEdit
{
    int row = 0;
    int column = 0;
    QString text;
};

// A cell the checks refuse: whose, the text, and what the column accepts.
struct CellRefusal
{
    int row = 0;
    QString player;
    QString column;
    QString text;
    QString reason;
};

// Cells checked together: their refusals, or the changes they make.
struct CheckedCells
{
    QList<CellRefusal> refusals;
    qsizetype moreRefusals = 0;
    sheet::ImportOutcome outcome;

    bool ok() const { return refusals.isEmpty(); }
};

// The cells as the rows of a players sheet, checked against the working copy exactly as an
// import of that sheet is checked. The error is for a working copy that cannot be read.
Result<CheckedCells> checkCells(const PlayerDocument& document, const QList<CellEdit>& cells);

// "Luka Jovanović, Attack: "120" accepts ratings from 0 to 99", one line per refusal, a long text
// quoted shortened.
QStringList refusalLines(const CheckedCells& checked);

// What an accepted write of cells did: one step written, or none as every cell holds its value.
enum class CellsWritten
{
    Written,
    Unchanged
};

// Checks the cells and, when every one is accepted, writes what they change as one step named
// `stepName`. A refusal names each refused cell (and gives the check in `refused`), and then
// nothing is written.
Result<CellsWritten> writeCells(PlayerDocument& document, const QList<CellEdit>& cells,
                                const QString& stepName, CheckedCells* refused = nullptr);

} // namespace player
} // namespace sb
