#pragma once

#include "format/ability_table.h"
#include "format/code_page.h"

#include <QString>

#include <string_view>

namespace sb {

// The caption the user sees beside a field's box ("Height", "Long Throw"), for messages and for
// the history's details. One map for every field that format code can name.
QString fieldCaption(std::string_view field);
QString fieldCaption(player::Flag flag);
// A team file code page as the menu and the command line's help offer it
// ("Western European (Windows-1252)").
QString teamCodePageCaption(CodePage page);

} // namespace sb
