#pragma once

#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Tables as CSV (RFC 4180): what spreadsheets open and save.
namespace sb::csv {

struct Table
{
    QStringList header;
    QList<QStringList> rows; // rows[i] is the sheet's row i + 2: the header is row 1
};

// Sheet row number of rows[index], as a spreadsheet shows it.
constexpr int sheetRow(qsizetype index)
{
    return int(index) + 2;
}

// How a text lays out its rows: a CSV sheet's, or the tab-separated text a spreadsheet puts on the
// clipboard, where an empty line is a row of one empty cell (a copied column's empty cell).
struct RowsForm
{
    char separator = 0; // none: a comma or, when the header line uses it, a semicolon
    bool blankLinesAreRows = false;
    const char* name = "CSV";
    // The first row is a header, which no row is read wider than; otherwise every row is as the
    // header is, refused when wider than any sheet.
    bool headed = true;
};
inline constexpr RowsForm kClipboardRows{'\t', true, "tab-separated text", false};

// No spreadsheet makes a sheet wider than Excel's 16,384 columns (A to XFD).
inline constexpr qsizetype kMaximumColumns = 16384;
// Far longer than any cell of the sheets (a name is a few dozen characters, the longest cell written,
// a player's Teams, lists the few teams whose squads hold him), yet room for a value pasted by
// mistake to be refused by its column and quoted cut short; anything longer is no sheet's cell.
inline constexpr qsizetype kMaximumCellBytes = 4 * 1024 * 1024;

// UTF-8 with or without a byte-order mark; comma or, when the header line uses it, semicolon;
// CRLF or LF. Blank lines are skipped. A quote out of place, text that is not UTF-8, a header
// wider than kMaximumColumns and a cell longer than kMaximumCellBytes are errors naming the row;
// the last two end the reading as soon as they pass their bound.
// A row wider than the header is cut to its width (readRows() counts what was cut).
Result<Table> readTable(QByteArrayView bytes);

// What the reader says of a row beside its cells.
struct RowRead
{
    qsizetype index = 0; // 0 for the header
    qsizetype cells = 0; // how many the row has: more than it holds when wider than the header
    bool blank = true;   // every cell (of the columns read) is empty or blanks
};
// The same, each row handed to `onRow` as it is read and then dropped, so that a large sheet is never
// held as cells whole. A row wider than the header holds the header's width of cells, the rest only
// counted. A column marked in `skipped` (which the header's handler may fill) is neither converted
// nor kept: its cells are empty. An error comes after the rows before it.
Result<void> readRows(QByteArrayView bytes,
                      const std::function<void(QStringList& row, const RowRead& read)>& onRow,
                      const RowsForm& form = {}, const QList<bool>* skipped = nullptr);
// The same for a handler of each row and its index (0 for the header).
Result<void> readRows(QByteArrayView bytes,
                      const std::function<void(QStringList& row, qsizetype index)>& onRow,
                      const RowsForm& form = {});
// The header row alone.
Result<QStringList> readHeader(QByteArrayView bytes);

// UTF-8 with a byte-order mark, comma, CRLF; a cell is quoted when it holds a comma, a quote, a
// line break or blanks at either end.
QByteArray writeTable(const QStringList& header, const QList<QStringList>& rows);

// The same, one row at a time, for tables too large to hold twice.
// One cell as a row holds it, in UTF-8: quoted (its quotes doubled) when it starts or ends with a
// blank or holds a separator, a quote or a line end.
void appendCell(QByteArray& out, const QString& cell);

class TableWriter
{
public:
    // `separator` is ',' or, for spreadsheets whose locale lists with it, ';'.
    explicit TableWriter(const QStringList& header, qsizetype expectedRows = 0, char separator = ',');
    void appendRow(const QStringList& cells);
    QByteArray take() { return std::move(m_bytes); }
    qsizetype size() const { return m_bytes.size(); }

private:
    QByteArray m_bytes;
    char m_separator;
};

// Rows as a spreadsheet puts them on the clipboard: tab-separated, LF, no byte-order mark, each cell
// quoted as writeTable() quotes it (and when it holds a tab), so that kClipboardRows reads them back.
QString clipboardText(const QList<QStringList>& rows);

// Spreadsheets run a cell that starts with "=", "+", "-" or "@" as a formula, so a text cell
// that starts so (or with the apostrophe that marks it) is written with an apostrophe in front;
// readText() takes it off again. Number cells are written as they are.
QString guardText(const QString& text);
QString readText(const QString& cell);

} // namespace sb::csv
