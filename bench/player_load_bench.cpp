// Load of the main window on a full-size demo player file, and the player-table walk behind it
// against a walk that reads one byte per call at explicit positions, measured in the same run.
#include "demo_window.h"
#include "documents/player_list_model.h"
#include "documents/tool_bridge.h"
#include "figure_reporter.h"
#include "format/code_page.h"
#include "format/player_layout.h"
#include "format/player_table.h"
#include "storage/working_copy.h"
#include "tools/sample-data/sample_data.h"
#include "windows/main_window.h"
#include "windows/team_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

namespace layout = sb::player::layout;

using sbbench::demo;

// The main window after File, Open of the demo folder; a message from it ends the benchmark.
sbbench::OpenedDemo openedWindow(benchmark::State& state)
{
    sbbench::OpenedDemo opened = sbbench::openDemo();
    if (!opened.problem->isEmpty())
        state.SkipWithError(qPrintable(*opened.problem));
    return opened;
}

void BM_LoadClicked(benchmark::State& state)
{
    if (!demo().ready)
        return state.SkipWithError("no demo folder");
    sbbench::OpenedDemo opened = openedWindow(state);
    sb::MainWindow* window = opened.window.get();
    auto* load = window->findChild<QPushButton*>(QStringLiteral("Command2"));
    for (auto _ : state) {
        load->click();
        // Until the window has handled what the click posted (the list's relayout among it).
        QApplication::processEvents();
    }
    if (window->playerDocument().players()->count() != layout::kPlayerCount)
        state.SkipWithError("Load did not list every player");
    state.counters["players"] = double(window->playerDocument().players()->count());
}

// What Load does with the file: one read, the table walk in memory, the model filled.
void BM_OneReadAndParse(benchmark::State& state)
{
    sb::player::PlayerListModel model;
    for (auto _ : state) {
        const auto file = sb::WorkingCopy(demo().playerCopy()).readAll();
        auto table = file ? sb::player::readPlayerTable(*file)
                          : sb::Result<QList<sb::player::PlayerListEntry>>(file.takeError());
        if (!table)
            return state.SkipWithError(qPrintable(table.error()));
        model.setEntries(std::move(table).value());
    }
    state.counters["players"] = double(model.count());
}

// A text field read one byte per call, stopping before the first zero byte.
QString fieldByBytes(QFile& file, qint64 at, qint64 width)
{
    QByteArray bytes;
    for (qint64 i = 0; i < width; ++i) {
        char c = 0;
        file.seek(at + i);
        if (file.read(&c, 1) != 1 || c == '\0')
            break;
        bytes.append(c);
    }
    return sb::decodeText(bytes, sb::CodePage::CentralEuropean);
}

// The same fields walked as a naive editor would: two walks, one read call per byte (four for
// the identifier), each at an explicit position.
void BM_PerByteWalk(benchmark::State& state)
{
    sb::player::PlayerListModel model;
    for (auto _ : state) {
        QList<sb::player::PlayerListEntry> entries;
        entries.reserve(layout::kPlayerCount);
        QFile file(demo().playerCopy());
        if (!file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly))
            return state.SkipWithError("cannot open the working copy");
        for (qint64 k = 0; k < layout::kPlayerCount; ++k) {
            const qint64 n = layout::nameOffset(k);
            sb::player::PlayerListEntry entry;
            entry.nameOffset = n;
            entry.name = fieldByBytes(file, n + layout::kNameAt, layout::kNameSize);
            quint32 id = 0;
            for (int b = 0; b < 4; ++b) {
                char c = 0;
                file.seek(n + layout::kIdentifierAt + b);
                file.read(&c, 1);
                id |= quint32(quint8(c)) << (8 * b);
            }
            entry.id = qint32(id);
            entries.append(std::move(entry));
        }
        file.close();
        if (!file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly))
            return state.SkipWithError("cannot open the working copy");
        for (qint64 k = 0; k < layout::kPlayerCount; ++k)
            entries[k].shirtName =
                fieldByBytes(file, layout::nameOffset(k) + layout::kShirtNameAt, layout::kListShirtReadSize);
        model.setEntries(std::move(entries));
    }
    state.counters["players"] = double(model.count());
}

BENCHMARK(BM_LoadClicked)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_OneReadAndParse)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PerByteWalk)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return sbbench::runUnderApplication(argc, argv, [](const FigureReporter& reporter) {
        const auto& ms = reporter.milliseconds;
        if (reporter.has("BM_LoadClicked"))
            std::printf(
                "Load: %.2f ms for %lld players, team hand-over and roster included (target: under 20 ms)\n",
                ms.at("BM_LoadClicked"), static_cast<long long>(layout::kPlayerCount));
        reporter.printRatios({
            {"Load against one read and decode", "BM_LoadClicked", "BM_OneReadAndParse",
             "one read and decode", "at most 2 times"},
            {"Player table by the per-byte walk", "BM_PerByteWalk", "BM_OneReadAndParse",
             "one read and parse", "at least 50 times"},
        });
    });
}
