// No widget lies over an enabled control in either window, in the states a user meets: a label
// over a combo box's arrow makes that part of the control unclickable. The check measures the
// live windows: each widget's rectangle as clipped by its parents, and the order they are painted.
#include "opened_editor.h"
#include "windows/team_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

bool isControl(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// The widgets from the window down to `widget`, the window first.
QList<const QWidget*> pathTo(const QWidget* window, const QWidget* widget)
{
    QList<const QWidget*> path;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        path.prepend(w);
        if (w == window)
            break;
    }
    return path;
}

// The part of the widget that can be seen, in window coordinates: clipped by every parent.
QRect visibleRect(const QWidget* window, const QWidget* widget)
{
    QRect seen(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return seen & window->rect();
}

// Whether `upper` is painted after `lower`: among the children of the parent they share, the one
// holding `upper` stands later in the stacking order.
bool paintedOver(const QWidget* window, const QWidget* upper, const QWidget* lower)
{
    const QList<const QWidget*> a = pathTo(window, upper);
    const QList<const QWidget*> b = pathTo(window, lower);
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == 0 || i == a.size() || i == b.size())
        return false; // one holds the other
    const QObjectList& siblings = a[i - 1]->children();
    return siblings.indexOf(a[i]) > siblings.indexOf(b[i]);
}

// Inside a control (a combo box's line edit, a list's scroll bar): part of that control.
bool insideControl(const QWidget* window, const QWidget* widget)
{
    for (const QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        if (isControl(p))
            return true;
    return false;
}

// "lblID covers timovi_lista at 222,68 170x11", one line for each widget painted over an enabled
// control it overlaps.
QStringList coveredControls(const QWidget* window)
{
    QList<const QWidget*> shown;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(window) && !insideControl(window, w) &&
            pathTo(window, w).first() == window)
            shown << w;
    QStringList found;
    for (const QWidget* control : shown) {
        if (!isControl(control) || !control->isEnabled())
            continue;
        const QRect under = visibleRect(window, control);
        for (const QWidget* other : shown) {
            if (other == control || !paintedOver(window, other, control))
                continue;
            const QRect overlap = visibleRect(window, other) & under;
            if (overlap.isEmpty())
                continue;
            found << QStringLiteral("%1 covers %2 at %3,%4 %5x%6")
                         .arg(other->objectName(), control->objectName())
                         .arg(overlap.x())
                         .arg(overlap.y())
                         .arg(overlap.width())
                         .arg(overlap.height());
        }
    }
    return found;
}

void expectNoneCovered(const QWidget* window, const char* state)
{
    const QStringList covered = coveredControls(window);
    EXPECT_TRUE(covered.isEmpty()) << state << ":\n" << covered.join(u'\n').toStdString();
}

TEST(CoveredControls, TheCheckFindsALabelOverAnEnabledControlOnly)
{
    QWidget window;
    window.resize(200, 100);
    auto* button = new QPushButton(QStringLiteral("Under"), &window);
    button->setObjectName(QStringLiteral("button"));
    button->setGeometry(10, 10, 80, 30);
    auto* label = new QLabel(QStringLiteral("Over"), &window);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(60, 30, 80, 30);
    auto* onTop = new QPushButton(QStringLiteral("On top"), &window);
    onTop->setObjectName(QStringLiteral("onTop"));
    onTop->setGeometry(100, 50, 80, 30);
    window.show();
    EXPECT_EQ(coveredControls(&window), QStringList{QStringLiteral("label covers button at 60,30 30x10")});
    button->setEnabled(false);
    EXPECT_TRUE(coveredControls(&window).isEmpty());
    button->setEnabled(true);
    label->lower();
    EXPECT_TRUE(coveredControls(&window).isEmpty());
}

TEST(CoveredControls, NoWidgetLiesOverAnEnabledControlInEitherWindow)
{
    RecordingPrompts recorder;
    {
        // At start, with the hint over the empty lower right part.
        sb::MainWindow window(recorder.prompts(), toolPath());
        window.show();
        expectNoneCovered(&window, "at start");
    }
    OpenedEditor editor;
    editor.load();
    // A player shown, with every part of the window that Load and showing him bring.
    auto* list = editor.child<QListView>("List1");
    list->selectionModel()->setCurrentIndex(list->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    editor.child<QListWidget>("List2")->setCurrentRow(0);
    expectNoneCovered(editor.window.get(), "a player shown");

    sb::TeamWindow* teams = editor.window->teamWindow();
    teams->show();
    ASSERT_TRUE(teams->document().load().ok());
    teams->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(0);
    expectNoneCovered(teams, "the team window, a team shown");
}

} // namespace
