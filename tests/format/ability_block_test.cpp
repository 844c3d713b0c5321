/*
 * Checks how a player's ability bytes turn into panel values and back. Most tests build a span,
 * decode it, copy the result into edits as an untouched panel would, change one or two of them,
 * then encode into the same span and compare bytes. A successful write may touch only what the
 * edits ask for, and a refused one must leave the span as it was. The special-ability sum travels
 * beside the check boxes, so a test that changes a special box has to bring the sum up to date
 * itself.
 */
#include "format/ability_block.h"

#include <gtest/gtest.h>

#include <random>

#include "record_span.h"

using namespace sb::player;
using namespace sb::player::layout;
using sbtest::at;
using sbtest::put;

namespace {

// An index into both kAbilityBytes and the ratings array, which run in the same order.
constexpr std::size_t kStamina = 3;
// The ability byte whose flag doubles as the second store of special bit 7, so its rating and that
// box share one byte.
constexpr std::size_t kLongPassSpeed = kOneOnOneStopperAbility;

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value. A
// failed decode is recorded as a failure and the caller goes on with default values.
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
    // The encoder takes the special byte from this sum, not from the boxes. It is right only for
    // the checks as they stand here; changing a special box later leaves it stale until it is
    // computed again.
    edits.specialSum = specialSum(v.checks);
    return edits;
}

// Takes the bit's position, not its weight: bitFlag(2) is the box that adds 4 to the sum.
Flag bitFlag(std::size_t bit)
{
    return kSpecialBits[bit].flag;
}

// The flag starts at byte 100, not 128, and a flagged rating is the byte less 128. So 99 is plain
// 99, 100 gives 100 - 128 = -28, and 227 gives 99.
TEST(AbilityBlock, RatingBytesFoldTheFlagIn)
{
    struct Case
    {
        int byte;
        int rating;
        bool flag;
    };
    // Bytes of 100..127 mean nothing; they show as flagged negative ratings.
    const Case cases[] = {{0, 0, false},   {75, 75, false}, {99, 99, false},  {128, 0, true},
                          {203, 75, true}, {227, 99, true}, {100, -28, true}, {255, 127, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(decodeRating(quint8(c.byte)).value, c.rating) << c.byte;
        EXPECT_EQ(decodeRating(quint8(c.byte)).flag, c.flag) << c.byte;
    }
    EXPECT_EQ(encodeRating(75, true), 203);
    // Halves round to the even neighbour: 12.5 goes down to 12, 13.5 goes up to 14, and 98.5
    // becomes 98, which with the flag is 98 + 128 = 226.
    EXPECT_EQ(encodeRating(12.5, false), 12);
    EXPECT_EQ(encodeRating(13.5, false), 14);
    EXPECT_EQ(encodeRating(98.5, true), 226);
}

// One range, whatever the flag: no typed rating gives a byte of 100..127 or above 227.
TEST(AbilityBlock, EveryRatingTakesZeroToNinetyNine)
{
    // The second number is the byte expected without the flag, with -1 marking a refusal. The
    // range is judged after rounding: 99.5 rounds to 100 and -0.6 to -1, so both are refused.
    const std::pair<double, int> cases[] = {{-1, -1},  {0, 0},    {99, 99},   {100, -1},
                                            {127, -1}, {128, -1}, {99.5, -1}, {-0.6, -1}};
    for (const bool flag : {false, true})
        for (const auto& [rating, plainByte] : cases) {
            // The stored byte 50 is an ordinary one that matches none of the cases, so the rule
            // that keeps an unchanged stored byte cannot hide a refusal.
            const auto byte = encodeRating(rating, flag, quint8(50));
            if (plainByte < 0) {
                EXPECT_FALSE(byte) << rating << (flag ? " flagged" : "");
                continue;
            }
            // Rating 0 without the flag gives byte 0, which has to count as a result and not as a
            // refusal.
            EXPECT_EQ(byte, quint8(plainByte + (flag ? kFlagValue : 0))) << rating;
            const Rating back = decodeRating(*byte);
            EXPECT_EQ(back.value, rating);
            EXPECT_EQ(back.flag, flag);
        }

    // Through the block, each refusal is the one message, whichever flag is set.
    for (const bool flag : {false, true})
        for (const double rating : {-1.0, 100.0, 127.0, 128.0}) {
            QByteArray span = sbtest::filledSpan('\x05');
            const QByteArray before = span;
            AbilityEdits edits = editsOf(decoded(span));
            edits.ratings[0] = rating;
            // Goalkeeper is the flag carried by the byte of ratings[0], so this runs the same bad
            // rating through both the plain and the flagged form.
            edits.checks.setChecked(Flag::Goalkeeper, flag);
            const auto error = encodeAbilities(span, edits);
            ASSERT_FALSE(error.ok()) << rating;
            EXPECT_EQ(error.error().field, "attack");
            EXPECT_EQ(error.error().reason, "accepts ratings from 0 to 99");
            EXPECT_TRUE(error.error().named.empty());
            EXPECT_EQ(span, before);
        }
}

// A byte no box could give is written back as it is while its rating and flag are left alone;
// any change of either must bring it into range.
TEST(AbilityBlock, AStoredByteOutsideTheRangeIsKeptUntilEdited)
{
    // All of these decode as flagged, with ratings outside 0 to 99: 100, 123 and 127 give -28, -5
    // and -1, while 228 and 255 give 100 and 127.
    for (const int stored : {100, 123, 127, 228, 255}) {
        const Rating shown = decodeRating(quint8(stored));
        EXPECT_EQ(encodeRating(shown.value, true, quint8(stored)), quint8(stored)) << stored;
        EXPECT_FALSE(encodeRating(shown.value, false, quint8(stored))) << stored;
        // The step goes away from zero so that the new rating is still out of range. Adding 1 to
        // the -1 shown for 127 would give 0, which is accepted.
        EXPECT_FALSE(encodeRating(shown.value + (shown.value < 0 ? -1 : 1), true, quint8(stored))) << stored;
        EXPECT_EQ(encodeRating(40, false, quint8(stored)), 40);
        EXPECT_EQ(encodeRating(40, true, quint8(stored)), 168);
    }

    QByteArray span = sbtest::filledSpan('\0');
    put(span, kAbilityBytes[0].at, 123);
    const AbilityValues v = decoded(span);
    ASSERT_EQ(v.ratings[0], -5);
    ASSERT_TRUE(v.checks.isChecked(Flag::Goalkeeper));
    AbilityEdits edits = editsOf(v);
    // An edit to another ability must not cause the odd byte to be refused or rewritten: 123 stays
    // while stamina becomes 70.
    edits.ratings[kStamina] = 70;
    ASSERT_TRUE(encodeAbilities(span, edits).ok());
    EXPECT_EQ(at(span, kAbilityBytes[0].at), 123);
    EXPECT_EQ(at(span, kAbilityBytes[kStamina].at), 70);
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
    // 21 is 16 + 4 + 1, so bits 0, 2 and 4 are set and the rest are clear. The zero fill keeps the
    // ability flag that also sets the box of bit 7 out of the result.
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
    // Each round sets only one of the two stores: 60 with 128 in the special byte, or 60 + 128 =
    // 188 without it. Both must end as 188 and 129. The extra 1 is an unrelated bit that has to
    // survive the write.
    for (const bool fromBit : {true, false}) {
        QByteArray span = sbtest::filledSpan('\0');
        put(span, kAbilityBytes[kLongPassSpeed].at, fromBit ? 60 : 188);
        put(span, kSpecialAt, fromBit ? 128 + 1 : 1);
        const AbilityValues v = decoded(span);
        EXPECT_TRUE(v.checks.isChecked(bitFlag(7)));
        EXPECT_EQ(v.ratings[kLongPassSpeed], 60);

        ASSERT_TRUE(encodeAbilities(span, editsOf(v)).ok());
        EXPECT_EQ(at(span, kAbilityBytes[kLongPassSpeed].at), 188);
        EXPECT_EQ(at(span, kSpecialAt), 129);
    }
}

TEST(AbilityBlock, LongThrowFlagIsAddedAndTakenAway)
{
    // Each case is the box, the byte before and the byte after. Checking adds 128 only if the byte
    // does not already read as flagged, so 99 becomes 227 while 133 and 110 stay. Unchecking takes
    // 128 off a flagged byte and leaves 5 alone.
    const std::tuple<bool, int, int> cases[] = {
        {true, 99, 227}, {true, 5, 133}, {true, 133, 133}, {true, 110, 110},
        {false, 133, 5}, {false, 5, 5},  {false, 227, 99},
    };
    for (const auto& [checked, before, after] : cases) {
        QByteArray span = sbtest::filledSpan('\0');
        put(span, kLongThrowAt, before);
        AbilityEdits edits = editsOf(decoded(span));
        edits.checks.setChecked(Flag::LongThrow, checked);
        ASSERT_TRUE(encodeAbilities(span, edits).ok()) << before;
        EXPECT_EQ(at(span, kLongThrowAt), after) << before << (checked ? " checked" : "");
    }
}

TEST(AbilityBlock, PenaltyStopperMarkIsAddedAndTakenAway)
{
    // The mark here is 64, not 128. Checking turns 40 into 104 and 98 into 162 but leaves 99 and
    // 104 as they are; unchecking turns 104 into 40 and 64 into 0 but leaves 62.
    const std::tuple<bool, int, int> cases[] = {
        {true, 40, 104},  {true, 104, 104}, {true, 98, 162}, {true, 99, 99},
        {false, 104, 40}, {false, 40, 40},  {false, 62, 62}, {false, 64, 0},
    };
    for (const auto& [checked, before, after] : cases) {
        QByteArray span = sbtest::filledSpan('\0');
        put(span, kPenaltyStopperAt, before);
        AbilityEdits edits = editsOf(decoded(span));
        edits.checks.setChecked(bitFlag(kPenaltyStopperBit), checked);
        // The box alone changes only the penalty stopper byte. Without a new sum the special byte
        // would keep its old value, and the check for 64 or 0 below would fail.
        edits.specialSum = specialSum(edits.checks);
        ASSERT_TRUE(encodeAbilities(span, edits).ok());
        EXPECT_EQ(at(span, kPenaltyStopperAt), after) << before << (checked ? " checked" : "");
        EXPECT_EQ(at(span, kSpecialAt), checked ? 64 : 0);
    }
}

TEST(AbilityBlock, WritesRatingsFlagsAndTheSumButNothingOutsideTheBlock)
{
    // A fill of 17 gives every rating a plain value and sets special bits 0 and 4. The boxes
    // therefore add up to 17, which tells them apart from the sum of 21 set below.
    QByteArray span = sbtest::filledSpan('\x11');
    const QByteArray before = span;
    AbilityEdits edits = editsOf(decoded(span));
    edits.ratings[0] = 99;
    edits.checks.setChecked(Flag::Goalkeeper, true);
    edits.ratings[1] = 75;
    edits.checks.setChecked(Flag::Penalties, true);
    edits.specialSum = 21; // the sum, not the boxes, is the special-ability byte
    ASSERT_TRUE(encodeAbilities(span, edits).ok());

    EXPECT_EQ(at(span, 72), 227);
    // Still a plain 75: the Penalties box adds 128 neither to this byte nor to any other, as the
    // loop below confirms.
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
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*edit)(AbilityEdits&);
        std::string_view box;
        const char* reason;
    };
    const Case cases[] = {
        {[](AbilityEdits& e) { e.ratings[0] = 100; }, "attack", "accepts ratings from 0 to 99"},
        {[](AbilityEdits& e) { e.ratings[0] = -1; }, "attack", "accepts ratings from 0 to 99"},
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
        ASSERT_FALSE(error.ok()) << c.box;
        EXPECT_EQ(error.error().field, c.box);
        EXPECT_TRUE(error.error().named.empty());
        // Looks for a part of the message, since some cases give only the range and not the whole
        // sentence.
        EXPECT_TRUE(error.error().reason.contains(QLatin1String(c.reason)))
            << error.error().reason.toStdString();
        EXPECT_EQ(span, before);
    }
}

// One pass finds every refused value: the ratings in the order they are checked, the sum, then the
// long-throw flag; the encoder gives the first of them and writes nothing.
TEST(AbilityBlock, TheCheckListsEveryRefusedValue)
{
    QByteArray span = sbtest::filledSpan('\0');
    put(span, kLongThrowAt, 110);
    const QByteArray before = span;
    // The stored 110 reads as a checked long throw, so untouched edits pass. Only unchecking the
    // box below makes it an error, as 110 - 128 is below zero.
    EXPECT_TRUE(checkAbilities(span, editsOf(decoded(span))).isEmpty());
    AbilityEdits edits = editsOf(decoded(span));
    edits.ratings[23] = edits.ratings[25] = 300;
    edits.specialSum = 256;
    edits.checks.setChecked(Flag::LongThrow, false);
    std::vector<std::string_view> fields;
    for (const sb::FieldError& error : checkAbilities(span, edits))
        fields.push_back(error.field);
    EXPECT_EQ(fields, (std::vector<std::string_view>{"goalkeeper_skills", "team_work", "special_sum",
                                                     flagKey(Flag::LongThrow)}));
    const auto encoded = encodeAbilities(span, edits);
    ASSERT_FALSE(encoded.ok());
    EXPECT_EQ(encoded.error().field, "goalkeeper_skills");
    EXPECT_EQ(span, before);

    // With one byte missing, the four bad values are not listed. The single error has an empty
    // field because it concerns the span and not a box.
    const sb::FieldErrors shortSpan = checkAbilities(span.left(kSpanLength - 1), edits);
    ASSERT_EQ(shortSpan.size(), 1);
    EXPECT_TRUE(shortSpan.front().field.empty());
}

// 100..127 have nothing beneath the flag; from 228..255 taking 128 away still leaves a flag.
TEST(AbilityBlock, ALongThrowFlagThatCannotBeClearedIsRefused)
{
    // The upper group starts at 228 because 228 - 128 = 100 still reads as flagged, whereas 227
    // comes down to a plain 99 and can be cleared.
    for (int stored : {100, 110, 127, 228, 255}) {
        QByteArray span = sbtest::filledSpan('\0');
        put(span, kLongThrowAt, stored);
        const QByteArray before = span;
        AbilityEdits edits = editsOf(decoded(span));
        edits.checks.setChecked(Flag::LongThrow, false);
        const auto error = encodeAbilities(span, edits);
        ASSERT_FALSE(error.ok()) << stored;
        EXPECT_EQ(error.error().field, flagKey(Flag::LongThrow));
        EXPECT_EQ(span, before);
    }
}

TEST(AbilityBlock, WritingBackWhatWasShownChangesNoByteWhereTheStoresAgree)
{
    // A fixed seed repeats the same sequence on every run, so the round number in a failure leads
    // back to the same span.
    std::mt19937 random(2);
    for (int round = 0; round < 500; ++round) {
        // The two stores of a box must agree here, because encoding writes both. A span with 60 in
        // the ability byte and bit 7 set would come back with 188.
        QByteArray span = sbtest::consistentSpan(random);
        const QByteArray before = span;
        ASSERT_TRUE(encodeAbilities(span, editsOf(decoded(span))).ok());
        ASSERT_EQ(span, before) << "round " << round;
    }
}

TEST(AbilityBlock, AShortSpanIsAnErrorNotARead)
{
    // One byte short is the smallest shortfall, so it catches a length check that is off by one.
    QByteArray span(kSpanLength - 1, '\0');
    EXPECT_FALSE(decodeAbilities(span).ok());
    EXPECT_FALSE(encodeAbilities(span, {}).ok());
    EXPECT_EQ(span, QByteArray(kSpanLength - 1, '\0'));
}

} // namespace
