#include "format/squad_changes.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace sb::team {

namespace {

// A player's place in a squad. A player the file lists twice is two players to compare: his
// first place with the other's first, his second with the second.
using Key = std::pair<qint32, int>; // player ID, and which of his places in the squad
struct Held
{
    qint32 playerId = 0;
    int occurrence = 0;
    int slot = 0;
    int number = 0;
    Key key() const { return {playerId, occurrence}; }
};

QList<Held> places(const Squad& squad)
{
    QList<Held> held;
    QHash<qint32, int> seen;
    for (const SquadPlace& place : squad.places)
        held.append(
            {place.player.playerId, seen[place.player.playerId]++, place.slot, place.player.shirtNumber});
    return held;
}

const Held* find(const QList<Held>& held, const Key& key)
{
    const auto it = std::find_if(held.cbegin(), held.cend(), [&](const Held& h) { return h.key() == key; });
    return it == held.cend() ? nullptr : &*it;
}

// Whether each of `before` keeps its place among the others in `after` (a longest common run
// of the two orders); those that do not are the ones moved. Both hold the same players.
std::vector<bool> keptInOrder(const QList<Key>& before, const QList<Key>& after)
{
    const qsizetype n = before.size();
    std::vector<std::vector<int>> longest(std::size_t(n + 1), std::vector<int>(std::size_t(n + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = n - 1; j >= 0; --j)
            longest[std::size_t(i)][std::size_t(j)] =
                before[i] == after[j] ? longest[std::size_t(i + 1)][std::size_t(j + 1)] + 1
                                      : std::max(longest[std::size_t(i + 1)][std::size_t(j)],
                                                 longest[std::size_t(i)][std::size_t(j + 1)]);
    std::vector<bool> kept(std::size_t(n), false);
    for (qsizetype i = 0, j = 0; i < n && j < n;) {
        if (before[i] == after[j]) {
            kept[std::size_t(i)] = true;
            ++i;
            ++j;
        } else if (longest[std::size_t(i + 1)][std::size_t(j)] >=
                   longest[std::size_t(i)][std::size_t(j + 1)]) {
            ++i;
        } else {
            ++j;
        }
    }
    return kept;
}

QString inTeam(const RosterNaming& naming, qint32 teamId, int number)
{
    return QStringLiteral("%1 (No. %2)").arg(naming.teamName(teamId)).arg(number);
}

} // namespace

Squad squadOf(const RosterRecord& record, const QSet<qint32>& loadedIds)
{
    Squad squad{record.teamId, {}};
    for (int j = 0; j < roster_layout::kSlotCount; ++j)
        if (loadedIds.contains(record.rosterSlots[j].playerId))
            squad.places.append({j, record.rosterSlots[j]});
    return squad;
}

QList<SquadChange> squadChanges(const QList<Squad>& before, const QList<Squad>& after,
                                const RosterNaming& naming)
{
    QList<qint32> teams;
    QHash<qint32, QList<Held>> was;
    QHash<qint32, QList<Held>> now;
    for (const Squad& squad : before)
        if (!was.contains(squad.teamId)) {
            teams.append(squad.teamId);
            was.insert(squad.teamId, places(squad));
        }
    for (const Squad& squad : after)
        if (!now.contains(squad.teamId)) {
            if (!was.contains(squad.teamId))
                teams.append(squad.teamId);
            now.insert(squad.teamId, places(squad));
        }

    // Who leaves which squad and who joins which, so that a leaver can be paired with his new squad.
    struct Going
    {
        qint32 teamId;
        Held held;
        bool paired = false;
    };
    QList<Going> joining;
    for (const qint32 team : std::as_const(teams))
        for (const Held& held : now.value(team))
            if (!find(was.value(team), held.key()))
                joining.append({team, held});

    // Paired before anything is said, so that a player who joins a squad listed before the one
    // he leaves is one move too.
    QHash<std::pair<qint32, Key>, const Going*> movedTo; // by squad left and place
    for (const qint32 team : std::as_const(teams))
        for (const Held& held : was.value(team)) {
            if (find(now.value(team), held.key()))
                continue;
            const auto to = std::find_if(joining.begin(), joining.end(), [&](const Going& going) {
                return !going.paired && going.held.playerId == held.playerId;
            });
            if (to != joining.end()) {
                to->paired = true;
                movedTo.insert({team, held.key()}, &*to);
            }
        }

    QList<SquadChange> changes;
    for (const qint32 team : std::as_const(teams)) {
        const QList<Held> old = was.value(team);
        const QList<Held> current = now.value(team);
        for (const Held& held : old) {
            if (find(current, held.key()))
                continue;
            if (const Going* to = movedTo.value({team, held.key()}))
                changes.append({held.playerId, to->teamId, team, QString(), inTeam(naming, team, held.number),
                                inTeam(naming, to->teamId, to->held.number)});
            else
                changes.append({held.playerId, team, team, QStringLiteral("leaves"),
                                inTeam(naming, team, held.number), QString()});
        }
        for (const Going& going : std::as_const(joining))
            if (going.teamId == team && !going.paired)
                changes.append({going.held.playerId, team, team, QStringLiteral("joins"), QString(),
                                inTeam(naming, team, going.held.number)});

        QList<Key> stayingBefore;
        QList<Key> stayingAfter;
        for (const Held& held : old)
            if (find(current, held.key()))
                stayingBefore.append(held.key());
        for (const Held& held : current)
            if (find(old, held.key()))
                stayingAfter.append(held.key());
        const std::vector<bool> kept = keptInOrder(stayingBefore, stayingAfter);
        for (const Held& held : current) {
            const Held* then = find(old, held.key());
            if (!then)
                continue;
            if (then->number != held.number)
                changes.append({held.playerId, team, team,
                                QStringLiteral("number in %1").arg(naming.teamName(team)),
                                QString::number(then->number), QString::number(held.number)});
            if (!kept[std::size_t(stayingBefore.indexOf(held.key()))])
                changes.append({held.playerId, team, team,
                                QStringLiteral("slot in %1").arg(naming.teamName(team)),
                                QString::number(then->slot), QString::number(held.slot)});
        }
    }
    return changes;
}

} // namespace sb::team
