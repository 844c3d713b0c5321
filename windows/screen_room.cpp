#include "windows/screen_room.h"

#include <algorithm>

namespace sb {

QSize clientSizeInRoom(QSize full, QSize room, int scrollBarExtent)
{
    bool horizontalBar = full.width() > room.width();
    bool verticalBar = full.height() > room.height();
    // Each bar takes its width from the other direction, which may then need a bar too.
    for (int pass = 0; pass < 2; ++pass) {
        horizontalBar = horizontalBar || (verticalBar && full.width() + scrollBarExtent > room.width());
        verticalBar = verticalBar || (horizontalBar && full.height() + scrollBarExtent > room.height());
    }
    const QSize wanted(full.width() + (verticalBar ? scrollBarExtent : 0),
                       full.height() + (horizontalBar ? scrollBarExtent : 0));
    return wanted.boundedTo(room);
}

QPoint frameCornerInside(QRect frame, QRect available)
{
    // The far edges first, so that the near ones win when the frame is too large.
    const int x =
        std::max(std::min(frame.x(), available.x() + available.width() - frame.width()), available.x());
    const int y =
        std::max(std::min(frame.y(), available.y() + available.height() - frame.height()), available.y());
    return {x, y};
}

QPoint frameCornerCentred(QSize frameSize, QRect available)
{
    const QPoint centred(available.x() + (available.width() - frameSize.width()) / 2,
                         available.y() + (available.height() - frameSize.height()) / 2);
    return frameCornerInside(QRect(centred, frameSize), available);
}

QRect frameBeside(QRect owner, int ownerMenuBottom, QSize frameSize, QRect available)
{
    // Lower than this, a table shows too few rows to be of use: it then covers the menu bar.
    constexpr int kLowest = 240;
    const QSize size = frameSize.boundedTo(available.size());
    const auto inside = [&](QPoint corner, QSize at) {
        return QRect(frameCornerInside(QRect(corner, at), available), at);
    };
    if (available.right() - owner.right() >= size.width())
        return inside({owner.right() + 1, owner.top()}, size);
    if (owner.left() - available.left() >= size.width())
        return inside({owner.left() - size.width(), owner.top()}, size);
    const int top = std::max(ownerMenuBottom + 1, available.top());
    const int room = available.bottom() + 1 - top;
    return inside({owner.left(), top},
                  {size.width(), std::max(std::min(size.height(), room), std::min(size.height(), kLowest))});
}

} // namespace sb
