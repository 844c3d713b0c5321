// Takes the pictures of both windows in their main states for the documentation:
// run in a demo game folder under a display (scripts/screenshots does both).
#include "windows/main_window.h"
#include "windows/team_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QThread>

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
    window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    auto* list = window.findChild<QAbstractItemView*>(QStringLiteral("List1"));
    if (list && list->model() && list->model()->rowCount() > 1)
        list->setCurrentIndex(list->model()->index(1, 0));
    ok = save(&window, out.filePath(QStringLiteral("main-window-player.png"))) && ok;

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
