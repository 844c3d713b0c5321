#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QStringList>

namespace sb {

// The size of a dialog that lists `lines` in a box: wide enough for the longest line and tall
// enough for all of them, within most of `screen`. A line longer than reads well on one row
// wraps instead of widening the box, so a long listing keeps a width the eye can follow and
// scrolls.
QSize listDialogSize(const QFontMetrics& metrics, const QStringList& lines, const QRect& screen);

// The widest such a dialog grows for its lines, in `metrics`: about 120 characters.
int readableListWidth(const QFontMetrics& metrics);

} // namespace sb
