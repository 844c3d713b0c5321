/*
 * Works out a place for the window with its frame included, in global coordinates, and then sets
 * the geometry without the frame.
 */
#include "windows/window_beside.h"

#include "windows/screen_room.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

namespace sb {

void placeBeside(QWidget* window, const QWidget* owner)
{
    if (!owner || !owner->isVisible() || !owner->screen())
        return;
    const QRect ownerFrame = owner->frameGeometry();
    const QRect ownerClient = owner->geometry();
    // A window's frame is known only once it is shown: the owner's, drawn by the same system, stands in.
    const QMargins frame(ownerClient.left() - ownerFrame.left(), ownerClient.top() - ownerFrame.top(),
                         ownerFrame.right() - ownerClient.right(),
                         ownerFrame.bottom() - ownerClient.bottom());
    // With no visible menu bar, the row just above the client area counts as its bottom: a client
    // top of 130 gives 129. QRect's bottom row is inclusive, hence the - 1 here and below.
    int menuBottom = ownerClient.top() - 1;
    if (const auto* main = qobject_cast<const QMainWindow*>(owner))
        if (const QWidget* menu = main->menuWidget(); menu && menu->isVisible())
            menuBottom = menu->mapToGlobal(QPoint(0, menu->height() - 1)).y();
    const QRect placed = frameBeside(ownerFrame, menuBottom, window->size().grownBy(frame),
                                     owner->screen()->availableGeometry());
    window->setGeometry(placed.marginsRemoved(frame));
}

} // namespace sb
