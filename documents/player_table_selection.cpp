/*
 * Translates between the view's selection, which counts rows as shown, and the players' rows in
 * the list behind the proxy. selectedBlock reduces the ranges to sorted rows and columns, and
 * tableSelection adds whether they are fully selected and which player each shown row holds.
 * copiedText then needs only that result and the table, not the proxy.
 */
#include "documents/player_table_selection.h"

#include "documents/player_table_filter.h"
#include "documents/player_table_model.h"
#include "sheets/csv_table.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace sb::player {

namespace {

// The selected block: its rows (as shown) top to bottom and its columns left to right.
struct Block
{
    QList<int> rows;
    QList<int> columns;
};

// The sets sort the rows and drop repeats: ranges over rows 4 to 5 and 2 to 4 give 2, 3, 4, 5.
Block selectedBlock(const QItemSelection& selection)
{
    std::set<int> rows;
    std::set<int> columns;
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.insert(row);
        for (int column = range.left(); column <= range.right(); ++column)
            columns.insert(column);
    }
    return {QList<int>(rows.begin(), rows.end()), QList<int>(columns.begin(), columns.end())};
}

int playerAt(const PlayerTableProxy& rows, int row)
{
    return rows.mapToSource(rows.index(row, 0)).row();
}

} // namespace

qsizetype selectedRowCount(const QItemSelection& selection)
{
    std::vector<std::pair<int, int>> spans;
    for (const QItemSelectionRange& range : selection)
        spans.emplace_back(range.top(), range.bottom());
    // Sorted by top row, so one pass with a single mark of the last counted row is enough.
    std::sort(spans.begin(), spans.end());
    qsizetype rows = 0;
    int counted = -1;
    for (const auto& [top, bottom] : spans) {
        // Only rows below the mark are added. Spans 0 to 4, 2 to 6 and 3 to 5 add 5, then 6 - 4 =
        // 2, then nothing: 7 rows.
        if (bottom > counted)
            rows += bottom - std::max(top - 1, counted);
        counted = std::max(counted, bottom);
    }
    return rows;
}

QList<int> selectedPlayers(const QItemSelection& selection, const PlayerTableProxy& rows)
{
    QList<int> players;
    for (const int row : selectedBlock(selection).rows)
        players.append(playerAt(rows, row));
    return players;
}

QItemSelection rowsOfPlayers(const QList<int>& players, const PlayerTableProxy& rows)
{
    QItemSelection selection;
    for (const int player : players) {
        const QModelIndex at = rows.mapFromSource(rows.sourceModel()->index(player, 0));
        // A player the proxy filters out has no valid index and is passed over. Each other one
        // adds a range of one row, from the first column to the last.
        if (at.isValid())
            selection.select(at, at.siblingAtColumn(rows.columnCount() - 1));
    }
    return selection;
}

TableSelection tableSelection(const QItemSelection& selection, const PlayerTableProxy& rows)
{
    Block block = selectedBlock(selection);
    // The ranges of a selection model never overlap: their cells add up to the block's when it is
    // selected whole.
    qsizetype selectedCells = 0;
    for (const QItemSelectionRange& range : selection)
        selectedCells += qsizetype(range.height()) * range.width();
    // Whole does not mean adjacent: rows 0 to 2 and 5 over the same two columns hold 6 + 2 = 8
    // cells, which is 4 × 2. Two cells on a diagonal are 2 against 4, so not whole. It must be
    // worked out before the block's lists are moved below.
    const bool whole = selectedCells == block.rows.size() * block.columns.size();
    TableSelection selected{{}, std::move(block.rows), std::move(block.columns), whole};
    selected.shownPlayers.reserve(rows.rowCount());
    // Every shown row is listed, not just the selected ones, because a paste from one row on
    // reaches rows below the selection.
    for (int row = 0; row < rows.rowCount(); ++row)
        selected.shownPlayers.append(playerAt(rows, row));
    return selected;
}

QString copiedText(const PlayerTableModel& table, const TableSelection& selection)
{
    if (selection.rows.isEmpty())
        return {};
    QList<QStringList> lines;
    QStringList captions;
    for (const int column : selection.columns)
        captions.append(table.captions()[column]);
    // pasteEdit recognises this line and places the columns by it.
    lines.append(captions);
    for (const int row : selection.rows) {
        const int player = selection.shownPlayers[row];
        QStringList cells;
        for (const int column : selection.columns)
            cells.append(table.cellText(player, column));
        lines.append(cells);
    }
    return csv::clipboardText(lines);
}

} // namespace sb::player
