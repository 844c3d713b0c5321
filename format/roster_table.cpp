#include "format/roster_table.h"

#include "format/team_layout.h"

#include "format/little_endian.h"

#include <QHash>

namespace sb::team {

std::optional<RosterRecord> findRoster(QByteArrayView playerFile, qint32 teamId, qint64 searchLimit)
{
    using namespace roster_layout;
    for (qint64 k = 0; k < searchLimit; ++k) {
        const qint64 r = recordOffset(k);
        if (r + kRecordSize > playerFile.size())
            return std::nullopt;
        if (le::i32(playerFile, r + kTeamIdAt) != teamId)
            continue;
        RosterRecord record;
        record.offset = r;
        for (int j = 0; j < kSlotCount; ++j)
            record.rosterSlots[j] = {le::i32(playerFile, r + playerIdAt(j)),
                                     le::u8(playerFile, r + shirtNumberAt(j))};
        return record;
    }
    return std::nullopt;
}

QList<RosterEntry> rosterEntries(std::span<const RosterSlot> rosterSlots, std::span<const qint32> playerIds)
{
    // Only the slots' identifiers are looked up, so index just those: the earliest player wins.
    QHash<qint32, qsizetype> firstIndex;
    for (const RosterSlot& slot : rosterSlots)
        firstIndex.insert(slot.playerId, -1);
    for (qsizetype i = 0; i < qsizetype(playerIds.size()); ++i) {
        auto it = firstIndex.find(playerIds[i]);
        if (it != firstIndex.end() && *it < 0)
            *it = i;
    }

    QList<RosterEntry> entries;
    entries.reserve(qsizetype(rosterSlots.size()));
    for (const RosterSlot& slot : rosterSlots) {
        const qsizetype index = firstIndex.value(slot.playerId);
        if (index >= 0)
            entries.append({index, slot.shirtNumber});
    }
    return entries;
}

} // namespace sb::team
