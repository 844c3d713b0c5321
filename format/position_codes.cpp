#include "format/position_codes.h"

namespace sb::player {

std::optional<int> positionEntryFor(int code)
{
    for (const PositionCode& position : kPositionCodes)
        if (position.shows(code))
            return position.entry;
    return std::nullopt;
}

} // namespace sb::player
