#include "format/roster_edit.h"

#include "format/field_ranges.h"
#include "format/little_endian.h"
#include "format/team_layout.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace sb::team {

using namespace roster_layout;

namespace {

using Slots = std::array<RosterSlot, kSlotCount>;

bool isUsed(const RosterSlot& slot, const QSet<qint32>& loadedIds)
{
    return loadedIds.contains(slot.playerId);
}

// -1 when no slot of the record is used.
int lastUsedSlot(const Slots& rosterSlots, const QSet<qint32>& loadedIds)
{
    int j = kSlotCount - 1;
    while (j >= 0 && !isUsed(rosterSlots[j], loadedIds))
        --j;
    return j;
}

QByteArray recordBytes(qint32 teamId, const Slots& rosterSlots)
{
    return encodeRosterRecord(RosterRecord{0, teamId, rosterSlots});
}

// The runs of bytes that differ between the record as read and as edited.
ByteChanges changesTo(const RosterRecord& record, const Slots& edited)
{
    return changedBytes(recordBytes(record.teamId, record.rosterSlots), recordBytes(record.teamId, edited),
                        record.offset);
}

Result<void> checkSlot(int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return fail(QStringLiteral("a roster has places 0 to %1; there is no place %2")
                        .arg(kSlotCount - 1)
                        .arg(slot));
    return {};
}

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
std::optional<int> wearerOf(const Slots& rosterSlots, int shirtNumber, qint32 playerId,
                            const QSet<qint32>& loadedIds)
{
    for (int j = 0; j < kSlotCount; ++j) {
        const RosterSlot& s = rosterSlots[j];
        if (s.shirtNumber == shirtNumber && s.playerId != playerId && isUsed(s, loadedIds))
            return j;
    }
    return std::nullopt;
}

// The number he wears in the first roster listing him; none when no roster does.
std::optional<int> ownShirtNumber(std::span<const RosterRecord> table, qint32 playerId)
{
    const QList<RosterPlace> places = rosterPlaces(table, playerId);
    if (places.isEmpty())
        return std::nullopt;
    return int(places.first().shirtNumber);
}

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

// The slots for which `taken` holds taken out: the later slots move up and the freed slots at
// the end get `unused`.
template <class Taken> Slots withoutTaken(const Slots& rosterSlots, Taken taken, const RosterSlot& unused)
{
    Slots edited;
    edited.fill(unused);
    int kept = 0;
    for (int j = 0; j < kSlotCount; ++j)
        if (!taken(j))
            edited[kept++] = rosterSlots[j];
    return edited;
}

// The record with the slots for which `taken` holds taken out of it: the later slots move up and
// the freed slots at the end get the unused-slot content.
template <class Taken>
Result<Slots> withoutSlots(const RosterRecord& record, qint32 playerId, Taken taken,
                           std::span<const RosterRecord> table, const QSet<qint32>& loadedIds,
                           const RosterNaming& naming)
{
    const std::optional<RosterSlot> unused = unusedSlotContent(record, table, loadedIds);
    if (!unused)
        return fail(
            QStringLiteral("%1 cannot be taken out of the roster of %2: no roster in the player file has an "
                           "unused place, so what an empty place holds is not known")
                .arg(naming.playerName(playerId), naming.teamName(record.teamId)));
    return withoutTaken(record.rosterSlots, taken, *unused);
}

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
    return player ? player(playerId) : QStringLiteral("player %1").arg(playerId);
}

QString RosterNaming::teamName(qint32 teamId) const
{
    return team ? team(teamId) : QStringLiteral("team %1").arg(teamId);
}

std::optional<int> firstUnusedSlot(const RosterRecord& record, const QSet<qint32>& loadedIds)
{
    const int next = lastUsedSlot(record.rosterSlots, loadedIds) + 1;
    if (next >= kSlotCount)
        return std::nullopt;
    return next;
}

std::optional<RosterSlot> unusedSlotContent(const RosterRecord& record, std::span<const RosterRecord> table,
                                            const QSet<qint32>& loadedIds)
{
    if (!isUsed(record.rosterSlots[kSlotCount - 1], loadedIds))
        return record.rosterSlots[kSlotCount - 1];
    return commonUnusedSlot(table, loadedIds);
}

std::optional<RosterSlot> commonUnusedSlot(std::span<const RosterRecord> table, const QSet<qint32>& loadedIds)
{
    // Each content with its count, in the order first seen. Unused slots mostly come in long runs
    // of one content (whole empty records), so a run is counted at once and an identifier is
    // looked up only when it differs from the one before.
    QList<std::pair<RosterSlot, qint64>> counts;
    QHash<quint64, qsizetype> countOf;
    const auto tally = [&](const RosterSlot& content, qint64 n) {
        const quint64 key = (quint64(quint32(content.playerId)) << 8) | content.shirtNumber;
        const auto it = countOf.constFind(key);
        if (it == countOf.cend()) {
            countOf.insert(key, counts.size());
            counts.append({content, n});
        } else {
            counts[*it].second += n;
        }
    };
    qint32 lastId = 0;
    bool lastIdUsed = loadedIds.contains(lastId);
    const auto used = [&](const RosterSlot& slot) {
        if (slot.playerId != lastId) {
            lastId = slot.playerId;
            lastIdUsed = isUsed(slot, loadedIds);
        }
        return lastIdUsed;
    };
    RosterSlot run;
    qint64 runLength = 0;
    for (const RosterRecord& r : table) {
        int first = kSlotCount;
        while (first > 0 && !used(r.rosterSlots[first - 1]))
            --first;
        for (int j = first; j < kSlotCount; ++j) {
            if (runLength > 0 && r.rosterSlots[j] == run) {
                ++runLength;
                continue;
            }
            if (runLength > 0)
                tally(run, runLength);
            run = r.rosterSlots[j];
            runLength = 1;
        }
    }
    if (runLength > 0)
        tally(run, runLength);

    const auto best = std::max_element(counts.cbegin(), counts.cend(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (best == counts.cend())
        return std::nullopt;
    return best->first;
}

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
    const RosterSlot& place = record.rosterSlots[slot];
    RosterEdit edit = editAt(RosterEdit::Kind::Number, record.teamId, place.playerId, slot);
    edit.shirtNumber = shirtNumber;
    edit.oldShirtNumber = place.shirtNumber;
    // The number he already has changes nothing, even where another player wears it too.
    if (place.shirtNumber == shirtNumber)
        return edit;
    if (const auto wearer = wearerOf(record.rosterSlots, shirtNumber, place.playerId, loadedIds))
        return numberTaken(shirtNumber, record.rosterSlots[*wearer].playerId, record.teamId, naming);
    Slots edited = record.rosterSlots;
    edited[slot].shirtNumber = quint8(shirtNumber);
    edit.changes = changesTo(record, edited);
    return edit;
}

Result<RosterEdit> setShirtNumberOf(const RosterRecord& record, qint32 playerId, int shirtNumber,
                                    const QSet<qint32>& loadedIds, const RosterNaming& naming)
{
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
    int other = slot + step;
    while (other >= 0 && other < kSlotCount && !isUsed(record.rosterSlots[other], loadedIds))
        other += step;
    if (other < 0 || other >= kSlotCount)
        return fail(
            QStringLiteral("%1 is already at the %2 of the roster of %3")
                .arg(naming.playerName(record.rosterSlots[slot].playerId),
                     direction == RosterDirection::Up ? QStringLiteral("top") : QStringLiteral("bottom"),
                     naming.teamName(record.teamId)));
    Slots edited = record.rosterSlots;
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
    const RosterRecord* target = rosterOf(table, teamId);
    if (!target)
        return fail(
            QStringLiteral("%1 has no roster record in the player file").arg(naming.teamName(teamId)));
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
        while (wearerOf(target->rosterSlots, number, playerId, loadedIds))
            ++number;
    }

    Slots edited = target->rosterSlots;
    edited[*free] = {playerId, quint8(number)};
    RosterEdit edit = editAt(RosterEdit::Kind::Transfer, teamId, playerId, *free);
    edit.changes = changesTo(*target, edited);
    edit.shirtNumber = number;
    edit.transferKind = kind;
    ByteChanges& changes = edit.changes;

    if (kind == TransferKind::Move) {
        const QList<RosterPlace> places = rosterPlaces(table, playerId);
        if (!places.isEmpty()) {
            const RosterRecord* source = rosterOf(table, places.first().teamId);
            const auto without = withoutSlots(
                *source, playerId, [&](int j) { return source->rosterSlots[j].playerId == playerId; }, table,
                loadedIds, naming);
            if (!without)
                return without.takeError();
            changes.append(changesTo(*source, *without));
            std::sort(changes.begin(), changes.end(),
                      [](const ByteChange& a, const ByteChange& b) { return a.offset < b.offset; });
            edit.teamLeft = source->teamId;
        }
    }
    return edit;
}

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
        if (isUsed(slot, loadedIds) && ++seen[slot.playerId] > listedTimes.value(slot.playerId)) {
            taken[j] = true;
            anyTaken = true;
        }
    }
    Slots edited = record.rosterSlots;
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
            edited[j] = squad[next++];
            after = j + 1;
        }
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
