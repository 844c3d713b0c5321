#pragma once

#include "format/ability_table.h"

#include <QtGlobal>

#include <array>
#include <initializer_list>
#include <optional>

namespace sb::player {

// An entry of the `position` combo: the codes shown as it, the code stored when the user chooses
// it, and the registered-position box that choosing it ticks.
struct PositionCode
{
    int entry;
    std::string_view caption;
    std::array<int, 4> shownCodes;
    int shownCount;
    int storedCode;
    CheckBoxInfo registered;

    constexpr bool shows(int code) const
    {
        for (int i = 0; i < shownCount; ++i)
            if (shownCodes[std::size_t(i)] == code)
                return true;
        return false;
    }
};

namespace detail {
// The caption and the registered box both come from the ability byte whose flag registers the
// position, so the position names are written once.
constexpr PositionCode position(int entry, std::size_t registeredBy, std::initializer_list<int> shown,
                                int stored)
{
    PositionCode code{entry,  kAbilityBytes[registeredBy].flag.caption, {}, 0,
                      stored, kAbilityBytes[registeredBy].flag};
    for (int c : shown)
        code.shownCodes[std::size_t(code.shownCount++)] = c;
    return code;
}
} // namespace detail

// WB has no code of its own in the game's data; 97 sits in a gap of the table, and 96 to 98 are
// all shown as WB.
inline constexpr int kWingBackCode = 97;

inline constexpr std::array<PositionCode, 12> kPositionCodes = {{
    detail::position(0, 0, {0, 4, 8, 12}, 0),
    detail::position(1, 1, {50}, 50),
    detail::position(2, 2, {32, 48}, 48),
    detail::position(3, 3, {64, 65, 66}, 65),
    detail::position(4, 5, {96, kWingBackCode, 98}, kWingBackCode),
    detail::position(5, 4, {80, 81, 82}, 81),
    detail::position(6, 6, {112, 113, 114}, 113),
    detail::position(7, 8, {128, 129, 130}, 129),
    detail::position(8, 7, {144, 145, 146}, 145),
    detail::position(9, 9, {160}, 160),
    detail::position(10, 10, {176, 177, 179}, 177),
    detail::position(11, 11, {178, 192, 193}, 192),
}};

namespace detail {

// Entries are listed in combo order, each registering the position through its own box, CheckN
// for entry N - 1.
constexpr bool entriesInComboOrder()
{
    constexpr std::string_view captions[] = {"GK",  "SWP", "CB",  "SB", "WB", "DMF",
                                             "CMF", "SMF", "AMF", "WF", "SS", "CF"};
    for (std::size_t i = 0; i < kPositionCodes.size(); ++i) {
        const PositionCode& position = kPositionCodes[i];
        if (position.entry != int(i) || position.caption != captions[i] ||
            checkNumber(position.registered.name) != int(i) + 1)
            return false;
    }
    return true;
}

// No code is shown as two entries, and the code an entry stores is shown as that entry, so a
// choice reads back as itself.
constexpr bool eachCodeShownOnce()
{
    for (int code = 0; code <= 255; ++code) {
        int showing = 0;
        for (const PositionCode& position : kPositionCodes)
            showing += position.shows(code);
        if (showing > 1)
            return false;
    }
    for (const PositionCode& position : kPositionCodes)
        if (!position.shows(position.storedCode))
            return false;
    return true;
}

} // namespace detail

static_assert(detail::entriesInComboOrder());
static_assert(detail::eachCodeShownOnce());

// The combo entry shown for a stored code, or none when the table does not list it.
std::optional<int> positionEntryFor(int code);

} // namespace sb::player
