#include "sheets/squad_sheet_warnings.h"

#include <QHash>
#include <QMap>

namespace sb::team {

bool keptPlace(const RosterRecord& record, qint32 playerId, const QSet<qint32>& loadedIds)
{
    const int kept = firstUnusedSlot(record, loadedIds).value_or(roster_layout::kSlotCount);
    for (int j = 0; j < kept; ++j)
        if (record.rosterSlots[j].playerId == playerId)
            return !loadedIds.contains(playerId);
    return false;
}

// A place of no such player whose row the sheet left out stays: the sheet takes out only players
// of the player list, and a row deleted to no effect is worth a word.
void warnOfPlacesKept(const RosterRecord& record, const QSet<qint32>& listed, const QSet<qint32>& loadedIds,
                      const RosterNaming& naming, QStringList& warnings)
{
    const int kept = firstUnusedSlot(record, loadedIds).value_or(roster_layout::kSlotCount);
    for (int j = 0; j < kept; ++j)
        if (const qint32 id = record.rosterSlots[j].playerId; !loadedIds.contains(id) && !listed.contains(id))
            warnings << QStringLiteral("%1: the place of %2 (slot %3) stays, though the sheet lists no row "
                                       "of it: only players of the player list leave a squad by a sheet")
                            .arg(naming.teamName(record.teamId), noSuchPlayerText(id))
                            .arg(j);
}

// A number two players of the new squad wear: allowed by the file, but worth a word.
void warnSharedNumbers(const QString& team, const QList<RosterSlot>& squad, const RosterNaming& naming,
                       QStringList& warnings)
{
    QMap<int, QStringList> wearers;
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

// A row moved among another team's rows stays in its own team's squad: the Team ID says where a
// player plays, and a user who moved the row meant to move him. A team's rows lie together, as
// the export wrote them; a run of rows away from its team's longest run, with rows of one other
// team before and after it, lies among that team's rows.
void warnOfRowsAmongOthers(const QList<std::pair<int, qint32>>& rowTeams, const RosterNaming& naming,
                           sheet::ImportOutcome& outcome)
{
    struct Run
    {
        qsizetype start;
        qsizetype end;
        qint32 teamId;
    };
    QList<Run> runs;
    QHash<qint32, qsizetype> longest; // by team: its longest run, the first of equally long ones
    for (qsizetype start = 0; start < rowTeams.size();) {
        qsizetype end = start;
        while (end < rowTeams.size() && rowTeams[end].second == rowTeams[start].second)
            ++end;
        const qint32 team = rowTeams[start].second;
        const auto home = longest.constFind(team);
        if (home == longest.cend() || runs[*home].end - runs[*home].start < end - start)
            longest.insert(team, runs.size());
        runs.append({start, end, team});
        start = end;
    }
    for (qsizetype r = 1; r + 1 < runs.size(); ++r) {
        if (longest.value(runs[r].teamId) == r || runs[r - 1].teamId != runs[r + 1].teamId)
            continue;
        const QString among = naming.teamName(runs[r + 1].teamId);
        for (qsizetype k = runs[r].start; k < runs[r].end; ++k)
            outcome.warnOfCells(
                [row = rowTeams[k].first, teamId = rowTeams[k].second, among](const sheet::CellNamer& name) {
                    return QStringLiteral(
                               "%1 lies among %2's rows but keeps Team ID %3: change its Team ID to move him")
                        .arg(name(row, QString()), among)
                        .arg(teamId);
                });
    }
}

} // namespace sb::team
