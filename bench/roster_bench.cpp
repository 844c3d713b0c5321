// The format-level cost of the roster view and of the squad edits on the demo player file: what
// the editor computes before it writes, without the windows around it.
#include "figure_reporter.h"
#include "format/player_table.h"
#include "format/roster_edit.h"
#include "format/roster_table.h"
#include "format/team_table.h"
#include "tools/sample-data/sample_data.h"

#include <QByteArray>
#include <QSet>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace sb::team;

struct Demo
{
    QByteArray file = sb::sample::playerFile();
    std::vector<qint32> ids;
    QSet<qint32> loaded;
    std::vector<qint32> teamIds; // the club file's listed teams
    QList<RosterRecord> table;
    QString problem;

    Demo()
    {
        const auto players = sb::player::readPlayerTable(file);
        const auto teams = loadTeamLists(sb::sample::teamFile(sb::sample::TeamVariant::Clubs));
        if (!players || !teams) {
            problem = players ? teams.error() : players.error();
            return;
        }
        for (const auto& p : *players)
            ids.push_back(p.id);
        loaded = QSet<qint32>(ids.begin(), ids.end());
        for (const auto& entry : teams->shortNames)
            teamIds.push_back(entry.teamId);
        table = readRosterTable(file, qint64(ids.size()));
    }

    // The table after the changes are written, read back as the editor would.
    QList<RosterRecord> tableAfter(const sb::ByteChanges& changes) const
    {
        QByteArray edited = file;
        sb::applyChanges(edited, changes);
        return readRosterTable(edited, qint64(ids.size()));
    }
};

const Demo& demo()
{
    static const Demo d;
    return d;
}

bool ready(benchmark::State& state)
{
    if (!demo().problem.isEmpty() || demo().teamIds.size() < 2) {
        state.SkipWithError(demo().problem.isEmpty() ? "no teams in the demo file"
                                                     : qPrintable(demo().problem));
        return false;
    }
    return true;
}

// The roster of one team after another as the player document gives it: the team's record in
// the table read at Load, and its lines.
void showRoster(benchmark::State& state)
{
    if (!ready(state))
        return;
    const Demo& d = demo();
    std::size_t next = 0;
    for (auto _ : state) {
        const RosterRecord* record = rosterOf(d.table, d.teamIds[next++ % d.teamIds.size()]);
        if (!record)
            return state.SkipWithError("a listed team has no roster");
        benchmark::DoNotOptimize(rosterEntries(record->rosterSlots, d.ids));
    }
}

void readTable(benchmark::State& state)
{
    if (!ready(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(readRosterTable(demo().file, qint64(demo().ids.size())));
}

// The set the edits take, from the list's identifiers: worth keeping from one Load to the next.
void loadedSet(benchmark::State& state)
{
    if (!ready(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(QSet<qint32>(demo().ids.begin(), demo().ids.end()));
}

// The teams a player is listed by, as the Transfer frame shows them.
void placesOfPlayer(benchmark::State& state)
{
    if (!ready(state))
        return;
    const Demo& d = demo();
    const qint32 playerId = rosterOf(d.table, d.teamIds[0])->rosterSlots[0].playerId;
    for (auto _ : state)
        benchmark::DoNotOptimize(rosterPlaces(d.table, playerId));
}

// Computes the edit's changes in every iteration; a refusal ends the benchmark.
template <class Edit> void measureEdit(benchmark::State& state, Edit edit)
{
    for (auto _ : state) {
        auto changes = edit();
        if (!changes)
            return state.SkipWithError(qPrintable(changes.error()));
        benchmark::DoNotOptimize(changes);
    }
}

void moveDown(benchmark::State& state)
{
    if (!ready(state))
        return;
    const Demo& d = demo();
    const RosterRecord& record = *rosterOf(d.table, d.teamIds[1]);
    measureEdit(state, [&] { return moveInRoster(record, 5, RosterDirection::Down, d.loaded); });
}

// The demo's rosters are full, so the unused slot's content comes from the whole table: the
// longest way.
void removeFirst(benchmark::State& state)
{
    if (!ready(state))
        return;
    const Demo& d = demo();
    const RosterRecord& record = *rosterOf(d.table, d.teamIds[1]);
    measureEdit(state, [&] { return removeFromRoster(record, 0, d.table, d.loaded); });
}

// A move of a player from a full roster into one where a remove has made room.
void transferMove(benchmark::State& state)
{
    if (!ready(state))
        return;
    const Demo& d = demo();
    const auto made = removeFromRoster(*rosterOf(d.table, d.teamIds[0]), 0, d.table, d.loaded);
    if (!made)
        return state.SkipWithError(qPrintable(made.error()));
    const QList<RosterRecord> table = d.tableAfter(made->changes);
    const qint32 playerId = rosterOf(table, d.teamIds[1])->rosterSlots[3].playerId;
    measureEdit(state, [&] {
        return transferToTeam(table, playerId, d.teamIds[0], std::nullopt, TransferKind::Move, d.loaded);
    });
}

BENCHMARK(showRoster)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(readTable)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(loadedSet)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(placesOfPlayer)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(moveDown)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(removeFirst)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(transferMove)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const FigureReporter& reporter) {
        reporter.printFigures(
            {{"showRoster", "Roster lines of a team, in the document alone", "none set"},
             {"placesOfPlayer", "Roster places of a player (the Transfer frame)", "under 1 ms"},
             {"moveDown", "Roster move", "under 1 ms"},
             {"removeFirst", "Roster remove (unused slot taken from the whole table)", "under 1 ms"},
             {"transferMove", "Roster transfer (a move from a full roster)", "under 1 ms"},
             {"readTable", "Roster table read, every record", "none set"},
             {"loadedSet", "Roster set of the loaded players' identifiers", "none set"}});
    });
}
