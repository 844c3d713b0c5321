#include "sheets/squad_sheet.h"

#include "format/field_ranges.h"
#include "format/numbers.h"
#include "format/player_table.h"
#include "format/roster_edit.h"
#include "format/roster_table.h"
#include "format/squad_changes.h"
#include "format/team_code_page.h"
#include "sheets/csv_table.h"
#include "sheets/row_reader.h"
#include "sheets/squad_sheet_warnings.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace sb::team {

namespace {

const QString kTeamIndexColumn = QStringLiteral("Team index");
using sheet::kTeamIdColumn;
const QString kTeamColumn = QStringLiteral("Team");
const QString kSlotColumn = QStringLiteral("Slot");
using sheet::kPlayerIdColumn;
const QString kPlayerColumn = QStringLiteral("Player");
const QString kNumberColumn = QStringLiteral("Number");

// What the sheet needs of the files: the loaded players, the roster table as far as the roster
// view searches it, and the team list's places and names.
struct SquadFiles
{
    QSet<qint32> loadedIds;
    QHash<qint32, QString> playerNames; // the first loaded player with each identifier
    QList<RosterRecord> table;
    QList<qsizetype> shown; // the places in `table` of the records rosters() gives, found once
    QHash<qint32, QList<qsizetype>> holders; // by player ID: those of `shown` that hold him, in order
    QHash<qint32, qsizetype> teamPlace;      // the team list's first place paired with each team ID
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
        QList<const RosterRecord*> records;
        records.reserve(shown.size());
        for (const qsizetype k : shown)
            records.append(&table[k]);
        return records;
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
    for (qsizetype i = players->size() - 1; i >= 0; --i)
        files.playerNames.insert((*players)[i].id, (*players)[i].name);
    files.table = readRosterTable(playerFile, qint64(players->size()));
    QSet<qint32> seen;
    for (qsizetype k = 0; k < files.table.size(); ++k)
        if (!seen.contains(files.table[k].teamId)) {
            seen.insert(files.table[k].teamId);
            files.shown.append(k);
            for (int slot = 0; slot < roster_layout::kSlotCount; ++slot) {
                QList<qsizetype>& holding = files.holders[files.table[k].rosterSlots[slot].playerId];
                if (holding.isEmpty() || holding.back() != k)
                    holding.append(k);
            }
        }
    for (qsizetype k = std::min(teams.teams.size(), teams.shortNames.size()) - 1; k >= 0; --k)
        files.teamPlace.insert(teams.shortNames[k].teamId, k);
    return files;
}

// One accepted row: the player and number it asks for and where it stands. A player new to the
// squad whose Number is empty has no number yet: he gets one when the whole squad is known.
struct SquadRow
{
    qint32 playerId = 0;
    std::optional<quint8> number;
    bool newToSquad = false;
    int sheetRow = 0;
};

// The squad as it is written: the players already there in the order of their rows, then those
// new to it, as Transfer puts them after the squad's players; a new player without a number takes
// the lowest of 1 to 99 that no other player of the squad wears.
QList<RosterSlot> orderedSquad(const QList<SquadRow>& rows)
{
    QList<const SquadRow*> ordered;
    for (const SquadRow& row : rows)
        if (!row.newToSquad)
            ordered.append(&row);
    for (const SquadRow& row : rows)
        if (row.newToSquad)
            ordered.append(&row);
    QSet<int> worn;
    for (const SquadRow* row : ordered)
        if (row->number)
            worn.insert(*row->number);
    QList<RosterSlot> squad;
    for (const SquadRow* row : ordered) {
        int number = row->number.value_or(0);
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
            const qint64 at = change.offset + i - record.offset;
            if (at >= 0 && at < bytes.size())
                bytes[at] = change.bytes[i];
        }
    return decodeRosterRecord(bytes, record.offset);
}

// The roster whose row the export wrote for this player: the one holding him at the row's Slot, or
// else the first holding him. A transfer edits only the Team ID, so the Team and Team index
// cells still name that roster.
const RosterRecord* exportedFrom(const SquadFiles& files, const sheet::Columns& columns,
                                 const QStringList& row, qint32 playerId)
{
    const std::optional<qint64> slot =
        sheet::cellIndex(columns.cell(row, kSlotColumn).value_or(QString()), roster_layout::kSlotCount);
    const QList<qsizetype> holding = files.holders.value(playerId);
    for (const qsizetype k : holding)
        if (slot && files.table[k].rosterSlots[*slot].playerId == playerId)
            return &files.table[k];
    return holding.isEmpty() ? nullptr : &files.table[holding.front()];
}

// The names are for the reader; a cell that disagrees with its ID is worth a word. The Player cell
// is a row's own; the Team and Team index cells are the same in every row of a team that the team
// list has renamed or moved since the export, so those are told once for all such rows of a team.
// A Team or Team index cell that still holds what the export wrote for the row is only stale.
// Without a team list (no team file) the teams have no names or places to compare with.
struct Disagreement
{
    QList<std::pair<QString, QString>> clauses; // a column, and what its cell says against the ID
    QString counts;                             // which ID is taken
    QList<int> rows;                            // the rows whose cells say it, the first named
    bool isEmpty() const { return clauses.isEmpty(); }
    // row 12, "Player": "X" is not the name of player ID 3 ("Y"); the Player ID counts
    // row 12, "Team" and 29 more rows: "X" is not the name of team ID 101 ("Y"); the Team ID counts
    QString words(const sheet::CellNamer& name) const
    {
        const QString more =
            rows.size() > 1
                ? QStringLiteral(" and %1").arg(sheet::counted(rows.size() - 1, QStringLiteral("more rows")))
                : QString();
        QStringList said;
        for (const auto& [column, clause] : clauses)
            said << QStringLiteral("%1%2: %3").arg(name(rows.first(), column), more, clause);
        return QStringLiteral("%1; %2").arg(said.join(QStringLiteral("; ")), counts);
    }
};

Disagreement wrongPlayerName(const SquadFiles& files, const sheet::Columns& columns, const QStringList& row,
                             qint32 playerId)
{
    Disagreement wrong;
    if (const auto name = columns.cell(row, kPlayerColumn);
        name && !name->isEmpty() && csv::readText(*name) != files.playerNames.value(playerId)) {
        wrong.clauses.append({kPlayerColumn, QStringLiteral("\"%1\" is not the name of player ID %2 (\"%3\")")
                                                 .arg(*name)
                                                 .arg(playerId)
                                                 .arg(files.playerNames.value(playerId))});
        wrong.counts = QStringLiteral("the %1 counts").arg(kPlayerIdColumn);
    }
    return wrong;
}

Disagreement wrongTeamCells(const SquadFiles& files, const sheet::Columns& columns, const QStringList& row,
                            qint32 playerId, qint32 teamId)
{
    Disagreement clauses;
    if (files.teams->teams.isEmpty())
        return clauses;
    const RosterRecord* origin = exportedFrom(files, columns, row, playerId);
    const auto names = [&](const auto& of) {
        QSet<QString> accepted{of(teamId)};
        if (origin)
            accepted.insert(of(origin->teamId));
        return accepted;
    };
    const QString listed = files.listedName(teamId);
    if (const auto team = columns.cell(row, kTeamColumn);
        team && !team->isEmpty() &&
        !names([&](qint32 id) { return files.listedName(id); }).contains(csv::readText(*team)))
        clauses.clauses.append(
            {kTeamColumn, QStringLiteral("\"%1\" is not the name of team ID %2 (%3)")
                              .arg(*team)
                              .arg(teamId)
                              .arg(listed.isEmpty() ? QStringLiteral("not in the team list")
                                                    : QStringLiteral("\"%1\"").arg(listed))});
    const QString index = files.placeText(teamId);
    if (const auto given = columns.cell(row, kTeamIndexColumn);
        given && !names([&](qint32 id) { return files.placeText(id); }).contains(given->trimmed()))
        clauses.clauses.append(
            {kTeamIndexColumn, QStringLiteral("\"%1\" is not the place of team ID %2 in the team list (%3)")
                                   .arg(*given)
                                   .arg(teamId)
                                   .arg(index.isEmpty() ? QStringLiteral("it has none") : index)});
    if (!clauses.isEmpty())
        clauses.counts = QStringLiteral("the %1 counts").arg(kTeamIdColumn);
    return clauses;
}

} // namespace

const QStringList& squadSheetHeader()
{
    static const QStringList header{kTeamIndexColumn, kTeamIdColumn, kTeamColumn,  kSlotColumn,
                                    kPlayerIdColumn,  kPlayerColumn, kNumberColumn};
    return header;
}

Result<QByteArray> exportSquads(QByteArrayView playerFile, const TeamLists& teams)
{
    const auto files = readFiles(playerFile, teams);
    if (!files)
        return files.takeError();
    csv::TableWriter writer(squadSheetHeader());
    for (const RosterRecord* record : files->rosters()) {
        const QString index = files->placeText(record->teamId);
        const QString team = csv::guardText(files->listedName(record->teamId));
        const QString teamId = QString::number(record->teamId);
        // A place before the last player's that holds no loaded player is listed too, not hidden.
        const int kept = firstUnusedSlot(*record, files->loadedIds).value_or(roster_layout::kSlotCount);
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

namespace {

// The import under one team list; `warnedRows` gets the rows whose names disagree.
Result<sheet::ImportOutcome> importWith(QByteArrayView playerFile, const TeamLists& teams,
                                        const sheet::RowSource& rows, QSet<int>& warnedRows)
{
    const auto read = readFiles(playerFile, teams);
    if (!read)
        return read.takeError();
    const SquadFiles& files = *read;
    const RosterNaming naming = files.naming();
    QHash<qint32, QList<SquadRow>> squads;
    QHash<qint32, QHash<qint32, int>> listedTimes; // by team, by player
    QList<std::pair<int, qint32>> rowTeams;        // each row's Team ID, in sheet order
    QHash<qint32, QSet<qint32>> listedPlaces;      // by team: the places of no such player it lists
    // The Team cells that disagree alike in rows of one team, told once, in the order first met.
    QHash<QString, Disagreement> teamCells;
    QStringList teamCellsOrder;

    const auto importRow = [&](const sheet::Columns& columns, const QStringList& row, int sheetRow,
                               sheet::ImportOutcome& outcome) {
        sheet::RowReader reader(columns, row, sheetRow, outcome);
        const std::optional<qint32> teamId = reader.id(kTeamIdColumn);
        if (teamId)
            rowTeams.append({sheetRow, *teamId});
        const RosterRecord* record = teamId ? rosterOf(files.table, *teamId) : nullptr;
        if (!record)
            reader.refuse(kTeamIdColumn,
                          teamId ? QStringLiteral("has no roster record in the player file")
                                 : QStringLiteral("needs the team ID of a roster, a whole number, as "
                                                  "export wrote it"));
        const std::optional<qint32> playerId = reader.id(kPlayerIdColumn);
        const bool loaded = playerId && files.loadedIds.contains(*playerId);
        // A place of the squad that holds no loaded player, as the export lists it, keeps its
        // bytes and moves only with the players around it.
        if (!loaded && record && playerId && keptPlace(*record, *playerId, files.loadedIds)) {
            listedPlaces[record->teamId].insert(*playerId);
            return;
        }
        if (loaded)
            reader.names(files.playerNames.value(*playerId));
        else
            reader.refuse(kPlayerIdColumn,
                          playerId ? QStringLiteral("is the ID of no player in the player list")
                                   : QStringLiteral("needs the player ID of a player in the player "
                                                    "list, a whole number"));

        std::optional<quint8> number;
        bool numberRefused = true;
        const QString numberText = reader.text(kNumberColumn);
        if (numberText.trimmed().isEmpty()) {
            // An empty cell keeps the number he wears in that squad; a player new to it is given
            // a free one once the whole squad is read.
            numberRefused = false;
            if (record && loaded)
                if (const auto slot = firstSlotOf(*record, *playerId))
                    number = record->rosterSlots[*slot].shirtNumber;
        } else if (const auto value = sheet::cellNumber(numberText); !value) {
            reader.refuse(kNumberColumn, value.error());
        } else if (const auto whole = storedValue(ranges::kShirtNumber, *value, std::nullopt); !whole) {
            reader.refuse(kNumberColumn, acceptedText(ranges::kShirtNumber));
        } else {
            number = quint8(*whole);
            numberRefused = false;
        }
        if (!record || !loaded || numberRefused)
            return;

        QList<SquadRow>& squad = squads[record->teamId];
        if (squad.size() == roster_layout::kSlotCount) {
            reader.refuse(kTeamIdColumn,
                          QStringLiteral("gives %1 a player more than the %2 places of a roster")
                              .arg(naming.teamName(record->teamId))
                              .arg(roster_layout::kSlotCount));
            return;
        }
        int held = 0;
        for (const RosterSlot& slot : record->rosterSlots)
            held += slot.playerId == *playerId ? 1 : 0;
        const int times = ++listedTimes[record->teamId][*playerId];
        if (times > std::max(held, 1)) {
            const auto earlier = std::find_if(squad.cbegin(), squad.cend(),
                                              [&](const SquadRow& r) { return r.playerId == *playerId; });
            reader.refuse(kPlayerIdColumn,
                          QStringLiteral("lists %1 again in the squad of %2 (row %3 already does); "
                                         "the file has him there %4")
                              .arg(naming.playerName(*playerId), naming.teamName(record->teamId))
                              .arg(earlier->sheetRow)
                              .arg(held == 0   ? QStringLiteral("not yet")
                                   : held == 1 ? QStringLiteral("once")
                                               : QStringLiteral("%1 times").arg(held)));
            return;
        }
        squad.append({*playerId, number, held == 0, sheetRow});
        if (Disagreement wrong = wrongPlayerName(files, columns, row, *playerId); !wrong.isEmpty()) {
            wrong.rows = {sheetRow};
            outcome.warnOfCells(
                [wrong = std::move(wrong)](const sheet::CellNamer& name) { return wrong.words(name); });
            warnedRows.insert(sheetRow);
        }
        if (Disagreement wrong = wrongTeamCells(files, columns, row, *playerId, record->teamId);
            !wrong.isEmpty()) {
            QString key = QString::number(record->teamId);
            for (const auto& [column, clause] : std::as_const(wrong.clauses))
                key += u'\n' + column + u'\n' + clause;
            auto group = teamCells.find(key);
            if (group == teamCells.end()) {
                group = teamCells.insert(key, std::move(wrong));
                teamCellsOrder.append(key);
            }
            group->rows.append(sheetRow);
            warnedRows.insert(sheetRow);
        }
    };
    auto outcome = sheet::importRows(rows, {kTeamIdColumn, kPlayerIdColumn, kNumberColumn},
                                     {kTeamIndexColumn, kTeamColumn, kSlotColumn, kPlayerColumn}, importRow);
    if (outcome)
        warnOfRowsAmongOthers(rowTeams, naming, outcome.value());
    if (outcome)
        for (const QString& key : std::as_const(teamCellsOrder))
            outcome.value().warnOfCells(
                [wrong = teamCells.value(key)](const sheet::CellNamer& name) { return wrong.words(name); });
    if (!outcome || !outcome->ok())
        return outcome;

    sheet::ImportOutcome& result = outcome.value();
    // Whole squads, in file order: the table as read gives every record's unused-slot content.
    std::optional<std::optional<RosterSlot>> common;
    const auto commonUnused = [&] {
        if (!common)
            common = commonUnusedSlot(files.table, files.loadedIds);
        return *common;
    };
    QList<Squad> before;
    QList<Squad> after;
    for (const RosterRecord* record : files.rosters()) {
        const auto rows = squads.constFind(record->teamId);
        if (rows == squads.cend() && !listedPlaces.contains(record->teamId))
            continue;
        warnOfPlacesKept(*record, listedPlaces.value(record->teamId), files.loadedIds, naming,
                         result.warnings);
        if (rows == squads.cend())
            continue;
        const QList<RosterSlot> squad = orderedSquad(*rows);
        const auto changes = setSquad(*record, squad, commonUnused, files.loadedIds, naming);
        if (!changes) {
            result.refuse({rows->last().sheetRow, kTeamIdColumn, QString::number(record->teamId),
                           QStringLiteral("cannot be written: %1").arg(changes.error())});
            continue;
        }
        if (changes->isEmpty())
            continue;
        result.changes.append(*changes);
        ++result.changedRecords;
        before.append(squadOf(*record, files.loadedIds));
        after.append(squadOf(changedRecord(*record, *changes), files.loadedIds));
        const QString listed = files.listedName(record->teamId);
        const QString team = listed.isEmpty()
                                 ? naming.teamName(record->teamId)
                                 : QStringLiteral("%1 (team ID %2)").arg(listed).arg(record->teamId);
        warnSharedNumbers(team, squad, naming, result.warnings);
    }
    // A player at a time, a move between two squads in one line.
    const QList<SquadChange> moves = squadChanges(before, after, naming);
    QSet<qint32> told;
    for (const SquadChange& change : moves) {
        result.changed.append({change.line(naming), {}});
        told.insert(change.teamId);
        told.insert(change.fromTeamId);
    }
    for (const Squad& squad : std::as_const(after))
        if (!told.contains(squad.teamId))
            result.changed.append({QStringLiteral("%1: the places after its players are rewritten")
                                       .arg(naming.teamName(squad.teamId)),
                                   {}});
    result.dropChangesIfRefused();
    return outcome;
}

} // namespace

Result<sheet::ImportOutcome> importSquads(QByteArrayView playerFile, const TeamLists& teams,
                                          const sheet::RowSource& rows, const TeamPages& otherPages)
{
    QSet<int> warned;
    auto outcome = importWith(playerFile, teams, rows, warned);
    if (!outcome || warned.isEmpty() || !otherPages.listsIn)
        return outcome;
    for (const TeamCodePageChoice& other : teamCodePageChoices()) {
        if (codePageName(other.page) == codePageName(otherPages.used))
            continue;
        const std::optional<TeamLists> lists = otherPages.listsIn(other.page);
        if (!lists)
            continue;
        QSet<int> warnedThere;
        if (!importWith(playerFile, *lists, rows, warnedThere))
            continue;
        QSet<int> explained = warned;
        explained.subtract(warnedThere);
        if (explained.isEmpty())
            continue;
        outcome.value().warnings.prepend(
            exportedInOtherPageWarning(sheet::counted(explained.size(), QStringLiteral("rows"),
                                                      QStringLiteral("names"), QStringLiteral("name")),
                                       other.page, otherPages.used));
        break;
    }
    return outcome;
}

} // namespace sb::team
