#pragma once

#include "format/code_page.h"

#include <functional>

class QMenu;
class QWidget;

namespace sb {

class TeamDocument;
struct Prompts;

// File, Team file code page: the code page the team file's names are read and written in. The
// choice belongs to the team document, so the menus of both windows show the same one, and it is
// remembered for the next start. Adds the submenu to `menu`. The names are read again with the new
// page, so `mayChange` first settles what the team boxes hold unapplied (it may switch the page
// itself to write them in it); false keeps the page. Names that read differently are told.
void addTeamCodePageMenu(QMenu* menu, TeamDocument& teams, QWidget* owner, const Prompts& prompts,
                         std::function<bool(CodePage)> mayChange);

// Gives the document the code page remembered from an earlier start, or the default.
void restoreTeamCodePage(TeamDocument& teams);

} // namespace sb
