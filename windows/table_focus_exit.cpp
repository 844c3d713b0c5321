/*
 * Lets the keyboard leave an item view: an event filter catches Ctrl+Tab and Ctrl+Shift+Tab before
 * the view does and walks the window's focus chain to the next widget that takes Tab.
 */
#include "windows/table_focus_exit.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace sb {

namespace {

// Widgets inside the view, such as an open cell editor, are ruled out, or the focus would stay in
// the table.
bool takesTab(const QWidget* widget, const QWidget* view)
{
    return widget->window() == view->window() && (widget->focusPolicy() & Qt::TabFocus) &&
           widget->isVisibleTo(view->window()) && widget->isEnabled() && widget != view &&
           !view->isAncestorOf(widget);
}

class ControlTabExit : public QObject
{
public:
    explicit ControlTabExit(QAbstractItemView* view) : QObject(view), m_view(view)
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_view || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->modifiers().testFlag(Qt::ControlModifier) ||
            (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab))
            return false;
        const bool back = key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
        QWidget* next = m_view;
        // The chain is a ring, so with no other candidate the walk ends at the view; the focus
        // stays and the key is still consumed.
        do
            next = back ? next->previousInFocusChain() : next->nextInFocusChain();
        while (next != m_view && !takesTab(next, m_view));
        if (next != m_view)
            next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }

private:
    QAbstractItemView* m_view;
};

} // namespace

void leaveWithControlTab(QAbstractItemView* view)
{
    new ControlTabExit(view);
}

} // namespace sb
