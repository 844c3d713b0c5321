#pragma once

#include <QSize>

class QMainWindow;

namespace sb {

// Both windows: the form (the window's central widget from its .ui file) keeps its fixed layout
// of `formSize`, in a scroll area, with the menu bar above it. Where the screen has room, the
// window is that size, fixed, with no scroll bars; on a smaller screen it opens as large as the
// screen allows and scrolls. The window opens centred on its screen.
void fitForm(QMainWindow* window, QSize formSize);

} // namespace sb
