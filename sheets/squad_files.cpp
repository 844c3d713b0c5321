/*
 * Joins a player file's players and rosters to the team list by ID. readSquadFiles builds the
 * indexes once, and the methods answer from them, mostly through places in the roster table and
 * team list.
 */
#include "sheets/squad_files.h"

#include "format/player_table.h"

namespace sb::team {

QString SquadFiles::listedName(qint32 teamId) const
{
    const auto k = teamPlace.constFind(teamId);
    return k == teamPlace.cend() ? QString() : teams->teams[*k].name;
}

QString SquadFiles::placeText(qint32 teamId) const
{
    const auto k = teamPlace.constFind(teamId);
    return k == teamPlace.cend() ? QString() : QString::number(*k);
}

RosterNaming SquadFiles::naming() const
{
    // Both functions hold `this`, so they work only while this SquadFiles lives and stays at its
    // address.
    return {[this](qint32 id) { return playerNames.value(id, QStringLiteral("player %1").arg(id)); },
            [this](qint32 id) {
                const QString name = listedName(id);
                return name.isEmpty() ? QStringLiteral("team ID %1").arg(id) : name;
            }};
}

QList<const RosterRecord*> SquadFiles::rosters() const
{
    QList<const RosterRecord*> records;
    records.reserve(shown.size());
    for (const qsizetype k : shown)
        records.append(&table[k]);
    return records;
}

Result<SquadFiles> readSquadFiles(QByteArrayView playerFile, const TeamLists& teams)
{
    auto players = player::readPlayerTable(playerFile);
    if (!players)
        return players.takeError();
    SquadFiles files;
    files.teams = &teams;
    files.loadedIds.reserve(players->size());
    for (const player::PlayerListEntry& entry : *players)
        files.loadedIds.insert(entry.id);
    // Backwards, so that the first entry wins: for an ID at places 3 and 9, the name from 3
    // overwrites the one from 9.
    for (qsizetype i = players->size() - 1; i >= 0; --i)
        files.playerNames.insert((*players)[i].id, (*players)[i].name);
    files.table = readRosterTable(playerFile, qint64(players->size()));
    QSet<qint32> seen;
    for (qsizetype k = 0; k < files.table.size(); ++k)
        if (!seen.contains(files.table[k].teamId)) {
            seen.insert(files.table[k].teamId);
            files.shown.append(k);
            for (int slot = 0; slot < roster_layout::kSlotCount; ++slot) {
                // k only grows, so checking the last entry is enough to list a roster once for a
                // player in two of its slots.
                QList<qsizetype>& holding = files.holders[files.table[k].rosterSlots[slot].playerId];
                if (holding.isEmpty() || holding.back() != k)
                    holding.append(k);
            }
        }
    // The shorter list sets the bound, so a stored place is valid in both; if either is empty, k
    // starts at -1 and nothing is stored.
    for (qsizetype k = std::min(teams.teams.size(), teams.shortNames.size()) - 1; k >= 0; --k)
        files.teamPlace.insert(teams.shortNames[k].teamId, k);
    return files;
}

} // namespace sb::team
