/*
 * Switches off the focus policy of the widgets under a cover while it is shown. An event filter on
 * the cover takes the policies away on Show and gives them back on Hide, with m_taken holding the
 * old ones in between.
 */
#include "windows/covered_focus.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace sb {

namespace {

class CoveredFocus : public QObject
{
public:
    explicit CoveredFocus(QWidget* cover) : QObject(cover), m_cover(cover)
    {
        cover->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_cover && event->type() == QEvent::Show)
            takeFocusOff();
        else if (watched == m_cover && event->type() == QEvent::Hide)
            giveFocusBack();
        return QObject::eventFilter(watched, event);
    }

private:
    void takeFocusOff()
    {
        // A second Show may come without a Hide, so the old policies go back first and the overlap
        // is worked out anew.
        giveFocusBack();
        QWidget* parent = m_cover->parentWidget();
        if (!parent)
            return;
        bool focusCovered = false;
        for (QWidget* widget : parent->findChildren<QWidget*>()) {
            if (widget == m_cover || m_cover->isAncestorOf(widget) || widget->focusPolicy() == Qt::NoFocus)
                continue;
            // Brought into the parent's coordinates, which the cover's geometry uses: (10, 5)
            // inside a box at (100, 50) becomes (110, 55).
            const QRect place(widget->mapTo(parent, QPoint(0, 0)), widget->size());
            if (!place.intersects(m_cover->geometry()))
                continue;
            m_taken.append({widget, widget->focusPolicy()});
            // Changing the policy does not move a focus already there, so it is noted here and
            // moved after the loop.
            focusCovered = focusCovered || widget->hasFocus();
            widget->setFocusPolicy(Qt::NoFocus);
        }
        // The focus goes to the first control on top instead.
        if (focusCovered)
            for (QWidget* widget : m_cover->findChildren<QWidget*>())
                if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
                    widget->isVisibleTo(m_cover)) {
                    widget->setFocus(Qt::TabFocusReason);
                    break;
                }
    }

    void giveFocusBack()
    {
        for (const auto& [widget, policy] : std::as_const(m_taken))
            if (widget)
                widget->setFocusPolicy(policy);
        m_taken.clear();
    }

    QWidget* m_cover;
    QList<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> m_taken;
};

} // namespace

void keepFocusOffCovered(QWidget* cover)
{
    // The cover owns the filter as its child and deletes it.
    new CoveredFocus(cover);
}

} // namespace sb
