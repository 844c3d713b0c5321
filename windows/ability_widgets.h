#pragma once

#include "format/ability_table.h"

#include <array>
#include <cstddef>
#include <string_view>

// Which widget shows which ability field, and where: the object names of the ability panel's
// rating boxes and of the check boxes, and the columns the panel and the special options frame
// show them in, top to bottom.
namespace sb::player {

// The rating boxes' object names, in the order of kAbilityBytes.
inline constexpr std::array<std::string_view, layout::kAbilityCount> kRatingBoxNames = {
    "attack",    "defence",    "bodybalance",  "stamina",    "topspeed",   "acceleration", "response",
    "agility",   "dribble1",   "dribblespeed", "shortpassa", "shortpasss", "longpassa",    "longpasss",
    "shota",     "shotp",      "shott",        "freekicka",  "swerve",     "header",       "jump",
    "technique", "aggression", "teamwork",     "tenacity",   "gkskill",
};

// The panel's three columns of rating boxes, as indexes into kAbilityBytes.
inline constexpr std::array<std::size_t, 10> kLeftAbilityColumn = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
inline constexpr std::array<std::size_t, 10> kMiddleAbilityColumn = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
inline constexpr std::array<std::size_t, 6> kRightAbilityColumn = {20, 21, 22, 24, 25, 23};

// A check box: the flag it shows and its object name.
struct CheckBoxPlace
{
    Flag flag;
    std::string_view name;
};

// The registered-position boxes below the right column: Check1 .. Check6, then Check7 .. Check12.
inline constexpr std::array<CheckBoxPlace, 6> kRegisteredLeftColumn = {{
    {Flag::Goalkeeper, "Check1"},
    {Flag::Sweeper, "Check2"},
    {Flag::CentreBack, "Check3"},
    {Flag::SideBack, "Check4"},
    {Flag::WingBack, "Check5"},
    {Flag::DefensiveMidfielder, "Check6"},
}};
inline constexpr std::array<CheckBoxPlace, 6> kRegisteredRightColumn = {{
    {Flag::CentreMidfielder, "Check7"},
    {Flag::SideMidfielder, "Check8"},
    {Flag::AttackingMidfielder, "Check9"},
    {Flag::WingForward, "Check10"},
    {Flag::SecondStriker, "Check11"},
    {Flag::CentreForward, "Check12"},
}};

// The special options frame's two columns.
inline constexpr std::array<CheckBoxPlace, 12> kSpecialLeftColumn = {{
    {Flag::Dribbling, "Check24"},
    {Flag::TacticalDribble, "Check23"},
    {Flag::Positioning, "Check22"},
    {Flag::Reaction, "Check21"},
    {Flag::Playmaking, "Check20"},
    {Flag::Passing, "Check19"},
    {Flag::Scoring, "Check18"},
    {Flag::OneOnOneScoring, "Check17"},
    {Flag::PostPlayer, "Check16"},
    {Flag::Lines, "Check15"},
    {Flag::MiddleShooting, "Check14"},
    {Flag::Side, "Check13"},
}};
inline constexpr std::array<CheckBoxPlace, 11> kSpecialRightColumn = {{
    {Flag::Centre, "Check26"},
    {Flag::Penalties, "Check27"},
    {Flag::OneTouchPass, "Check28"},
    {Flag::Outside, "Check29"},
    {Flag::Marking, "Check30"},
    {Flag::Sliding, "Check31"},
    {Flag::Covering, "Check32"},
    {Flag::DefenceLineControl, "Check33"},
    {Flag::PenaltyStopper, "Check34"},
    {Flag::OneOnOneStopper, "Check25"},
    {Flag::LongThrow, "Check35"},
}};

namespace detail {

// The columns show the ratings in the order they are checked, so the first refused is the first
// the user reads.
constexpr bool columnsInCheckOrder()
{
    std::size_t k = 0;
    for (const auto* column : {kLeftAbilityColumn.data(), kMiddleAbilityColumn.data()})
        for (std::size_t i = 0; i < 10; ++i)
            if (column[i] != kRatingCheckOrder[k++])
                return false;
    for (const std::size_t i : kRightAbilityColumn)
        if (i != kRatingCheckOrder[k++])
            return false;
    return k == kRatingCheckOrder.size();
}

// Each flag has exactly one box in the panel or the special options frame.
constexpr bool eachFlagPlacedOnce()
{
    std::array<int, kFlagCount> placed{};
    const auto place = [&](const auto& column) {
        for (const CheckBoxPlace& box : column)
            ++placed[std::size_t(box.flag)];
    };
    place(kRegisteredLeftColumn);
    place(kRegisteredRightColumn);
    place(kSpecialLeftColumn);
    place(kSpecialRightColumn);
    for (const int count : placed)
        if (count != 1)
            return false;
    return true;
}

} // namespace detail

static_assert(detail::columnsInCheckOrder());
static_assert(detail::eachFlagPlacedOnce());

} // namespace sb::player
