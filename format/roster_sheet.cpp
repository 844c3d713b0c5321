/*
 * Turns the team rosters of a player file into a CSV sheet with one row per used slot, and turns
 * such a sheet back into the bytes to change. Both directions first gather the loaded players, the
 * roster table and the team list's places through readFiles(). Import works in two passes: each
 * row is checked and added to its team's squad, then, only if no row was refused, each listed
 * team's whole squad goes to setSquad() in file order. A team without rows keeps its roster, while
 * a player missing from a listed team's rows leaves it.
 */
#include "format/roster_sheet.h"

#include "format/csv_table.h"
#include "format/field_ranges.h"
#include "format/numbers.h"
#include "format/player_table.h"
#include "format/roster_edit.h"
#include "format/roster_table.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <limits>

namespace sb::team {

namespace {

const QString kTeamIndexColumn = QStringLiteral("Team index");
const QString kTeamIdColumn = QStringLiteral("Team ID");
const QString kTeamColumn = QStringLiteral("Team");
const QString kSlotColumn = QStringLiteral("Slot");
const QString kPlayerIdColumn = QStringLiteral("Player ID");
const QString kPlayerColumn = QStringLiteral("Player");
const QString kNumberColumn = QStringLiteral("Number");

// What the sheet needs of the files: the loaded players, the roster table as far as the roster
// view searches it, and the team list's places and names.
struct SquadFiles
{
    // Decides which slots count as used, for export as well as for setSquad() on import.
    QSet<qint32> loadedIds;
    QHash<qint32, QString> playerNames; // the first loaded player with each identifier
    QList<RosterRecord> table;
    // A place is below the sizes of both lists in TeamLists, because readFiles() starts at the
    // shorter one, so listedName() can index `teams` with it directly.
    QHash<qint32, qsizetype> teamPlace; // the team list's first place paired with each team ID
    // Borrowed from the caller of readFiles(), whose TeamLists must outlive this struct.
    const TeamLists* teams = nullptr;

    // The name in the team list, or nothing when the list does not name the team.
    QString listedName(qint32 teamId) const
    {
        const auto k = teamPlace.constFind(teamId);
        return k == teamPlace.cend() ? QString() : teams->teams[*k].name;
    }
    // The team's place in the team list as the sheet writes it, or an empty text when it has none.
    QString placeText(qint32 teamId) const
    {
        const auto k = teamPlace.constFind(teamId);
        return k == teamPlace.cend() ? QString() : QString::number(*k);
    }
    // Both functions capture `this`, so the result must not outlive these SquadFiles, nor may they
    // be moved while it is in use. Unknown identifiers still get a text, such as "team ID 12",
    // where listedName() gives an empty one.
    RosterNaming naming() const
    {
        return {[this](qint32 id) { return playerNames.value(id, QStringLiteral("player %1").arg(id)); },
                [this](qint32 id) {
                    const QString name = listedName(id);
                    return name.isEmpty() ? QStringLiteral("team ID %1").arg(id) : name;
                }};
    }
    // The teams' rosters in file order: a later record with a team's identifier is never shown.
    QList<const RosterRecord*> rosters() const
    {
        // The pointers lead into `table`, which must stay unchanged while they are in use.
        QList<const RosterRecord*> shown;
        QSet<qint32> seen;
        for (const RosterRecord& record : table)
            if (!seen.contains(record.teamId)) {
                seen.insert(record.teamId);
                shown.append(&record);
            }
        return shown;
    }
};

Result<SquadFiles> readFiles(QByteArrayView playerFile, const TeamLists& teams)
{
    auto players = player::readPlayerTable(playerFile);
    if (!players)
        return players.takeError();
    SquadFiles files;
    files.teams = &teams;
    files.loadedIds.reserve(players->size());
    for (const player::PlayerListEntry& entry : *players)
        files.loadedIds.insert(entry.id);
    // Runs backwards because insert() replaces an earlier value: with one identifier at places 0
    // and 3, place 3 goes in first and place 0 then overwrites it, so the first player's name
    // stays.
    for (qsizetype i = players->size() - 1; i >= 0; --i)
        files.playerNames.insert((*players)[i].id, (*players)[i].name);
    files.table = readRosterTable(playerFile, qint64(players->size()));
    // Backwards for the same reason, so a team's first place wins. If either list is empty the
    // loop starts at -1 and does nothing, and no team has a place or a name.
    for (qsizetype k = std::min(teams.teams.size(), teams.shortNames.size()) - 1; k >= 0; --k)
        files.teamPlace.insert(teams.shortNames[k].teamId, k);
    return files;
}

// A team's or a player's identifier.
std::optional<qint32> idCell(QStringView text)
{
    // The limits passed are those of qint32, so the cast below loses nothing.
    const auto value =
        sheet::cellWhole(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    return value ? std::optional<qint32>(qint32(*value)) : std::nullopt;
}

// One accepted row: the slot it asks for and where it stands.
struct SquadRow
{
    RosterSlot slot;
    // Kept for messages only: it points the user to the earlier row of a repeated player, or to a
    // squad's last row when setSquad() refuses.
    int sheetRow = 0;
};

// The record's used slots, as the sheet lists them.
QList<RosterSlot> usedSlots(const RosterRecord& record, const QSet<qint32>& loadedIds)
{
    // Leaves out slots of players not loaded. An imported squad cannot contain such players
    // either, so squadChange() can compare the two lists directly.
    QList<RosterSlot> used;
    for (const RosterSlot& slot : record.rosterSlots)
        if (loadedIds.contains(slot.playerId))
            used.append(slot);
    return used;
}

// For the user: who came, who left, who got another number, and whether the order changed.
QString squadChange(const QString& team, const QList<RosterSlot>& before, const QList<RosterSlot>& after,
                    const RosterNaming& naming)
{
    // A player in several slots is judged by his first one, here and in the new squad.
    QHash<qint32, int> numberBefore;
    for (const RosterSlot& slot : before)
        if (!numberBefore.contains(slot.playerId))
            numberBefore.insert(slot.playerId, slot.shirtNumber);
    QSet<qint32> listed;
    QStringList parts;
    // Players found in both squads, in the new order; `oldOrder` holds the same players in the old
    // order. Arrivals and departures alone therefore do not count as a new order: A, B, C becoming
    // A, C, D gives A, C on both sides, while C, A does not match.
    QList<qint32> keptOrder;
    for (const RosterSlot& slot : after) {
        if (listed.contains(slot.playerId))
            continue;
        listed.insert(slot.playerId);
        const auto old = numberBefore.constFind(slot.playerId);
        if (old == numberBefore.cend()) {
            parts << QStringLiteral("in %1 (No. %2)")
                         .arg(naming.playerName(slot.playerId))
                         .arg(slot.shirtNumber);
            continue;
        }
        keptOrder.append(slot.playerId);
        if (*old != slot.shirtNumber)
            parts << QStringLiteral("%1 No. %2 → No. %3")
                         .arg(naming.playerName(slot.playerId))
                         .arg(*old)
                         .arg(slot.shirtNumber);
    }
    QList<qint32> oldOrder;
    QSet<qint32> seen;
    for (const RosterSlot& slot : before)
        if (!seen.contains(slot.playerId)) {
            seen.insert(slot.playerId);
            if (listed.contains(slot.playerId))
                oldOrder.append(slot.playerId);
            else
                parts << QStringLiteral("out %1").arg(naming.playerName(slot.playerId));
        }
    if (oldOrder != keptOrder)
        parts << QStringLiteral("new order");
    // Reached when only repeated slots differ, for example when a player held two slots and now
    // has one: he neither came nor left and his first number is the same, yet bytes change.
    if (parts.isEmpty())
        parts << QStringLiteral("slots rewritten");
    // The count is of slots, so a player listed twice counts twice.
    return QStringLiteral("%1: %2 players, %3")
        .arg(team)
        .arg(after.size())
        .arg(parts.join(QStringLiteral("; ")));
}

// A number two players of the new squad wear: allowed by the file, but worth a word.
void warnSharedNumbers(const QString& team, const QList<RosterSlot>& squad, const RosterNaming& naming,
                       QStringList& warnings)
{
    // A QMap, so the warnings come in ascending order of number.
    QMap<int, QStringList> wearers;
    // Counts each player once, with his first number, so that someone holding two slots with the
    // same number is not reported as sharing it with himself.
    QSet<qint32> counted;
    for (const RosterSlot& slot : squad)
        if (!counted.contains(slot.playerId)) {
            counted.insert(slot.playerId);
            wearers[slot.shirtNumber].append(naming.playerName(slot.playerId));
        }
    for (auto it = wearers.cbegin(); it != wearers.cend(); ++it)
        if (it->size() > 1)
            warnings << QStringLiteral("%1: No. %2 is worn by %3. The file allows one number on several "
                                       "players, so this is written as it stands.")
                            .arg(team)
                            .arg(it.key())
                            .arg(it->join(QStringLiteral(" and ")));
}

} // namespace

const QStringList& rosterSheetHeader()
{
    static const QStringList header{kTeamIndexColumn, kTeamIdColumn, kTeamColumn,  kSlotColumn,
                                    kPlayerIdColumn,  kPlayerColumn, kNumberColumn};
    return header;
}

Result<QByteArray> exportRosters(QByteArrayView playerFile, const TeamLists& teams)
{
    const auto files = readFiles(playerFile, teams);
    if (!files)
        return files.takeError();
    csv::TableWriter writer(rosterSheetHeader());
    for (const RosterRecord* record : files->rosters()) {
        const QString index = files->placeText(record->teamId);
        // The listed name rather than naming().teamName(): a team without a name gets an empty
        // cell, which import passes over instead of comparing.
        const QString team = csv::guardText(files->listedName(record->teamId));
        const QString teamId = QString::number(record->teamId);
        // The slot written is the place in the record, so a player who is not loaded leaves a gap:
        // 0, 1, 3 when slot 2 is his.
        for (int j = 0; j < roster_layout::kSlotCount; ++j) {
            const RosterSlot& slot = record->rosterSlots[j];
            if (!files->loadedIds.contains(slot.playerId))
                continue;
            // The cells must stay in the order of rosterSheetHeader().
            writer.appendRow({index, teamId, team, QString::number(j), QString::number(slot.playerId),
                              csv::guardText(files->playerNames.value(slot.playerId)),
                              QString::number(slot.shirtNumber)});
        }
    }
    return writer.take();
}

// An unreadable player file is returned as an error; rows and squads that cannot be accepted come
// back as refusals inside the outcome, each with its row and column.
Result<sheet::ImportOutcome> importRosters(QByteArrayView playerFile, const TeamLists& teams,
                                           QByteArrayView csv)
{
    const auto read = readFiles(playerFile, teams);
    if (!read)
        return read.takeError();
    const SquadFiles& files = *read;
    const RosterNaming naming = files.naming();
    // Rows stay in sheet order, and that order becomes the slot order; the Slot column is not
    // consulted. A team gets an entry only together with its first accepted row, so no squad here
    // is empty.
    QHash<qint32, QList<SquadRow>> squads;
    QHash<qint32, QHash<qint32, int>> listedTimes; // by team, by player

    // Checks the team, player and number cells before giving up on a row, so one import reports
    // the faults of all three.
    const auto importRow = [&](const sheet::Columns& columns, const QStringList& row, int sheetRow,
                               sheet::ImportOutcome& outcome) {
        const auto text = [&](const QString& column) {
            return columns.cell(row, column).value_or(QString());
        };
        const auto refuse = [&](const QString& column, const QString& accepted) {
            outcome.refuse({sheetRow, column, text(column), accepted});
        };
        const auto warn = [&](const QString& column, const QString& why) {
            outcome.warnings
                << QStringLiteral("row %1, \"%2\": \"%3\" %4").arg(sheetRow).arg(column, text(column), why);
        };

        const std::optional<qint32> teamId = idCell(text(kTeamIdColumn));
        const RosterRecord* record = teamId ? rosterOf(files.table, *teamId) : nullptr;
        if (!record)
            refuse(kTeamIdColumn, teamId ? QStringLiteral("has no roster record in the player file")
                                         : QStringLiteral("needs the team ID of a roster, a whole number, as "
                                                          "export wrote it"));
        const std::optional<qint32> playerId = idCell(text(kPlayerIdColumn));
        const bool loaded = playerId && files.loadedIds.contains(*playerId);
        if (!loaded)
            refuse(kPlayerIdColumn, playerId ? QStringLiteral("is the ID of no player in the player list")
                                             : QStringLiteral("needs the player ID of a player in the player "
                                                              "list, a whole number"));

        // Stays empty when the cell is refused, and also when an empty cell cannot be looked up
        // because the team or player was refused; that row already has its message, so none is
        // added for the number.
        std::optional<quint8> number;
        const QString numberText = text(kNumberColumn);
        // For a player in several slots, every row with an empty number takes the number of his
        // first slot.
        if (numberText.trimmed().isEmpty()) {
            // An empty cell keeps the number he wears in that squad.
            if (record && loaded)
                if (const auto slot = firstSlotOf(*record, *playerId))
                    number = record->rosterSlots[*slot].shirtNumber;
            if (!number && record && loaded)
                refuse(kNumberColumn,
                       QStringLiteral("needs a shirt number from %1 to %2: %3 is new to the squad of %4")
                           .arg(ranges::kShirtNumber.lowest)
                           .arg(ranges::kShirtNumber.highest)
                           .arg(naming.playerName(*playerId), naming.teamName(*teamId)));
        } else if (const auto value = sheet::cellNumber(numberText); !value) {
            refuse(kNumberColumn, value.error());
        } else if (const auto whole = storedValue(ranges::kShirtNumber, *value, std::nullopt); !whole) {
            refuse(kNumberColumn, acceptedText(ranges::kShirtNumber));
        } else {
            // The cast relies on ranges::kShirtNumber, which storedValue() has just applied,
            // fitting in one byte.
            number = quint8(*whole);
        }
        // Each way of getting here without one of the three has already recorded a refusal, so no
        // row is dropped silently.
        if (!record || !loaded || !number)
            return;

        QList<SquadRow>& squad = squads[record->teamId];
        // Only caps the rows. Players not loaded may also occupy places in the record, so
        // setSquad() can still find a shorter squad too long.
        if (squad.size() == roster_layout::kSlotCount) {
            refuse(kTeamIdColumn, QStringLiteral("gives %1 a player more than the %2 places of a roster")
                                      .arg(naming.teamName(record->teamId))
                                      .arg(roster_layout::kSlotCount));
            return;
        }
        // A player may be listed as often as the record already holds him, and at least once, so
        // an exported roster with a repeated player can be read back. Held 0 or 1 times, his
        // second row is refused; held twice, his third.
        int held = 0;
        for (const RosterSlot& slot : record->rosterSlots)
            held += slot.playerId == *playerId ? 1 : 0;
        const int times = ++listedTimes[record->teamId][*playerId];
        if (times > std::max(held, 1)) {
            // Always finds a row: the limit is at least one, so the player's first row was
            // accepted and appended before any later one can exceed it.
            const auto earlier = std::find_if(squad.cbegin(), squad.cend(), [&](const SquadRow& r) {
                return r.slot.playerId == *playerId;
            });
            refuse(kPlayerIdColumn, QStringLiteral("lists %1 again in the squad of %2 (row %3 already does); "
                                                   "the file has him there %4")
                                        .arg(naming.playerName(*playerId), naming.teamName(record->teamId))
                                        .arg(earlier->sheetRow)
                                        .arg(held == 0   ? QStringLiteral("not yet")
                                             : held == 1 ? QStringLiteral("once")
                                                         : QStringLiteral("%1 times").arg(held)));
            return;
        }
        // Appended before the comparisons below, which only warn and may return early.
        squad.append({{*playerId, *number}, sheetRow});

        // The names are for the reader; a cell that disagrees with its ID is worth a word. Without
        // a team list (no team file) the teams have no names or places to compare with.
        if (const auto name = columns.cell(row, kPlayerColumn);
            name && !name->isEmpty() && csv::readText(*name) != files.playerNames.value(*playerId))
            warn(kPlayerColumn,
                 QStringLiteral("is not the name of player ID %1 (\"%2\"); the Player ID counts")
                     .arg(*playerId)
                     .arg(files.playerNames.value(*playerId)));
        if (teams.teams.isEmpty())
            return;
        const QString listed = files.listedName(record->teamId);
        if (const auto team = columns.cell(row, kTeamColumn);
            team && !team->isEmpty() && csv::readText(*team) != listed)
            warn(kTeamColumn, QStringLiteral("is not the name of team ID %1 (%2); the Team ID counts")
                                  .arg(record->teamId)
                                  .arg(listed.isEmpty() ? QStringLiteral("not in the team list")
                                                        : QStringLiteral("\"%1\"").arg(listed)));
        // Unlike the names, an empty place cell is compared too: it matches only a team that has
        // no place in the list.
        const QString index = files.placeText(record->teamId);
        if (const auto given = columns.cell(row, kTeamIndexColumn); given && given->trimmed() != index)
            warn(kTeamIndexColumn, QStringLiteral("is not the place of team ID %1 in the team list (%2); the "
                                                  "Team ID counts")
                                       .arg(record->teamId)
                                       .arg(index.isEmpty() ? QStringLiteral("it has none") : index));
    };
    // The first list holds the columns a row is built from; those in the second are only compared
    // for warnings or, for Slot, not read by importRow.
    auto outcome = sheet::importRows(csv, {kTeamIdColumn, kPlayerIdColumn, kNumberColumn},
                                     {kTeamIndexColumn, kTeamColumn, kSlotColumn, kPlayerColumn}, importRow);
    // Stops before any squad is built: setSquad() treats a player missing from the squad as
    // removed, so a refused row would otherwise take its player out of the roster.
    if (!outcome || !outcome->ok())
        return outcome;

    sheet::ImportOutcome& result = outcome.value();
    // Whole squads, in file order: the table as read gives every record's unused-slot content.
    std::optional<std::optional<RosterSlot>> common;
    // The outer optional says whether the table was searched, the inner one what was found. A
    // search that finds nothing is thus remembered too, and the whole table is searched at most
    // once.
    const auto commonUnused = [&] {
        if (!common)
            common = commonUnusedSlot(files.table, files.loadedIds);
        return *common;
    };
    // Walks the rosters rather than `squads`, whose hash order is arbitrary, so changes and
    // messages follow the file.
    for (const RosterRecord* record : files.rosters()) {
        const auto rows = squads.constFind(record->teamId);
        if (rows == squads.cend())
            continue;
        QList<RosterSlot> squad;
        for (const SquadRow& row : *rows)
            squad.append(row.slot);
        const auto changes = setSquad(*record, squad, commonUnused, files.loadedIds, naming);
        if (!changes) {
            // The refusal concerns the squad as a whole, so it is pinned to the team's last row.
            // The loop goes on, so that other teams' refusals are reported in the same import.
            result.refuse({rows->last().sheetRow, kTeamIdColumn, QString::number(record->teamId),
                           QStringLiteral("cannot be written: %1").arg(changes.error())});
            continue;
        }
        // A squad equal to the used slots ends here, so reimporting an unedited roster reports
        // neither a change nor its shared numbers.
        if (changes->isEmpty())
            continue;
        result.changes.append(*changes);
        ++result.changedRecords;
        const QString listed = files.listedName(record->teamId);
        // The fallback name already contains the team ID; a listed name gets it added, which tells
        // teams of the same name apart.
        const QString team = listed.isEmpty()
                                 ? naming.teamName(record->teamId)
                                 : QStringLiteral("%1 (team ID %2)").arg(listed).arg(record->teamId);
        result.changed << squadChange(team, usedSlots(*record, files.loadedIds), squad, naming);
        warnSharedNumbers(team, squad, naming, result.warnings);
    }
    // Has to follow the loop, since a later team can be refused after earlier teams' changes were
    // added. `result` refers into `outcome`, so the return carries everything gathered here.
    result.dropChangesIfRefused();
    return outcome;
}

} // namespace sb::team
