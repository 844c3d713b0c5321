#pragma once

#include "format/byte_change.h"
#include "format/field_change.h"
#include "format/result.h"
#include "sheets/csv_table.h"
#include "sheets/row_source.h"
#include "wording/counted_text.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the player and team sheets share: reading cells, finding columns, collecting refusals and
// turning an edited record into the bytes that changed.
namespace sb::sheet {

// A cell that cannot be taken: its sheet row, its column, the text, and what the column accepts.
struct Refusal
{
    int row = 0;
    QString column;
    QString text;
    QString accepted;
    QString reference{};        // in a workbook, the cell's: "H12"
    QString who{};              // the player (or team) of its row, where the row names one
    qsizetype headerPlace = -1; // a header cell's column, from 0: two of one caption are two cells

    friend bool operator==(const Refusal&, const Refusal&) = default;
};
using Refusals = QList<Refusal>;

// How a line names a cell by its sheet row and column: row 12, "Age"; a workbook's import names it
// by its reference too: H12 (row 12, Age). Without a column, the row alone: row 12.
using CellNamer = std::function<QString(int row, const QString& column)>;
// The one wording of a cell: `reference` is empty for a CSV sheet; `who` is the player of its row,
// where known: row 12, "Age", Ivan Nagy; H12 (row 12, Age, Ivan Nagy).
QString cellName(int row, const QString& column, const QString& reference = {}, const QString& who = {});

// A cell's text as a message quotes it: on one line (control characters shown by their pictures)
// and cut after a few words, so that a huge cell neither floods the message nor takes long to show:
// "xxxx… (60000000 characters)".
QString quotedCell(const QString& text);

// One line for the user: row 12, "Age": "abc" (accepts ...); in a workbook H12 (row 12, Age): "abc" ...
QString refusalLine(const Refusal& refusal);

// A text cell whose new text looks like what a spreadsheet made of the text in the file (a
// number or a date), rather than an edit.
struct ConvertedCell
{
    int row = 0;
    QString column;
    QString before;      // in the file
    QString after;       // in the sheet
    QString reference{}; // in a workbook, the cell's: "H12"

    friend bool operator==(const ConvertedCell&, const ConvertedCell&) = default;
};

// One line for the user: row 12, "Name on shirt": "7" where the file holds "007".
QString convertedLine(const ConvertedCell& cell);

// The counts and lists of the messages, as every layer words them.
using sb::andMore;
using sb::counted;
using sb::firstLines;
using sb::firstNamed;

struct ImportOptions
{
    // Take converted text cells as the sheet has them; otherwise they keep the file's text.
    bool acceptConverted = false;
    // Whether a workbook holds the cell (sheet row, column) typed, as a number, a date, a truth
    // value or an error: in a text column, one that differs from the file is taken for converted
    // too. Asked of the row being read only; none for a CSV sheet.
    std::function<bool(int row, const QString& column)> typedCell{};
};

// A record an import changes: which it is ("player 12 \"Bale\" (ID 345)") and its changed fields;
// none where `record` already says what changes (a squad's comings and goings).
struct ChangedRecord
{
    QString record;
    FieldChanges fields;
};

// An import: every cell checked first. Either refusals and no changes, or the changes.
struct ImportOutcome
{
    // A sheet of millions of bad cells is told by its first refusals; the rest are only counted,
    // so that the list stays readable and small.
    static constexpr qsizetype kRefusalsKept = 1000;
    Refusals refusals;
    qsizetype moreRefusals = 0; // refused beyond the ones kept
    void refuse(Refusal refusal)
    {
        if (refusals.size() < kRefusalsKept)
            refusals.append(std::move(refusal));
        else
            ++moreRefusals;
    }
    qsizetype refusedCells() const { return refusals.size() + moreRefusals; }
    // "and 12 more" after the kept refusals' lines, or nothing.
    QString moreRefusalsLine() const { return moreRefusals > 0 ? andMore(moreRefusals) : QString(); }
    ByteChanges changes;
    QList<ChangedRecord> changed; // for the user, in sheet order
    int changedRecords = 0;
    // Text cells that look converted by a spreadsheet: taken only with acceptConverted.
    QList<ConvertedCell> converted;
    QStringList warnings; // what the user should know, though nothing was refused for it
    // A warning that names cells, worded by `name`; a workbook's import words it again with the
    // cells' references. `rowName` names them in a CSV sheet.
    using CellsWarning = std::function<QString(const CellNamer& name)>;
    void warnOfCells(
        CellsWarning words,
        const CellNamer& rowName = [](int row, const QString& column) { return cellName(row, column); })
    {
        warnings << words(rowName);
        cellWarnings.append({warnings.back(), std::move(words)});
    }
    QList<std::pair<QString, CellsWarning>> cellWarnings; // each with its text in `warnings`

    bool ok() const { return refusals.isEmpty(); }
    // All or nothing: with any cell refused, nothing is to be written.
    void dropChangesIfRefused()
    {
        if (ok())
            return;
        changes.clear();
        changed.clear();
        changedRecords = 0;
    }
};

// The text a text cell gives its field: the cell's text (guard taken off), or the file's text
// `shown` where the cell looks converted by a spreadsheet and the options do not take such cells.
// Such a cell is noted in outcome.converted either way.
QString cellText(const QString& cell, const QString& shown, int row, const QString& column,
                 const ImportOptions& options, ImportOutcome& outcome);

// A number cell, read as a typed box reads its text (typedNumber()).
Result<double> cellNumber(QStringView text);

// A whole-number cell from lowest to highest, or none.
std::optional<qint64> cellWhole(QStringView text, qint64 lowest, qint64 highest);
// A cell naming a record by its place: a whole number from 0 to count - 1, or none.
std::optional<qint64> cellIndex(QStringView text, qint64 count);

// Where each column stands in a sheet's header. The required columns must stand in it, the
// optional ones may; a doubled column and a caption that looks like one of them mistyped are refused
// (row 1). A column of any other caption, an empty one included, is the user's own: it is left out,
// its cells never read.
class Columns
{
public:
    Columns(const QStringList& header, const QStringList& required, const QStringList& optional = {});
    bool has(const QString& column) const { return m_index.contains(column); }

    const Refusals& refusals() const { return m_refusals; }
    // The cell of a column in a row, or none when the column is absent.
    std::optional<QString> cell(const QStringList& row, const QString& column) const;
    qsizetype width() const { return m_width; }
    // By place in the header: whether the column is left out.
    const QList<bool>& leftOut() const { return m_leftOut; }
    // The warning that names the columns left out, or nothing.
    QString leftOutWarning() const;

private:
    QHash<QString, qsizetype> m_index;
    Refusals m_refusals;
    qsizetype m_width = 0;
    QList<bool> m_leftOut;
    QStringList m_leftOutNames; // as the warning names them
};

// One row of the sheet, already known to have the header's width.
using RowImport =
    std::function<void(const Columns& columns, const QStringList& row, int sheetRow, ImportOutcome& outcome)>;

// Reads the sheet, checks its header and the width of every row, and hands each row on as it is
// read; a row of empty cells is skipped. When any cell was refused, the outcome holds the refusals
// and no changes. The error is for a file that is no sheet.
Result<ImportOutcome> importRows(const RowSource& rows, const QStringList& required,
                                 const QStringList& optional, const RowImport& importRow);

} // namespace sb::sheet
