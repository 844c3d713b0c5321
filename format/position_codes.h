#pragma once

#include "format/ability_table.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <initializer_list>
#include <optional>

namespace sb::player {

// An entry of the position combo: the codes shown as it, the code stored when the user chooses
// it, and the registered position that choosing it sets (which also names the entry).
struct PositionCode
{
    int entry;
    std::array<int, 4> shownCodes;
    int shownCount;
    int storedCode;
    Flag registered;

    constexpr bool shows(int code) const
    {
        for (int i = 0; i < shownCount; ++i)
            if (shownCodes[std::size_t(i)] == code)
                return true;
        return false;
    }
};

namespace detail {
// Entry N sets the registered position N, the flag of the same place in the flag list.
constexpr PositionCode position(int entry, std::initializer_list<int> shown, int stored)
{
    PositionCode code{entry, {}, 0, stored, Flag(entry)};
    for (int c : shown)
        code.shownCodes[std::size_t(code.shownCount++)] = c;
    return code;
}
} // namespace detail

// WB has no code of its own in the game's data; 97 sits in a gap of the table, and 96 to 98 are
// all shown as WB.
inline constexpr int kWingBackCode = 97;

inline constexpr std::array<PositionCode, kRegisteredPositionCount> kPositionCodes = {{
    detail::position(0, {0, 4, 8, 12}, 0),
    detail::position(1, {50}, 50),
    detail::position(2, {32, 48}, 48),
    detail::position(3, {64, 65, 66}, 65),
    detail::position(4, {96, kWingBackCode, 98}, kWingBackCode),
    detail::position(5, {80, 81, 82}, 81),
    detail::position(6, {112, 113, 114}, 113),
    detail::position(7, {128, 129, 130}, 129),
    detail::position(8, {144, 145, 146}, 145),
    detail::position(9, {160}, 160),
    detail::position(10, {176, 177, 179}, 177),
    detail::position(11, {178, 192, 193}, 192),
}};

namespace detail {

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

static_assert(detail::eachCodeShownOnce());

// The combo entry shown for a stored code, or none when the table does not list it.
std::optional<int> positionEntryFor(int code);

// Every code an entry shows, from the lowest: "0, 4, 8, ...". Only these may be typed as a code.
QString shownCodesText();

} // namespace sb::player
