#pragma once

#include <QString>

namespace scoreprep {

// Whether a message box can be shown: always on Windows; elsewhere only when a display is set
// and Qt is not told to run without one.
bool displayAvailable();

// Writes the message to standard error and, where a display is available, shows it in a message
// box until the user closes it. Must be called with no application object alive.
void reportFailure(int& argc, char** argv, const QString& message);

} // namespace scoreprep
