#pragma once

#include "format/code_page.h"

#include <optional>

// The code page the editor keeps for the team file (File, Team file code page): one choice for
// every team file it reads, in the user's settings, where the command-line program reads it too.
namespace sb {

// The page last chosen in the editor; none before the first choice, or when the setting names
// no page this system offers.
std::optional<CodePage> keptTeamCodePage();
void keepTeamCodePage(CodePage page);

} // namespace sb
