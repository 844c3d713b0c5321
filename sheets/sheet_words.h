#pragma once

#include "format/ability_table.h"

#include <QString>

#include <cstddef>

// The words the player sheet uses for the ability fields: the headers of its rating columns and
// the entries of its lists of registered positions and special abilities. They belong to the
// sheet's own format, so a sheet written earlier reads the same whatever the windows call a field.
namespace sb::player {

// The header of the rating column of kAbilityBytes[ability].
QString ratingColumnHeader(std::size_t ability);
// The word a list cell has for the flag: "GK", "1-On-1 Stopper".
QString flagWord(Flag flag);

} // namespace sb::player
