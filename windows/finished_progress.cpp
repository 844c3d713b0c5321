/*
 * Remembers the bar's value and maximum, and empties it after the delay only if both are unchanged
 * and the bar still exists.
 */
#include "windows/finished_progress.h"

#include <QPointer>
#include <QProgressBar>
#include <QTimer>

namespace sb {

void emptyWhenFinished(QProgressBar* bar)
{
    const int value = bar->value();
    const int maximum = bar->maximum();
    QTimer::singleShot(kFinishedProgressMs, bar, [bar = QPointer<QProgressBar>(bar), value, maximum] {
        if (bar && bar->value() == value && bar->maximum() == maximum)
            bar->setValue(0);
    });
}

} // namespace sb
