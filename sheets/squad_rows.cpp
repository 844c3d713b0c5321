#include "sheets/squad_rows.h"

#include "format/field_ranges.h"
#include "format/numbers.h"
#include "sheets/csv_table.h"
#include "sheets/squad_sheet_warnings.h"
#include "wording/squad_wording.h"

#include <algorithm>

namespace sb::team {

using sheet::kPlayerIdColumn;
using sheet::kTeamIdColumn;

SquadRows::SquadRows(const SquadFiles& files) : m_files(files), m_naming(files.naming()) {}

void SquadRows::read(const sheet::Columns& columns, const QStringList& row, int sheetRow,
                     sheet::ImportOutcome& outcome)
{
    sheet::RowReader reader(columns, row, sheetRow, outcome);
    const std::optional<qint32> teamId = reader.id(kTeamIdColumn);
    if (teamId)
        m_rowTeams.append({sheetRow, *teamId});
    const RosterRecord* record = teamId ? rosterOf(m_files.table, *teamId) : nullptr;
    if (!record)
        reader.refuse(kTeamIdColumn, teamId
                                         ? QStringLiteral("has no roster record in the player file")
                                         : QStringLiteral("needs the team ID of a roster, a whole number, as "
                                                          "export wrote it"));
    const std::optional<qint32> playerId = reader.id(kPlayerIdColumn);
    const bool loaded = playerId && m_files.loadedIds.contains(*playerId);
    // A place of the squad that holds no loaded player, as the export lists it, keeps its
    // bytes and moves only with the players around it.
    if (!loaded && record && playerId && keptPlace(*record, *playerId, m_files.loadedIds)) {
        m_listedPlaces[record->teamId].insert(*playerId);
        return;
    }
    if (loaded)
        reader.names(m_files.playerNames.value(*playerId));
    else
        reader.refuse(kPlayerIdColumn, playerId
                                           ? QStringLiteral("is the ID of no player in the player list")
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
    if (addToSquad(reader, *record, *playerId, number, sheetRow))
        warnOfNames(columns, row, sheetRow, *playerId, record->teamId, outcome);
}

bool SquadRows::addToSquad(sheet::RowReader& reader, const RosterRecord& record, qint32 playerId,
                           std::optional<quint8> number, int sheetRow)
{
    QList<SquadRow>& squad = m_squads[record.teamId];
    if (squad.size() == roster_layout::kSlotCount) {
        reader.refuse(kTeamIdColumn, QStringLiteral("gives %1 a player more than the %2 places of a roster")
                                         .arg(m_naming.teamName(record.teamId))
                                         .arg(roster_layout::kSlotCount));
        return false;
    }
    int held = 0;
    for (const RosterSlot& slot : record.rosterSlots)
        held += slot.playerId == playerId ? 1 : 0;
    const int times = ++m_listedTimes[record.teamId][playerId];
    if (times > std::max(held, 1)) {
        const auto earlier = std::find_if(squad.cbegin(), squad.cend(),
                                          [&](const SquadRow& r) { return r.playerId == playerId; });
        reader.refuse(kPlayerIdColumn,
                      QStringLiteral("lists %1 again in the squad of %2 (row %3 already does); "
                                     "the file has him there %4")
                          .arg(m_naming.playerName(playerId), m_naming.teamName(record.teamId))
                          .arg(earlier->sheetRow)
                          .arg(held == 0   ? QStringLiteral("not yet")
                               : held == 1 ? QStringLiteral("once")
                                           : QStringLiteral("%1 times").arg(held)));
        return false;
    }
    squad.append({playerId, number, held == 0, sheetRow});
    return true;
}

void SquadRows::warnOfNames(const sheet::Columns& columns, const QStringList& row, int sheetRow,
                            qint32 playerId, qint32 teamId, sheet::ImportOutcome& outcome)
{
    if (Disagreement wrong = wrongPlayerName(columns, row, playerId); !wrong.isEmpty()) {
        wrong.rows = {sheetRow};
        outcome.warnOfCells(
            [wrong = std::move(wrong)](const sheet::CellNamer& name) { return wrong.words(name); });
        m_warnedRows.insert(sheetRow);
    }
    if (Disagreement wrong = wrongTeamCells(columns, row, playerId, teamId); !wrong.isEmpty()) {
        QString key = QString::number(teamId);
        for (const auto& [column, clause] : std::as_const(wrong.clauses))
            key += u'\n' + column + u'\n' + clause;
        auto group = m_teamCells.find(key);
        if (group == m_teamCells.end()) {
            group = m_teamCells.insert(key, std::move(wrong));
            m_teamCellsOrder.append(key);
        }
        group->rows.append(sheetRow);
        m_warnedRows.insert(sheetRow);
    }
}

void SquadRows::warnAfterRows(sheet::ImportOutcome& outcome) const
{
    warnOfRowsAmongOthers(m_rowTeams, m_naming, outcome);
    for (const QString& key : m_teamCellsOrder)
        outcome.warnOfCells(
            [wrong = m_teamCells.value(key)](const sheet::CellNamer& name) { return wrong.words(name); });
}

QString SquadRows::Disagreement::words(const sheet::CellNamer& name) const
{
    return disagreementText(clauses, counts, rows.first(), rows.size(), name);
}

// The roster whose row the export wrote for this player: the one holding him at the row's Slot, or
// else the first holding him. A transfer edits only the Team ID, so the Team and Team index
// cells still name that roster.
const RosterRecord* SquadRows::exportedFrom(const sheet::Columns& columns, const QStringList& row,
                                            qint32 playerId) const
{
    const std::optional<qint64> slot =
        sheet::cellIndex(columns.cell(row, kSlotColumn).value_or(QString()), roster_layout::kSlotCount);
    const QList<qsizetype> holding = m_files.holders.value(playerId);
    for (const qsizetype k : holding)
        if (slot && m_files.table[k].rosterSlots[*slot].playerId == playerId)
            return &m_files.table[k];
    return holding.isEmpty() ? nullptr : &m_files.table[holding.front()];
}

// The names are for the reader; a cell that disagrees with its ID is worth a word. The Player cell
// is a row's own; the Team and Team index cells are the same in every row of a team that the team
// list has renamed or moved since the export, so those are told once for all such rows of a team.
// A Team or Team index cell that still holds what the export wrote for the row is only stale.
// Without a team list (no team file) the teams have no names or places to compare with.
SquadRows::Disagreement SquadRows::wrongPlayerName(const sheet::Columns& columns, const QStringList& row,
                                                   qint32 playerId) const
{
    Disagreement wrong;
    if (const auto name = columns.cell(row, kPlayerColumn);
        name && !name->isEmpty() && csv::readText(*name) != m_files.playerNames.value(playerId)) {
        wrong.clauses.append(
            {kPlayerColumn, notPlayerNameClause(*name, playerId, m_files.playerNames.value(playerId))});
        wrong.counts = idCountsClause(kPlayerIdColumn);
    }
    return wrong;
}

SquadRows::Disagreement SquadRows::wrongTeamCells(const sheet::Columns& columns, const QStringList& row,
                                                  qint32 playerId, qint32 teamId) const
{
    Disagreement clauses;
    if (m_files.teams->teams.isEmpty())
        return clauses;
    const RosterRecord* origin = exportedFrom(columns, row, playerId);
    const auto names = [&](const auto& of) {
        QSet<QString> accepted{of(teamId)};
        if (origin)
            accepted.insert(of(origin->teamId));
        return accepted;
    };
    if (const auto team = columns.cell(row, kTeamColumn);
        team && !team->isEmpty() &&
        !names([&](qint32 id) { return m_files.listedName(id); }).contains(csv::readText(*team)))
        clauses.clauses.append({kTeamColumn, notTeamNameClause(*team, teamId, m_files.listedName(teamId))});
    if (const auto given = columns.cell(row, kTeamIndexColumn);
        given && !names([&](qint32 id) { return m_files.placeText(id); }).contains(given->trimmed()))
        clauses.clauses.append(
            {kTeamIndexColumn, notTeamPlaceClause(*given, teamId, m_files.placeText(teamId))});
    if (!clauses.isEmpty())
        clauses.counts = idCountsClause(kTeamIdColumn);
    return clauses;
}

} // namespace sb::team
