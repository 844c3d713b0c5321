// Bulk editing on the full demo player file: the sheet exports, the imports of sheets that change
// every player and every squad, and the difference of two player files, each against one read of
// the file; and the player sheet as an Excel workbook both ways, against the CSV.
#include "figure_reporter.h"
#include "format/player_layout.h"
#include "format/player_table.h"
#include "format/team_table.h"
#include "sheets/csv_table.h"
#include "sheets/player_diff.h"
#include "sheets/player_sheet.h"
#include "sheets/sheet_form.h"
#include "sheets/squad_sheet.h"
#include "sheets/workbook_writer.h"
#include "storage/working_copy.h"
#include "tools/sample-data/sample_data.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Times bulk exports, imports and a file comparison over inputs that one shared Files object
// holds. Its constructor makes each changed input by running the same exporters and importers that
// the benchmarks time later, so a changed sheet has the layout of a real export. main builds that
// object first, then runs the benchmarks, and a failed step ends its benchmark through
// SkipWithError. The closing callback looks the times up by benchmark function name and divides
// each by its floor, either BM_OneRead or the CSV counterpart.
const sb::sheet::ExportForm kWorkbook{sb::sheet::SheetForm::Workbook, false};
// A fixed time instead of the clock's, so the moment of the run does not enter the workbooks.
const QDateTime kCreated = QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc());

// Member order matters here: `copy` is initialised from `dir`, so `dir` must be declared before
// it. The constructor body fills the members that have no initialiser.
struct Files
{
    QTemporaryDir dir;
    QString copy = dir.filePath(QStringLiteral("unnamed_25.bin.unzlib"));
    QByteArray players = sb::sample::playerFile();
    QByteArray sheet;
    QByteArray changedSheet; // every player one year older
    QByteArray changedPlayers;
    sb::team::TeamLists teams =
        sb::team::loadTeamLists(sb::sample::teamFile(sb::sample::TeamVariant::Clubs)).value();
    QByteArray changedSquads;   // every squad renumbered, and its first player put last
    QByteArray changedWorkbook; // changedSheet as a workbook

    Files()
    {
        // Only BM_OneRead reads this copy from disk; the other benchmarks work on the bytes in
        // memory. The QFile closes when the constructor ends, so buffered bytes are written out
        // before a benchmark opens the path.
        QFile file(copy);
        if (file.open(QIODevice::WriteOnly))
            file.write(players);
        sheet = sb::player::exportPlayers(players).value();
        auto table = *sb::csv::readTable(sheet);
        // Found by caption, so the export may move the column, but the caption must exist: indexOf
        // gives -1 for a missing one, which is no valid index into a row.
        const qsizetype age = table.header.indexOf(QStringLiteral("Age"));
        for (QStringList& row : table.rows)
            row[age] = QString::number(row[age].toInt() + 1);
        changedSheet = sb::csv::writeTable(table.header, table.rows);
        // The import yields a list of changes, not a new file, so they are applied to a copy.
        // `players` keeps the old bytes, which the imports and the diff need as their starting
        // point.
        changedPlayers = players;
        sb::applyChanges(changedPlayers, sb::player::importPlayers(players, changedSheet)->changes);

        auto squads = *sb::csv::readTable(sb::team::exportSquads(players, teams).value());
        const qsizetype teamId = squads.header.indexOf(QStringLiteral("Team ID"));
        const qsizetype number = squads.header.indexOf(QStringLiteral("Number"));
        QList<QStringList> rows;
        // Walks the rows one squad at a time, taking a squad to be a run of neighbouring rows with
        // the same Team ID. `i` is the run's first row and `end` is one past its last.
        for (qsizetype i = 0; i < squads.rows.size();) {
            qsizetype end = i;
            // The first comparison is of row `i` with itself, so `end` passes `i` at least once
            // and the outer loop advances.
            while (end < squads.rows.size() && squads.rows[end][teamId] == squads.rows[i][teamId])
                ++end;
            // Rotates the run by one: with i = 0 and end = 3 the rows come out as 1, 2, 0, because
            // j == end stands for the first row. A squad of one row keeps its place.
            for (qsizetype j = i + 1; j <= end; ++j) {
                QStringList row = squads.rows[j < end ? j : i];
                // The remainder keeps the number within 0 to 255: 9 becomes 10, and 255 wraps to
                // 0.
                row[number] = QString::number((row[number].toInt() + 1) % 256);
                rows.append(row);
            }
            i = end;
        }
        changedSquads = sb::csv::writeTable(squads.header, rows);
        // On failure changedWorkbook stays empty, and BM_ImportChangedWorkbook tests for that
        // before its loop.
        if (auto book =
                sb::sheet::sheetInForm(changedSheet, sb::sheet::SheetKind::Players, kWorkbook, kCreated))
            changedWorkbook = std::move(book).value();
    }
};

// Built on the first call and kept until the process exits. Later calls just return the reference,
// so the timed loops can call it freely.
Files& files()
{
    static Files f;
    return f;
}

// One read of the file as Load does it: from disk, then the table walk.
void BM_OneRead(benchmark::State& state)
{
    for (auto _ : state) {
        // A new WorkingCopy is made in each iteration, so its construction is part of the floor
        // that the other figures are divided by.
        const auto bytes = sb::WorkingCopy(files().copy).readAll();
        if (!bytes)
            return state.SkipWithError(qPrintable(bytes.error()));
        benchmark::DoNotOptimize(sb::player::readPlayerTable(*bytes));
    }
}

void BM_ExportPlayers(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sb::player::exportPlayers(files().players));
}

void BM_ImportChangedTable(benchmark::State& state)
{
    qsizetype changes = 0;
    for (auto _ : state) {
        // Each iteration imports against the same unchanged player file. Applying the resulting
        // changes is not part of this figure.
        const auto outcome = sb::player::importPlayers(files().players, files().changedSheet);
        // Two ways to fail: there is no outcome at all, or there is one that reports the sheet as
        // not ok. Without this check a quick refusal would be timed as an import.
        if (!outcome || !outcome->ok())
            return state.SkipWithError("the changed sheet was refused");
        changes = outcome->changedRecords;
    }
    state.counters["players changed"] = double(changes);
}

// The export as the CLI and the editor do it: the rows, then the workbook made of them.
void BM_ExportPlayersWorkbook(benchmark::State& state)
{
    if (!sb::sheet::workbooksAvailable())
        return state.SkipWithError("this build has no workbooks");
    for (auto _ : state) {
        // The CSV export is repeated inside the loop, so the ratio to BM_ExportPlayers compares
        // two whole exports, not the conversion alone.
        auto sheet = sb::sheet::sheetInForm(sb::player::exportPlayers(files().players).value(),
                                            sb::sheet::SheetKind::Players, kWorkbook, kCreated);
        if (!sheet)
            return state.SkipWithError(qPrintable(sheet.error()));
        benchmark::DoNotOptimize(sheet);
    }
}

// The workbook read, its rows imported and their messages named by the workbook's cells.
void BM_ImportChangedWorkbook(benchmark::State& state)
{
    if (files().changedWorkbook.isEmpty())
        return state.SkipWithError("no workbook was written");
    for (auto _ : state) {
        const auto input = sb::sheet::SheetInput::read(
            files().changedWorkbook, sb::sheet::SheetForm::Workbook, sb::sheet::SheetKind::Players);
        if (!input)
            return state.SkipWithError(qPrintable(input.error()));
        // The same importer as for CSV, fed with rows already read from the workbook; `finish`
        // then works on its outcome, so reading and finishing both count in the time.
        const auto outcome =
            input->finish(sb::player::importPlayers(files().players, input->rows(), input->options({})));
        if (!outcome || !outcome->ok())
            return state.SkipWithError("the changed workbook was refused");
        benchmark::DoNotOptimize(outcome);
    }
}

void BM_ExportRosters(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sb::team::exportSquads(files().players, files().teams));
}

void BM_ImportChangedRosters(benchmark::State& state)
{
    qsizetype changes = 0;
    for (auto _ : state) {
        const auto outcome = sb::team::importSquads(files().players, files().teams, files().changedSquads);
        if (!outcome || !outcome->ok())
            return state.SkipWithError("the changed squads sheet was refused");
        // Overwritten in each iteration, so the counter shows the last import's count, not a sum
        // over iterations.
        changes = outcome->changedRecords;
    }
    state.counters["squads changed"] = double(changes);
}

void BM_DiffPlayerFiles(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sb::player::diffPlayerFiles(files().players, files().changedPlayers));
}

// The unit affects the console output only, since FigureReporter converts each time to
// milliseconds itself. The function names registered here are the keys main uses, so a rename must
// be made in both places.
BENCHMARK(BM_OneRead)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_ExportPlayers)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ImportChangedTable)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ExportPlayersWorkbook)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ImportChangedWorkbook)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ExportRosters)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ImportChangedRosters)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DiffPlayerFiles)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    files(); // made before the first benchmark, so that no figure counts it
    return runBenchmarks(argc, argv, [](const FigureReporter& reporter) {
        const char* read = "one read of the file";
        // A ratio is printed only if both of its benchmarks ran. A command-line filter that leaves
        // out BM_OneRead therefore drops each line measured against it.
        reporter.printRatios({
            {"Export of all players to CSV", "BM_ExportPlayers", "BM_OneRead", read, "under 50 ms"},
            {"Import of a full table changing every player, checks included", "BM_ImportChangedTable",
             "BM_OneRead", read, "under 100 ms"},
            {"Export of every squad to CSV", "BM_ExportRosters", "BM_OneRead", read, "none set"},
            {"Import of a squads sheet changing every squad, checks included", "BM_ImportChangedRosters",
             "BM_OneRead", read, "under 100 ms"},
            {"Diff of two player files differing in every player", "BM_DiffPlayerFiles", "BM_OneRead", read,
             "under 50 ms"},
            {"Export of all players to a workbook", "BM_ExportPlayersWorkbook", "BM_ExportPlayers", "CSV",
             "within 3 times CSV, under 300 ms"},
            {"Import of a workbook changing every player, checks included", "BM_ImportChangedWorkbook",
             "BM_ImportChangedTable", "CSV", "within 3 times CSV"},
        });
    });
}
