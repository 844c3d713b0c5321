#pragma once

#include "format/result.h"
#include "sheets/sheet_rows.h"
#include "sheets/workbook_columns.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

// An .xlsx workbook read for an import: one worksheet, a row at a time, as cells of text.
namespace sb::sheet {

// A row of the worksheet as it is read: its number, its cells by column from 0 at the header's
// width (a gap is an empty cell), and the columns whose cell a spreadsheet holds typed (a number, a
// date, a truth value or an error) rather than as text.
struct WorksheetRow
{
    int number = 0;
    QStringList cells;
    QList<qsizetype> typedColumns;
};

struct WorksheetReading
{
    // The most columns the sheet's header may have: a header cell past them is refused at once.
    qsizetype widest = 0;
    // The header's row, told once before any row or refusal.
    std::function<void(int row)> headerAt;
    // The header (the first row holding a cell), then each row below it that holds a cell of
    // text, in order; each is dropped once handed on.
    std::function<void(WorksheetRow& row)> onRow;
    // A cell no row can carry, named by its reference: a formula, a cell past the header's last
    // column, a cell that cannot be read or is longer than any cell of a sheet.
    std::function<void(Refusal refusal)> refuse;
};

class Workbook;

// The workbook's worksheet named for `kind`, or else its first, and its shared texts. The error is
// for a file that is no workbook, a damaged or a too large one.
Result<std::shared_ptr<const Workbook>> openWorkbook(QByteArray bytes, SheetKind kind);

// Reads the worksheet's rows as they are unpacked, never holding more than the row being read.
// Shared texts and inline ones are read as their text (rich-text runs joined), numbers as
// numberText() writes them, truth values as TRUE or FALSE. The error is for a damaged worksheet;
// a cell that stops the reading (too long, or damaged) is refused instead, and the rows after it
// are not read.
Result<void> readWorksheet(const Workbook& book, const WorksheetReading& reading);

} // namespace sb::sheet
