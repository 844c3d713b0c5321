#pragma once

#include "format/ability_table.h"

#include <QString>

#include <string_view>

namespace sb {

// The caption the user sees beside a field's box ("Height", "Long Throw"), for messages and for
// the history's details. One map for every field that format code can name.
QString fieldCaption(std::string_view field);
QString fieldCaption(player::Flag flag);

} // namespace sb
