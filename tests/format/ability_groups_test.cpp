/*
 * Checks how raw ability bytes in a player record become group means, and how those means are
 * averaged and rounded. One test builds whole records, decodes them and compares each group's mean
 * with a table worked out by hand. The other starts from ready-made ratings, so it covers
 * averaging over players and rounding without any decoding. Both find an ability by its key rather
 * than by a fixed position in the ability table.
 */
#include "format/ability_groups.h"

#include "format/ability_block.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "record_span.h"

using namespace sb::player;

namespace {

std::size_t ratingIndex(std::string_view key)
{
    // An unknown key is recorded as a non-fatal failure and index 0 is returned, so callers still
    // index within the table while the test is marked as failed.
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
        if (kAbilityBytes[i].key == key)
            return i;
    ADD_FAILURE() << key;
    return 0;
}

// A record of random bytes with the ability bytes given by key, every other ability byte `rest`.
QByteArray recordWith(const std::map<std::string, int>& bytes, int rest, std::mt19937& random)
{
    // The noise outside the ability bytes shows that the means depend on those bytes alone. The
    // order matters: `rest` overwrites every ability byte first, then the keyed values replace
    // some of them.
    QByteArray span = sbtest::randomBytes(layout::kSpanLength, random);
    for (const AbilityByte& ability : kAbilityBytes)
        sbtest::put(span, ability.at, rest);
    for (const auto& [key, byte] : bytes)
        sbtest::put(span, kAbilityBytes[ratingIndex(key)].at, byte);
    return span;
}

GroupMeans meansOfRecord(const QByteArray& span)
{
    // gtest's ASSERT macros need a void function, so this uses EXPECT and falls back to zero
    // ratings instead of dereferencing a failed decode.
    const auto values = decodeAbilities(span);
    EXPECT_TRUE(values.ok());
    return groupMeans(ratingsOf(values.ok() ? values->ratings : std::array<int, layout::kAbilityCount>{}));
}

TEST(AbilityGroups, EachGroupIsTheMeanOfItsRatingsAsTheBoxesShowThem)
{
    struct Case
    {
        const char* what;
        std::map<std::string, int> bytes;
        int rest;
        GroupMeans means; // attack, defence, speed, technique, physical, mind, goalkeeping
    };
    // Expected values follow the decoded rating, not the raw byte: 208 counts as 80 (208 - 128)
    // and 100 as -28 (100 - 128). In the last case, defence is therefore (99 - 28) / 2 = 35.5.
    const Case cases[] = {
        {"all 0", {}, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"all 99", {}, 99, {99, 99, 99, 99, 99, 99, 99}},
        {"all 99, flags set", {}, 227, {99, 99, 99, 99, 99, 99, 99}},
        {"all 0, flags set", {}, 128, {0, 0, 0, 0, 0, 0, 0}},
        // Bytes the format gives no meaning count as the boxes show them.
        {"all 100", {}, 100, {-28, -28, -28, -28, -28, -28, -28}},
        {"all 255", {}, 255, {127, 127, 127, 127, 127, 127, 127}},
        {"each group its own value, some flags set",
         {{"attack", 80},
          {"shot_accuracy", 208},
          {"shot_power", 80},
          {"shot_technique", 80},
          {"free_kick_accuracy", 208},
          {"swerve", 80},
          {"defence", 60},
          {"aggression", 188},
          {"top_speed", 218},
          {"acceleration", 90},
          {"response", 90},
          {"agility", 218},
          {"dribble_accuracy", 70},
          {"dribble_speed", 70},
          {"short_pass_accuracy", 198},
          {"short_pass_speed", 70},
          {"long_pass_accuracy", 70},
          {"long_pass_speed", 198},
          {"technique", 70},
          {"balance", 50},
          {"stamina", 178},
          {"jump", 50},
          {"heading", 50},
          {"team_work", 40},
          {"mentality", 168},
          {"goalkeeper_skills", 138}},
         0,
         {80, 60, 90, 70, 50, 40, 10}},
        {"means between whole numbers",
         {{"attack", 90},
          {"shot_accuracy", 80},
          {"shot_power", 70},
          {"shot_technique", 60},
          {"free_kick_accuracy", 50},
          {"swerve", 41},
          {"defence", 99},
          {"aggression", 100},
          {"team_work", 227},
          {"mentality", 0}},
         0,
         {391.0 / 6, 71.0 / 2, 0, 0, 0, 99.0 / 2, 0}},
    };
    // The fixed seed makes a failure repeatable, while sharing the generator gives each case
    // different noise.
    std::mt19937 random(41);
    for (const Case& c : cases) {
        const GroupMeans means = meansOfRecord(recordWith(c.bytes, c.rest, random));
        for (std::size_t g = 0; g < kAbilityGroupCount; ++g)
            EXPECT_DOUBLE_EQ(means[g], c.means[g]) << c.what << ", " << kAbilityGroups[g].key;
    }
}

TEST(AbilityGroups, AveragesRatingsOverPlayersAndRoundsMeansForReading)
{
    Ratings first{};
    Ratings second{};
    first.fill(70);
    second.fill(75);
    second[ratingIndex("goalkeeper_skills")] = 10;
    const Ratings players[] = {first, second};
    const Ratings mean = averageRatings(players);
    EXPECT_DOUBLE_EQ(mean[ratingIndex("attack")], 72.5);
    EXPECT_DOUBLE_EQ(mean[ratingIndex("goalkeeper_skills")], 40);
    EXPECT_DOUBLE_EQ(groupMeans(mean)[0], 72.5);
    // No players gives all zeros rather than a division by zero.
    EXPECT_EQ(averageRatings({}), Ratings{});

    // Halves round away from zero, so 72.5 becomes 73 and -0.5 becomes -1.
    const std::pair<double, int> rounded[] = {{72.5, 73}, {35.5, 36}, {65.1666, 65}, {-0.5, -1}, {99, 99}};
    for (const auto& [mean, whole] : rounded)
        EXPECT_EQ(wholeRating(mean), whole) << mean;
}

} // namespace
