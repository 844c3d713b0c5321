#pragma once

#include <QString>

#include <functional>

namespace scoreprep {

// Starts "zlib2.dll scoreboard.bin -d" in the current folder, minimised, and returns at once. The
// tool is looked up beside the launcher, then on the program search path. Needs a running
// QCoreApplication's event loop: `done` is called from it, never from within this call, with an
// empty text when the tool unpacked the file, otherwise the sentence that tells the user what
// went wrong: no scoreboard.bin here, no tool, or the tool failed.
void unpackScoreboard(const std::function<void(const QString& failure)>& done);

} // namespace scoreprep
