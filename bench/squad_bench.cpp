// Squad editing in the main window on the full-size demo files: showing a team's roster, a move,
// a remove and a transfer, each from the user's click to the lists shown again, the write into
// the working copy and the step of the history included.
#include "demo_window.h"
#include "documents/roster_edits.h"
#include "figure_reporter.h"
#include "windows/transfer_frame.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUndoStack>

#include <cstdio>
#include <memory>

namespace {

// Opens the demo window once and keeps pointers to the two lists the benchmarks drive. The window
// belongs to `opened`; the other pointers only borrow from it. When opening fails, `teams` and
// `roster` stay null, which ready() tests before a benchmark touches them.
struct Loaded
{
    sbbench::OpenedDemo opened = sbbench::openDemo();
    // Members are initialised in the order they are declared, so this must stay below `opened`.
    sb::MainWindow* window = opened.window.get();
    QComboBox* teams = nullptr;
    QListWidget* roster = nullptr;

    Loaded()
    {
        if (!opened.problem->isEmpty())
            return;
        window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        teams = window->findChild<QComboBox*>(QStringLiteral("timovi_lista"));
        roster = window->findChild<QListWidget*>(QStringLiteral("List2"));
    }
    void click(const char* name) { window->findChild<QPushButton*>(QLatin1String(name))->click(); }
    QUndoStack* history() { return window->playerDocument().undoStack(); }
    // Undone outside the measured time, so that every iteration starts from the same roster.
    void undoUntimed(benchmark::State& state)
    {
        state.PauseTiming();
        // Takes back one step, so the measured edit must have pushed exactly one.
        history()->undo();
        state.ResumeTiming();
    }
};

// Shared by the benchmarks, so what one leaves selected or edited is there for the next. Static
// destruction runs after main has returned, too late for widgets, so main hands over a callback
// that empties this earlier.
std::unique_ptr<Loaded> theLoaded;

Loaded& loaded()
{
    if (!theLoaded)
        theLoaded = std::make_unique<Loaded>();
    return *theLoaded;
}

// To be called first in each benchmark: it also triggers the slow opening, which so falls outside
// the timed loop. The null test of `teams` must come before count(). With no problem text, a
// failed condition is reported as "no demo", a team list of one entry included.
bool ready(benchmark::State& state)
{
    const QString& problem = *loaded().opened.problem;
    if (!sbbench::demo().ready || !problem.isEmpty() || !loaded().teams || loaded().teams->count() < 2) {
        state.SkipWithError(qPrintable(problem.isEmpty() ? QStringLiteral("no demo") : problem));
        return false;
    }
    return true;
}

// A click returns no result, so the benchmarks that click look at the shared problem text once
// their edits are done.
bool noProblem(benchmark::State& state)
{
    if (loaded().opened.problem->isEmpty())
        return true;
    state.SkipWithError(qPrintable(*loaded().opened.problem));
    return false;
}

void showTeamRoster(benchmark::State& state)
{
    if (!ready(state))
        return;
    // Alternates 1, 2, 1, 2, because choosing the index already current changes nothing and would
    // time an empty call.
    int team = 1;
    for (auto _ : state) {
        loaded().teams->setCurrentIndex(team);
        team = team == 1 ? 2 : 1;
    }
}

void moveInRoster(benchmark::State& state)
{
    if (!ready(state))
        return;
    loaded().teams->setCurrentIndex(1);
    // Row 5 leaves room on both sides, and alternating down and up keeps the player from running
    // to an end of the list.
    loaded().roster->setCurrentRow(5);
    bool down = true;
    for (auto _ : state) {
        loaded().click(down ? "movedown" : "moveup");
        down = !down;
    }
    noProblem(state);
}

void removeFromRoster(benchmark::State& state)
{
    if (!ready(state))
        return;
    loaded().teams->setCurrentIndex(1);
    for (auto _ : state) {
        // Chosen again each time, since the remove and its undo change the list. The cost of
        // selecting is part of the figure.
        loaded().roster->setCurrentRow(0);
        loaded().click("removefromteam");
        loaded().undoUntimed(state);
    }
    noProblem(state);
}

// The document's part alone, without the views that follow it.
void removeInDocument(benchmark::State& state)
{
    if (!ready(state))
        return;
    const auto teamId = loaded().window->teamDocument().teamIdAt(1);
    for (auto _ : state) {
        // Lives until the end of the iteration, so the document's signals are held back for the
        // untimed undo as well as for the remove.
        const QSignalBlocker quiet(&loaded().window->playerDocument());
        if (auto made = sb::squad::remove(loaded().window->playerDocument(), *teamId, 0); !made)
            return state.SkipWithError(qPrintable(made.error()));
        loaded().undoUntimed(state);
    }
}

void transferToTeam(benchmark::State& state)
{
    if (!ready(state))
        return;
    // The demo's rosters are full: a remove makes room in team 1 first.
    loaded().teams->setCurrentIndex(1);
    // This remove is set-up, not timed and not undone. Only the transfers in the loop are taken
    // back, which frees the same place again for the next one.
    loaded().roster->setCurrentRow(0);
    loaded().click("removefromteam");
    loaded().teams->setCurrentIndex(2);
    loaded().roster->setCurrentRow(3);
    const auto teamId = loaded().window->teamDocument().teamIdAt(1);
    if (!teamId || !noProblem(state))
        return state.SkipWithError("no room made in team 1");
    for (auto _ : state) {
        // The call names the target team and the kind but no player; team 2 and row 3 were chosen
        // in the window beforehand.
        if (auto made = loaded().window->transfer().transfer(*teamId, sb::team::TransferKind::Move); !made)
            return state.SkipWithError(qPrintable(made.error()));
        loaded().undoUntimed(state);
    }
}

BENCHMARK(showTeamRoster)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(moveInRoster)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(removeFromRoster)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(removeInDocument)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
// Registered last: its set-up remove stays in the shared window, so a benchmark after it would
// find team 1 a player short.
BENCHMARK(transferToTeam)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

} // namespace

int main(int argc, char** argv)
{
    return sbbench::runUnderApplication(
        argc, argv,
        [](const FigureReporter& reporter) {
            // The first text of each row must match the function's name, under which BENCHMARK
            // registers it.
            reporter.printFigures(
                {{"showTeamRoster", "Showing a team's roster in the window (team chosen, lines shown)",
                  "under 1 ms"},
                 {"moveInRoster", "Roster Move UP/Down in the window, written", "under 1 ms"},
                 {"removeFromRoster", "Roster Remove in the window, written", "under 1 ms"},
                 {"removeInDocument", "Roster Remove in the document alone, written", "none set"},
                 {"transferToTeam", "Roster transfer (move) in the window, written", "under 1 ms"}});
        },
        [] { theLoaded.reset(); });
}
