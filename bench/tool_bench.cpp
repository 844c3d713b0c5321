// The compressor tool packing and unpacking the full player file, against gzip -6 of the
// same bytes in the same run. Both run as processes, as the editor runs the tool.
#include "figure_reporter.h"
#include "tools/sample-data/sample_data.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// A temporary folder holding the unpacked player file, deleted with its contents when the object
// goes. `dir` must stay above `plain`, whose initialiser asks it for the path. The file is closed
// as the constructor ends, so its bytes are on disk before a process reads them.
struct Folder
{
    QTemporaryDir dir;
    QString plain = dir.filePath(QStringLiteral("unnamed_25.bin.unzlib"));
    Folder()
    {
        QFile file(plain);
        if (file.open(QIODevice::WriteOnly))
            file.write(sb::sample::playerFile());
    }
};

// Made at the first call and kept for the whole run, so the benchmarks share one input file and
// find their packed files beside it.
Folder& folder()
{
    static Folder f;
    return f;
}

QString toolPath()
{
    return QDir(QStringLiteral(SB_BIN_DIR)).filePath(QStringLiteral("zlib2.dll"));
}

// Runs one process to its end, and is true only for a normal exit with code 0. A program that
// cannot be started gives false, as does one still running after 60 seconds, which is killed when
// `process` is destroyed.
bool run(const QString& program, const QStringList& arguments, const QString& outputFile = {})
{
    QProcess process;
    // The tool is given bare file names, which resolve against this folder.
    process.setWorkingDirectory(folder().dir.path());
    // Must be set before start() to take effect.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

void toolPack(benchmark::State& state)
{
    for (auto _ : state)
        if (!run(toolPath(), {QStringLiteral("unnamed_25.bin.unzlib")}))
            state.SkipWithError("the tool failed to pack");
    // Counts unpacked bytes, in the unpack benchmarks too, so that the throughputs compare: 3
    // iterations over 2,000,000 bytes count as 6,000,000.
    state.SetBytesProcessed(state.iterations() * QFileInfo(folder().plain).size());
}

void toolUnpack(benchmark::State& state)
{
    // Unpack a copy of the packed player file, as File, Open does.
    const QString packed = folder().dir.filePath(QStringLiteral("packed.bin"));
    // QFile::copy does not overwrite, and the library may call this function several times while
    // it settles the iteration count.
    QFile::remove(packed);
    // Packs here rather than counting on toolPack, which a benchmark filter may leave out.
    if (!run(toolPath(), {QStringLiteral("unnamed_25.bin.unzlib")}) ||
        !QFile::copy(folder().plain + QStringLiteral(".zlib"), packed)) {
        state.SkipWithError("cannot make the packed file");
        return;
    }
    for (auto _ : state)
        if (!run(toolPath(), {QStringLiteral("packed.bin"), QStringLiteral("-d")}))
            state.SkipWithError("the tool failed to unpack");
    state.SetBytesProcessed(state.iterations() * QFileInfo(folder().plain).size());
}

void gzipPack(benchmark::State& state)
{
    // Empty when gzip is not on the PATH; run() then fails and the benchmark reports it.
    const QString gzip = QStandardPaths::findExecutable(QStringLiteral("gzip"));
    const QString out = folder().dir.filePath(QStringLiteral("gzip.gz"));
    // With -c gzip writes to standard output, which run() sends to `out`, and leaves the player
    // file in place for the next iteration.
    for (auto _ : state)
        if (!run(gzip, {QStringLiteral("-6"), QStringLiteral("-c"), folder().plain}, out))
            state.SkipWithError("gzip failed");
    state.SetBytesProcessed(state.iterations() * QFileInfo(folder().plain).size());
}

void gzipUnpack(benchmark::State& state)
{
    const QString gzip = QStandardPaths::findExecutable(QStringLiteral("gzip"));
    const QString packed = folder().dir.filePath(QStringLiteral("gzip.gz"));
    const QString out = folder().dir.filePath(QStringLiteral("gzip.out"));
    if (!run(gzip, {QStringLiteral("-6"), QStringLiteral("-c"), folder().plain}, packed)) {
        state.SkipWithError("gzip failed");
        return;
    }
    for (auto _ : state)
        if (!run(gzip, {QStringLiteral("-d"), QStringLiteral("-c"), packed}, out))
            state.SkipWithError("gzip failed");
    state.SetBytesProcessed(state.iterations() * QFileInfo(folder().plain).size());
}

// The work is done in child processes, whose time this process's CPU clock would miss, so real
// time is measured.
BENCHMARK(toolPack)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(gzipPack)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(toolUnpack)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(gzipUnpack)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv, [](const FigureReporter& reporter) {
        // Each row pairs a tool benchmark with its gzip counterpart by registered name. A tool at
        // 30 ms against gzip at 20 ms stands at 1.5 times, the edge of the stated target.
        reporter.printRatios({
            {"Pack of the player file by zlib2.dll", "toolPack", "gzipPack", "gzip", "within 1.5 times"},
            {"Unpack of the player file by zlib2.dll", "toolUnpack", "gzipUnpack", "gzip",
             "within 1.5 times"},
        });
    });
}
