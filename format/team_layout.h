#pragma once

#include "format/player_layout.h"

#include <QtGlobal>

#include <array>

// Where the fields of the team file and of the roster table lie. Every reader and writer of a
// team field takes its offsets from here; nothing else computes one.
namespace sb::team::layout {

// Team record j starts its name at kFirstNameOffset + kTeamStride * j ("name offset" N).
inline constexpr qint64 kTeamCount = 200;
inline constexpr qint64 kTeamStride = 1388;
inline constexpr qint64 kFirstNameOffset = 80;

// Distances from N: sixteen name slots, then the short-name field.
inline constexpr qint64 kNameSlotCount = 16;
inline constexpr qint64 kNameSlotSize = 70;
inline constexpr qint64 kShortNameFieldAt = kNameSlotCount * kNameSlotSize; // 1120
inline constexpr qint64 kShortNameSize = 3;
// Change name writes these slots; 5, 6, 12 and 13 keep their bytes.
inline constexpr std::array<int, 12> kWrittenNameSlots = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 14, 15};
// The bytes of the record Change name writes: N .. N + 1122.
inline constexpr qint64 kRenameSpanSize = kShortNameFieldAt + kShortNameSize;

// The short-name table has its own start, stride and count; it is joined to the team table only
// by the order of the non-dummy entries.
inline constexpr qint64 kShortNameEntryCount = 201;
inline constexpr qint64 kShortNameStride = 1244;
inline constexpr qint64 kFirstShortNameOffset = 1448;
// Distances from the entry's start S.
inline constexpr qint64 kShortNameAt = 0;
inline constexpr qint64 kTeamIdAt = 4; // signed 16-bit
inline constexpr qint64 kTeamIdSize = 2;

// The bytes of an entry that the loader reads: the short name, the gap after it and the identifier.
inline constexpr qint64 kShortNameEntryReadSize = kTeamIdAt + kTeamIdSize;
// Dummy entries are left out of the lists; both tests compare bytes exactly.
inline constexpr char kDummyTeamPrefix[] = "DUMMY";
inline constexpr char kDummyShortName[] = "DMY";

inline constexpr qint64 nameOffset(qint64 record)
{
    return kFirstNameOffset + kTeamStride * record;
}
inline constexpr qint64 slotOffset(qint64 nameOffset, qint64 slot)
{
    return nameOffset + kNameSlotSize * slot;
}
inline constexpr qint64 shortNameEntryOffset(qint64 entry)
{
    return kFirstShortNameOffset + kShortNameStride * entry;
}

// Where the first and last entries of both tables lie in the file.
static_assert(nameOffset(0) == 80 && nameOffset(1) == 1468 && nameOffset(kTeamCount - 1) == 276292);
static_assert(shortNameEntryOffset(0) == 1448 && shortNameEntryOffset(kShortNameEntryCount - 1) == 250248);
static_assert(kShortNameFieldAt == 1120 && kRenameSpanSize == 1123);

// The loader's last byte is the end of the last record's slot 0.
inline constexpr qint64 kLoaderReadEnd = nameOffset(kTeamCount - 1) + kNameSlotSize;
static_assert(kLoaderReadEnd - 1 == 276361);
static_assert(shortNameEntryOffset(kShortNameEntryCount - 1) + kTeamIdAt + kTeamIdSize <= kLoaderReadEnd);
// Where the last team record's full stride ends. A team file may run on past it: nothing says
// where it ends.
inline constexpr qint64 kTeamTableEnd = nameOffset(kTeamCount);
static_assert(kTeamTableEnd == 80 + 1388 * 200);
static_assert(kRenameSpanSize <= kTeamStride);

} // namespace sb::team::layout

// The roster table lies in the player file, after the player table: one record per team.
namespace sb::team::roster_layout {

inline constexpr qint64 kTableOffset = player::layout::kRosterTableOffset;
inline constexpr qint64 kRecordSize = 164;
inline constexpr int kSlotCount = 32;
// Distances from the record's start R.
inline constexpr qint64 kTeamIdAt = 0;         // signed 32-bit
inline constexpr qint64 kPlayerIdsAt = 4;      // 32 x signed 32-bit
inline constexpr qint64 kShirtNumbersAt = 132; // 32 x unsigned 8-bit

inline constexpr qint64 recordOffset(qint64 record)
{
    return kTableOffset + kRecordSize * record;
}
inline constexpr qint64 playerIdAt(int slot)
{
    return kPlayerIdsAt + 4 * slot;
}
inline constexpr qint64 shirtNumberAt(int slot)
{
    return kShirtNumbersAt + slot;
}

static_assert(playerIdAt(kSlotCount) == kShirtNumbersAt);
static_assert(shirtNumberAt(kSlotCount) == kRecordSize);

} // namespace sb::team::roster_layout
