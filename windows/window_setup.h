#pragma once

#include <QSize>

class QLineEdit;
class QMainWindow;

namespace sb {

// Both windows: the window font, a client area of a fixed size with the menu bar above it, and
// the window centred on the screen.
void fixClientSize(QMainWindow* window, QSize client);

// A click into a search box empties it, typed text included.
void clearOnClick(QLineEdit* box);

} // namespace sb
