#pragma once

#include "format/code_page.h"
#include "format/team_table.h"

#include <QString>

namespace sb {

// After the team file's code page changed from the one that read `before` to `page`, which reads
// `after`: the names that read differently now, counted in one line with the first of them; empty
// when every name reads as before. Accents a page lacks show as other letters.
QString namesReadDifferentlyNote(const team::TeamLists& before, const team::TeamLists& after, CodePage page);

} // namespace sb
