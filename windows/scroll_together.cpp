#include "windows/scroll_together.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace sb {

void scrollTogether(QAbstractItemView* lead, QAbstractItemView* follower)
{
    // Rows are scrolled by whole items in both, so equal values show equal rows whatever the
    // font's height. Neither has a horizontal bar: one would shorten its list by a row.
    for (QAbstractItemView* list : {lead, follower}) {
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    follower->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* leading = lead->verticalScrollBar();
    QScrollBar* following = follower->verticalScrollBar();
    // Setting a value equal to the current one emits nothing, so the two never echo each other.
    QObject::connect(leading, &QScrollBar::valueChanged, following, &QScrollBar::setValue);
    QObject::connect(following, &QScrollBar::valueChanged, leading, &QScrollBar::setValue);
    // A range set after a fill may clamp one bar and not the other.
    QObject::connect(leading, &QScrollBar::rangeChanged, following,
                     [leading, following] { following->setValue(leading->value()); });
    QObject::connect(following, &QScrollBar::rangeChanged, leading,
                     [leading, following] { following->setValue(leading->value()); });
}

} // namespace sb
