/*
 * Turns clipboard text into a table edit, or into a refusal that says why; the table itself is
 * only read here. pasteEdit checks the selection and the text's length, reads the text into rows
 * of equal width, then finds where they go: by captions when the first row names a column, else by
 * the shape of the selection. Both ways give a Placement of shown rows, table columns and values.
 * The closing loop turns shown rows into players and keeps the cells whose text differs. The order
 * matters, since a Placement indexes its values unchecked and relies on the equal widths.
 */
#include "documents/player_table_paste.h"

#include "documents/player_table_model.h"
#include "format/player_layout.h"
#include "sheets/csv_table.h"
#include "sheets/player_columns.h"
#include "sheets/sheet_rows.h"
#include "wording/step_names.h"

#include <QLocale>

#include <algorithm>

namespace sb::player {

namespace {

using namespace columns;

const QString kPaste = QStringLiteral("Paste");

// English grouping whatever the user's locale, so 1234567 reads "1,234,567" in the refusal.
QString numberText(qsizetype number)
{
    return QLocale(QLocale::English).toString(number);
}

// The longest text a field's cell takes: every special ability listed, as a user would type them.
qsizetype longestCell()
{
    // A number as a sheet may give it: a sign, digits, a decimal part, an exponent.
    constexpr qsizetype kLongestNumber = 24;
    // Worked out on the first call and kept, so the two word lists are joined only once. The casts
    // give std::max a list of one type.
    static const qsizetype longest =
        std::max({qsizetype(layout::kNameSize), kLongestNumber, registeredList().words.join(u' ').size(),
                  specialList().words.join(QStringLiteral("; ")).size()});
    return longest;
}

// The copied cells, row by row, as a spreadsheet's reader reads them.
Result<QList<QStringList>> copiedCells(const QString& text)
{
    QList<QStringList> cells;
    // The reader is given kClipboardRows as its limit, and each row is moved out of its buffer
    // rather than copied.
    auto read = csv::readRows(
        text.toUtf8(), [&cells](QStringList& row, qsizetype) { cells.append(std::move(row)); },
        csv::kClipboardRows);
    if (!read)
        return read.takeError();
    return cells;
}

// Where the copied values go: rows as places in the order shown, columns of the table, and the
// values by row and column; one value for every cell when it fills them.
struct Placement
{
    // Places in the shown order, not list rows: pasteEdit looks them up in shownPlayers.
    QList<int> rows;
    QList<int> columns;
    QList<QStringList> values;
    bool fills = false;

    qsizetype cellCount() const { return rows.size() * columns.size(); }
    // Here r and c count from the block's own corner, not the table's. When the block fills,
    // values holds a single cell, so any other index would run past its end.
    const QString& value(qsizetype r, qsizetype c) const { return fills ? values[0][0] : values[r][c]; }
};

// Consecutive places: first 5 and count 3 give 5, 6, 7.
QList<int> run(int first, qsizetype count)
{
    QList<int> places;
    for (int k = 0; k < count; ++k)
        places.append(first + k);
    return places;
}

QString blockText(qsizetype rows, qsizetype columns)
{
    return QStringLiteral("%1 × %2 cells").arg(rows).arg(columns);
}

// The rows a block of `count` rows goes to: the selected ones, or from the one selected row on.
Result<QList<int>, EditRefusal> targetRows(const TableSelection& selection, qsizetype count)
{
    // The selected rows may have gaps between them: three copied rows go to rows 2, 5 and 9 if
    // those are selected, in that order.
    if (selection.rows.size() == count)
        return selection.rows;
    if (selection.rows.size() == 1) {
        const int first = selection.rows.front();
        // With 10 rows shown and place 8 selected, a block of 3 would need places 8 to 10; 8 + 3
        // is over 10, so it is refused and the message says 2 rows are left.
        if (first + count > selection.shownPlayers.size())
            return refusal(kPaste, QStringLiteral("the copied block has %1 rows and the table shows %2 from "
                                                  "the selected row on")
                                       .arg(count)
                                       .arg(selection.shownPlayers.size() - first));
        return run(first, count);
    }
    return refusal(kPaste, QStringLiteral("the copied block has %1 rows and %2 are selected; select as many "
                                          "rows, or one to paste from")
                               .arg(count)
                               .arg(selection.rows.size()));
}

// A block headed by captions: the columns they name, for the rows selected.
Result<Placement, EditRefusal> captionedPlacement(const QStringList& captions,
                                                  const TableSelection& selection, QList<QStringList> cells)
{
    Placement placed;
    for (const QString& caption : cells.front()) {
        const int column = int(captions.indexOf(caption));
        if (column < 0)
            return refusal(kPaste, QStringLiteral("the copied caption \"%1\" is not a column of the table")
                                       .arg(sheet::quotedCell(caption)));
        // Two copied columns under one caption would give the same cell two values.
        if (placed.columns.contains(column))
            return refusal(kPaste, QStringLiteral("the copied captions name %1 twice").arg(caption));
        placed.columns.append(column);
    }
    // The captions must go before the rows are counted, so that the count is of value rows alone
    // and values[r] belongs to rows[r].
    cells.removeFirst();
    auto rows = targetRows(selection, cells.size());
    if (!rows)
        return rows.takeError();
    placed.rows = *rows;
    placed.values = std::move(cells);
    return placed;
}

// A block of values alone: the selection's cells, or from one selected cell on; one value fills
// every selected cell.
Result<Placement, EditRefusal> plainPlacement(qsizetype columnCount, const TableSelection& selection,
                                              QList<QStringList> cells)
{
    const qsizetype height = cells.size();
    const qsizetype width = cells.front().size();
    // The height and width are read before this line because the cells are moved away in it. It
    // starts from the selection as it is; only the branch for one selected cell replaces the rows
    // and columns.
    Placement placed{selection.rows, selection.columns, std::move(cells), height == 1 && width == 1};
    const bool oneSelected = selection.rows.size() == 1 && selection.columns.size() == 1;
    if (oneSelected && !placed.fills) {
        const int column = selection.columns.front();
        // In a table of 12 columns, a block 3 wide pasted at column 10 gives 13 and is refused,
        // with 2 columns left.
        if (column + width > columnCount)
            return refusal(kPaste, QStringLiteral("the copied block has %1 columns and the table has %2 from "
                                                  "the selected cell on")
                                       .arg(width)
                                       .arg(columnCount - column));
        auto rows = targetRows(selection, height);
        if (!rows)
            return rows.takeError();
        placed.rows = *rows;
        placed.columns = run(column, width);
        return placed;
    }
    // A Placement covers every crossing of its rows and columns. With only the cells (0, 0) and
    // (1, 1) selected it would also write (0, 1) and (1, 0), which the user did not select.
    if (!selection.whole)
        return refusal(kPaste,
                       QStringLiteral("the selected cells are not one block; select a block of %1, or "
                                      "one cell to paste from")
                           .arg(blockText(height, width)));
    if (!placed.fills && (selection.rows.size() != height || selection.columns.size() != width))
        return refusal(kPaste, QStringLiteral("the copied block is %1 and the selection %2; select a block "
                                              "of the same shape")
                                   .arg(blockText(height, width),
                                        blockText(selection.rows.size(), selection.columns.size())));
    return placed;
}

} // namespace

// The 3 is the two enclosing quotes and the separator, and the extra row is the captions. If the
// longest cell were 100 characters, 10 rows of 2 columns would allow 11 × 2 × 203 = 4466.
qsizetype longestPaste(qsizetype rows, qsizetype columns)
{
    // Each cell quoted, its every character a doubled quote at worst, and its separator.
    return (rows + 1) * columns * (2 * longestCell() + 3);
}

TableEditResult pasteEdit(const PlayerTableModel& table, const TableSelection& selection, const QString& text)
{
    // The placement functions take the front of these lists once they hold one entry, and an empty
    // selection has no cell to start from.
    if (selection.rows.isEmpty() || selection.columns.isEmpty())
        return refusal(kPaste, QStringLiteral("select the cells to paste into first"));
    if (text.isEmpty())
        return refusal(kPaste, QStringLiteral("the clipboard holds no cells"));
    // Before it is read: a huge clipboard would take long to read only to be refused.
    const qsizetype longest = longestPaste(selection.shownPlayers.size(), table.columnCount());
    if (text.size() > longest)
        return refusal(kPaste,
                       QStringLiteral("the copied text holds %1 characters, more than any block of the "
                                      "table takes (%2 at most)")
                           .arg(numberText(text.size()), numberText(longest)));
    auto cells = copiedCells(text);
    if (!cells)
        return refusal(kPaste, cells.error());
    const qsizetype width = cells->front().size();
    // Every row must match the first one's width, because the values are later read by row and
    // column with no further check.
    for (const QStringList& row : *cells)
        if (row.size() != width)
            return refusal(kPaste,
                           QStringLiteral("the copied cells are not a block (rows of %1 and %2 cells)")
                               .arg(width)
                               .arg(row.size()));

    const QStringList& captions = table.captions();
    // One known caption is enough to treat the first row as captions, and then each of its cells
    // must be one. A single copied row is always taken as values, even if its text equals a
    // caption.
    const bool captioned =
        cells->size() > 1 && std::any_of(cells->front().begin(), cells->front().end(),
                                         [&](const QString& c) { return captions.contains(c); });
    auto placed = captioned ? captionedPlacement(captions, selection, std::move(*cells))
                            : plainPlacement(table.columnCount(), selection, std::move(*cells));
    if (!placed)
        return placed.takeError();

    // The count given to the step is of the whole block, unchanged cells included: a 2 × 3 block
    // that changes 4 cells still counts 6.
    TableEdit edit{step::counting(QStringLiteral("Paste"), placed->cellCount(), QStringLiteral("cells")),
                   {},
                   QStringLiteral("the cells hold these values already"),
                   QStringLiteral("cells")};
    QStringList shownOnly;
    for (qsizetype r = 0; r < placed->rows.size(); ++r) {
        // The table may show players in another order than the list: with shownPlayers 7, 2, 5,
        // place 1 is player 2.
        const int player = selection.shownPlayers[placed->rows[r]];
        for (qsizetype c = 0; c < placed->columns.size(); ++c) {
            const int column = placed->columns[c];
            const QString& value = placed->value(r, c);
            // This comes before the read-only test, so a read-only cell is refused only when the
            // paste would change it.
            if (value == table.cellText(player, column))
                continue;
            if (PlayerTableModel::isReadOnly(column))
                shownOnly.append(
                    QStringLiteral("%1, %2: \"%3\" is shown only and cannot be changed")
                        .arg(table.cellText(player, NameCell), captions[column], sheet::quotedCell(value)));
            else
                edit.cells.append({player, column, value});
        }
    }
    // One such cell refuses the whole paste, even if other cells could be changed. The loop runs
    // to its end first, so the refusal can cover all of them.
    if (!shownOnly.isEmpty())
        return refusedCells(edit, shownOnly.size(), shownOnly);
    return edit;
}

} // namespace sb::player
