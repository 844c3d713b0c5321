#pragma once

#include <functional>

class QMenu;
class QWidget;

namespace sb {

class TeamDocument;

// File, Team file code page: the code page the team file's names are read and written in. The
// choice belongs to the team document, so the menus of both windows show the same one, and it is
// remembered for the next start. Adds the submenu to `menu`. The names are read again with the new
// page, so `mayChange` first settles what the team boxes hold unapplied; false keeps the page.
void addTeamCodePageMenu(QMenu* menu, TeamDocument& teams, QWidget* owner, std::function<bool()> mayChange);

// Gives the document the code page remembered from an earlier start, or the default.
void restoreTeamCodePage(TeamDocument& teams);

} // namespace sb
