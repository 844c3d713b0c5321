#pragma once

#include <QString>

namespace scoreprep {

// Starts "zlib2.dll scoreboard.bin -d" in the current folder, minimised, and does not wait for it.
// The tool is looked up on the program search path. Returns an empty text on success, otherwise
// the sentence that tells the user what went wrong.
QString startUnpack();

} // namespace scoreprep
