#include "format/ability_block.h"

#include <gtest/gtest.h>

#include <random>

#include "record_span.h"

using namespace sb::player;
using namespace sb::player::layout;
using sbtest::at;
using sbtest::put;

namespace {

constexpr std::size_t kStamina = 3;
constexpr std::size_t kLongPassSpeed = kOneOnOneStopperAbility;

AbilityValues decoded(const QByteArray& span)
{
    auto values = decodeAbilities(span);
    EXPECT_TRUE(values.ok());
    return values.ok() ? *values : AbilityValues{};
}

// What the panel hands back right after showing the record, the sum kept as the view keeps it.
AbilityEdits editsOf(const AbilityValues& v)
{
    AbilityEdits edits;
    for (std::size_t i = 0; i < v.ratings.size(); ++i)
        edits.ratings[i] = v.ratings[i];
    edits.checks = v.checks;
    edits.specialSum = specialSum(v.checks);
    return edits;
}

Flag bitFlag(std::size_t bit)
{
    return kSpecialBits[bit].flag;
}

TEST(AbilityBlock, RatingBytesFoldTheFlagIn)
{
    struct Case
    {
        int byte;
        int rating;
        bool flag;
    };
    // Bytes of 100..127 carry the flag over a negative rating and are written back as they are.
    const Case cases[] = {{0, 0, false},   {75, 75, false}, {99, 99, false},  {128, 0, true},
                          {203, 75, true}, {227, 99, true}, {100, -28, true}, {255, 127, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(decodeRating(quint8(c.byte)).value, c.rating) << c.byte;
        EXPECT_EQ(decodeRating(quint8(c.byte)).flag, c.flag) << c.byte;
        EXPECT_EQ(encodeRating(c.rating, c.flag), quint8(c.byte)) << c.byte;
    }
    EXPECT_EQ(encodeRating(12.5, false), 12);
    EXPECT_EQ(encodeRating(13.5, false), 14);
    EXPECT_EQ(encodeRating(99.5, true), 228);
    for (const auto& [rating, flag] : {std::pair{100.0, false},
                                       {-1.0, false},
                                       {99.5, false},
                                       {300.0, false},
                                       {128.0, true},
                                       {-29.0, true},
                                       {-28.6, true}})
        EXPECT_FALSE(encodeRating(rating, flag)) << rating << (flag ? " flagged" : "");
}

TEST(AbilityBlock, DecodesRatingsAndFlagBoxes)
{
    QByteArray span = sbtest::filledSpan('\0');
    put(span, kAbilityBytes[kStamina].at, 208);
    put(span, kAbilityBytes[0].at, 99);
    put(span, kAbilityBytes[25].at, 227);
    const AbilityValues v = decoded(span);
    EXPECT_EQ(v.ratings[kStamina], 80);
    EXPECT_TRUE(v.checks.isChecked(kAbilityBytes[kStamina].flag)); // "SB"
    EXPECT_EQ(v.ratings[0], 99);
    EXPECT_FALSE(v.checks.isChecked(Flag::Goalkeeper));
    EXPECT_EQ(v.ratings[25], 99);
    EXPECT_TRUE(v.checks.isChecked(kAbilityBytes[25].flag));
    EXPECT_FALSE(v.checks.isChecked(Flag::Penalties));
}

TEST(AbilityBlock, SpecialByteSetsTheBoxesOfItsBits)
{
    for (const int byte : {0, 255, 21}) {
        QByteArray span = sbtest::filledSpan('\0');
        put(span, kSpecialAt, byte);
        const AbilityValues v = decoded(span);
        for (const SpecialBit& bit : kSpecialBits)
            EXPECT_EQ(v.checks.isChecked(bit.flag), bool(byte & bit.weight))
                << byte << " " << flagKey(bit.flag);
        EXPECT_EQ(specialSum(v.checks), byte);
    }
    CheckStates checks;
    checks.setChecked(bitFlag(2), true); // Marking
    checks.setChecked(bitFlag(4), true); // Covering
    EXPECT_EQ(specialSum(checks), 20);
}

TEST(AbilityBlock, OneOnOneStopperIsCheckedFromEitherStoreAndWrittenToBoth)
{
    for (const bool fromBit : {true, false}) {
        QByteArray span = sbtest::filledSpan('\0');
        put(span, kAbilityBytes[kLongPassSpeed].at, fromBit ? 60 : 188);
        put(span, kSpecialAt, fromBit ? 128 + 1 : 1);
        const AbilityValues v = decoded(span);
        EXPECT_TRUE(v.checks.isChecked(bitFlag(7)));
        EXPECT_EQ(v.ratings[kLongPassSpeed], 60);

        ASSERT_FALSE(encodeAbilities(span, editsOf(v)));
        EXPECT_EQ(at(span, kAbilityBytes[kLongPassSpeed].at), 188);
        EXPECT_EQ(at(span, kSpecialAt), 129);
    }
}

TEST(AbilityBlock, LongThrowFlagIsAddedAndTakenAway)
{
    const std::tuple<bool, int, int> cases[] = {
        {true, 99, 227}, {true, 5, 133}, {true, 133, 133}, {true, 110, 110},
        {false, 133, 5}, {false, 5, 5},  {false, 227, 99},
    };
    for (const auto& [checked, before, after] : cases) {
        QByteArray span = sbtest::filledSpan('\0');
        put(span, kLongThrowAt, before);
        AbilityEdits edits = editsOf(decoded(span));
        edits.checks.setChecked(Flag::LongThrow, checked);
        ASSERT_FALSE(encodeAbilities(span, edits)) << before;
        EXPECT_EQ(at(span, kLongThrowAt), after) << before << (checked ? " checked" : "");
    }
}

TEST(AbilityBlock, PenaltyStopperMarkIsAddedAndTakenAway)
{
    const std::tuple<bool, int, int> cases[] = {
        {true, 40, 104},  {true, 104, 104}, {true, 98, 162}, {true, 99, 99},
        {false, 104, 40}, {false, 40, 40},  {false, 62, 62}, {false, 64, 0},
    };
    for (const auto& [checked, before, after] : cases) {
        QByteArray span = sbtest::filledSpan('\0');
        put(span, kPenaltyStopperAt, before);
        AbilityEdits edits = editsOf(decoded(span));
        edits.checks.setChecked(bitFlag(kPenaltyStopperBit), checked);
        edits.specialSum = specialSum(edits.checks);
        ASSERT_FALSE(encodeAbilities(span, edits));
        EXPECT_EQ(at(span, kPenaltyStopperAt), after) << before << (checked ? " checked" : "");
        EXPECT_EQ(at(span, kSpecialAt), checked ? 64 : 0);
    }
}

TEST(AbilityBlock, WritesRatingsFlagsAndTheSumButNothingOutsideTheBlock)
{
    QByteArray span = sbtest::filledSpan('\x11');
    const QByteArray before = span;
    AbilityEdits edits = editsOf(decoded(span));
    edits.ratings[0] = 99;
    edits.checks.setChecked(Flag::Goalkeeper, true);
    edits.ratings[1] = 75;
    edits.checks.setChecked(Flag::Penalties, true);
    edits.specialSum = 21; // the sum, not the boxes, is the special-ability byte
    ASSERT_FALSE(encodeAbilities(span, edits));

    EXPECT_EQ(at(span, 72), 227);
    EXPECT_EQ(at(span, 73), 75);
    EXPECT_EQ(at(span, kSpecialAt), 21);
    for (qint64 fromName = kSpanFromName; fromName < kSpanFromName + kSpanLength; ++fromName) {
        const bool written = (fromName >= 72 && fromName <= 73) || fromName == kSpecialAt;
        if (!written) {
            EXPECT_EQ(at(span, fromName), at(before, fromName)) << "N+" << fromName;
        }
    }
}

TEST(AbilityBlock, RefusedValuesNameTheFirstBoxAndChangeNothing)
{
    struct Case
    {
        void (*edit)(AbilityEdits&);
        std::string_view box;
        const char* reason;
        std::string_view named = {}; // the field the reason names as %1
    };
    const Case cases[] = {
        {[](AbilityEdits& e) { e.ratings[0] = 100; }, "attack", "accepts ratings from 0 to 99"},
        {[](AbilityEdits& e) { e.ratings[0] = -1; }, "attack", "accepts ratings from 0 to 99"},
        {[](AbilityEdits& e) {
             e.ratings[0] = 128;
             e.checks.setChecked(Flag::Goalkeeper, true);
         },
         "attack", "accepts ratings from -28 to 127 while \"%1\" is checked", flagKey(Flag::Goalkeeper)},
        // Both wrong: the one higher in the panel is named.
        {[](AbilityEdits& e) { e.ratings[23] = e.ratings[25] = 300; }, "goalkeeper_skills", "0 to 99"},
        {[](AbilityEdits& e) { e.ratings[9] = e.ratings[10] = 300; }, "dribble_speed", "0 to 99"},
        {[](AbilityEdits& e) { e.specialSum = 256; }, "special_sum", "accepts sums from 0 to 255"},
        {[](AbilityEdits& e) { e.specialSum = -1; }, "special_sum", "accepts sums from 0 to 255"},
    };
    for (const Case& c : cases) {
        QByteArray span = sbtest::filledSpan('\x05');
        const QByteArray before = span;
        AbilityEdits edits = editsOf(decoded(span));
        edits.ratings[5] = 50; // a valid change that must not be written either
        c.edit(edits);
        const auto error = encodeAbilities(span, edits);
        ASSERT_TRUE(error) << c.box;
        EXPECT_EQ(error->box, c.box);
        EXPECT_EQ(error->named, c.named);
        EXPECT_TRUE(error->reason.contains(QLatin1String(c.reason))) << error->reason.toStdString();
        EXPECT_EQ(span, before);
    }
}

// 100..127 have nothing beneath the flag; from 228..255 taking 128 away still leaves a flag.
TEST(AbilityBlock, ALongThrowFlagThatCannotBeClearedIsRefused)
{
    for (int stored : {100, 110, 127, 228, 255}) {
        QByteArray span = sbtest::filledSpan('\0');
        put(span, kLongThrowAt, stored);
        const QByteArray before = span;
        AbilityEdits edits = editsOf(decoded(span));
        edits.checks.setChecked(Flag::LongThrow, false);
        const auto error = encodeAbilities(span, edits);
        ASSERT_TRUE(error) << stored;
        EXPECT_EQ(error->box, flagKey(Flag::LongThrow));
        EXPECT_EQ(span, before);
    }
}

TEST(AbilityBlock, WritingBackWhatWasShownChangesNoByteWhereTheStoresAgree)
{
    std::mt19937 random(2);
    for (int round = 0; round < 500; ++round) {
        QByteArray span = sbtest::consistentSpan(random);
        const QByteArray before = span;
        ASSERT_FALSE(encodeAbilities(span, editsOf(decoded(span))));
        ASSERT_EQ(span, before) << "round " << round;
    }
}

TEST(AbilityBlock, AShortSpanIsAnErrorNotARead)
{
    QByteArray span(kSpanLength - 1, '\0');
    EXPECT_FALSE(decodeAbilities(span).ok());
    EXPECT_TRUE(encodeAbilities(span, {}));
    EXPECT_EQ(span, QByteArray(kSpanLength - 1, '\0'));
}

} // namespace
