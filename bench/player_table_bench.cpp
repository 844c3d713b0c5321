// The player table window on the full-size demo player file: opening it, sorting every row by a
// column, one keystroke in its filter, a change of every player in one column (checks, write and
// step included, the table following it) and the undo of that change.
#include "demo_window.h"
#include "documents/player_table_filter.h"
#include "figure_reporter.h"
#include "sheets/player_sheet.h"
#include "windows/player_table_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QUndoStack>

#include <memory>

namespace {

using sb::player::PlayerTableWindow;

int column(const char* caption)
{
    return int(sb::player::playerSheetHeader().indexOf(QLatin1String(caption)));
}

struct Loaded
{
    sbbench::OpenedDemo opened = sbbench::openDemo();
    sb::MainWindow* window = opened.window.get();
    PlayerTableWindow* table = nullptr;

    Loaded()
    {
        if (!opened.problem->isEmpty())
            return;
        window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        table = window->showPlayerTable();
    }
    QUndoStack* history() { return window->playerDocument().undoStack(); }
};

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
    if (!sbbench::demo().ready || !problem.isEmpty() || !loaded().table ||
        loaded().table->rows()->rowCount() < 6450) {
        state.SkipWithError(qPrintable(problem.isEmpty() ? QStringLiteral("no demo") : problem));
        return false;
    }
    return true;
}

// From the menu's call to the window shown with every row read and its columns sized.
void openTable(benchmark::State& state)
{
    if (!ready(state))
        return;
    sb::MainWindow* window = loaded().window;
    for (auto _ : state) {
        auto table = std::make_unique<PlayerTableWindow>(
            &window->playerDocument(), &window->teamDocument(), sb::Prompts{}, [](int) {}, [] {});
        table->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(table->rows()->rowCount());
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}

// Every row sorted by one column, the order turned each time so that each sort has work to do.
void sortBy(benchmark::State& state, const char* caption)
{
    if (!ready(state))
        return;
    auto* rows = loaded().table->rows();
    const int sorted = column(caption);
    bool down = false;
    for (auto _ : state) {
        rows->setSortKeys({{sorted, down ? Qt::DescendingOrder : Qt::AscendingOrder}});
        down = !down;
    }
    rows->setSortKeys({});
}

void sortByAttack(benchmark::State& state)
{
    sortBy(state, "Attack");
}

void sortByName(benchmark::State& state)
{
    sortBy(state, "Player Name");
}

// A column of words that are not names: compared by the language's collation as names are.
void sortBySpecialAbilities(benchmark::State& state)
{
    sortBy(state, "Special abilities");
}

// A letter typed after "ko" and taken back, each a keystroke of its own, over a sorted table.
void filterKeystroke(benchmark::State& state)
{
    if (!ready(state))
        return;
    auto* filter = loaded().table->findChild<QLineEdit*>(QStringLiteral("tableFilter"));
    loaded().table->rows()->setSortKeys({{column("Player Name"), Qt::AscendingOrder}});
    filter->setText(QStringLiteral("ko"));
    bool longer = true;
    for (auto _ : state) {
        filter->setText(longer ? QStringLiteral("kov") : QStringLiteral("ko"));
        longer = !longer;
    }
    filter->clear();
    loaded().table->rows()->setSortKeys({});
}

bool changeEveryStamina(benchmark::State& state)
{
    auto changed = loaded().table->changeSelected(column("Stamina"), sb::player::ChangeKind::SetTo,
                                                  QStringLiteral("77"));
    if (!changed || !loaded().opened.problem->isEmpty()) {
        state.SkipWithError(qPrintable(changed ? *loaded().opened.problem : changed.error()));
        return false;
    }
    return true;
}

// Change selected…, Stamina set to 77 for all 6,450 players, undone outside the measured time.
void changeEveryPlayer(benchmark::State& state)
{
    if (!ready(state))
        return;
    loaded().table->view()->selectAll();
    for (auto _ : state) {
        if (!changeEveryStamina(state))
            return;
        state.PauseTiming();
        loaded().history()->undo();
        state.ResumeTiming();
    }
}

// The undo of that change, the table following it; the change is made again outside the time.
void undoEveryPlayer(benchmark::State& state)
{
    if (!ready(state))
        return;
    loaded().table->view()->selectAll();
    for (auto _ : state) {
        state.PauseTiming();
        if (!changeEveryStamina(state))
            return;
        state.ResumeTiming();
        loaded().history()->undo();
    }
}

BENCHMARK(openTable)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(sortByAttack)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(sortByName)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(sortBySpecialAbilities)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(filterKeystroke)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(changeEveryPlayer)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(undoEveryPlayer)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace

int main(int argc, char** argv)
{
    return sbbench::runUnderApplication(
        argc, argv,
        [](const FigureReporter& reporter) {
            reporter.printFigures({
                {"openTable", "Player table window opened on the full player file", "under 100 ms"},
                {"sortByAttack", "Player table window sorted by Attack, 6,450 rows", "under 30 ms"},
                {"sortByName", "Player table window sorted by name, 6,450 rows", "under 30 ms"},
                {"sortBySpecialAbilities", "Player table window sorted by special abilities, 6,450 rows",
                 "under 30 ms"},
                {"filterKeystroke", "Player table window filter, one keystroke", "under 16 ms"},
                {"changeEveryPlayer",
                 "Player table window change of every player's Stamina, checked, one step", "under 100 ms"},
                {"undoEveryPlayer", "Player table window undo of that change", "under 20 ms"},
            });
        },
        [] { theLoaded.reset(); });
}
