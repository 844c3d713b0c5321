// Runs the built compressor tool on real files in a temporary folder.

#include "temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <ostream>
#include <random>

// Readable file names in failure messages.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using sbtest::TempFolder;

// Result of one run of the tool. The defaults describe a failed run, so a result that was never
// filled in cannot pass for a success.
struct ToolRun
{
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the tool to its end with `folder` as the working directory, so relative names in
// `arguments` are looked up there. Waits up to 60 seconds; after that `finished` stays false,
// which both expectSuccess and expectFailure report.
ToolRun runTool(const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setProgram(sbtest::toolPath());
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    process.start();
    ToolRun run;
    run.finished = process.waitForFinished(60000);
    run.status = process.exitStatus();
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Names of everything in the folder, sorted. Hidden and system entries are included so that a
// leftover temporary file cannot escape the comparisons, and the lists compared with it have to be
// in name order too.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

// Random bytes, runs of text and zeros, so both the literal and the match paths of deflate run.
QByteArray mixedData(qsizetype size, unsigned seed = 7)
{
    // The seed is fixed and the sequence of mt19937 is laid down by the standard, so a failure can
    // be repeated with the same bytes.
    std::mt19937 random(seed);
    QByteArray data;
    data.reserve(size);
    while (data.size() < size) {
        // One piece per round: 4096 random bytes, 60 copies of a 43-byte text (2580 bytes), or up
        // to 8191 zeros. The zeros may come to none at all; the loop then simply goes on.
        switch (random() % 3) {
        case 0:
            for (int i = 0; i < 4096; ++i)
                data.append(static_cast<char>(random()));
            break;
        case 1:
            data.append(QByteArray("Player name, shirt name, 26 ability bytes; ").repeated(60));
            break;
        default:
            data.append(QByteArray(static_cast<qsizetype>(random() % 8192), '\0'));
        }
    }
    // The last piece usually runs past the end, so the surplus is cut to give exactly `size`
    // bytes.
    data.truncate(size);
    return data;
}

// Bytes without repetition that deflate can use, so the packed form is about as large as the input
// and packing has real work to do. The fixed seed keeps them the same between runs.
QByteArray randomData(qsizetype size)
{
    std::mt19937 random(11);
    QByteArray data(size, Qt::Uninitialized);
    for (char& c : data)
        c = static_cast<char>(random());
    return data;
}

// Packs with zlib itself, so the tool's unpacking is tested against streams it did not write.
// Level 0 stores the data uncompressed.
QByteArray zlibPack(const QByteArray& data, int level = Z_DEFAULT_COMPRESSION)
{
    // The worst-case size for this input, which rules out failure for lack of room. compress2 then
    // replaces it with the true size, to which the buffer is cut.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray packed(static_cast<qsizetype>(size), Qt::Uninitialized);
    const int ret =
        compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(data.constData()), static_cast<uLong>(data.size()), level);
    EXPECT_EQ(ret, Z_OK);
    packed.truncate(static_cast<qsizetype>(size));
    return packed;
}

// zlib's own reader, told the size to expect.
QByteArray zlibUnpack(const QByteArray& packed, qsizetype expectedSize)
{
    // One spare byte, so that a stream holding one byte too many comes back longer than expected
    // and fails the caller's comparison. It also gives an empty result a buffer that is not empty.
    QByteArray data(expectedSize + 1, Qt::Uninitialized);
    uLongf size = static_cast<uLongf>(data.size());
    const int ret =
        uncompress(reinterpret_cast<Bytef*>(data.data()), &size,
                   reinterpret_cast<const Bytef*>(packed.constData()), static_cast<uLong>(packed.size()));
    EXPECT_EQ(ret, Z_OK);
    data.truncate(static_cast<qsizetype>(size));
    return data;
}

// A success must also be silent: text on standard error fails the check even when the exit code is
// 0.
void expectSuccess(const ToolRun& run)
{
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

void expectFailure(const ToolRun& run)
{
    EXPECT_TRUE(run.finished);
    // Separates a refusal from a crash, which would otherwise also count as a non-zero result.
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_NE(run.exitCode, 0);
    // One line: the editor shows the first line of the tool's message to the user.
    EXPECT_TRUE(run.err.startsWith("zlib2.dll: ")) << run.err.toStdString();
    // A line end at the close and only one in total: together they mean one complete line, neither
    // cut off nor followed by a second.
    EXPECT_TRUE(run.err.endsWith('\n')) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

TEST(Zlib2Tool, PacksBesideTheInputAndUnpacksBack)
{
    // Empty input must still give a valid stream that unpacks to nothing. The large case is
    // 3'145'745 bytes, 17 more than 3 MiB, so it does not end on a round block boundary.
    const struct
    {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"one byte", QByteArray(1, '\x9c')},
        {"a few MB of mixed data", mixedData(3 * 1024 * 1024 + 17)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("unnamed_25.bin.unzlib", c.data);

        expectSuccess(runTool({"unnamed_25.bin.unzlib"}, folder.path()));
        // The suffix is appended and the input stays in place.
        EXPECT_EQ(entries(folder.path()),
                  QStringList({"unnamed_25.bin.unzlib", "unnamed_25.bin.unzlib.zlib"}));
        const QByteArray packed = folder.read("unnamed_25.bin.unzlib.zlib");
        EXPECT_EQ(zlibUnpack(packed, c.data.size()), c.data);

        // Unpacking the packed file gives the bytes back, named beside it.
        expectSuccess(runTool({"unnamed_25.bin.unzlib.zlib", "-d"}, folder.path()));
        // The name grows again instead of losing its `.zlib`, so the unpacked bytes land in a new
        // file and the comparison cannot be met by the original input.
        EXPECT_EQ(folder.read("unnamed_25.bin.unzlib.zlib.unzlib"), c.data);
    }
}

TEST(Zlib2Tool, UnpacksStreamsWrittenByZlib)
{
    const QByteArray data = mixedData(700 * 1024, 3);
    // Level 0 gives stored blocks and the others compressed ones, so the reader meets both kinds.
    for (int level : {0, 1, Z_DEFAULT_COMPRESSION, 9}) {
        SCOPED_TRACE(level);
        TempFolder folder;
        folder.write("unnamed_32.bin", zlibPack(data, level));
        expectSuccess(runTool({"unnamed_32.bin", "-d"}, folder.path()));
        EXPECT_EQ(entries(folder.path()), QStringList({"unnamed_32.bin", "unnamed_32.bin.unzlib"}));
        EXPECT_EQ(folder.read("unnamed_32.bin.unzlib"), data);
    }
}

// Zero bytes after the stream are padding (a file rounded up to a block, say): they carry nothing,
// so the file unpacks; past the tool's own read buffer too.
TEST(Zlib2Tool, UnpacksAStreamFollowedByZeroPadding)
{
    const QByteArray data = mixedData(100 * 1024, 5);
    // From a single byte to 3 MiB, so the zeros may end within the read that holds the end of the
    // stream or need many further reads.
    for (qsizetype padding : {qsizetype(1), qsizetype(4096), qsizetype(3 * 1024 * 1024)}) {
        SCOPED_TRACE(padding);
        TempFolder folder;
        folder.write("unnamed_32.bin", zlibPack(data) + QByteArray(padding, '\0'));
        expectSuccess(runTool({"unnamed_32.bin", "-d"}, folder.path()));
        EXPECT_EQ(folder.read("unnamed_32.bin.unzlib"), data);
    }
}

TEST(Zlib2Tool, TakesAbsolutePathsAndWritesBesideTheInputNotInTheCurrentFolder)
{
    // The tool runs in one folder while its input lies in another, so a result placed relative to
    // the working directory would be found in `elsewhere`.
    TempFolder data;
    TempFolder elsewhere;
    const QByteArray bytes = mixedData(50000);
    const QString packedPath = data.write("scoreboard.bin", zlibPack(bytes));

    expectSuccess(runTool({packedPath, "-d"}, elsewhere.path()));
    EXPECT_EQ(data.read("scoreboard.bin.unzlib"), bytes);
    // Packs the file the first run has just written, so the order of the two runs matters.
    expectSuccess(runTool({packedPath + ".unzlib"}, elsewhere.path()));
    EXPECT_EQ(zlibUnpack(data.read("scoreboard.bin.unzlib.zlib"), bytes.size()), bytes);
    EXPECT_TRUE(entries(elsewhere.path()).isEmpty());
}

TEST(Zlib2Tool, ReplacesAnExistingOutputOnSuccess)
{
    TempFolder folder;
    const QByteArray bytes = mixedData(20000);
    folder.write("t.bin", zlibPack(bytes));
    // At 100000 bytes the old file is longer than the 20000-byte result. Writing over it without
    // cutting it would leave a tail of `o` behind and fail the comparison.
    folder.write("t.bin.unzlib", QByteArray(100000, 'o'));
    folder.write("t.bin.unzlib.zlib", "an old packed file");

    expectSuccess(runTool({"t.bin", "-d"}, folder.path()));
    EXPECT_EQ(folder.read("t.bin.unzlib"), bytes);
    expectSuccess(runTool({"t.bin.unzlib"}, folder.path()));
    EXPECT_EQ(zlibUnpack(folder.read("t.bin.unzlib.zlib"), bytes.size()), bytes);
    EXPECT_EQ(entries(folder.path()), QStringList({"t.bin", "t.bin.unzlib", "t.bin.unzlib.zlib"}));
}

// A stored stream of exactly `size` bytes, so it ends where one read of the tool ends.
QByteArray storedStreamOfSize(qsizetype size)
{
    // The overhead depends on how zlib splits the data into blocks, so lengths are tried instead
    // of calculated. For a size of 262144 these are 262080 to 262143; header and checksum alone
    // take 6 bytes, so the data is always shorter than the stream.
    for (qsizetype n = size - 64; n < size; ++n) {
        const QByteArray packed = zlibPack(QByteArray(n, 'z'), 0);
        if (packed.size() == size)
            return packed;
    }
    // Reported as a failure of the calling test; the empty array returned after it is no usable
    // stream.
    ADD_FAILURE() << "no stored stream of " << size << " bytes";
    return {};
}

TEST(Zlib2Tool, FailuresLeaveTheFolderAsItWasWithOneLineOnStandardError)
{
    const QByteArray good = zlibPack(mixedData(300 * 1024));
    QByteArray badChecksum = good;
    // The last byte belongs to the checksum at the end of the stream. Flipping one bit there
    // leaves the packed data itself intact, so only a tool that compares the checksum notices.
    badChecksum[badChecksum.size() - 1] = static_cast<char>(badChecksum.back() ^ 0x01);
    QByteArray damaged = good;
    // XOR with a value other than zero always changes the byte, whatever it was, so this copy
    // surely differs from the good one.
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x5a);

    using Setup = std::function<void(const TempFolder&)>;
    // The setup runs much later than this lambda, so the inner one captures by value: it owns a
    // copy of the bytes, and the name pointer refers to a string literal that stays valid.
    const auto file = [](const char* name, QByteArray bytes) -> Setup {
        return [=](const TempFolder& f) { f.write(name, bytes); };
    };
    const auto folderNamed = [](const char* name) -> Setup {
        return [=](const TempFolder& f) { ASSERT_TRUE(QDir(f.path()).mkdir(name)); };
    };
    // Applies two setups in the order given, for cases that need an input file and a folder
    // standing where the output should go.
    const auto both = [](Setup a, Setup b) -> Setup {
        return [=](const TempFolder& f) {
            a(f);
            b(f);
        };
    };
    // The cuts aim at different parts of the stream: without its last 9 bytes it loses the 4-byte
    // checksum and 5 bytes of data, without 2 it keeps half the checksum. The stream of 256 KiB
    // ends exactly with a read, so its tail is found only by reading on. For the limits, the data
    // has 307200 bytes, over the 300000 allowed, and its random parts cannot be packed into 1000.
    const struct
    {
        const char* name;
        Setup setup;
        QStringList arguments;
        const char* output; // the file a run would write; nullptr for argument errors
    } cases[] = {
        {"missing input", [](const TempFolder&) {}, {"unnamed_25.bin", "-d"}, "unnamed_25.bin.unzlib"},
        {"missing input to pack",
         [](const TempFolder&) {},
         {"unnamed_25.bin.unzlib"},
         "unnamed_25.bin.unzlib.zlib"},
        {"input is a folder", folderNamed("d.bin"), {"d.bin", "-d"}, "d.bin.unzlib"},
        {"not a zlib stream", file("a.bin", "plain text, never packed"), {"a.bin", "-d"}, "a.bin.unzlib"},
        {"empty file", file("a.bin", {}), {"a.bin", "-d"}, "a.bin.unzlib"},
        {"one byte", file("a.bin", good.left(1)), {"a.bin", "-d"}, "a.bin.unzlib"},
        {"header only", file("a.bin", good.left(2)), {"a.bin", "-d"}, "a.bin.unzlib"},
        {"truncated stream", file("a.bin", good.left(good.size() - 9)), {"a.bin", "-d"}, "a.bin.unzlib"},
        {"checksum cut off", file("a.bin", good.left(good.size() - 2)), {"a.bin", "-d"}, "a.bin.unzlib"},
        {"bad checksum", file("a.bin", badChecksum), {"a.bin", "-d"}, "a.bin.unzlib"},
        {"damaged data", file("a.bin", damaged), {"a.bin", "-d"}, "a.bin.unzlib"},
        {"trailing garbage", file("a.bin", good + "garbage"), {"a.bin", "-d"}, "a.bin.unzlib"},
        {"zero padding, then a byte that is not",
         file("a.bin", good + QByteArray(100, '\0') + QByteArray(1, '\1')),
         {"a.bin", "-d"},
         "a.bin.unzlib"},
        {"a second stream after the first",
         file("a.bin", good + zlibPack("x")),
         {"a.bin", "-d"},
         "a.bin.unzlib"},
        {"garbage after a stream that fills a whole read",
         file("a.bin", storedStreamOfSize(256 * 1024) + "tail"),
         {"a.bin", "-d"},
         "a.bin.unzlib"},
        {"unpack target is a folder",
         both(file("a.bin", good), folderNamed("a.bin.unzlib")),
         {"a.bin", "-d"},
         nullptr},
        {"pack target is a folder",
         both(file("a.unzlib", "data"), folderNamed("a.unzlib.zlib")),
         {"a.unzlib"},
         nullptr},
        {"no arguments", [](const TempFolder&) {}, {}, nullptr},
        {"too many arguments", file("a.bin", good), {"a.bin", "-d", "-d"}, nullptr},
        {"switch alone", [](const TempFolder&) {}, {"-d"}, nullptr},
        {"switch first", file("a.bin", good), {"-d", "a.bin"}, nullptr},
        {"unknown switch", file("a.bin", good), {"a.bin", "-x"}, nullptr},
        {"empty file name", [](const TempFolder&) {}, {"", "-d"}, nullptr},
        {"limit not a number", file("a.bin", good), {"--max-output=lots", "a.bin", "-d"}, nullptr},
        {"limit of nothing", file("a.bin", good), {"a.bin", "-d", "--max-output=0"}, nullptr},
        {"unknown option", file("a.bin", good), {"--fast", "a.bin", "-d"}, nullptr},
        {"unpacked result over the limit",
         file("a.bin", good),
         {"--max-output=300000", "a.bin", "-d"},
         "a.bin.unzlib"},
        {"packed result over the limit",
         file("a.unzlib", mixedData(300 * 1024)),
         {"a.unzlib", "--max-output=1000"},
         "a.unzlib.zlib"},
    };
    for (const auto& c : cases) {
        // Once with no output file yet, once with an older one that must survive untouched.
        for (bool existingOutput : {false, true}) {
            // Without an output name there is no second pass: argument errors have no result file,
            // and where the target is a folder its name is already taken, so no older file can be
            // put there.
            if (existingOutput && !c.output)
                continue;
            SCOPED_TRACE(std::string(c.name) + (existingOutput ? ", output already there" : ""));
            TempFolder folder;
            c.setup(folder);
            // The line has 29 bytes, so the older result is 29000 bytes long, and a truncated or
            // partly overwritten file differs from it.
            const QByteArray old = QByteArray("the result of an earlier run\n").repeated(1000);
            if (existingOutput)
                folder.write(c.output, old);
            // Taken after the setup, so the comparison shows only what the tool itself added or
            // removed, a temporary file included.
            const QStringList before = entries(folder.path());

            expectFailure(runTool(c.arguments, folder.path()));
            EXPECT_EQ(entries(folder.path()), before);
            if (existingOutput) {
                EXPECT_EQ(folder.read(c.output), old);
            }
        }
    }
}

TEST(Zlib2Tool, StoppedRunLeavesNoPartialOutput)
{
    // 48 MiB that hardly shrink: large enough to catch the tool at work, yet below its default
    // output limit of 64 MiB, so the limit does not end the run first.
    const QByteArray big = randomData(48 * 1024 * 1024);
    const QByteArray old("the packed file of the last save");
#ifdef Q_OS_WIN
    const bool stops[] = {true}; // no SIGTERM there: a console program is stopped as by kill
#else
    const bool stops[] = {true, false};
#endif
    for (bool hardKill : stops) {
        SCOPED_TRACE(hardKill ? "SIGKILL" : "SIGTERM");
        TempFolder folder;
        folder.write("big.unzlib", big);
        // An older result under the final name. It has to survive the stop, which means the tool
        // may not touch this name before its output is complete.
        folder.write("big.unzlib.zlib", old);

        QProcess process;
        process.setProgram(sbtest::toolPath());
        process.setArguments({"big.unzlib"});
        process.setWorkingDirectory(folder.path());
        process.start();
        ASSERT_TRUE(process.waitForStarted());

        // Stop it once packed bytes have reached its temporary file, that is mid-way.
        QElapsedTimer clock;
        clock.start();
        bool midway = false;
        // Polls the folder every millisecond until packed bytes appear, with 30 seconds as the
        // upper bound.
        while (!midway && process.state() == QProcess::Running && clock.elapsed() < 30000) {
            // The dot at the end of the prefix keeps the older result `big.unzlib.zlib` from
            // matching, as it already has bytes. The size check waits until something was written,
            // since a file just created is still empty.
            for (const QString& name : entries(folder.path()))
                if (name.startsWith("big.unzlib.zlib.") && QFileInfo(folder.file(name)).size() > 0)
                    midway = true;
            if (!midway)
                QThread::msleep(1);
        }
        ASSERT_TRUE(midway) << "the tool finished before it could be stopped";
        if (hardKill)
            process.kill();
        else
            process.terminate();
        ASSERT_TRUE(process.waitForFinished(30000));
        // Qt reports CrashExit for a process ended by a signal. This holds for SIGTERM as well: a
        // tool that tidied up and then returned an ordinary exit code would fail here.
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);

        EXPECT_EQ(folder.read("big.unzlib.zlib"), old);
        if (hardKill) {
            // Nothing can remove the temporary file at a SIGKILL; the next run in the folder does.
            folder.write("small.unzlib", "small");
            // A run on a different input is enough to clear away the leftovers of the killed one.
            expectSuccess(runTool({"small.unzlib"}, folder.path()));
            // Removes the second run's own files, so that one expected listing serves both kinds
            // of stop. After SIGTERM no second run takes place, so the stopped tool must have
            // removed its temporary file itself.
            QFile::remove(folder.file("small.unzlib"));
            QFile::remove(folder.file("small.unzlib.zlib"));
        }
        EXPECT_EQ(entries(folder.path()), QStringList({"big.unzlib", "big.unzlib.zlib"}));
    }
}

TEST(Zlib2Tool, StopsAtItsOutputLimitWhichIsFarAboveTheGamesFiles)
{
    // 300 * 1024 is 307200, the very number passed as the limit below: a result that just reaches
    // the limit is still accepted.
    const QByteArray data = mixedData(300 * 1024);
    TempFolder folder;
    folder.write("a.bin", zlibPack(data));
    expectSuccess(runTool({"--max-output=307200", "a.bin", "-d"}, folder.path())); // exactly the limit
    EXPECT_EQ(folder.read("a.bin.unzlib"), data);

    const ToolRun help = runTool({"--help"}, folder.path());
    expectSuccess(help);
    EXPECT_TRUE(help.out.contains("--max-output=BYTES")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("default 67108864")) << help.out.toStdString();

    // A few megabytes that unpack to more than the default limit.
    folder.write("bomb.bin", zlibPack(QByteArray(64 * 1024 * 1024 + 1, '\0'), Z_BEST_COMPRESSION));
    const ToolRun bomb = runTool({"bomb.bin", "-d"}, folder.path());
    expectFailure(bomb);
    EXPECT_TRUE(bomb.err.contains("output limit of 67108864 bytes")) << bomb.err.toStdString();
    // The files of the first run are still there, and nothing of the refused one was left beside
    // its input.
    EXPECT_EQ(entries(folder.path()), QStringList({"a.bin", "a.bin.unzlib", "bomb.bin"}));
}

// The process id of a program that has ended.
qint64 endedProcessId()
{
    // The tool itself serves as a short-lived program that is sure to exist. The id stays useful
    // for as long as the system does not give the number to a new process.
    QProcess ended;
    ended.start(sbtest::toolPath(), {QStringLiteral("--help")});
    EXPECT_TRUE(ended.waitForStarted());
    // Read between start and end, because Qt returns 0 as the id once the process is no longer
    // running.
    const qint64 pid = ended.processId();
    EXPECT_TRUE(ended.waitForFinished());
    return pid;
}

TEST(Zlib2Tool, RemovesTheTemporaryFilesOfRunsThatNoLongerExist)
{
    TempFolder folder;
    folder.write("a.bin", zlibPack("data"));
    const QString dead = QString::number(endedProcessId());
    // The test program's own id, certain to belong to a running process while the tool looks at
    // the folder.
    const QString alive = QString::number(QCoreApplication::applicationPid());
    // Names made of a result name, `.tmp`, a process id, a dash and a number. The second belongs
    // to another file than the one unpacked below, so the cleaning has to cover the whole folder
    // and not just the run's own output.
    const QStringList stale = {"a.bin.unzlib.tmp" + dead + "-0", "b.bin.unzlib.zlib.tmp" + dead + "-12"};
    // Near misses of that pattern: a live process, a name without a result suffix, a letter after
    // the id, no id, a plus sign before it. The oversized ids must not be shortened: 4294967297 is
    // 2^32 + 1 and would become process 1 if cut to 32 bits.
    const QStringList kept = {
        "c.bin.unzlib.tmp" + alive + "-0", // a run still under way
        "notes.tmp" + dead + "-0",         // not a result of the tool
        "a.bin.unzlib.tmp" + dead + "x-0",
        "a.bin.unzlib.tmp-0",
        // Numbers no process of this system has, beyond 32 bits and beyond 64: skipped, never a stop.
        "x.unzlib.tmp9999999999-0",
        "x.unzlib.tmp4294967297-0",
        "x.unzlib.tmp99999999999999999999999-0",
        "x.unzlib.tmp1-99999999999999999999999",
        "x.unzlib.tmp+1-0",
    };
    // The contents are all the same, so only the name can decide which files are removed.
    for (const QString& name : stale + kept)
        folder.write(name, "partial");

    // An ordinary run on a.bin does the cleaning along the way, and the names it cannot make sense
    // of must not make it fail or print anything.
    expectSuccess(runTool({"a.bin", "-d"}, folder.path()));
    QStringList expected = kept + QStringList{"a.bin", "a.bin.unzlib"};
    // The folder listing comes back sorted by name, so the expected list needs the same order
    // before the two are compared.
    expected.sort();
    EXPECT_EQ(entries(folder.path()), expected);
}

} // namespace
