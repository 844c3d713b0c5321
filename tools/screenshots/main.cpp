// Takes the pictures of both windows in their main states for the documentation:
// run in a demo game folder under a display (scripts/screenshots does both).
#include "documents/player_document.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "windows/main_window.h"
#include "windows/team_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QThread>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>

namespace {

void settle(int milliseconds = 300)
{
    const qint64 until = QDateTime::currentMSecsSinceEpoch() + milliseconds;
    while (QDateTime::currentMSecsSinceEpoch() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

bool save(QWidget* window, const QString& path)
{
    settle();
    const bool ok = window->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sb-screenshots OUTDIR (run in a demo game folder)\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QDir game = QDir::current();

    QStringList problems;
    sb::Prompts prompts;
    prompts.chooseFile = [&](QWidget*, const QString&, const QString& fileName) {
        return game.filePath(fileName);
    };
    prompts.inform = [](QWidget*, const QString&) {};
    prompts.warn = [&](QWidget*, const QString& text) { problems << text; };

    sb::MainWindow window(prompts);
    window.show();
    settle();
    bool ok = save(&window, out.filePath(QStringLiteral("main-window-start.png")));

    window.findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    // Load needs both files unpacked.
    if (!window.playerDocument().bridge().waitForUnpack() || !window.teamDocument().bridge().waitForUnpack())
        problems << QStringLiteral("the demo files could not be unpacked");
    window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    auto* list = window.findChild<QAbstractItemView*>(QStringLiteral("List1"));
    if (list && list->model() && list->model()->rowCount() > 1)
        list->setCurrentIndex(list->model()->index(1, 0));
    ok = save(&window, out.filePath(QStringLiteral("main-window-player.png"))) && ok;

    // A roster being edited: another team chosen, one of its players moved up a place.
    auto* teamsCombo = window.findChild<QComboBox*>(QStringLiteral("timovi_lista"));
    auto* roster = window.findChild<QListWidget*>(QStringLiteral("List2"));
    if (teamsCombo && roster && teamsCombo->count() > 1) {
        teamsCombo->setCurrentIndex(1);
        roster->setCurrentRow(std::min(4, roster->count() - 1));
        if (auto* up = window.findChild<QPushButton*>(QStringLiteral("moveup")))
            up->click();
    }
    ok = save(&window, out.filePath(QStringLiteral("main-window-roster.png"))) && ok;
    window.playerDocument().undoStack()->undo();
    if (teamsCombo)
        teamsCombo->setCurrentIndex(0);
    if (list && list->model() && list->model()->rowCount() > 1)
        list->setCurrentIndex(list->model()->index(1, 0));

    if (auto* special = window.findChild<QPushButton*>(QStringLiteral("Command6")))
        special->click();
    ok = save(&window, out.filePath(QStringLiteral("main-window-options-open.png"))) && ok;

    sb::TeamWindow* teams = window.teamWindow();
    teams->show();
    if (auto* load = teams->findChild<QPushButton*>(QStringLiteral("Command2")))
        load->click();
    if (auto* teamList = teams->findChild<QListWidget*>(QStringLiteral("List1"));
        teamList && teamList->count() > 0)
        teamList->setCurrentRow(0);
    ok = save(teams, out.filePath(QStringLiteral("team-window.png"))) && ok;

    for (const QString& problem : problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    return ok && problems.isEmpty() ? 0 : 1;
}
