/*
 * Writes the squads of a player file as a CSV sheet and turns such a sheet back into byte changes
 * for that file. An import first passes the rows through SquadRows, then walks the file's rosters,
 * puts each listed squad in order and has setSquad work out the bytes that differ. When names in
 * the sheet disagree with their IDs, the same import is run again under other code pages, only to
 * explain the warnings. The player file itself is not modified: both directions return their
 * result to the caller.
 */
#include "sheets/squad_sheet.h"

#include "format/roster_edit.h"
#include "format/roster_table.h"
#include "format/squad_changes.h"
#include "format/team_code_page.h"
#include "sheets/csv_table.h"
#include "sheets/squad_files.h"
#include "sheets/squad_rows.h"
#include "sheets/squad_sheet_warnings.h"
#include "wording/squad_wording.h"

#include <QSet>

namespace sb::team {

namespace {

using sheet::kPlayerIdColumn;
using sheet::kTeamIdColumn;

// The squad as it is written: the players already there in the order of their rows, then those
// new to it, as Transfer puts them after the squad's players; a new player without a number takes
// the lowest of 1 to 99 that no other player of the squad wears.
QList<RosterSlot> orderedSquad(const QList<SquadRow>& rows)
{
    // Two passes keep the sheet's order within each group: rows new A, old B, new C, old D give B,
    // D, A, C. The pointers lead into `rows`, which must stay unchanged meanwhile.
    QList<const SquadRow*> ordered;
    for (const SquadRow& row : rows)
        if (!row.newToSquad)
            ordered.append(&row);
    for (const SquadRow& row : rows)
        if (row.newToSquad)
            ordered.append(&row);
    // The numbers the rows ask for are all gathered before one is handed out, so a new player
    // cannot take a number that a later row names. With 1, 2 and 4 worn, two new players without
    // numbers get 3 and 5.
    QSet<int> worn;
    for (const SquadRow* row : ordered)
        if (row->number)
            worn.insert(*row->number);
    QList<RosterSlot> squad;
    for (const SquadRow* row : ordered) {
        int number = row->number.value_or(0);
        // The optional is asked, not the value: 0 is a number a row may give, and it stays.
        if (!row->number) {
            // At most 31 other players wear a number there, so one of 1 to 99 is always free.
            number = 1;
            while (worn.contains(number))
                ++number;
            worn.insert(number);
        }
        squad.append({row->playerId, quint8(number)});
    }
    return squad;
}

// The record as the changes leave it.
RosterRecord changedRecord(const RosterRecord& record, const ByteChanges& changes)
{
    QByteArray bytes = encodeRosterRecord(record);
    for (const ByteChange& change : changes)
        for (qsizetype i = 0; i < change.bytes.size(); ++i) {
            // Change offsets count from the same start as record.offset: a change at 1010 in a
            // record at 1000 lands on byte 10. Bytes outside the record are skipped.
            const qint64 at = change.offset + i - record.offset;
            if (at >= 0 && at < bytes.size())
                bytes[at] = change.bytes[i];
        }
    return decodeRosterRecord(bytes, record.offset);
}

// The import under one team list; `warnedRows` gets the rows whose names disagree.
Result<sheet::ImportOutcome> importWith(QByteArrayView playerFile, const TeamLists& teams,
                                        const sheet::RowSource& rows, QSet<int>& warnedRows)
{
    const auto read = readSquadFiles(playerFile, teams);
    if (!read)
        return read.takeError();
    const SquadFiles& files = *read;
    const RosterNaming naming = files.naming();
    // SquadRows keeps a reference to `files`, so `read` must outlive it.
    SquadRows squadRows(files);
    auto outcome = sheet::importRows(
        rows, {kTeamIdColumn, kPlayerIdColumn, kNumberColumn},
        {kTeamIndexColumn, kTeamColumn, kSlotColumn, kPlayerColumn},
        [&](const sheet::Columns& columns, const QStringList& row, int sheetRow,
            sheet::ImportOutcome& outcome) { squadRows.read(columns, row, sheetRow, outcome); });
    // Handed out before the outcome is checked, so importSquads can explain the names of a refused
    // sheet too.
    warnedRows = squadRows.warnedRows();
    if (outcome)
        squadRows.warnAfterRows(outcome.value());
    if (!outcome || !outcome->ok())
        return outcome;

    sheet::ImportOutcome& result = outcome.value();
    // Whole squads, in file order: the table as read gives every record's unused-slot content.
    std::optional<std::optional<RosterSlot>> common;
    // The outer optional tells whether the slot was looked for, the inner one whether there is
    // one; a search that found none is therefore not repeated for the next team.
    const auto commonUnused = [&] {
        if (!common)
            common = commonUnusedSlot(files.table, files.loadedIds);
        return *common;
    };
    const auto& squads = squadRows.squads();
    const auto& listedPlaces = squadRows.listedPlaces();
    QList<Squad> before;
    QList<Squad> after;
    for (const RosterRecord* record : files.rosters()) {
        const auto rows = squads.constFind(record->teamId);
        if (rows == squads.cend() && !listedPlaces.contains(record->teamId))
            continue;
        // A team whose rows list only places of no such player gets this far for the warning, then
        // keeps its squad.
        warnOfPlacesKept(*record, listedPlaces.value(record->teamId), files.loadedIds, naming,
                         result.warnings);
        if (rows == squads.cend())
            continue;
        const QList<RosterSlot> squad = orderedSquad(*rows);
        const auto changes = setSquad(*record, squad, commonUnused, files.loadedIds, naming);
        if (!changes) {
            // The refusal stands at the team's last row, so its list must not be empty. The loop
            // goes on, so that one import tells the refusals of later teams as well.
            result.refuse({rows->last().sheetRow, kTeamIdColumn, QString::number(record->teamId),
                           QStringLiteral("cannot be written: %1").arg(changes.error())});
            continue;
        }
        // A squad that comes out as it was counts as no change, and its shared numbers are not
        // warned of.
        if (changes->isEmpty())
            continue;
        result.changes.append(*changes);
        ++result.changedRecords;
        // Both lists grow together, so the same index means the same team in each.
        before.append(squadOf(*record, files.loadedIds));
        after.append(squadOf(changedRecord(*record, *changes), files.loadedIds));
        warnSharedNumbers(namedTeam(files.listedName(record->teamId), record->teamId, naming), squad, naming,
                          result.warnings);
    }
    for (const QString& line : squadImportLines(before, after, naming))
        result.changed.append({line, {}});
    // Must follow the loop: teams before a refused one have already added their changes.
    result.dropChangesIfRefused();
    return outcome;
}

} // namespace

const QStringList& squadSheetHeader()
{
    // The order must match the cells exportSquads appends to each row.
    static const QStringList header{kTeamIndexColumn, kTeamIdColumn, kTeamColumn,  kSlotColumn,
                                    kPlayerIdColumn,  kPlayerColumn, kNumberColumn};
    return header;
}

Result<QByteArray> exportSquads(QByteArrayView playerFile, const TeamLists& teams)
{
    const auto files = readSquadFiles(playerFile, teams);
    if (!files)
        return files.takeError();
    csv::TableWriter writer(squadSheetHeader());
    for (const RosterRecord* record : files->rosters()) {
        const QString index = files->placeText(record->teamId);
        const QString team = csv::guardText(files->listedName(record->teamId));
        const QString teamId = QString::number(record->teamId);
        // A place before the last player's that holds no loaded player is listed too, not hidden.
        const int kept = firstUnusedSlot(*record, files->loadedIds).value_or(roster_layout::kSlotCount);
        // If slot 23 is the first unused one, slots 0 to 22 are written; without an unused slot,
        // the whole roster is.
        for (int j = 0; j < kept; ++j) {
            const RosterSlot& slot = record->rosterSlots[j];
            const QString player = files->loadedIds.contains(slot.playerId)
                                       ? files->playerNames.value(slot.playerId)
                                       : noSuchPlayerText(slot.playerId);
            writer.appendRow({index, teamId, team, QString::number(j), QString::number(slot.playerId),
                              csv::guardText(player), QString::number(slot.shirtNumber)});
        }
    }
    return writer.take();
}

Result<sheet::ImportOutcome> importSquads(QByteArrayView playerFile, const TeamLists& teams,
                                          const sheet::RowSource& rows, const TeamPages& otherPages)
{
    QSet<int> warned;
    auto outcome = importWith(playerFile, teams, rows, warned);
    if (!outcome || warned.isEmpty() || !otherPages.listsIn)
        return outcome;
    // Each try reads `rows` from the start again, so the source must be able to hand on the same
    // rows repeatedly.
    for (const TeamCodePageChoice& other : teamCodePageChoices()) {
        if (codePageName(other.page) == codePageName(otherPages.used))
            continue;
        const std::optional<TeamLists> lists = otherPages.listsIn(other.page);
        if (!lists)
            continue;
        QSet<int> warnedThere;
        if (!importWith(playerFile, *lists, rows, warnedThere))
            continue;
        // Rows warned of here but not there: with 4, 7 and 9 here and 9 there, the other page
        // explains 4 and 7. `warned` stays whole for the next page.
        QSet<int> explained = warned;
        explained.subtract(warnedThere);
        if (explained.isEmpty())
            continue;
        outcome.value().warnings.prepend(
            exportedInOtherPageWarning(sheet::counted(explained.size(), QStringLiteral("rows"),
                                                      QStringLiteral("names"), QStringLiteral("name")),
                                       other.page, otherPages.used));
        // The first page that explains at least one row is named, even if a later one would
        // explain more. The changes remain those made under `teams`.
        break;
    }
    return outcome;
}

} // namespace sb::team
