/*
 * Finds a number field's range by its identifier, words a range for a refusal, and turns a typed
 * value into the one to store, keeping no state between calls.
 */
#include "format/field_ranges.h"

#include "format/ability_block.h"
#include "format/numbers.h"
#include "format/player_record.h"
#include "format/roster_table.h"

#include <algorithm>
#include <utility>

namespace sb {

QString acceptedText(const FieldRange& range)
{
    return QStringLiteral("accepts %1 from %2 to %3")
        .arg(QLatin1String(range.plural))
        .arg(range.lowest)
        .arg(range.highest);
}

std::optional<qint64> storedValue(const FieldRange& range, double typed, std::optional<qint64> stored,
                                  int bias)
{
    // The bounds move to the stored scale: with a bias of -17, ages -17 to 238 become 0 to 255.
    const qint64 lowest = range.lowest - bias;
    const qint64 highest = range.highest - bias;
    // The value the user typed is rounded, not the byte: Age 12.5 is 12, whatever the bias.
    const auto whole = toWhole(roundHalfEven(typed) - bias, stored ? std::min(lowest, *stored) : lowest,
                               stored ? std::max(highest, *stored) : highest);
    // The limits above were stretched to reach the stored value, so the gap is refused here: for
    // weights 0 to 99 with 120 stored, 120 passes but 110 does not.
    if (!whole || !((*whole >= lowest && *whole <= highest) || *whole == stored))
        return std::nullopt;
    return *whole;
}

std::optional<FieldRange> fieldRange(std::string_view field)
{
    using namespace player;
    constexpr std::pair<std::string_view, FieldRange> kFields[] = {
        {kAgeField, ranges::kAge},
        {kHeightField, ranges::kHeight},
        {kWeightField, ranges::kWeight},
        {kSpacingField, ranges::kSpacing},
        {kFaceField, ranges::kFaceNumber},
        {kHairField, ranges::kHairNumber},
        {kSpecialSumField, ranges::kSpecialSum},
        {team::kShirtNumberField, team::ranges::kShirtNumber},
    };
    for (const auto& [key, range] : kFields)
        if (key == field)
            return range;
    // Rating keys are read from the ability table, so they need no entry above.
    for (const AbilityByte& ability : kAbilityBytes)
        if (ability.key == field)
            return ranges::kRating;
    return std::nullopt;
}

} // namespace sb
