/*
 * Checks and writes edited table cells by turning them into a small players sheet and sending it
 * through the import of such sheets, so typed values meet the same rules as imported ones.
 * checkCells() builds the sheet, runs the check and turns the refusals' sheet rows back into list
 * rows; writeCells() applies the outcome only when nothing was refused. The two row numberings,
 * list and sheet, are tied together by rowsInSheet.
 */
#include "documents/player_cell_edit.h"

#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/player_sheets.h"
#include "sheets/csv_table.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"
#include "wording/message_text.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace sb::player {

namespace {

bool isTextColumn(int column)
{
    return column == columns::NameCell || column == columns::ShirtNameCell;
}

// The cells as a sheet: Index, Player ID and the columns given, a row per player in the order
// first given, and empty cells (which leave their fields) where a player has no new text.
QByteArray cellsSheet(const PlayerListModel& players, const QList<CellEdit>& cells, QList<int>& rowsInSheet)
{
    // The map keeps the columns in ascending order and once each: cells in columns 7, 3 and 7 give
    // the header Index, Player ID, column 3, column 7, with places 2 and 3.
    std::map<int, qsizetype> place; // sheet column by table column
    for (const CellEdit& cell : cells)
        place.emplace(cell.column, 0);
    QStringList header{kIndexColumn, kIdColumn};
    for (auto& [column, at] : place) {
        at = header.size();
        header.append(playerSheetHeader()[column]);
    }
    QHash<int, qsizetype> rowOf;
    QList<QStringList> rows;
    for (const CellEdit& cell : cells) {
        auto found = rowOf.constFind(cell.row);
        if (found == rowOf.constEnd()) {
            QStringList row(header.size());
            row[0] = QString::number(cell.row);
            row[1] = QString::number(players.entry(cell.row).id);
            found = rowOf.insert(cell.row, rows.size());
            rows.append(row);
            // Entry k is the list row behind data row k, which checkCells() needs to trace a
            // refusal to its player.
            rowsInSheet.append(cell.row);
        }
        // Two edits of one cell land in the same place, and the later text stays.
        rows[*found][place[cell.column]] = isTextColumn(cell.column) ? csv::guardText(cell.text) : cell.text;
    }
    return csv::writeTable(header, rows);
}

} // namespace

Result<CheckedCells> checkCells(const PlayerDocument& document, const QList<CellEdit>& cells)
{
    const PlayerListModel& players = *document.players();
    CheckedCells checked;
    for (const CellEdit& cell : cells) {
        // Columns up to the ID are out of reach, as they say which player a row of the sheet
        // means.
        if (cell.row < 0 || cell.row >= players.count() || cell.column <= columns::IdCell ||
            cell.column >= columns::RecordCellCount)
            return fail(QStringLiteral("row %1 has no cell %2 to change").arg(cell.row).arg(cell.column));
        // An empty cell of a sheet leaves its field as it is; typed into the table it is a mistake.
        if (cell.text.trimmed().isEmpty())
            checked.refusals.append({cell.row, players.entry(cell.row).name, playerSheetHeader()[cell.column],
                                     cell.text, QStringLiteral("needs a value")});
    }
    // Blank cells end the check before the sheet is built, so other cells' bad values are told
    // once the blanks are filled.
    if (!checked.ok())
        return checked;
    QList<int> rowsInSheet;
    auto outcome = player_sheets::checkPlayerImport(document, cellsSheet(players, cells, rowsInSheet),
                                                    {.acceptConverted = true});
    if (!outcome)
        return outcome.takeError();
    checked.outcome = std::move(outcome).value();
    for (const sheet::Refusal& refusal : std::as_const(checked.outcome.refusals)) {
        // Subtracting the first data row's number gives the place in rowsInSheet; a refusal
        // outside the data rows gets row -1 and no player name.
        const int row = rowsInSheet.value(refusal.row - csv::sheetRow(0), -1);
        checked.refusals.append({row, row >= 0 ? players.entry(row).name : QString(), refusal.column,
                                 refusal.text, refusal.accepted});
    }
    checked.moreRefusals = checked.outcome.moreRefusals;
    return checked;
}

QStringList refusalLines(const CheckedCells& checked)
{
    QStringList lines;
    for (const CellRefusal& refusal : checked.refusals)
        lines.append(
            QStringLiteral("%1, %2: \"%3\" %4")
                .arg(refusal.player, refusal.column, sheet::quotedCell(refusal.text), refusal.reason));
    if (checked.moreRefusals > 0)
        lines.append(sheet::andMore(checked.moreRefusals));
    return lines;
}

Result<CellsWritten> writeCells(PlayerDocument& document, const QList<CellEdit>& cells,
                                const QString& stepName, CheckedCells* refused)
{
    auto checked = checkCells(document, cells);
    if (!checked)
        return fail(notWrittenText(stepName, checked.error()));
    if (!checked->ok()) {
        const QStringList lines = refusalLines(*checked);
        // The caller gets the whole check, while the message below is shortened by firstLines().
        if (refused)
            *refused = *checked;
        return fail(refusedLinesText(stepName, sheet::firstLines(lines, 20)));
    }
    if (checked->outcome.changes.isEmpty())
        return CellsWritten::Unchanged;
    if (auto written = player_sheets::applyPlayerImport(document, checked->outcome, stepName); !written)
        return written.takeError();
    return CellsWritten::Written;
}

} // namespace sb::player
