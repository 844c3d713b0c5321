// The unused slots of the roster table: where a player put into a roster goes, and what a freed
// slot is given.
#include "format/roster_slots.h"

#include "format/roster_edit.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace sb::team {

using namespace roster_layout;
using namespace roster_slots;

int roster_slots::lastUsedSlot(const RosterSlots& rosterSlots, const QSet<qint32>& loadedIds)
{
    int j = kSlotCount - 1;
    while (j >= 0 && !isUsed(rosterSlots[j], loadedIds))
        --j;
    return j;
}

ByteChanges roster_slots::changesTo(const RosterRecord& record, const Slots& edited)
{
    return changedBytes(encodeRosterRecord(RosterRecord{0, record.teamId, record.rosterSlots}),
                        encodeRosterRecord(RosterRecord{0, record.teamId, edited}), record.offset);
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

} // namespace sb::team
