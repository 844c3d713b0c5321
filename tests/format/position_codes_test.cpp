#include "format/position_codes.h"

#include <gtest/gtest.h>

#include <string>

using namespace sb::player;

namespace {

TEST(PositionCodes, StoredCodesShowAsTheirEntries)
{
    const std::pair<int, std::optional<int>> cases[] = {
        {0, 0},
        {4, 0},
        {12, 0},
        {50, 1},
        {32, 2},
        {48, 2},
        {66, 3},
        {96, 4},
        {97, 4},
        {98, 4},
        {81, 5},
        {113, 6},
        {129, 7},
        {145, 8},
        {160, 9},
        {177, 10},
        {179, 10},
        {178, 11},
        {193, 11},
        {200, std::nullopt},
        {1, std::nullopt},
        {255, std::nullopt},
    };
    for (const auto& [code, entry] : cases)
        EXPECT_EQ(positionEntryFor(code), entry) << "code " << code;
}

TEST(PositionCodes, EachEntryStoresACodeShownAsItselfAndTicksItsOwnBox)
{
    const char* captions[] = {"GK", "SWP", "CB", "SB", "WB", "DMF", "CMF", "SMF", "AMF", "WF", "SS", "CF"};
    for (const PositionCode& position : kPositionCodes) {
        EXPECT_EQ(positionEntryFor(position.storedCode), position.entry) << position.caption;
        EXPECT_EQ(position.caption, captions[position.entry]);
        EXPECT_EQ(position.registered.name, "Check" + std::to_string(position.entry + 1));
        EXPECT_EQ(position.registered.caption, position.caption);
    }
    EXPECT_EQ(kPositionCodes[2].storedCode, 48);
    EXPECT_EQ(kPositionCodes[4].storedCode, 97);
    EXPECT_EQ(kPositionCodes[11].storedCode, 192);
}

} // namespace
