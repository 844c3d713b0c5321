#pragma once

class QMainWindow;

namespace sb {

struct Prompts;

// The Language menu: English, then each language the windows are translated into, in its own name.
// A choice is kept and shown from the next start, which the menu says.
void addLanguageMenu(QMainWindow* window, const Prompts& prompts);

} // namespace sb
