#pragma once

#include "format/code_page.h"

#include <QTextStream>

namespace sb::cli {

// The code page the team file's names are read in when none is given on the command line: the one
// the editor keeps, so that both read the file alike, told in one line on `err`; else the default.
CodePage defaultTeamPage(QTextStream& err);

} // namespace sb::cli
