/*
 * Works out edits to team rosters: a new shirt number, a move up or down, a removal or a transfer.
 * Each edit function checks its input, copies the slots of a roster record, edits the copy and has
 * changesTo() turn record and copy into byte changes. The records passed in stay as they are; the
 * result is a RosterEdit that holds the changes and what they mean, or a sentence for the user
 * saying why there is none. Which slots count as used depends on the ids of the loaded players,
 * which are handed through to nearly every step.
 */
#include "format/roster_edit.h"

#include "format/field_ranges.h"
#include "format/roster_slots.h"

#include <algorithm>
#include <utility>

namespace sb::team {

using namespace roster_layout;
using namespace roster_slots;

namespace {

// Has to pass before a slot is used as an index. The slot is a signed int, so both ends are
// checked.
Result<void> checkSlot(int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return fail(QStringLiteral("a roster has places 0 to %1; there is no place %2")
                        .arg(kSlotCount - 1)
                        .arg(slot));
    return {};
}

// A number that passes fits the single byte it is later cast to, so the cast cannot wrap it.
Result<void> checkShirtNumber(int shirtNumber)
{
    if (!ranges::kShirtNumber.holds(shirtNumber))
        return fail(QStringLiteral("a shirt number is a whole number from %1 to %2; %3 is not")
                        .arg(ranges::kShirtNumber.lowest)
                        .arg(ranges::kShirtNumber.highest)
                        .arg(shirtNumber));
    return {};
}

// The slot of a loaded player other than playerId who wears the number in the record.
std::optional<int> wearerOf(const RosterSlots& rosterSlots, int shirtNumber, qint32 playerId,
                            const QSet<qint32>& loadedIds)
{
    for (int j = 0; j < kSlotCount; ++j) {
        const RosterSlot& s = rosterSlots[j];
        // His own slots are passed over, so he never blocks himself, even when listed twice. A
        // number left behind in an unused slot blocks nobody.
        if (s.shirtNumber == shirtNumber && s.playerId != playerId && isUsed(s, loadedIds))
            return j;
    }
    return std::nullopt;
}

// The number he wears in the first roster listing him; none when no roster does.
std::optional<int> ownShirtNumber(std::span<const RosterRecord> table, qint32 playerId)
{
    // When several rosters list him, the order of rosterPlaces() decides which number counts as
    // his.
    const QList<RosterPlace> places = rosterPlaces(table, playerId);
    if (places.isEmpty())
        return std::nullopt;
    return int(places.first().shirtNumber);
}

// The wearer is a player id, not the slot wearerOf() returns; callers look the id up in the record
// first.
Error numberTaken(int shirtNumber, qint32 wearer, qint32 teamId, const RosterNaming& naming)
{
    return fail(QStringLiteral("No. %1 is already worn by %2 in the roster of %3")
                    .arg(shirtNumber)
                    .arg(naming.playerName(wearer), naming.teamName(teamId)));
}

Error noPlayerThere(const RosterRecord& record, const RosterNaming& naming)
{
    return fail(QStringLiteral("that place in the roster of %1 holds no player of the player list")
                    .arg(naming.teamName(record.teamId)));
}

// The record with the slots for which `taken` holds taken out of it: the later slots move up and
// the freed slots at the end get the unused-slot content.
template <class Taken>
Result<Slots> withoutSlots(const RosterRecord& record, qint32 playerId, Taken taken,
                           std::span<const RosterRecord> table, const QSet<qint32>& loadedIds,
                           const RosterNaming& naming)
{
    // What an empty slot holds is taken from the rosters themselves, not assumed. The whole table
    // is passed because a full record has no unused slot to copy from; when no roster has one, the
    // removal is refused.
    const std::optional<RosterSlot> unused = unusedSlotContent(record, table, loadedIds);
    if (!unused)
        return fail(
            QStringLiteral("%1 cannot be taken out of the roster of %2: no roster in the player file has an "
                           "unused place, so what an empty place holds is not known")
                .arg(naming.playerName(playerId), naming.teamName(record.teamId)));
    return withoutTaken(record.rosterSlots, taken, *unused);
}

// Fills in what every kind of edit shares. The byte changes stay empty until the caller sets them,
// and the caller adds the fields of its own kind, which fieldChanges() then picks by that kind.
RosterEdit editAt(RosterEdit::Kind kind, qint32 teamId, qint32 playerId, int slot)
{
    RosterEdit edit;
    edit.kind = kind;
    edit.teamId = teamId;
    edit.playerId = playerId;
    edit.slot = slot;
    return edit;
}

} // namespace

QString RosterNaming::playerName(qint32 playerId) const
{
    // Without a lookup function the id stands in for the name, as in "player 123", so a message
    // can always be built.
    return player ? player(playerId) : QStringLiteral("player %1").arg(playerId);
}

QString RosterNaming::teamName(qint32 teamId) const
{
    return team ? team(teamId) : QStringLiteral("team %1").arg(teamId);
}

// Tells the edit as old and new values of fields, with none() for a side that does not exist: a
// removal from slot 4 reads 4 to none, a transfer into slot 4 reads none to 4.
FieldChanges RosterEdit::fieldChanges() const
{
    using V = ChangeValue;
    FieldChanges out;
    switch (kind) {
    case Kind::Number:
        addChange(out, kShirtNumberField, V::number(oldShirtNumber), V::number(shirtNumber));
        break;
    case Kind::Move:
        addChange(out, kRosterSlotField, V::number(slot), V::number(otherSlot));
        break;
    case Kind::Remove:
        addChange(out, kRosterSlotField, V::number(slot), V::none());
        break;
    case Kind::Transfer:
        // Both values describe the new roster only; the place given up in the old one is not
        // listed here.
        addChange(out, kRosterSlotField, V::none(), V::number(slot));
        addChange(out, kShirtNumberField, V::none(), V::number(shirtNumber));
        break;
    }
    return out;
}

Result<RosterEdit> setShirtNumber(const RosterRecord& record, int slot, int shirtNumber,
                                  const QSet<qint32>& loadedIds, const RosterNaming& naming)
{
    if (auto checked = checkSlot(slot); !checked)
        return checked.takeError();
    if (auto checked = checkShirtNumber(shirtNumber); !checked)
        return checked.takeError();
    // A reference into the record, which is not modified, so the old number and the player id stay
    // readable after the copy is edited.
    const RosterSlot& place = record.rosterSlots[slot];
    RosterEdit edit = editAt(RosterEdit::Kind::Number, record.teamId, place.playerId, slot);
    edit.shirtNumber = shirtNumber;
    edit.oldShirtNumber = place.shirtNumber;
    // The number he already has changes nothing, even where another player wears it too.
    if (place.shirtNumber == shirtNumber)
        return edit;
    if (const auto wearer = wearerOf(record.rosterSlots, shirtNumber, place.playerId, loadedIds))
        return numberTaken(shirtNumber, record.rosterSlots[*wearer].playerId, record.teamId, naming);
    Slots edited = record.rosterSlots.array();
    // Only the number changes; the player id in the slot stays.
    edited[slot].shirtNumber = quint8(shirtNumber);
    edit.changes = changesTo(record, edited);
    return edit;
}

Result<RosterEdit> setShirtNumberOf(const RosterRecord& record, qint32 playerId, int shirtNumber,
                                    const QSet<qint32>& loadedIds, const RosterNaming& naming)
{
    // If the roster lists him more than once, only his first slot gets the number.
    const std::optional<int> slot = firstSlotOf(record, playerId);
    if (!slot)
        return fail(QStringLiteral("%1 is not in the roster of %2, so a shirt number has no place there")
                        .arg(naming.playerName(playerId), naming.teamName(record.teamId)));
    return setShirtNumber(record, *slot, shirtNumber, loadedIds, naming);
}

Result<RosterEdit> moveInRoster(const RosterRecord& record, int slot, RosterDirection direction,
                                const QSet<qint32>& loadedIds, const RosterNaming& naming)
{
    if (auto checked = checkSlot(slot); !checked)
        return checked.takeError();
    if (!isUsed(record.rosterSlots[slot], loadedIds))
        return noPlayerThere(record, naming);
    const int step = direction == RosterDirection::Up ? -1 : 1;
    // Unused slots are stepped over, so a move always trades places with another player. Moving up
    // from slot 5 with slot 4 unused and slot 3 used gives other = 3. Running off either end means
    // there is nobody to trade with.
    int other = slot + step;
    while (other >= 0 && other < kSlotCount && !isUsed(record.rosterSlots[other], loadedIds))
        other += step;
    if (other < 0 || other >= kSlotCount)
        return fail(
            QStringLiteral("%1 is already at the %2 of the roster of %3")
                .arg(naming.playerName(record.rosterSlots[slot].playerId),
                     direction == RosterDirection::Up ? QStringLiteral("top") : QStringLiteral("bottom"),
                     naming.teamName(record.teamId)));
    Slots edited = record.rosterSlots.array();
    // Whole slots are swapped, so both players keep their shirt numbers, and unused slots between
    // them stay where they are.
    std::swap(edited[slot], edited[other]);
    RosterEdit edit = editAt(RosterEdit::Kind::Move, record.teamId, record.rosterSlots[slot].playerId, slot);
    edit.changes = changesTo(record, edited);
    edit.otherSlot = other;
    return edit;
}

Result<RosterEdit> removeFromRoster(const RosterRecord& record, int slot, std::span<const RosterRecord> table,
                                    const QSet<qint32>& loadedIds, const RosterNaming& naming)
{
    if (auto checked = checkSlot(slot); !checked)
        return checked.takeError();
    if (!isUsed(record.rosterSlots[slot], loadedIds))
        return noPlayerThere(record, naming);
    // The test is on the slot, not the player: if he is listed twice, his other place stays,
    // though it may move up.
    const auto edited = withoutSlots(
        record, record.rosterSlots[slot].playerId, [slot](int j) { return j == slot; }, table, loadedIds,
        naming);
    if (!edited)
        return edited.takeError();
    RosterEdit edit =
        editAt(RosterEdit::Kind::Remove, record.teamId, record.rosterSlots[slot].playerId, slot);
    edit.changes = changesTo(record, *edited);
    return edit;
}

Result<RosterEdit> transferToTeam(std::span<const RosterRecord> table, qint32 playerId, qint32 teamId,
                                  std::optional<int> shirtNumber, TransferKind kind,
                                  const QSet<qint32>& loadedIds, const RosterNaming& naming)
{
    if (!loadedIds.contains(playerId))
        return fail(QStringLiteral("%1 is not in the player list").arg(naming.playerName(playerId)));
    // Points into the table, so the table must outlive the steps below.
    const RosterRecord* target = rosterOf(table, teamId);
    if (!target)
        return fail(
            QStringLiteral("%1 has no roster record in the player file").arg(naming.teamName(teamId)));
    // This also means that the roster he leaves in a move, further down, is not this one.
    if (firstSlotOf(*target, playerId))
        return fail(QStringLiteral("%1 is already in the roster of %2")
                        .arg(naming.playerName(playerId), naming.teamName(teamId)));
    const std::optional<int> free = firstUnusedSlot(*target, loadedIds);
    if (!free)
        return fail(QStringLiteral("the roster of %1 has no unused place left").arg(naming.teamName(teamId)));

    int number = 0;
    if (shirtNumber) {
        if (auto checked = checkShirtNumber(*shirtNumber); !checked)
            return checked.takeError();
        // A number asked for is refused when taken, never replaced by another; only without one is
        // a number chosen for him.
        if (const auto wearer = wearerOf(target->rosterSlots, *shirtNumber, playerId, loadedIds))
            return numberTaken(*shirtNumber, target->rosterSlots[*wearer].playerId, teamId, naming);
        number = *shirtNumber;
    } else if (const auto own = ownShirtNumber(table, playerId);
               own && !wearerOf(target->rosterSlots, *own, playerId, loadedIds)) {
        // He keeps the number he wears in the first roster listing him, where the new team has it free.
        number = *own;
    } else {
        // At most 31 other players wear a number there, so one of 1 to 99 is always free.
        number = 1;
        // Takes the lowest free number: with 1, 2 and 4 worn, he gets 3.
        while (wearerOf(target->rosterSlots, number, playerId, loadedIds))
            ++number;
    }

    Slots edited = target->rosterSlots.array();
    // Fills the first unused slot; no other slot of the new roster moves.
    edited[*free] = {playerId, quint8(number)};
    RosterEdit edit = editAt(RosterEdit::Kind::Transfer, teamId, playerId, *free);
    edit.changes = changesTo(*target, edited);
    edit.shirtNumber = number;
    edit.transferKind = kind;
    ByteChanges& changes = edit.changes;

    // For any other kind the edit is complete here, and the rosters already listing him keep him.
    if (kind == TransferKind::Move) {
        // He leaves only the first roster listing him; others further on keep him. A player in no
        // roster is simply added.
        const QList<RosterPlace> places = rosterPlaces(table, playerId);
        if (!places.isEmpty()) {
            const RosterRecord* source = rosterOf(table, places.first().teamId);
            // Here the test is on the player, so every slot he has in that roster is freed, not
            // just the first.
            const auto without = withoutSlots(
                *source, playerId, [&](int j) { return source->rosterSlots[j].playerId == playerId; }, table,
                loadedIds, naming);
            // The edit is dropped as a whole, so he is never added to one roster without leaving
            // the other.
            if (!without)
                return without.takeError();
            changes.append(changesTo(*source, *without));
            // The new roster's changes were put in first, but its record may lie after the old one
            // in the file; sorting brings both sets into order of offset.
            std::sort(changes.begin(), changes.end(),
                      [](const ByteChange& a, const ByteChange& b) { return a.offset < b.offset; });
            edit.teamLeft = source->teamId;
        }
    }
    return edit;
}

} // namespace sb::team
