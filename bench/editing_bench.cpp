// Showing a player, Apply Changes and Apply Abilities in the main window, undo and redo of an
// Apply Abilities step, and the team window's list load and Change name, on the full-size demo
// files.
#include "demo_window.h"
#include "documents/player_document.h"
#include "documents/tool_bridge.h"
#include "figure_reporter.h"
#include "windows/team_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QUndoStack>

#include <cstdio>
#include <memory>

namespace {

struct Loaded
{
    sbbench::OpenedDemo opened = sbbench::openDemo();
    sb::MainWindow* window = opened.window.get();
    QAbstractItemView* list = nullptr;

    Loaded()
    {
        if (!opened.problem->isEmpty())
            return;
        window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        list = window->findChild<QAbstractItemView*>(QStringLiteral("List1"));
        show(1);
    }
    // Selecting the row already selected would run nothing, so callers alternate rows.
    void show(int row) { list->setCurrentIndex(list->model()->index(row, 0)); }
    void click(QWidget* in, const char* name) { in->findChild<QPushButton*>(QLatin1String(name))->click(); }
};

// Made on first use and dropped before the application object goes.
std::unique_ptr<Loaded> theLoaded;

Loaded& loaded()
{
    if (!theLoaded)
        theLoaded = std::make_unique<Loaded>();
    return *theLoaded;
}

bool ready(benchmark::State& state)
{
    const QString& problem = *loaded().opened.problem;
    if (!sbbench::demo().ready || !problem.isEmpty() || !loaded().list) {
        state.SkipWithError(qPrintable(problem.isEmpty() ? QStringLiteral("no demo") : problem));
        return false;
    }
    return true;
}

void showPlayer(benchmark::State& state)
{
    if (!ready(state))
        return;
    int row = 2;
    for (auto _ : state) {
        loaded().show(row);
        row = row == 2 ? 3 : 2;
    }
}

void applyChanges(benchmark::State& state)
{
    if (!ready(state))
        return;
    for (auto _ : state)
        loaded().click(loaded().window, "promjena_imena");
}

void applyAbilities(benchmark::State& state)
{
    if (!ready(state))
        return;
    for (auto _ : state)
        loaded().click(loaded().window, "Command4");
}

// One Apply Abilities step on the shown player, made once: the undo and redo benchmarks go back
// and forth over it, timing one direction and doing the other untimed.
QAction* historyAction(const char* name)
{
    sb::MainWindow* window = loaded().window;
    static const bool stepMade = [window] {
        auto* attack = window->centralWidget()->findChild<QLineEdit*>(QStringLiteral("attack"));
        attack->setText(QString::number(attack->text().toInt() % 98 + 1));
        loaded().click(window, "Command4");
        return true;
    }();
    (void)stepMade;
    return window->findChild<QAction*>(QLatin1String(name));
}

void stepBackAndForth(benchmark::State& state, const char* timed, const char* untimed)
{
    if (!ready(state))
        return;
    QAction* first = historyAction(untimed);
    QAction* second = historyAction(timed);
    // The step is done when the undo benchmark starts and undone when the redo one does.
    if (!second->isEnabled())
        first->trigger();
    for (auto _ : state) {
        second->trigger();
        state.PauseTiming();
        first->trigger();
        state.ResumeTiming();
    }
    if (!second->isEnabled())
        state.SkipWithError("the Apply Abilities step could not be undone and redone");
}

void undoAbilities(benchmark::State& state)
{
    stepBackAndForth(state, "mnuUndo", "mnuRedo");
}

void redoAbilities(benchmark::State& state)
{
    stepBackAndForth(state, "mnuRedo", "mnuUndo");
}

void teamListLoad(benchmark::State& state)
{
    if (!ready(state))
        return;
    sb::TeamWindow* teams = loaded().window->teamWindow();
    for (auto _ : state)
        loaded().click(teams, "Command2");
}

void changeTeamName(benchmark::State& state)
{
    if (!ready(state))
        return;
    sb::TeamWindow* teams = loaded().window->teamWindow();
    loaded().click(teams, "Command2");
    teams->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(0);
    for (auto _ : state)
        loaded().click(teams, "promjena_imena");
}

// SAVE of the player file after an Apply Changes: the tool's pack, the check of the packed file
// and its install, from the press to the outcome. The Apply before each press is not timed.
void savePlayers(benchmark::State& state)
{
    if (!ready(state))
        return;
    sb::MainWindow* window = loaded().window;
    sb::ToolBridge& bridge = window->playerDocument().bridge();
    auto* save = window->findChild<QPushButton*>(QStringLiteral("Command1"));
    for (auto _ : state) {
        state.PauseTiming();
        loaded().click(window, "promjena_imena");
        bool ended = false;
        const auto connection =
            QObject::connect(&bridge, &sb::ToolBridge::saveFinished, [&ended] { ended = true; });
        state.ResumeTiming();
        save->click();
        while (!ended)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        state.PauseTiming();
        QObject::disconnect(connection);
        state.ResumeTiming();
    }
    if (!loaded().opened.problem->isEmpty())
        state.SkipWithError(qPrintable(*loaded().opened.problem));
}

// The floor SAVE is held against: the tool's pack of the same working copy alone, without the
// check of the packed file and its install.
void packAlone(benchmark::State& state)
{
    if (!ready(state))
        return;
    const sb::ToolBridge& bridge = loaded().window->playerDocument().bridge();
    const QFileInfo copy(bridge.workingCopyPath());
    for (auto _ : state) {
        QProcess tool;
        tool.setWorkingDirectory(copy.absolutePath());
        tool.start(bridge.toolPath(), {copy.fileName()});
        if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            state.SkipWithError("the tool failed to pack");
    }
    QFile::remove(bridge.packedPath());
}

BENCHMARK(showPlayer)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(applyChanges)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(applyAbilities)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(undoAbilities)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(redoAbilities)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(teamListLoad)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(changeTeamName)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(savePlayers)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(packAlone)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return sbbench::runUnderApplication(
        argc, argv,
        [](const FigureReporter& reporter) {
            reporter.printFigures(
                {{"showPlayer", "Showing a player", "under 1 ms"},
                 {"applyChanges", "Apply Changes", "under 1 ms"},
                 {"applyAbilities", "Apply Abilities", "under 1 ms"},
                 {"undoAbilities", "Undo of Apply Abilities", "under 1 ms"},
                 {"redoAbilities", "Redo of Apply Abilities", "under 1 ms"},
                 {"teamListLoad", "Team list load", "under 5 ms"},
                 {"changeTeamName", "Change name", "under 5 ms"},
                 {"savePlayers", "SAVE of the player file",
                  "what the pack and the check take: tens of milliseconds, no fixed wait"}});
            reporter.printRatios({{"SAVE to \"DONE!\"", "savePlayers", "packAlone", "the tool's pack alone",
                                   "at most 2 times"}});
        },
        [] { theLoaded.reset(); });
}
