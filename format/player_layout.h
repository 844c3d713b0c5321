#pragma once

#include <QtGlobal>

#include <limits>

// Where the fields of the player file lie and how they are coded. Every reader and writer of a
// player field takes its offsets from here; nothing else computes one.
namespace sb::player::layout {

// Player record k starts its name at kFirstNameOffset + kRecordStride * k ("name offset" N);
// every field is a fixed distance from N.
inline constexpr qint64 kFirstNameOffset = 82;
inline constexpr qint64 kRecordStride = 228;

// A record spans N - 50 .. N + 177; the details view reads that span in one read.
inline constexpr qint64 kSpanFromName = -50;
inline constexpr qint64 kSpanLength = 228;
static_assert(kSpanLength == kRecordStride);

// The roster table of the teams lies in the same file, right after the player table.
inline constexpr qint64 kRosterTableOffset = 1'470'676;

// Distances from N.
inline constexpr qint64 kIdentifierAt = -50; // signed 32-bit
inline constexpr qint64 kIdentifierSize = 4;
inline constexpr qint64 kNameAt = 0; // text, 46 bytes
inline constexpr qint64 kNameSize = 46;
inline constexpr qint64 kShirtNameAt = 46; // text, 16 bytes
inline constexpr qint64 kShirtNameSize = 16;
// The list shows the 26 bytes from the shirt name on: they run into the bytes after the field
// when the shirt name has no zero byte.
inline constexpr qint64 kListShirtReadSize = 26;
inline constexpr qint64 kSpacingAt = 64;  // spacing = byte + 1
inline constexpr qint64 kFootAt = 66;     // bit 0: 0 Right, 1 Left; bits 1-7 kept
inline constexpr qint64 kPositionAt = 67; // position code
inline constexpr qint64 kAbilityBlockAt = 72;
inline constexpr qint64 kAbilityBlockSize = 31; // N + 72 .. N + 102
inline constexpr qint64 kFirstAbilityAt = 72;   // 26 ability bytes, N + 72 .. N + 97
inline constexpr qint64 kAbilityCount = 26;
inline constexpr qint64 kSpecialAt = 100;        // eight special abilities, one bit each
inline constexpr qint64 kPenaltyStopperAt = 101; // carries a mark of 64
inline constexpr qint64 kLongThrowAt = 102;      // carries a flag of 128
inline constexpr qint64 kHeightAt = 110;         // height = byte + 148
inline constexpr qint64 kWeightAt = 111;         // weight = byte
inline constexpr qint64 kFaceLinkAt = 112;       // unsigned 16-bit
inline constexpr qint64 kFaceIndexAt = 114;      // signed 16-bit; face file number = index + 258
inline constexpr qint64 kHairIndexAt = 116;      // signed 16-bit; hair file number = index + 3832
inline constexpr qint64 kAgeAt = 168;            // age = byte - 17

// Shown value = stored value + bias; the stored value is the shown one less the bias.
inline constexpr int kAgeBias = -17;
inline constexpr int kSpacingBias = 1;
inline constexpr int kHeightBias = 148;
inline constexpr int kFaceNumberBias = 258;
inline constexpr int kHairNumberBias = 3832;

// Face and hair indexes are signed 16-bit words.
inline constexpr int kLowestFaceOrHairIndex = std::numeric_limits<qint16>::min();
inline constexpr int kHighestFaceOrHairIndex = std::numeric_limits<qint16>::max();
// Relink's link text: these three hexadecimal digits, then one character kept from the old text.
inline constexpr char kRelinkPrefix[] = "D81";

inline constexpr quint8 kFootLeftBit = 0x01;
// Foot bytes above this show no foot.
inline constexpr quint8 kHighestFootByte = 17;

// Ability byte coding: 0..99 is a rating with the flag clear; above 99 the flag is set and the
// rating is the byte less 128.
inline constexpr int kHighestPlainRating = 99;
inline constexpr int kFlagValue = 128;
inline constexpr int kPenaltyStopperMark = 64;
// A weight byte of 0..99 is the weight itself; the format gives no weight above it.
inline constexpr int kHighestWeight = 99;

inline constexpr qint64 nameOffset(qint64 record)
{
    return kFirstNameOffset + kRecordStride * record;
}
inline constexpr qint64 spanStart(qint64 nameOffset)
{
    return nameOffset + kSpanFromName;
}
// A field's place within the record span.
inline constexpr qint64 inSpan(qint64 fromName)
{
    return fromName - kSpanFromName;
}

// The player table is the records whose whole span lies before the roster table, so no player
// field is ever written over it.
inline constexpr qint64 kFirstSpanStart = spanStart(kFirstNameOffset);
inline constexpr qint64 kPlayerCount = (kRosterTableOffset - kFirstSpanStart) / kRecordStride;
inline constexpr qint64 kPlayerTableEnd = kFirstSpanStart + kRecordStride * kPlayerCount;
static_assert(kPlayerTableEnd <= kRosterTableOffset);
static_assert(kPlayerTableEnd + kRecordStride > kRosterTableOffset);
static_assert(kPlayerCount == 6450);

// Whether a name offset addresses a record of the player table.
inline constexpr bool isPlayerNameOffset(qint64 offset)
{
    return offset >= kFirstNameOffset && (offset - kFirstNameOffset) % kRecordStride == 0 &&
           (offset - kFirstNameOffset) / kRecordStride < kPlayerCount;
}

// Where the fields of the first two records lie in the file.
static_assert(nameOffset(0) + kIdentifierAt == 32 && nameOffset(1) + kIdentifierAt == 260);
static_assert(nameOffset(0) == 82 && nameOffset(1) == 310);
static_assert(nameOffset(0) + kShirtNameAt == 128);
static_assert(nameOffset(0) + kSpacingAt == 146 && nameOffset(0) + kFootAt == 148 &&
              nameOffset(0) + kPositionAt == 149);
static_assert(nameOffset(0) + kHeightAt == 192 && nameOffset(0) + kWeightAt == 193);
static_assert(nameOffset(0) + kFaceLinkAt == 194 && nameOffset(0) + kFaceIndexAt == 196 &&
              nameOffset(0) + kHairIndexAt == 198);
static_assert(nameOffset(0) + kAgeAt == 250);
// The last record's name offset, and the offsets that address no record.
static_assert(nameOffset(kPlayerCount - 1) == 1'470'454);
static_assert(isPlayerNameOffset(82) && isPlayerNameOffset(nameOffset(kPlayerCount - 1)));
static_assert(!isPlayerNameOffset(0) && !isPlayerNameOffset(83) &&
              !isPlayerNameOffset(nameOffset(kPlayerCount)));

// The fields used lie inside the span.
static_assert(inSpan(kIdentifierAt) == 0);
static_assert(inSpan(kAgeAt) < kSpanLength);
static_assert(kShirtNameAt + kListShirtReadSize <= kSpanLength + kSpanFromName);
static_assert(kAbilityBlockAt + kAbilityBlockSize == kLongThrowAt + 1);

} // namespace sb::player::layout
