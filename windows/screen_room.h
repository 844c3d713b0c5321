#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace sb {

// The client size of a window whose content is `full` (the form with its menu bar) on a screen
// with `room` for the client (the available geometry less the window's frame): `full` where it
// fits; otherwise as large as the room allows, widened or heightened by the scroll bar that the
// form then needs, so that a bar appears only in the direction where the form does not fit.
QSize clientSizeInRoom(QSize full, QSize room, int scrollBarExtent);

// Where a window's frame goes to lie inside `available`, moved as little as it can be. A frame
// larger than `available` keeps its top-left corner (title bar and menu bar) on the screen.
QPoint frameCornerInside(QRect frame, QRect available);

// The top-left corner of a frame of `frameSize` centred in `available`, kept inside it.
QPoint frameCornerCentred(QSize frameSize, QRect available);

// Where a window's frame of `frameSize` opens beside the frame `owner` of the window it belongs to,
// leaving that window's menu bar (whose last line is `ownerMenuBottom`) uncovered: to its right or
// left where `available` has room, otherwise below the menu bar, made lower to fit.
QRect frameBeside(QRect owner, int ownerMenuBottom, QSize frameSize, QRect available);

} // namespace sb
