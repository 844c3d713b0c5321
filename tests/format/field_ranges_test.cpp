/*
 * Checks two things: how a field's identifier leads to its accepted range and the message for it,
 * and how a typed number becomes the value to store. The first test goes through fieldRange and
 * acceptedText; the second hands ranges straight to storedValue, with the value stored now and the
 * bias between shown and stored numbers. The tests share no state.
 */
#include "format/field_ranges.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace sb;

TEST(FieldRanges, EachFieldIsFoundByItsIdentifierWithTheMessageItGives)
{
    const std::pair<std::string_view, const char*> cases[] = {
        {"attack", "accepts ratings from 0 to 99"},
        {"goalkeeper_skills", "accepts ratings from 0 to 99"},
        {"weight", "accepts weights from 0 to 99"},
        {"age", "accepts ages from -17 to 238"},
        {"height", "accepts heights from 148 to 403"},
        {"spacing", "accepts spacings from 1 to 256"},
        {"face", "accepts face numbers from 0 to 33025"},
        {"hair", "accepts hair numbers from 0 to 36599"},
        {"shirt_number", "accepts shirt numbers from 0 to 255"},
    };
    for (const auto& [field, message] : cases) {
        const auto range = fieldRange(field);
        ASSERT_TRUE(range) << field;
        EXPECT_EQ(acceptedText(*range), QLatin1String(message));
    }
    // These two have no range, so the result is empty and a caller must test it before use. A
    // position code is a number, but it is checked against a list of codes.
    EXPECT_FALSE(fieldRange("name"));
    EXPECT_FALSE(fieldRange("position_code"));
}

// The value to store: the typed value rounded as shown, then the bias taken off; inside the range
// or the one stored.
TEST(FieldRanges, AStoredValueOutsideTheRangeIsTakenBackOnlyAsItIs)
{
    using player::ranges::kAge;
    using player::ranges::kSpacing;
    using player::ranges::kWeight;
    struct Case
    {
        FieldRange range;
        int bias;
        double typed;
        std::optional<qint64> stored;
        std::optional<qint64> value;
    };
    // Age 13.5 rounds to 14 and is stored as 14 - (-17) = 31. Weight 150.4 rounds to 150, which is
    // above 99 but equals the stored 150, so it is kept; 151 matches neither and gives nothing.
    const Case cases[] = {
        {kWeight, 0, 99, std::nullopt, 99},
        {kWeight, 0, 99.5, std::nullopt, std::nullopt}, // 100 after rounding
        {kWeight, 0, 150, 150, 150},
        {kWeight, 0, 150.4, 150, 150},
        {kWeight, 0, 151, 150, std::nullopt},
        {kWeight, 0, 80, 150, 80},
        {kWeight, 0, NAN, 150, std::nullopt},
        // Halves go to the even neighbour of the value shown, whatever the bias makes of the byte.
        {kAge, -17, 12.5, std::nullopt, 29},            // 12
        {kAge, -17, 13.5, std::nullopt, 31},            // 14
        {kAge, -17, 23.5, std::nullopt, 41},            // 24
        {kSpacing, 1, 1.5, std::nullopt, 1},            // 2
        {kSpacing, 1, 2.5, std::nullopt, 1},            // 2
        {kSpacing, 1, 256.5, std::nullopt, 255},        // 256
        {kAge, -17, -17.5, std::nullopt, std::nullopt}, // -18, below the range
        {kAge, -17, -16.5, std::nullopt, 1},            // -16
        {kAge, -17, -18, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storedValue(c.range, c.typed, c.stored, c.bias), c.value) << c.typed;
}

} // namespace
