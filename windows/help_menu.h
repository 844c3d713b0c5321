#pragma once

#include <QString>

class QMainWindow;

namespace sb {

struct Prompts;

// Where the README lies beside the programs in `programFolder`: README.txt in the Windows zip and
// installer, README.md among the Linux package's documents; empty when there is none.
QString installedReadme(const QString& programFolder);

// The Help menu: the README, opened as the system opens the file, and About squadbench.
void addHelpMenu(QMainWindow* window, const Prompts& prompts);

} // namespace sb
