#pragma once

#include "format/ability_table.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// The seven groups a player's 26 ratings are read in at a glance (the ability chart, the compare
// window, the player card): each group's value is the mean of its ratings.
namespace sb::player {

inline constexpr std::size_t kAbilityGroupCount = 7;
inline constexpr std::size_t kLargestGroup = 7;

// A group: its identifier and its ratings, as indexes into kAbilityBytes, in the order they are
// listed to the user.
struct AbilityGroup
{
    std::string_view key;
    std::array<std::size_t, kLargestGroup> ratings;
    std::size_t count;
};

// Around the chart in this order, clockwise from the top.
inline constexpr std::array<AbilityGroup, kAbilityGroupCount> kAbilityGroups = {{
    {"attack", {0, 14, 15, 16, 17, 18}, 6},
    {"defence", {1, 22}, 2},
    {"speed", {4, 5, 6, 7}, 4},
    {"technique", {8, 9, 10, 11, 12, 13, 21}, 7},
    {"physical", {2, 3, 20, 19}, 4},
    {"mind", {23, 24}, 2},
    {"goalkeeping", {25}, 1},
}};

// The 26 ratings of a player, or their means over several players, in the order of kAbilityBytes.
using Ratings = std::array<double, layout::kAbilityCount>;
using GroupMeans = std::array<double, kAbilityGroupCount>;

// The ratings as the boxes show them (a byte of 100..127 as -28..-1, 228..255 as 100..127).
Ratings ratingsOf(const std::array<int, layout::kAbilityCount>& shown);
// Each group's mean of `ratings`, unrounded.
GroupMeans groupMeans(const Ratings& ratings);
// The mean of each rating over the players; all zeros for none.
Ratings averageRatings(std::span<const Ratings> players);
// A mean as the user reads it: the nearest whole number, a half away from zero.
int wholeRating(double mean);

namespace detail {

// Every rating lies in exactly one group.
constexpr bool eachRatingInOneGroup()
{
    std::array<int, layout::kAbilityCount> placed{};
    for (const AbilityGroup& group : kAbilityGroups) {
        if (group.count == 0 || group.count > kLargestGroup)
            return false;
        for (std::size_t i = 0; i < group.count; ++i)
            if (group.ratings[i] >= placed.size() || ++placed[group.ratings[i]] != 1)
                return false;
    }
    for (const int count : placed)
        if (count != 1)
            return false;
    return true;
}

} // namespace detail

static_assert(detail::eachRatingInOneGroup());

} // namespace sb::player
