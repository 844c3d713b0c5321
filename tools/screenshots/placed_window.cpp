/*
 * Opens the main window at the place and size it gives itself, loads the demo files, and scrolls
 * the longest roster to its end. It then takes two pictures from inside the process, announces
 * itself on standard output and stays open for a while. The order matters: the announcement comes
 * only after scrolling and painting have settled, and the window lives until the function returns.
 */
#include "placed_window.h"

#include "documents/team_document.h"
#include "windows/main_window.h"
#include "windows/prompts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>

#include <cstdio>

namespace {

void settle(int milliseconds)
{
    // Counts by the clock, handling events in slices of up to 20 ms with a short sleep between, so
    // the window keeps painting without a busy loop.
    const qint64 until = QDateTime::currentMSecsSinceEpoch() + milliseconds;
    while (QDateTime::currentMSecsSinceEpoch() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

bool saved(const QPixmap& picture, const QString& path)
{
    // A grab can come back null, which counts as not written.
    const bool ok = !picture.isNull() && picture.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

// The team whose roster is the longest, so that it has to scroll.
int longestRoster(QComboBox* teams, QListWidget* roster)
{
    int best = 0;
    // Starts below zero so that even an empty roster beats it. On a tie the earlier team stays:
    // counts of 23, 30 and 30 give index 1.
    int longest = -1;
    for (int i = 0; i < teams->count(); ++i) {
        // The count is read straight after the choice, so the roster has to be refilled within
        // this call. The loop ends on the last team, and the caller must choose the result again.
        teams->setCurrentIndex(i);
        if (roster->count() > longest) {
            longest = roster->count();
            best = i;
        }
    }
    return best;
}

} // namespace

bool showPlacedWindow(const QDir& out, const QString& name)
{
    const QDir game = QDir::current();
    sb::Prompts prompts;
    prompts.chooseFile = [&](QWidget*, const QString&, const QStringList& fileNames, const QString&) {
        return game.filePath(fileNames.value(0));
    };
    bool quiet = true;
    prompts.inform = [](QWidget*, const QString&) {};
    prompts.warn = [&](QWidget*, const QString& text) {
        quiet = false;
        std::fprintf(stderr, "%s\n", qPrintable(text));
    };
    prompts.ask = sb::Prompts::interactive().ask;

    sb::MainWindow window(prompts);
    window.show();
    settle(500);
    window.findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    auto* load = window.findChild<QPushButton*>(QStringLiteral("Command2"));
    for (int i = 0; (!load->isEnabled() || window.teamDocument().isUnpacking()) && i < 200; ++i)
        settle(50);
    load->click();
    if (auto* list = window.findChild<QAbstractItemView*>(QStringLiteral("List1"));
        list && list->model() && list->model()->rowCount() > 1)
        list->setCurrentIndex(list->model()->index(1, 0));

    auto* teams = window.findChild<QComboBox*>(QStringLiteral("timovi_lista"));
    auto* roster = window.findChild<QListWidget*>(QStringLiteral("List2"));
    if (!teams || !roster || teams->count() == 0)
        return false;
    teams->setCurrentIndex(longestRoster(teams, roster));
    // Scrolled as the wheel scrolls it; the numbers beside must follow.
    roster->verticalScrollBar()->setValue(roster->verticalScrollBar()->maximum());
    if (auto* form = window.findChild<QScrollArea*>())
        form->ensureWidgetVisible(roster);
    settle(1000);

    bool ok = saved(window.grab(), out.filePath(name + QStringLiteral("-window.png")));
    QScreen* screen = window.screen();
    // Window id 0 asks for the whole screen, not just this window's contents.
    ok = saved(screen->grabWindow(0), out.filePath(name + QStringLiteral("-screen-inside.png"))) && ok;
    std::printf("window frame %d,%d %dx%d on a screen of %dx%d at %g device pixels per pixel\n",
                window.frameGeometry().x(), window.frameGeometry().y(), window.frameGeometry().width(),
                window.frameGeometry().height(), screen->geometry().width(), screen->geometry().height(),
                screen->devicePixelRatio());
    std::printf("ready\n");
    // Output to a pipe is usually buffered; without the flush a waiting script might see the line
    // only after the window had gone.
    std::fflush(stdout);
    settle(8000);
    return ok && quiet;
}
