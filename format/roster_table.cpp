/*
 * Converts roster records between their bytes and RosterRecord values, and answers lookups over
 * the decoded table. A whole table and a single record are decoded by the same helper, and
 * encoding puts the same fields back at the same offsets. Lookups by team take the first record
 * with an identifier as that team's roster. The lines of the roster view are matched to loaded
 * players first, and the gaps between them are filled in afterwards.
 */
#include "format/roster_table.h"

#include "format/team_layout.h"

#include "format/little_endian.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace sb::team {

using namespace roster_layout;

namespace {

// How many of the first searchLimit records lie wholly within the buffer.
qint64 recordsWithin(QByteArrayView playerFile, qint64 searchLimit)
{
    // Checked before the subtraction below, which could go negative for a buffer ending before the
    // table and give an impossible list size.
    if (searchLimit <= 0 || playerFile.size() < kTableOffset + kRecordSize)
        return 0;
    // Rounds down, so a cut-off last record is dropped: 400 bytes of table hold 2 records of 164.
    return std::min(searchLimit, (playerFile.size() - kTableOffset) / kRecordSize);
}

// Here r is a byte offset, not a record index, and a whole record must lie there.
void readRecordInto(RosterRecord& record, QByteArrayView playerFile, qint64 r)
{
    record.offset = r;
    record.teamId = le::i32(playerFile, r + kTeamIdAt);
    for (int j = 0; j < kSlotCount; ++j)
        record.rosterSlots.set(std::size_t(j), {le::i32(playerFile, r + playerIdAt(j)),
                                                le::u8(playerFile, r + shirtNumberAt(j))});
}

RosterRecord readRecord(QByteArrayView playerFile, qint64 r)
{
    RosterRecord record;
    readRecordInto(record, playerFile, r);
    return record;
}

} // namespace

RosterRecord decodeRosterRecord(QByteArrayView recordBytes, qint64 offset)
{
    RosterRecord record = readRecord(recordBytes, 0);
    // Replaces the 0 just read from, because changesTo() places its changes by this offset.
    record.offset = offset;
    return record;
}

QByteArray encodeRosterRecord(const RosterRecord& record)
{
    // The record's offset is not encoded, so records differing only in it give equal bytes.
    QByteArray bytes(kRecordSize, '\0');
    le::putI32(bytes, kTeamIdAt, record.teamId);
    for (int j = 0; j < kSlotCount; ++j) {
        const RosterSlot slot = record.rosterSlots[std::size_t(j)];
        le::putI32(bytes, playerIdAt(j), slot.playerId);
        le::putU8(bytes, shirtNumberAt(j), slot.shirtNumber);
    }
    return bytes;
}

QList<RosterRecord> readRosterTable(QByteArrayView playerFile, qint64 searchLimit)
{
    const qint64 count = recordsWithin(playerFile, searchLimit);
    // Decoded in place: the table is over a megabyte, too much to copy record by record.
    QList<RosterRecord> records(count);
    RosterRecord* out = records.data();
    for (qint64 k = 0; k < count; ++k)
        readRecordInto(out[k], playerFile, recordOffset(k));
    return records;
}

const RosterRecord* rosterOf(std::span<const RosterRecord> table, qint32 teamId)
{
    const auto it = std::find_if(table.begin(), table.end(),
                                 [teamId](const RosterRecord& r) { return r.teamId == teamId; });
    // Points into the caller's table, so it is valid only as long as that storage is.
    return it == table.end() ? nullptr : &*it;
}

std::optional<int> firstSlotOf(const RosterRecord& record, qint32 playerId)
{
    for (int j = 0; j < kSlotCount; ++j)
        if (record.rosterSlots[j].playerId == playerId)
            return j;
    return std::nullopt;
}

QList<RosterPlace> rosterPlaces(std::span<const RosterRecord> table, qint32 playerId)
{
    QList<RosterPlace> places;
    QSet<qint32> teamsSeen;
    for (const RosterRecord& record : table) {
        if (teamsSeen.contains(record.teamId))
            continue;
        // Marked before the player is looked for, so a later record of the same team is skipped
        // even when only that one lists him.
        teamsSeen.insert(record.teamId);
        if (const std::optional<int> slot = firstSlotOf(record, playerId))
            places.append({record.offset, record.teamId, *slot, record.rosterSlots[*slot].shirtNumber});
    }
    return places;
}

QList<RosterEntry> rosterEntries(std::span<const RosterSlot> rosterSlots, std::span<const qint32> playerIds)
{
    // Only the slots' identifiers are looked up, so index just those: the earliest player wins.
    QHash<qint32, qsizetype> firstIndex;
    for (const RosterSlot& slot : rosterSlots)
        firstIndex.insert(slot.playerId, -1);
    for (qsizetype i = 0; i < qsizetype(playerIds.size()); ++i) {
        auto it = firstIndex.find(playerIds[i]);
        // Only an index still at -1 is filled: for loaded identifiers 7, 9, 7 a slot holding 7
        // gets index 0, not 2.
        if (it != firstIndex.end() && *it < 0)
            *it = i;
    }

    QList<RosterEntry> entries;
    entries.reserve(qsizetype(rosterSlots.size()));
    for (int j = 0; j < int(rosterSlots.size()); ++j) {
        const qsizetype index = firstIndex.value(rosterSlots[j].playerId);
        if (index >= 0)
            entries.append({index, rosterSlots[j].shirtNumber, j});
    }
    return entries;
}

QList<RosterEntry> rosterLines(std::span<const RosterSlot> rosterSlots, std::span<const qint32> playerIds)
{
    const QList<RosterEntry> known = rosterEntries(rosterSlots, playerIds);
    // Also guards back() below, which needs a non-empty list.
    if (known.isEmpty())
        return known;
    QList<RosterEntry> lines;
    lines.reserve(known.back().slot + 1);
    int slot = 0;
    for (const RosterEntry& entry : known) {
        // Entries at slots 0 and 3 give lines for 0, 1, 2 and 3, with 1 and 2 added here.
        for (; slot < entry.slot; ++slot)
            lines.append({kNoSuchPlayer, rosterSlots[std::size_t(slot)].shirtNumber, slot});
        lines.append(entry);
        slot = entry.slot + 1;
    }
    return lines;
}

QString noSuchPlayerText(qint32 playerId)
{
    return QStringLiteral("(ID %1, no such player)").arg(playerId);
}

} // namespace sb::team
