#pragma once

#include <QSize>

class QMainWindow;

namespace sb {

// Both windows: the window font, a client area of a fixed size with the menu bar above it, and
// the window centred on the screen.
void fixClientSize(QMainWindow* window, QSize client);

} // namespace sb
