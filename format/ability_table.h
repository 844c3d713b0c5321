#pragma once

#include "format/player_layout.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <string_view>

// The ability block's tables: which byte holds which rating and flag, the special-ability bits,
// and the order the panels show them in. Decoding, encoding, the panels and the tests all iterate
// these tables; no name is written anywhere else.
namespace sb::player {

// A check box of the ability panel or the special options frame: its object name and caption.
struct CheckBoxInfo
{
    std::string_view name;
    std::string_view caption;
};

// The boxes are named Check1 .. Check35; their states are kept by that number.
inline constexpr int kCheckBoxCount = 35;

// The number in a box name "CheckNN", or 0 when the name is not one.
constexpr int checkNumber(std::string_view name)
{
    constexpr std::string_view prefix = "Check";
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix)
        return 0;
    int number = 0;
    for (char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number >= 1 && number <= kCheckBoxCount ? number : 0;
}

// One of the 26 ability bytes: a rating with one flag folded in.
struct AbilityByte
{
    qint64 at; // distance from the name offset
    std::string_view box;
    std::string_view caption;
    CheckBoxInfo flag;
};

inline constexpr std::array<AbilityByte, layout::kAbilityCount> kAbilityBytes = {{
    {72, "attack", "Attack", {"Check1", "GK"}},
    {73, "defence", "Defence", {"Check2", "SWP"}},
    {74, "bodybalance", "Balance", {"Check3", "CB"}},
    {75, "stamina", "Stamina", {"Check4", "SB"}},
    {76, "topspeed", "Speed", {"Check6", "DMF"}},
    {77, "acceleration", "Acceleration", {"Check5", "WB"}},
    {78, "response", "Response", {"Check7", "CMF"}},
    {79, "agility", "Agility", {"Check9", "AMF"}},
    {80, "dribble1", "Dribble Accuracy", {"Check8", "SMF"}},
    {81, "dribblespeed", "Dribble Speed", {"Check10", "WF"}},
    {82, "shortpassa", "Short Pass Accur", {"Check11", "SS"}},
    {83, "shortpasss", "Short Pass Speed", {"Check12", "CF"}},
    {84, "longpassa", "Long Pass Accur", {"Check26", "Centre"}},
    {85, "longpasss", "Long Pass Speed", {"Check25", "1-On-1 Stopper"}},
    {86, "shota", "Shot Accuracy", {"Check24", "Dribbling"}},
    {87, "shotp", "Shot Power", {"Check23", "Tactical dribble"}},
    {88, "shott", "Shot Technique", {"Check22", "Positioning"}},
    {89, "freekicka", "Free Kick Accur", {"Check21", "Reaction"}},
    {90, "swerve", "Curving / Swerve", {"Check20", "Playmaking"}},
    {91, "header", "Heading", {"Check19", "Passing"}},
    {92, "jump", "Jump", {"Check18", "Scoring"}},
    {93, "technique", "Technique", {"Check17", "1-1 Scoring"}},
    {94, "aggression", "Aggression", {"Check16", "Post Player"}},
    {95, "teamwork", "Team Work", {"Check13", "Side"}},
    {96, "tenacity", "Mentality", {"Check15", "Lines"}},
    {97, "gkskill", "Goalkeeper Skills", {"Check14", "Middle Shooting"}},
}};

// "1-On-1 Stopper" lives in two places: the flag of "Long Pass Speed" and bit 7 below.
inline constexpr std::size_t kOneOnOneStopperAbility = 13;

// One bit of the special-ability byte; the byte is the sum of the weights that are set.
struct SpecialBit
{
    int bit;
    int weight;
    CheckBoxInfo box;
};

inline constexpr std::array<SpecialBit, 8> kSpecialBits = {{
    {0, 1, {"Check28", "1-Touch Pass"}},
    {1, 2, {"Check29", "Outside"}},
    {2, 4, {"Check30", "Marking"}},
    {3, 8, {"Check31", "Sliding"}},
    {4, 16, {"Check32", "Covering"}},
    {5, 32, {"Check33", "D-Line Control"}},
    {6, 64, {"Check34", "Penalty Stopper"}},
    {7, 128, kAbilityBytes[kOneOnOneStopperAbility].flag},
}};

// "Penalty Stopper" also leaves a mark of 64 in the penalty-stopper byte; only its bit is read.
inline constexpr std::size_t kPenaltyStopperBit = 6;
// Flag of the long-throw byte, coded like an ability byte's flag.
inline constexpr CheckBoxInfo kLongThrowBox{"Check35", "Long Throw"};
// Shown and cleared with the others, but the record has no place for it.
inline constexpr CheckBoxInfo kPenaltiesBox{"Check27", "Penalties"};

// The weight a box adds to the special-ability sum, or 0 for a box outside the bit table.
constexpr int specialWeight(int checkNumber)
{
    for (const SpecialBit& bit : kSpecialBits)
        if (sb::player::checkNumber(bit.box.name) == checkNumber)
            return bit.weight;
    return 0;
}

// The ability panel's three columns of rating boxes, top to bottom, as indexes into kAbilityBytes.
inline constexpr std::array<std::size_t, 10> kLeftAbilityColumn = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
inline constexpr std::array<std::size_t, 10> kMiddleAbilityColumn = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
inline constexpr std::array<std::size_t, 6> kRightAbilityColumn = {20, 21, 22, 24, 25, 23};

// The registered-position boxes below the right column: Check1 .. Check6, then Check7 .. Check12.
inline constexpr std::array<CheckBoxInfo, 6> kRegisteredLeftColumn = {
    kAbilityBytes[0].flag, kAbilityBytes[1].flag, kAbilityBytes[2].flag,
    kAbilityBytes[3].flag, kAbilityBytes[5].flag, kAbilityBytes[4].flag,
};
inline constexpr std::array<CheckBoxInfo, 6> kRegisteredRightColumn = {
    kAbilityBytes[6].flag, kAbilityBytes[8].flag,  kAbilityBytes[7].flag,
    kAbilityBytes[9].flag, kAbilityBytes[10].flag, kAbilityBytes[11].flag,
};

// The special options frame's two columns, top to bottom.
inline constexpr std::array<CheckBoxInfo, 12> kSpecialLeftColumn = {
    kAbilityBytes[14].flag, kAbilityBytes[15].flag, kAbilityBytes[16].flag, kAbilityBytes[17].flag,
    kAbilityBytes[18].flag, kAbilityBytes[19].flag, kAbilityBytes[20].flag, kAbilityBytes[21].flag,
    kAbilityBytes[22].flag, kAbilityBytes[24].flag, kAbilityBytes[25].flag, kAbilityBytes[23].flag,
};
inline constexpr std::array<CheckBoxInfo, 11> kSpecialRightColumn = {
    kAbilityBytes[12].flag, kPenaltiesBox,       kSpecialBits[0].box, kSpecialBits[1].box,
    kSpecialBits[2].box,    kSpecialBits[3].box, kSpecialBits[4].box, kSpecialBits[5].box,
    kSpecialBits[6].box,    kSpecialBits[7].box, kLongThrowBox,
};

namespace detail {

// Each ability byte lies at its own place in the block, in the table's order.
constexpr bool abilitiesInBlockOrder()
{
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
        if (kAbilityBytes[i].at != layout::kFirstAbilityAt + qint64(i))
            return false;
    return true;
}

// The three columns show every ability byte exactly once.
constexpr bool eachAbilityShownOnce()
{
    std::array<int, kAbilityBytes.size()> shown{};
    for (std::size_t i : kLeftAbilityColumn)
        ++shown[i];
    for (std::size_t i : kMiddleAbilityColumn)
        ++shown[i];
    for (std::size_t i : kRightAbilityColumn)
        ++shown[i];
    for (int count : shown)
        if (count != 1)
            return false;
    return true;
}

// Check1 .. Check35 each have exactly one place in the panel or the special options frame.
constexpr bool eachCheckBoxPlacedOnce()
{
    std::array<int, kCheckBoxCount + 1> placed{}; // by number; 0 counts names that are no box
    const auto place = [&](const auto& column) {
        for (const CheckBoxInfo& box : column)
            ++placed[std::size_t(checkNumber(box.name))];
    };
    place(kRegisteredLeftColumn);
    place(kRegisteredRightColumn);
    place(kSpecialLeftColumn);
    place(kSpecialRightColumn);
    if (placed[0] != 0)
        return false;
    for (int number = 1; number <= kCheckBoxCount; ++number)
        if (placed[std::size_t(number)] != 1)
            return false;
    return true;
}

// The registered-position columns run Check1 .. Check6 and Check7 .. Check12, top to bottom.
constexpr bool registeredColumnsInNumberOrder()
{
    for (std::size_t i = 0; i < kRegisteredLeftColumn.size(); ++i)
        if (checkNumber(kRegisteredLeftColumn[i].name) != int(i) + 1 ||
            checkNumber(kRegisteredRightColumn[i].name) != int(i) + 7)
            return false;
    return true;
}

} // namespace detail

static_assert(detail::abilitiesInBlockOrder());
static_assert(detail::eachAbilityShownOnce());
static_assert(detail::eachCheckBoxPlacedOnce());
static_assert(detail::registeredColumnsInNumberOrder());
static_assert(specialWeight(checkNumber("Check25")) == 128 && specialWeight(checkNumber("Check27")) == 0);
static_assert(checkNumber("Check1") == 1 && checkNumber("Check35") == 35);
static_assert(checkNumber("Check36") == 0 && checkNumber("Check0") == 0 && checkNumber("attack") == 0 &&
              checkNumber("Check") == 0);

} // namespace sb::player
