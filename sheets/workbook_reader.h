#pragma once

#include "format/result.h"
#include "sheets/sheet_rows.h"
#include "sheets/workbook_columns.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// One worksheet of an .xlsx workbook, read as cells of text.
namespace sb::sheet {

// A workbook row: its number, and its cells by column from 0 (a gap is an empty cell).
struct WorkbookRow
{
    int number = 0;
    QStringList cells;
    QList<qsizetype> numberCells; // the columns whose cell is a number (or a date) cell
};

struct WorkbookSheet
{
    int headerRow = 1; // the first row that holds a cell
    QStringList header;
    QList<WorkbookRow> rows; // below the header, in order, each at most the header's width
    // Cells no row can carry: a formula, a cell past the header's last column.
    Refusals refusals;
};

// The caps that keep a workbook's reading bounded, as the CSV's file size keeps a sheet's.
inline constexpr qint64 kWorkbookPartCap = 512 * 1024 * 1024;
inline constexpr qint64 kWorkbookCellCap = 4 * 1024 * 1024;

// The worksheet named for `kind`, or else the first one. Shared strings, inline strings and
// rich-text runs are read as their text, numbers as numberText() writes them, booleans as TRUE or
// FALSE. The error is for a file that is no workbook, a damaged or a too large one.
Result<WorkbookSheet> readWorkbook(QByteArray bytes, SheetKind kind);

} // namespace sb::sheet
