#include "format/squad_merge.h"

#include <QHash>
#include <QSet>

namespace sb::team {

namespace {

using State = SquadVerdict::State;

// The IDs of `ids` that `kept` holds, each as often as `kept` holds it at most.
QList<qint32> keptOf(const QList<qint32>& ids, const QList<qint32>& kept)
{
    QHash<qint32, int> left;
    for (qint32 id : kept)
        ++left[id];
    QList<qint32> result;
    for (qint32 id : ids)
        if (left.value(id) > 0) {
            --left[id];
            result.append(id);
        }
    return result;
}

SquadVerdict playerVerdict(const PlayerSquadChange& change, State state, SquadNumber held,
                           QString reason = {})
{
    return {change.row, state, held, {}, std::move(reason)};
}

// Whether the change finds what it was made from; the verdict when it does not.
std::optional<SquadVerdict> unmatched(const PlayerSquadChange& change, SquadNumber held,
                                      const RosterNaming& naming)
{
    if (held == change.after)
        return playerVerdict(change, State::AlreadyThere, held);
    if (change.forced || held == change.before)
        return std::nullopt;
    return playerVerdict(
        change, State::Conflict, held,
        held ? QStringLiteral("%1 wears No. %2 there").arg(naming.playerName(change.playerId)).arg(*held)
             : QStringLiteral("%1 is not in the squad there").arg(naming.playerName(change.playerId)));
}

SquadVerdict mergeOrder(QList<RosterSlot>& squad, const SquadOrderChange& order)
{
    const QList<qint32> present = idsOf(squad);
    const QList<qint32> wanted = keptOf(order.after, present);
    const QSet<qint32> afterSet(order.after.cbegin(), order.after.cend());
    QList<qint32> found;
    for (qint32 id : present)
        if (afterSet.contains(id))
            found.append(id);
    if (found == wanted)
        return {order.row, State::AlreadyThere, {}, present, {}};
    // Only the players the change put in order and the squad still has are compared: the squad's
    // own newcomers and the players it let go do not make a conflict.
    QSet<qint32> common(order.before.cbegin(), order.before.cend());
    common.intersect(afterSet);
    common.intersect(QSet<qint32>(present.cbegin(), present.cend()));
    const auto among = [&](const QList<qint32>& ids) {
        QList<qint32> kept;
        for (qint32 id : ids)
            if (common.contains(id))
                kept.append(id);
        return kept;
    };
    if (!order.forced && among(present) != among(order.before))
        return {order.row,
                State::Conflict,
                {},
                present,
                QStringLiteral("the squad's players stand in another order there")};
    // The places of the players the change orders take them in its order; the others keep theirs.
    QHash<qint32, QList<RosterSlot>> slotsOf;
    QList<qsizetype> places;
    for (qsizetype i = 0; i < squad.size(); ++i)
        if (afterSet.contains(squad[i].playerId)) {
            slotsOf[squad[i].playerId].append(squad[i]);
            places.append(i);
        }
    for (qsizetype j = 0; j < places.size() && j < wanted.size(); ++j)
        squad[places[j]] = slotsOf[wanted[j]].takeFirst();
    return {order.row, State::Written, {}, present, {}};
}

} // namespace

SquadMerge mergeSquad(QList<RosterSlot> squad, const QList<PlayerSquadChange>& players,
                      const std::optional<SquadOrderChange>& order, int room, const RosterNaming& naming)
{
    SquadMerge merge;
    QHash<int, SquadVerdict> verdicts;
    for (const PlayerSquadChange& change : players) {
        if (change.after)
            continue;
        const SquadNumber held = numberIn(squad, change.playerId);
        if (auto verdict = unmatched(change, held, naming)) {
            verdicts.insert(change.row, *verdict);
            continue;
        }
        squad.removeIf([&](const RosterSlot& slot) { return slot.playerId == change.playerId; });
        verdicts.insert(change.row, playerVerdict(change, State::Written, held));
    }
    // The numbers and joins that find what they were made from are taken together, so that two
    // players of the squad who swap numbers do not stand in each other's way.
    QList<const PlayerSquadChange*> taken;
    QSet<qint32> renumbered;
    for (const PlayerSquadChange& change : players) {
        if (!change.after)
            continue;
        if (auto verdict = unmatched(change, numberIn(squad, change.playerId), naming)) {
            verdicts.insert(change.row, *verdict);
            continue;
        }
        taken.append(&change);
        renumbered.insert(change.playerId);
    }
    // A change that conflicts keeps its player's number, which may stand in another's way: the
    // checks run again until none is added.
    for (bool again = true; again;) {
        again = false;
        int places = int(squad.size());
        for (const PlayerSquadChange* change : std::as_const(taken)) {
            if (!renumbered.contains(change->playerId))
                continue;
            const SquadNumber held = numberIn(squad, change->playerId);
            // A number stays worn by a player the changes leave alone.
            std::optional<qint32> other;
            for (const RosterSlot& slot : std::as_const(squad))
                if (slot.shirtNumber == *change->after && slot.playerId != change->playerId &&
                    !renumbered.contains(slot.playerId))
                    other = slot.playerId;
            QString reason;
            if (other)
                reason = QStringLiteral("No. %1 is worn by %2 there")
                             .arg(*change->after)
                             .arg(naming.playerName(*other));
            else if (!held && places >= room)
                reason = QStringLiteral("the squad has no room there: its %1 places are taken").arg(room);
            if (!reason.isEmpty()) {
                verdicts.insert(change->row, playerVerdict(*change, State::Conflict, held, reason));
                renumbered.remove(change->playerId);
                again = true;
                continue;
            }
            places += held ? 0 : 1;
            verdicts.insert(change->row, playerVerdict(*change, State::Written, held));
        }
    }
    for (const PlayerSquadChange* change : std::as_const(taken)) {
        if (verdicts.value(change->row).state != State::Written)
            continue;
        const auto slot = std::find_if(squad.begin(), squad.end(),
                                       [&](const RosterSlot& s) { return s.playerId == change->playerId; });
        if (slot != squad.end())
            slot->shirtNumber = quint8(*change->after);
        else
            squad.append({change->playerId, quint8(*change->after)});
    }
    for (const PlayerSquadChange& change : players)
        merge.verdicts.append(verdicts.value(change.row));
    if (order)
        merge.verdicts.append(mergeOrder(squad, *order));
    merge.squad = std::move(squad);
    return merge;
}

SquadNumber numberIn(const QList<RosterSlot>& squad, qint32 playerId)
{
    for (const RosterSlot& slot : squad)
        if (slot.playerId == playerId)
            return slot.shirtNumber;
    return std::nullopt;
}

QList<qint32> idsOf(const QList<RosterSlot>& squad)
{
    QList<qint32> ids;
    for (const RosterSlot& slot : squad)
        ids.append(slot.playerId);
    return ids;
}

} // namespace sb::team
