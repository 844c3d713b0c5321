#pragma once

#include "format/player_layout.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The ability block's tables: which byte holds which rating and flag, and the special-ability
// bits. Decoding, encoding, the sheet, the panels and the tests all iterate these tables. Fields
// are keyed here by neutral identifiers; the windows map them to their widgets, and the captions
// come from the documents.
namespace sb::player {

// The yes-or-no fields of the ability block: the registered positions in the position combo's
// order, then the special abilities in the order the player sheet lists them.
enum class Flag : quint8
{
    Goalkeeper,
    Sweeper,
    CentreBack,
    SideBack,
    WingBack,
    DefensiveMidfielder,
    CentreMidfielder,
    SideMidfielder,
    AttackingMidfielder,
    WingForward,
    SecondStriker,
    CentreForward,
    Dribbling,
    TacticalDribble,
    Positioning,
    Reaction,
    Playmaking,
    Passing,
    Scoring,
    OneOnOneScoring,
    PostPlayer,
    Lines,
    MiddleShooting,
    Side,
    Centre,
    Penalties,
    OneTouchPass,
    Outside,
    Marking,
    Sliding,
    Covering,
    DefenceLineControl,
    PenaltyStopper,
    OneOnOneStopper,
    LongThrow,
};

inline constexpr std::size_t kFlagCount = std::size_t(Flag::LongThrow) + 1;
inline constexpr std::size_t kRegisteredPositionCount = std::size_t(Flag::CentreForward) + 1;

// Each flag's identifier, by flag, as refusals and captions name it.
inline constexpr std::array<std::string_view, kFlagCount> kFlagKeys = {
    "registered_gk",   "registered_swp",
    "registered_cb",   "registered_sb",
    "registered_wb",   "registered_dmf",
    "registered_cmf",  "registered_smf",
    "registered_amf",  "registered_wf",
    "registered_ss",   "registered_cf",
    "dribbling",       "tactical_dribble",
    "positioning",     "reaction",
    "playmaking",      "passing",
    "scoring",         "one_on_one_scoring",
    "post_player",     "lines",
    "middle_shooting", "side",
    "centre",          "penalties",
    "one_touch_pass",  "outside",
    "marking",         "sliding",
    "covering",        "defence_line_control",
    "penalty_stopper", "one_on_one_stopper",
    "long_throw",
};

constexpr std::string_view flagKey(Flag flag)
{
    return kFlagKeys[std::size_t(flag)];
}

// The flag an identifier names, if any.
constexpr std::optional<Flag> flagOfKey(std::string_view key)
{
    for (std::size_t i = 0; i < kFlagCount; ++i)
        if (kFlagKeys[i] == key)
            return Flag(i);
    return std::nullopt;
}

// One of the 26 ability bytes: a rating with one flag folded in.
struct AbilityByte
{
    qint64 at; // distance from the name offset
    std::string_view key;
    Flag flag;
};

inline constexpr std::array<AbilityByte, layout::kAbilityCount> kAbilityBytes = {{
    {72, "attack", Flag::Goalkeeper},
    {73, "defence", Flag::Sweeper},
    {74, "balance", Flag::CentreBack},
    {75, "stamina", Flag::SideBack},
    {76, "top_speed", Flag::DefensiveMidfielder},
    {77, "acceleration", Flag::WingBack},
    {78, "response", Flag::CentreMidfielder},
    {79, "agility", Flag::AttackingMidfielder},
    {80, "dribble_accuracy", Flag::SideMidfielder},
    {81, "dribble_speed", Flag::WingForward},
    {82, "short_pass_accuracy", Flag::SecondStriker},
    {83, "short_pass_speed", Flag::CentreForward},
    {84, "long_pass_accuracy", Flag::Centre},
    {85, "long_pass_speed", Flag::OneOnOneStopper},
    {86, "shot_accuracy", Flag::Dribbling},
    {87, "shot_power", Flag::TacticalDribble},
    {88, "shot_technique", Flag::Positioning},
    {89, "free_kick_accuracy", Flag::Reaction},
    {90, "swerve", Flag::Playmaking},
    {91, "heading", Flag::Passing},
    {92, "jump", Flag::Scoring},
    {93, "technique", Flag::OneOnOneScoring},
    {94, "aggression", Flag::PostPlayer},
    {95, "team_work", Flag::Side},
    {96, "mentality", Flag::Lines},
    {97, "goalkeeper_skills", Flag::MiddleShooting},
}};

// The ratings in the order they are checked, as indexes into kAbilityBytes: the order the user
// reads them, so the first rating refused is the first one seen.
inline constexpr std::array<std::size_t, layout::kAbilityCount> kRatingCheckOrder = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 23};

// "1-On-1 Stopper" lives in two places: the flag of "Long Pass Speed" and bit 7 below.
inline constexpr std::size_t kOneOnOneStopperAbility = 13;

// One bit of the special-ability byte; the byte is the sum of the weights that are set.
struct SpecialBit
{
    int bit;
    int weight;
    Flag flag;
};

inline constexpr std::array<SpecialBit, 8> kSpecialBits = {{
    {0, 1, Flag::OneTouchPass},
    {1, 2, Flag::Outside},
    {2, 4, Flag::Marking},
    {3, 8, Flag::Sliding},
    {4, 16, Flag::Covering},
    {5, 32, Flag::DefenceLineControl},
    {6, 64, Flag::PenaltyStopper},
    {7, 128, kAbilityBytes[kOneOnOneStopperAbility].flag},
}};

// "Penalty Stopper" also leaves a mark of 64 in the penalty-stopper byte; only its bit is read.
inline constexpr std::size_t kPenaltyStopperBit = 6;
// Flag::LongThrow is the flag of the long-throw byte, coded like an ability byte's flag;
// Flag::Penalties is shown and cleared with the others, but the record has no place for it.

namespace detail {

// Each ability byte lies at its own place in the block, in the table's order.
constexpr bool abilitiesInBlockOrder()
{
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
        if (kAbilityBytes[i].at != layout::kFirstAbilityAt + qint64(i))
            return false;
    return true;
}

// The check order holds every rating once.
constexpr bool eachRatingCheckedOnce()
{
    std::array<int, kAbilityBytes.size()> checked{};
    for (const std::size_t i : kRatingCheckOrder)
        ++checked[i];
    for (const int count : checked)
        if (count != 1)
            return false;
    return true;
}

// Every flag but Penalties and Long Throw has one store or, for "1-On-1 Stopper", two.
constexpr bool eachFlagStoredOnce()
{
    std::array<int, kFlagCount> stores{};
    for (const AbilityByte& ability : kAbilityBytes)
        ++stores[std::size_t(ability.flag)];
    for (const SpecialBit& bit : kSpecialBits)
        ++stores[std::size_t(bit.flag)];
    for (std::size_t i = 0; i < kFlagCount; ++i) {
        const Flag flag = Flag(i);
        const int expected = flag == Flag::Penalties || flag == Flag::LongThrow ? 0
                             : flag == Flag::OneOnOneStopper                    ? 2
                                                                                : 1;
        if (stores[i] != expected)
            return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::abilitiesInBlockOrder());
static_assert(detail::eachRatingCheckedOnce());
static_assert(detail::eachFlagStoredOnce());

} // namespace sb::player
