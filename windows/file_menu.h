#pragma once

#include "format/code_page.h"

#include <functional>

class QAbstractButton;
class QMenu;
class QWidget;

namespace sb {

class PlayerDocument;
class TeamDocument;
struct Prompts;

// The main window's File menu after Open: Save (as the SAVE button), the sheets' export and
// import, the team file's code page (changed only when `mayRereadTeams` allows), and Quit, which
// closes `window`.
void addFileMenu(QMenu* menu, QWidget* window, const Prompts& prompts, PlayerDocument& players,
                 TeamDocument& teams, QAbstractButton* saveButton,
                 std::function<bool(CodePage)> mayRereadTeams);

} // namespace sb
