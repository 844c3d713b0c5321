/*
 * Builds a map with one bit per byte of a player or team file, set where a layout field lies, by
 * walking the layout's records and marking each field's span. The map is as long as the file, and
 * mark does the clipping, so a file shorter than its tables still gets the fields that fit.
 */
#include "field_bytes.h"

#include "format/player_layout.h"
#include "format/team_layout.h"

namespace sbtest {

namespace {

void mark(QBitArray& bits, qint64 from, qint64 size)
{
    // Clips the span to the array, because setBit needs a valid index: with 10 bits, from 8 and
    // size 4 set bits 8 and 9, and from -2 and size 4 set bits 0 and 1.
    for (qint64 i = std::max<qint64>(from, 0); i < from + size && i < bits.size(); ++i)
        bits.setBit(i);
}

} // namespace

QBitArray playerFieldBytes(qsizetype fileSize)
{
    using namespace sb::player::layout;
    namespace R = sb::team::roster_layout;
    QBitArray fields(fileSize);
    for (qint64 k = 0; k < kPlayerCount; ++k) {
        const qint64 n = nameOffset(k);
        mark(fields, n + kIdentifierAt, kIdentifierSize);
        mark(fields, n + kNameAt, kNameSize);
        mark(fields, n + kShirtNameAt, kShirtNameSize);
        mark(fields, n + kSpacingAt, 1);
        mark(fields, n + kFootAt, 1);
        mark(fields, n + kPositionAt, 1);
        mark(fields, n + kAbilityBlockAt, kAbilityBlockSize);
        mark(fields, n + kHeightAt, 1);
        mark(fields, n + kWeightAt, 1);
        mark(fields, n + kFaceLinkAt, 2);
        mark(fields, n + kFaceIndexAt, 2);
        mark(fields, n + kHairIndexAt, 2);
        mark(fields, n + kAgeAt, 1);
    }
    // The roster table is whole records back to back; a record cut short by the file's end is none.
    for (qint64 k = 0; R::recordOffset(k + 1) <= fileSize; ++k)
        mark(fields, R::recordOffset(k), R::kRecordSize);
    return fields;
}

QBitArray teamFieldBytes(qsizetype fileSize)
{
    using namespace sb::team::layout;
    QBitArray fields(fileSize);
    for (qint64 j = 0; j < kTeamCount; ++j) {
        const qint64 n = nameOffset(j);
        for (int slot : kWrittenNameSlots)
            mark(fields, slotOffset(n, slot), kNameSlotSize);
        mark(fields, n + kShortNameFieldAt, kShortNameSize);
    }
    // Only the first kShortNameEntryReadSize bytes of an entry are marked; whatever follows them
    // up to the next entry counts as outside the fields.
    for (qint64 i = 0; i < kShortNameEntryCount; ++i)
        mark(fields, shortNameEntryOffset(i), kShortNameEntryReadSize);
    return fields;
}

} // namespace sbtest
