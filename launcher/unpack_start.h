#pragma once

#include <QString>

namespace scoreprep {

// Runs "zlib2.dll scoreboard.bin -d" in the current folder, minimised, to its end. The tool is
// looked up beside the launcher, then on the program search path. Needs a QCoreApplication.
// Returns an empty text when the tool unpacked the file, otherwise the sentence that tells the
// user what went wrong: no scoreboard.bin here, no tool, or the tool failed.
QString unpackScoreboard();

} // namespace scoreprep
