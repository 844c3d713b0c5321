#pragma once

#include "format/field_ranges.h"

#include <QString>
#include <QStringList>

#include <optional>

// How each column of the three sheets stands in a workbook: its cell type, whether it is shaded as
// not for editing, and the values a cell may take there.
namespace sb::sheet {

enum class SheetKind
{
    Players,
    Teams,
    Squads,
    Patch // the changes of a patch: every cell text
};

// "Players", "Teams", "Squads": the worksheet's name.
QString worksheetName(SheetKind kind);

struct ColumnLook
{
    enum Type
    {
        Text,   // a text cell formatted as text, so that a value typed later stays text
        Number, // a number cell
        Key     // a number cell that says which record a row is: shaded, not for editing
    };
    Type type = Text;
    // A whole number within this range, or none.
    std::optional<FieldRange> range;
    // One of these words, or none.
    QStringList choices;
    // What the import's refusal of a cell of the column says it accepts.
    QString accepted;
};

// The look of a column by its header; `rows` is the number of rows the sheet was written with (the
// Index columns take 0 to rows - 1). A column the sheet does not know is text.
ColumnLook columnLook(SheetKind kind, const QString& column, qsizetype rows);

// The input message of a guarded column: "Attack: a whole number from 0 to 99".
QString inputMessage(const QString& column, const ColumnLook& look);

// "A", "Z", "AA": the letters of the column at `index` from 0.
QString columnLetters(qsizetype index);
// "H12": the reference of a cell, its column from 0 and its sheet row from 1.
QString cellReference(qsizetype column, int row);

} // namespace sb::sheet
