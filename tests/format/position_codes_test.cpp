/*
 * Checks that positionEntryFor turns a stored position code into the number of the entry covering
 * it, several codes sharing one entry, and gives nullopt for unlisted codes.
 */
#include "format/position_codes.h"

#include <gtest/gtest.h>

using namespace sb::player;

namespace {

TEST(PositionCodes, StoredCodesShowAsTheEntryThatListsThem)
{
    const std::pair<int, std::optional<int>> cases[] = {
        {0, 0},
        {12, 0},
        {97, 4},
        {96, 4},
        {98, 4},
        {179, 10},
        {178, 11},
        {193, 11},
        {1, std::nullopt},
        {200, std::nullopt},
        {255, std::nullopt},
    };
    for (const auto& [code, entry] : cases)
        EXPECT_EQ(positionEntryFor(code), entry) << "code " << code;
}

} // namespace
