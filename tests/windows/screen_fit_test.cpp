// Both windows and the dialogs on the screen the test runs on. CTest runs this suite once for
// each screen of a table (sizes from 1280x720 to 2560x1440, scales of 100% to 200%), set through
// the offscreen platform's screen options (tests/windows/CMakeLists.txt), and once on two screens
// side by side for a move from one to the other.
#include "opened_editor.h"
#include "windows/prompts.h"
#include "windows/screen_room.h"
#include "windows/team_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

QString where(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return QStringLiteral("%1 on %2x%3 at %4%")
        .arg(window->objectName())
        .arg(screen->geometry().width())
        .arg(screen->geometry().height())
        .arg(qRound(screen->devicePixelRatio() * 100));
}

QScrollArea* formArea(QMainWindow* window)
{
    return qobject_cast<QScrollArea*>(window->centralWidget());
}

QSize fullClientSize(QMainWindow* window)
{
    return formArea(window)->widget()->size() + QSize(0, window->menuBar()->sizeHint().height());
}

// Moves the bar as a user would, the least that brings first..last into a view of `extent`.
void scrollTo(QScrollBar* bar, int first, int last, int extent)
{
    if (last >= bar->value() + extent)
        bar->setValue(last - extent + 1);
    if (first < bar->value())
        bar->setValue(first);
}

// The rules that hold on every screen for a window with a form.
void expectFitted(QMainWindow* window)
{
    SCOPED_TRACE(where(window).toStdString());
    QScreen* screen = window->screen();
    const QRect available = screen->availableGeometry();
    EXPECT_TRUE(available.contains(window->frameGeometry()))
        << "frame " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();

    // File, Open can be reached: the menu bar and its first menu lie inside the window.
    QMenuBar* menuBar = window->menuBar();
    ASSERT_FALSE(menuBar->actions().isEmpty());
    QAction* file = menuBar->actions().constFirst();
    EXPECT_EQ(file->text().remove(u'&'), QStringLiteral("File"));
    EXPECT_TRUE(window->rect().contains(QRect(menuBar->mapTo(window, menuBar->actionGeometry(file).topLeft()),
                                              menuBar->actionGeometry(file).size())));
    EXPECT_NE(window->findChild<QAction*>(QStringLiteral("mnuOpen")), nullptr);

    QScrollArea* area = formArea(window);
    ASSERT_NE(area, nullptr);
    QWidget* form = area->widget();
    const QSize full = fullClientSize(window);
    const QSize frame = window->frameGeometry().size() - window->size();
    const bool fits = full.width() + frame.width() <= available.width() &&
                      full.height() + frame.height() <= available.height();
    if (fits) {
        // As on any screen large enough: the form's own size, fixed, nothing to scroll.
        EXPECT_EQ(window->size(), full);
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
    } else {
        // As large as the screen allows, up to the whole form.
        EXPECT_EQ(window->size(), window->maximumSize());
        EXPECT_LT(window->minimumWidth(), window->maximumWidth());
    }
    // A scroll bar exactly where the form does not fit.
    const QSize shown = area->viewport()->size();
    EXPECT_EQ(area->horizontalScrollBar()->isVisible(), form->width() > shown.width());
    EXPECT_EQ(area->verticalScrollBar()->isVisible(), form->height() > shown.height());
    EXPECT_EQ(fits, !area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());

    // Every enabled control can be scrolled into view: whole, or as much of it as the view holds
    // (of the part that lies on the form; a box of the team window starts a pixel left of it).
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (!control->isEnabled() || !control->isVisibleTo(form) || !(control->focusPolicy() & Qt::TabFocus))
            continue;
        const QRect onForm =
            QRect(control->mapTo(form, QPoint(0, 0)), control->size()).intersected(form->rect());
        scrollTo(area->horizontalScrollBar(), onForm.left(), onForm.right(), shown.width());
        scrollTo(area->verticalScrollBar(), onForm.top(), onForm.bottom(), shown.height());
        const QRect place(form->mapTo(area->viewport(), onForm.topLeft()), onForm.size());
        const QRect seen = place.intersected(area->viewport()->rect());
        EXPECT_EQ(seen.width(), std::min(place.width(), shown.width()))
            << control->objectName().toStdString();
        EXPECT_EQ(seen.height(), std::min(place.height(), shown.height()))
            << control->objectName().toStdString();
    }
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);

    // Drawn at the screen's scale, every pixel of it painted.
    const QImage drawn = window->grab().toImage();
    EXPECT_DOUBLE_EQ(drawn.devicePixelRatio(), screen->devicePixelRatio());
    int unpainted = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            unpainted += qAlpha(drawn.pixel(x, y)) == 0;
    EXPECT_EQ(unpainted, 0);
}

struct ShownEditor : OpenedEditor
{
    sb::TeamWindow* teams = nullptr;

    ShownEditor()
    {
        load();
        if (auto* options = window->findChild<QAbstractButton*>(QStringLiteral("Command6")))
            options->click();
        teams = window->teamWindow();
        teams->show();
        teams->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(teams));
    }
};

TEST(ScreenFit, BothWindowsFitTheScreenAndShowEveryControl)
{
    ShownEditor editor;
    expectFitted(editor.window.get());
    expectFitted(editor.teams);
    EXPECT_TRUE(editor.recorder.log->warned.isEmpty())
        << editor.recorder.log->warned.join(u'\n').toStdString();
}

TEST(ScreenFit, DialogsFitTheScreen)
{
    ShownEditor editor;
    QScreen* screen = editor.window->screen();
    const auto expectInside = [screen](QWidget* dialog) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(screen->availableGeometry().contains(dialog->frameGeometry()))
            << dialog->objectName().toStdString() << " " << dialog->frameGeometry().width() << "x"
            << dialog->frameGeometry().height();
    };
    editor.window->findChild<QAction*>(QStringLiteral("mnuHistory"))->trigger();
    expectInside(editor.window->findChild<QDialog*>(QStringLiteral("historyDialog")));

    // The long list of a refused import and a message, as a user gets them.
    int checked = 0;
    const auto checkAndClose = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            expectInside(dialog);
            ++checked;
            if (auto* shown = qobject_cast<QDialog*>(dialog))
                shown->accept();
        });
    };
    const sb::Prompts prompts = sb::Prompts::interactive();
    QStringList lines;
    for (int i = 1; i <= 400; ++i)
        lines << QStringLiteral("Row %1: the Attack column holds \"high\", not a whole number from 0 to 99")
                     .arg(i);
    checkAndClose();
    prompts.showList(editor.window.get(), QStringLiteral("Nothing was imported."), lines);
    checkAndClose();
    prompts.warn(editor.window.get(),
                 QStringLiteral("The team file could not be read. Nothing was written."));
    EXPECT_EQ(checked, 2);
}

// Runs on two screens side by side: a large one at 100% and a laptop's at 125%.
TEST(ScreenFit, AWindowMovedToAnotherScreenFitsThatOne)
{
    QScreen* large = nullptr;
    QScreen* small = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        (screen->name() == QStringLiteral("laptop") ? small : large) = screen;
    if (!large || !small)
        GTEST_SKIP() << "needs two screens";
    ShownEditor editor;
    QMainWindow* window = editor.window.get();
    ASSERT_EQ(window->screen(), large);
    expectFitted(window);
    const QSize fullSize = window->size();

    // Dragged by its title bar until most of it is on the smaller screen, and let go.
    window->move(small->geometry().topLeft() + QPoint(40, 60));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen() == small && window->size() != fullSize; }));
    QTest::qWait(50);
    expectFitted(window);
    EXPECT_TRUE(formArea(window)->verticalScrollBar()->isVisible());

    // Back on the large screen the window is its fixed full size again.
    window->move(large->availableGeometry().topLeft() + QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen() == large && window->size() == fullSize; }));
    QTest::qWait(50);
    expectFitted(window);
}

TEST(ScreenRoom, TheClientTakesTheRoomWithScrollBarsOnlyWhereNeeded)
{
    constexpr QSize full(1027, 646);
    constexpr int bar = 16;
    const struct
    {
        QSize room;
        QSize client;
    } cases[] = {
        {{1920, 1050}, full},             // fits: the form's own size
        {{1027, 646}, full},              // fits exactly
        {{1093, 580}, {1027 + bar, 580}}, // too low: wider by the vertical bar
        {{1035, 580}, {1035, 580}},       // too low and no room for the bar: both bars
        {{900, 1000}, {900, 646 + bar}},  // too narrow: higher by the horizontal bar
        {{900, 650}, {900, 650}},         // too narrow, and the bar makes it too low
        {{636, 330}, {636, 330}},         // 1280x720 at 200%, less the frame
    };
    for (const auto& c : cases)
        EXPECT_EQ(sb::clientSizeInRoom(full, c.room, bar), c.client)
            << c.room.width() << "x" << c.room.height();

    const QRect screen(100, 0, 1000, 600);
    EXPECT_EQ(sb::frameCornerInside(QRect(-30, -20, 400, 300), screen), QPoint(100, 0));
    EXPECT_EQ(sb::frameCornerInside(QRect(900, 500, 400, 300), screen), QPoint(700, 300));
    EXPECT_EQ(sb::frameCornerInside(QRect(300, 200, 400, 300), screen), QPoint(300, 200));
    // Larger than the screen: its title bar and menu stay on it.
    EXPECT_EQ(sb::frameCornerInside(QRect(-130, -20, 1284, 809), screen), QPoint(100, 0));
    EXPECT_EQ(sb::frameCornerCentred(QSize(400, 300), screen), QPoint(400, 150));
    EXPECT_EQ(sb::frameCornerCentred(QSize(1284, 809), screen), QPoint(100, 0));
}

} // namespace
