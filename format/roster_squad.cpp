// A record's squad set whole, as a squads sheet sets it.
#include "format/roster_edit.h"
#include "format/roster_slots.h"

#include <QHash>

#include <algorithm>

namespace sb::team {

using namespace roster_layout;
using namespace roster_slots;

// Edits a copy of the slots and works out the bytes only at the end, so a refusal at any step
// leaves nothing to undo. An empty squad is accepted and takes out every used slot.
Result<ByteChanges> setSquad(const RosterRecord& record, std::span<const RosterSlot> squad,
                             const std::function<std::optional<RosterSlot>()>& commonUnused,
                             const QSet<qint32>& loadedIds, const RosterNaming& naming)
{
    for (const RosterSlot& slot : squad)
        if (!isUsed(slot, loadedIds))
            return fail(QStringLiteral("%1 is not in the player list").arg(naming.playerName(slot.playerId)));
    QList<RosterSlot> used;
    for (const RosterSlot& slot : record.rosterSlots)
        if (isUsed(slot, loadedIds))
            used.append(slot);
    // Compares only the used slots, identifier and number in order, so slots of players not loaded
    // lying between them make no difference.
    if (std::equal(used.cbegin(), used.cend(), squad.begin(), squad.end()))
        return ByteChanges();

    // A player the squad lists fewer times than the record gives up his later slots.
    QHash<qint32, int> listedTimes;
    for (const RosterSlot& slot : squad)
        ++listedTimes[slot.playerId];
    QHash<qint32, int> seen;
    std::array<bool, kSlotCount> taken{};
    bool anyTaken = false;
    for (int j = 0; j < kSlotCount; ++j) {
        const RosterSlot& slot = record.rosterSlots[j];
        // The count rises before it is compared, so the earliest places stay: a player in slots 2,
        // 5 and 9 whom the squad lists once keeps 2 and loses 5 and 9. One not listed compares
        // with 0 and loses them all.
        if (isUsed(slot, loadedIds) && ++seen[slot.playerId] > listedTimes.value(slot.playerId)) {
            taken[j] = true;
            anyTaken = true;
        }
    }
    Slots edited = record.rosterSlots.array();
    if (anyTaken) {
        const bool ownUnused = !isUsed(record.rosterSlots[kSlotCount - 1], loadedIds);
        const std::optional<RosterSlot> unused =
            ownUnused ? std::optional(record.rosterSlots[kSlotCount - 1]) : commonUnused();
        if (!unused)
            return fail(
                QStringLiteral("the squad of %1 cannot lose a player: no roster in the player file has "
                               "an unused place, so what an empty place holds is not known")
                    .arg(naming.teamName(record.teamId)));
        edited = withoutTaken(
            record.rosterSlots, [&](int j) { return taken[j]; }, *unused);
    }

    // The used slots left take the squad's first entries; the rest follow the last used slot.
    qsizetype next = 0;
    int after = 0;
    for (int j = 0; j < kSlotCount; ++j)
        if (isUsed(edited[j], loadedIds)) {
            // Cannot run past the squad's end, since after the step above no player holds more
            // slots than the squad lists for him.
            edited[j] = squad[next++];
            after = j + 1;
        }
    // With the last used slot at 20 and 18 used slots, after is 21 and room is 32 - 21 + 18 = 29:
    // the 3 slots among them whose players are not loaded cannot be given away.
    const qsizetype room = kSlotCount - after + next;
    if (qsizetype(squad.size()) > room)
        return fail(QStringLiteral("the roster of %1 has room for %2 players (%3 places, %4 of them held by "
                                   "players not in the player list); the squad has %5")
                        .arg(naming.teamName(record.teamId))
                        .arg(room)
                        .arg(kSlotCount)
                        .arg(kSlotCount - room)
                        .arg(squad.size()));
    for (; next < qsizetype(squad.size()); ++next)
        edited[after++] = squad[next];
    return changesTo(record, edited);
}

} // namespace sb::team
