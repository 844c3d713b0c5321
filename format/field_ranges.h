#pragma once

#include "format/player_layout.h"

#include <QString>

#include <limits>
#include <optional>
#include <string_view>

// What each number field accepts when typed into a box or a sheet cell: only values whose bytes
// read back as the same value and mean something in the file. Every check and every message takes
// its range from here, and so can anything else that states one (a sheet's data validation).
namespace sb {

struct FieldRange
{
    const char* plural; // "ratings", for "accepts ratings from 0 to 99"
    int lowest;
    int highest;

    constexpr bool holds(qint64 value) const { return value >= lowest && value <= highest; }
};

// "accepts ratings from 0 to 99"
QString acceptedText(const FieldRange& range);

// What to store for a typed value of a field shown as its stored value + `bias`: the typed value
// rounded (halves to the even neighbour, as the user sees the value: Age 12.5 is 12), less the bias,
// when the range holds it or when it is the value `stored` holds. So a stored value
// outside the range is written back as it is while it is left alone.
std::optional<qint64> storedValue(const FieldRange& range, double typed, std::optional<qint64> stored,
                                  int bias = 0);

namespace player::ranges {

using namespace layout;

// Bytes of 100..127 mean nothing: above 99 the flag is set, and taking 128 away leaves no rating.
inline constexpr FieldRange kRating{"ratings", 0, kHighestPlainRating};
// Only 0..99 is a weight the format gives; a byte above it is kept as stored.
inline constexpr FieldRange kWeight{"weights", 0, kHighestWeight};
// Every byte is an age, a height and a spacing by their rules.
inline constexpr FieldRange kAge{"ages", kAgeBias, 255 + kAgeBias};
inline constexpr FieldRange kHeight{"heights", kHeightBias, 255 + kHeightBias};
inline constexpr FieldRange kSpacing{"spacings", kSpacingBias, 255 + kSpacingBias};
// File numbers are never negative; the top is the highest signed 16-bit index.
inline constexpr FieldRange kFaceNumber{"face numbers", 0, kHighestFaceOrHairIndex + kFaceNumberBias};
inline constexpr FieldRange kHairNumber{"hair numbers", 0, kHighestFaceOrHairIndex + kHairNumberBias};
static_assert(kLowestFaceOrHairIndex + kHairNumberBias < 0);
// The sum of the special-ability weights, as the special-ability byte holds it.
inline constexpr FieldRange kSpecialSum{"sums", 0, 255};

} // namespace player::ranges

namespace team::ranges {

// Every byte is a shirt number.
inline constexpr FieldRange kShirtNumber{"shirt numbers", 0, std::numeric_limits<quint8>::max()};

} // namespace team::ranges

// The range of a number field by its identifier (each rating's key takes the rating range); none
// for a field that is no number or, like the position code, takes a list of values.
std::optional<FieldRange> fieldRange(std::string_view field);

} // namespace sb
