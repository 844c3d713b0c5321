// squadbench-cli against a hostile file system: planted files and links, locks, fifos and devices,
// read-only folders, killed runs and runs at the same time.
#include "cli_fixture.h"
#include "format/player_layout.h"
#include "storage/data_file_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <functional>
#include <tuple>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

// Each case arranges its files, runs the program once and expects exit code 2, a single line of
// error output and both folders as they were. The folders are not reset in between, so the order
// of the cases matters.
TEST_F(Cli, BadFoldersAndFilesFailWithOneLine)
{
    const QString sheet = temp.write("empty.csv", "Index\r\n");
    QDir(game).mkdir("empty");
    const QString emptyFolder = QDir(game).filePath("empty");
    // Three cases write this path in turn, each over the last: half a packed file, plain text, and
    // a packed text of 5 bytes. The export from the empty folder has to come before them.
    const QString truncated = QDir(emptyFolder).filePath("unnamed_25.bin");
    struct Case
    {
        const char* name;
        // Runs before the snapshots are taken, so what it plants belongs to the expected state.
        std::function<void()> arrange;
        QStringList args;
    };
    // Read once, as the source for the cut copies and for the player file given under the team
    // file's name.
    const QByteArray packed = sbtest::readFile(players);
    // The case that exports a player file as teams arranges nothing itself: it relies on the
    // unnamed_32.bin written by the case before it. Moved ahead of that one, it would test a
    // missing file instead.
    const Case cases[] = {
        {"missing folder", [] {}, {"export", "players", temp.file("nowhere")}},
        // A data file stands for its folder; any other file is no folder.
        {"folder is a file", [] {}, {"import", "players", sheet, sheet}},
        {"missing player file", [] {}, {"export", "players", emptyFolder}},
        {"missing sheet", [] {}, {"import", "players", game, temp.file("nothing.csv")}},
        {"truncated packed file",
         [&] { sbtest::writeFile(truncated, packed.left(packed.size() / 2)); },
         {"import", "players", emptyFolder, sheet}},
        {"not a zlib stream",
         [&] { sbtest::writeFile(truncated, "plain text, not packed"); },
         {"export", "players", emptyFolder}},
        {"unpacks to the wrong size",
         [&] { sbtest::writeFile(truncated, sb::pack("short").value()); },
         {"import", "players", emptyFolder, sheet}},
        {"a sheet over a data file", [] {}, {"export", "teams", game, "-o", teams}},
        // Names Windows resolves to the data file, and the lock and temporary files beside it.
        {"a sheet over a data file with a trailing dot",
         [] {},
         {"export", "teams", game, "-o", players + "."}},
        {"a sheet over a data file with trailing dots and blanks",
         [] {},
         {"export", "teams", game, "-o", players + ". ."}},
        {"a sheet over a data file with a trailing blank",
         [] {},
         {"export", "teams", game, "-o", players + " "}},
        {"a sheet over a data file in capitals",
         [] {},
         {"export", "teams", game, "-o", QDir(game).filePath("UNNAMED_25.BIN.")}},
        {"a sheet over a lock file", [] {}, {"export", "teams", game, "-o", players + ".lock"}},
        {"a sheet over a temporary file",
         [] {},
         {"export", "teams", game, "-o", players + ".squadbench-1-0.part"}},
        {"a sheet into a folder", [] {}, {"export", "teams", game, "-o", game}},
        {"a sheet over a data file through a link",
         [&] { sbtest::plantLink(teams, temp.file("teams-link.csv")); },
         {"export", "teams", game, "-o", temp.file("teams-link.csv")}},
        // Endless sources are read up to the bound only.
        {"a sheet from /dev/zero", [] {}, {"import", "players", game, "/dev/zero"}},
        // A player file given as the team file is of no team file's size.
        {"a player file as the team file",
         [&] { sbtest::writeFile(QDir(emptyFolder).filePath("unnamed_32.bin"), packed); },
         {"import", "teams", emptyFolder, sheet}},
        {"a player file exported as teams", [] {}, {"export", "teams", emptyFolder}},
        // Only a file of a working copy's size is read raw; anything else must unpack.
        {"diff of a packed file that unpacks to gigabytes",
         [&] { sbtest::writeFile(temp.file("bomb.bin"), sb::pack(QByteArray(80 << 20, '\0')).value()); },
         {"diff", temp.file("bomb.bin"), players}},
        {"diff of a cut packed file",
         [&] { sbtest::writeFile(temp.file("cut.bin"), packed.left(packed.size() - 10)); },
         {"diff", players, temp.file("cut.bin")}},
    };
    for (const Case& c : cases) {
        // Cases that need links are picked out by the word "link" in their name, so a new case
        // that plants one must carry it.
        if (QString::fromLatin1(c.name).contains(u"link") && sbtest::linksUnavailable())
            continue;
        SCOPED_TRACE(c.name);
        c.arrange();
        const auto before = snapshot(game);
        // The second folder is compared too, as several cases point the program at it rather than
        // at the game folder.
        const auto beforeEmpty = snapshot(emptyFolder);
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, 2);
        // Exactly one line break means one message: neither silence nor a second line of follow-up
        // errors passes.
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("squadbench-cli: ")) << run.err.toStdString();
        // A refused run must not leave a lock, a temporary file or a backup behind either.
        EXPECT_EQ(snapshot(game), before);
        EXPECT_EQ(snapshot(emptyFolder), beforeEmpty);
    }
}

// Each case plants something at a name the import uses beside the player file. Either the import
// succeeds and replaces what was planted, or it refuses and changes nothing; the file outside the
// folder keeps its text in both outcomes.
TEST_F(Cli, PlantedFilesInTheGameFolderAreNeitherFollowedNorTrusted)
{
    // The backup is compared with these bytes after each successful import, so each round has to
    // start from the same player file.
    const QByteArray original = sbtest::readFile(players);
    // The sheet changes a value, so that the import has something to write and reaches the backup
    // and the rename.
    const QString sheet = editedSheet("players", 2, "Age", "33");
    const QString outside = temp.write("outside.txt", "a file of the user's, outside the game folder");
    const QString lockFile = players + ".lock";
    struct Case
    {
        const char* name;
        std::function<void()> plant;
        QStringList extra; // further arguments
        int exitCode;
        const char* said; // in the error output
    };
    const Case cases[] = {
        {"a backup that is a link",
         [&] { sbtest::plantLink(outside, players + ".bak"); },
         {},
         0,
         "was a link"},
        {"a temporary name that is a link",
         [&] {
             // Gives the endings squadbench-0-0.part, squadbench-0-1.part and squadbench-0-2.part,
             // each a link to the outside file.
             for (int n = 0; n < 3; ++n)
                 sbtest::plantLink(outside,
                                   QStringLiteral("%1.squadbench-%2-%3.part").arg(players).arg(0).arg(n));
         },
         {},
         0,
         ""},
        {"an empty lock file", [&] { sbtest::writeFile(lockFile, ""); }, {}, 2, "--break-lock"},
        {"a garbage lock file",
         [&] { sbtest::writeFile(lockFile, "\x01\x02garbage"); },
         {},
         2,
         "--break-lock"},
        {"a lock file that is a link", [&] { sbtest::plantLink(outside, lockFile); }, {}, 2, "--break-lock"},
        {"a lock file that is a link, taken over",
         [&] { sbtest::plantLink(outside, lockFile); },
         {"--break-lock"},
         0,
         ""},
        {"a garbage lock file, taken over",
         [&] { sbtest::writeFile(lockFile, "garbage"); },
         {"--break-lock"},
         0,
         ""},
    };
    for (const Case& c : cases) {
        if (QString::fromLatin1(c.name).contains(u"link") && sbtest::linksUnavailable())
            continue;
        SCOPED_TRACE(c.name);
        // Called by hand because the framework runs it once per test, not once per case; an
        // earlier case may have imported the sheet already.
        SetUp();
        // The System filter also lists links that lead nowhere, which a plain file listing passes
        // over. Removing a link takes the link away and leaves the file it leads to.
        for (const QString& name : QDir(game).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (name.contains(".bak") || name.contains(".lock") || name.contains(".part"))
                QFile::remove(QDir(game).filePath(name));
        c.plant();
        // Taken after planting, so a refusal must leave the planted file in place as well.
        const auto before = snapshot(game);
        const CliRun run = cli(QStringList{"import", "players", game, sheet} + c.extra);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        // Checked before the two outcomes part, as a write through the link would be wrong with
        // either exit code.
        EXPECT_EQ(sbtest::readFile(outside), "a file of the user's, outside the game folder");
        // The cases that expect a refusal are all about the lock file, which is why the message
        // has to name it.
        if (c.exitCode != 0) {
            EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(lockFile))) << "the lock file is named";
            EXPECT_EQ(snapshot(game), before);
            continue;
        }
        // The link check comes first: reading the backup through a link would show the content of
        // another file without telling so.
        EXPECT_FALSE(QFileInfo(players + ".bak").isSymLink());
        EXPECT_EQ(sbtest::readFile(players + ".bak"), original);
        EXPECT_FALSE(QFileInfo::exists(lockFile)) << "no lock is left after the run";
    }
}

// Only a killed run's own temporary files of the file written go: named after that file (or its
// backups), regular files, untouched for over a minute. A user's file under such a name, one of
// another data file, and one still being written by a run elsewhere (in a container) stay.
TEST_F(Cli, TemporaryFilesOfEndedRunsAreRemovedAndOthersKept)
{
    // A program that has come and gone, to get the id of a process that no longer runs.
    QProcess ended;
    ended.start(sbtest::toolPath(), {QStringLiteral("--help")});
    ASSERT_TRUE(ended.waitForFinished());
    // Qt reports 0 once a process has finished. The id is then 1 << 22 = 4194304, above those
    // Linux hands out.
    const qint64 endedId = ended.processId() ? ended.processId() : 1 << 22;
    // Writes a file into the game folder, sets its modification time back by `secondsAgo` and
    // returns its path. The %1 in the name becomes `writer`, or the ended process's id when that
    // is 0.
    const auto left = [&](const char* name, const char* bytes, int secondsAgo, qint64 writer = 0) {
        const QString path = temp.write(
            QStringLiteral("game/") + QString::fromLatin1(name).arg(writer ? writer : endedId), bytes);
        // The time is set through an open file and after the content is written, since writing
        // would make the file new again.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                                     QFileDevice::FileModificationTime));
        return path;
    };
    // All three are 120 seconds old and carry the ended id. They differ in the name before it: the
    // data file, its .bak and its .replaced.bak.
    const QStringList removed{left("unnamed_25.bin.squadbench-%1-0.part", "x", 120),
                              left("unnamed_25.bin.bak.squadbench-%1-3.part", "x", 120),
                              left("unnamed_25.bin.replaced.bak.squadbench-%1-1.part", "x", 120)};
    // Each differs from the removed ones in one respect: only 5 seconds old, another base name,
    // another data file, the id of this running test, or no process id in the name at all.
    const QStringList kept{
        left("unnamed_25.bin.squadbench-%1-1.part", "still being written", 5),
        left("season.squadbench-%1-0.part", "a file of the user's", 120),
        left("unnamed_32.bin.squadbench-%1-0.part", "another data file's", 120),
        left("unnamed_25.bin.squadbench-%1-0.part", "y", 120, QCoreApplication::applicationPid()),
        temp.write("game/unnamed_25.bin.part", "z"),
    };
#ifndef Q_OS_WIN
    const QString fifo = temp.file(QStringLiteral("game/unnamed_25.bin.squadbench-%1-2.part").arg(endedId));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
#endif
    // The import has to succeed, as the leftovers are expected to go in the course of a real write
    // to the player file.
    ASSERT_EQ(cli({"import", "players", game, editedSheet("players", 2, "Age", "33")}).exitCode, 0);
    for (const QString& file : removed)
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    for (const QString& file : kept)
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
#ifndef Q_OS_WIN
    EXPECT_TRUE(QFileInfo::exists(fifo)) << "a fifo is no file of a run";
#endif
}

// After the rename the folder itself is flushed, so that a power cut after "wrote" cannot bring the
// old file back. Seen in the system calls the program makes.
TEST_F(Cli, TheFolderIsFlushedAfterTheDataFileIsRenamedIntoPlace)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    const QString sheet = editedSheet("players", 2, "Age", "33");
    const QString log = temp.file(QStringLiteral("calls.log"));
    QProcess traced;
    // With -f the calls of child processes and threads are logged too, and the log goes to a file
    // of its own, so the program's error output stays readable for the messages below.
    traced.start(strace, {"-f", "-qq", "-e", "trace=openat,rename,renameat,renameat2,fsync", "-o", log,
                          builtProgram(), "import", "players", game, sheet});
    ASSERT_TRUE(traced.waitForFinished(60000));
    // A failure without a log is taken as strace being unable to trace, for instance where ptrace
    // is forbidden. A failure with a log counts against the program.
    if (traced.exitCode() != 0 && !QFile::exists(log))
        GTEST_SKIP() << "strace cannot trace here: " << traced.readAllStandardError().toStdString();
    ASSERT_EQ(traced.exitCode(), 0) << traced.readAllStandardError().toStdString();
    const QStringList calls = QString::fromUtf8(sbtest::readFile(log)).split(u'\n');
    // Looks for the temporary file's path followed directly by the data file's, as rename() is
    // printed, and for a result of 0, so a failed attempt does not count. The text is searched
    // anywhere in the line because -f puts a process id in front.
    const auto renamed = std::find_if(calls.begin(), calls.end(), [&](const QString& call) {
        return call.contains("rename") && call.contains(".part\", \"" + players + "\"") &&
               call.endsWith("= 0");
    });
    ASSERT_NE(renamed, calls.end()) << sbtest::readFile(log).toStdString();
    // Captures the descriptor the folder was opened as. The path is escaped, since a temporary
    // folder's name may hold characters with a meaning in a pattern.
    const QRegularExpression folderOpened(
        QStringLiteral(R"(openat\(AT_FDCWD, "%1", [^)]*O_DIRECTORY[^)]*\) = (\d+))")
            .arg(QRegularExpression::escape(QFileInfo(game).absoluteFilePath())));
    QString folderFd;
    bool flushed = false;
    // Starts at the rename, so a flush made before it proves nothing. After a line ending in "= 7"
    // for the folder, only fsync(7) is accepted; a later open of the folder replaces the number.
    for (auto call = renamed; call != calls.end() && !flushed; ++call) {
        if (const auto match = folderOpened.match(*call); match.hasMatch())
            folderFd = match.captured(1);
        flushed = !folderFd.isEmpty() && call->contains(QStringLiteral("fsync(%1)").arg(folderFd));
    }
    EXPECT_TRUE(flushed) << "no fsync of the folder after the rename";
}

// Two imports race for one player file. Both may succeed one after the other, or one may be turned
// away by the lock; what must hold is that exit code 0 means the change is in the final file.
TEST_F(Cli, ImportsAtTheSameTimeNeverLoseAChangeTheySayTheyWrote)
{
    // Each sheet holds only the row it changes: a whole sheet imported after the other would rightly
    // put the other's player back as its own row has him.
    const auto sheetOfOneRow = [&](const QString& name, int row, const QString& age) {
        // Edits the full sheet first and then keeps the header and the one changed row, so the row
        // has the same form as in a full export.
        const auto table = *sb::csv::readTable(sbtest::readFile(editedSheet("players", row, "Age", age)));
        const QString sheet = temp.file(name);
        sbtest::writeFile(sheet, sb::csv::writeTable(table.header, {table.rows[row]}));
        return sheet;
    };
    const QString first = sheetOfOneRow("first.csv", 2, "33");
    const QString second = sheetOfOneRow("second.csv", 3, "34");
    // How the two runs overlap is up to the scheduler, so several rounds give different timings a
    // chance.
    for (int round = 0; round < 4; ++round) {
        // Starts from fresh files; otherwise an age written in an earlier round could pass for
        // this round's.
        SetUp();
        QProcess a;
        QProcess b;
        const QString program = builtProgram();
        a.start(program, {"import", "players", game, first});
        b.start(program, {"import", "players", game, second});
        ASSERT_TRUE(a.waitForFinished(60000) && b.waitForFinished(60000));
        // Read only after both have ended, since the later writer decides what remains.
        const QByteArray now = unpacked(players);
        // Pairs each process with the row and age of its own sheet: `a` with 33 in row 2, `b` with
        // 34 in row 3.
        for (auto [process, row, age] : {std::tuple{&a, 2, 33}, std::tuple{&b, 3, 34}}) {
            const QString err = QString::fromUtf8(process->readAllStandardError());
            if (process->exitCode() == 0) {
                EXPECT_EQ(playerFields(now, row).age, age) << "a change said written is lost";
            } else {
                // The one failure allowed is the lock's refusal; any other error fails the test
                // even when no change was lost.
                EXPECT_EQ(process->exitCode(), 2);
                EXPECT_TRUE(err.contains("is open in")) << err.toStdString();
            }
        }
    }
}

// The program can read everything but can create nothing in the folder, so the write must fail as
// a whole, with one message and no list of changes.
TEST_F(Cli, FailingWriteInAReadOnlyFolderLeavesEverything)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows keeps no folder's write permission in its permission bits";
#else
    // Root writes regardless of permission bits, so under root the program has to run as another
    // user.
    if (geteuid() == 0 && !getpwnam("nobody"))
        GTEST_SKIP() << "no user \"nobody\" to run as";
#endif
    const QString sheet = editedSheet("players", 2, "Age", "33");
    const auto before = snapshot(game);
    // Readable by everyone, writable by no one but root, who is not the one running the program.
    QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                           QFile::ExeGroup);
    // Without write permission on the folder no lock, temporary file or backup can be created, and
    // nothing can be renamed in it.
    QFile::setPermissions(game, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                                    QFile::ReadGroup | QFile::ExeGroup);
    // The other user must be able to read the sheet and the data files, or the run would fail on
    // reading and never reach the write.
    QFile::setPermissions(sheet, QFile::ReadOwner | QFile::ReadOther | QFile::ReadGroup);
    for (const QString& name : before.keys())
        QFile::setPermissions(QDir(game).filePath(name),
                              QFile::ReadOwner | QFile::ReadOther | QFile::ReadGroup);

    // The build folder may lie where that user cannot reach it (a checkout under /root): the
    // program is then copied beside the game folder, which that user can reach.
    QString program = builtProgram();
    // The copy is still possible here because the temporary folder keeps its owner's write
    // permission; only the game folder has lost it.
    if (!canRun(program, "nobody")) {
        program = temp.file(QStringLiteral("squadbench-cli"));
        ASSERT_TRUE(QFile::copy(builtProgram(), program));
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                           QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        if (!canRun(program, "nobody"))
            GTEST_SKIP() << "the user \"nobody\" cannot run squadbench-cli, not even a copy in "
                         << temp.path().toStdString();
    }
    const CliRun run = cli({"import", "players", game, sheet}, "nobody", program);
    // Given back before the checks, so that the folder can be changed and removed again whatever
    // they find.
    QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(run.exitCode, 2) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Nothing was written.")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("unnamed_25.bin")) << run.err.toStdString();
    // The list of changes must not be printed ahead of a write that then fails.
    EXPECT_TRUE(run.out.isEmpty()) << "changes listed that were not written: " << run.out.toStdString();
    EXPECT_EQ(snapshot(game), before);
}

// Every name of a data file shares one lock: that of the file the write reaches.
TEST_F(Cli, ADataFileReachedThroughALinkIsLockedAsTheFileItLeadsTo)
{
    SB_NEEDS_LINKS();
    const QString sheet = editedSheet("players", 2, "Age", "33");
    const QString second = temp.file(QStringLiteral("second"));
    ASSERT_TRUE(QDir().mkpath(second));
    const QString linked = QDir(second).filePath(QStringLiteral("unnamed_25.bin"));
    ASSERT_TRUE(sbtest::plantLink(players, linked));
    // Compares the lock paths directly first, so a mismatch shows here and not merely as an import
    // that went through.
    EXPECT_EQ(sb::DataFileLock::lockPathFor(linked), sb::DataFileLock::lockPathFor(players));
    // The lock is taken by the real name while the import below comes in by the link, so the
    // refusal shows that both lead to one lock.
    sb::DataFileLock editor(players);
    ASSERT_TRUE(editor.acquire());
    const auto before = snapshot(game);
    const CliRun run = cli({"import", "players", second, sheet});
    EXPECT_EQ(run.exitCode, 2) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("is open in")) << run.err.toStdString();
    EXPECT_EQ(snapshot(game), before);
    // A lock beside the link would go unseen by a program that opens the data file by its own
    // name.
    EXPECT_FALSE(QFile::exists(linked + ".lock"));
}

// A lock that is no file (a fifo, which would hold any reader for ever, a folder, a link that leads
// nowhere) is refused at once, --break-lock or not, with what to delete by hand.
TEST_F(Cli, ALockThatIsNoFileIsRefusedAtOnceAndLeftToBeDeletedByHand)
{
    const QString sheet = editedSheet("players", 2, "Age", "33");
    const QString lockFile = players + ".lock";
    struct Case
    {
        const char* name;
        // Returns whether the thing could be planted; where the system does not allow it, the case
        // is passed over.
        std::function<bool()> plant;
    };
    const Case cases[] = {
        {"a folder", [&] { return QDir().mkdir(lockFile); }},
        {"a link that leads nowhere",
         [&] { return !sbtest::linksUnavailable() && sbtest::plantLink(temp.file("nowhere"), lockFile); }},
#ifndef Q_OS_WIN
        {"a fifo", [&] { return ::mkfifo(QFile::encodeName(lockFile).constData(), 0600) == 0; }},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Between them the two calls clear what the previous case left: remove takes a link or a
        // fifo, rmdir an empty folder, and the one that does not fit simply fails.
        QFile::remove(lockFile);
        QDir().rmdir(lockFile);
        if (!c.plant())
            continue;
        const auto before = snapshot(game);
        // Both runs meet the same planted lock, as the first must leave it where it is.
        for (const QStringList& extra : {QStringList{}, QStringList{"--break-lock"}}) {
            const CliRun run = cli(QStringList{"import", "players", game, sheet} + extra);
            EXPECT_EQ(run.exitCode, 2) << run.out.toStdString();
            EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
            EXPECT_TRUE(
                run.err.contains(QStringLiteral("delete %1 by hand").arg(QDir::toNativeSeparators(lockFile))))
                << run.err.toStdString();
            // Taking the lock over does not work here, so the message must not suggest the option.
            EXPECT_FALSE(run.err.contains("--break-lock")) << run.err.toStdString();
            EXPECT_EQ(snapshot(game), before);
            // The link is asked about separately because exists() follows it and answers false
            // when it leads nowhere.
            EXPECT_TRUE(QFileInfo(lockFile).isSymLink() || QFileInfo::exists(lockFile));
        }
    }
    // The last case's lock is still there, as the loop clears only at the start of a round.
    QFile::remove(lockFile);
    QDir().rmdir(lockFile);
}

#ifndef Q_OS_WIN
// A fifo or a device given as the sheet takes the sheet as a stream and stays what it is.
TEST_F(Cli, ASheetToAFifoOrADeviceIsWrittenIntoAndNeverReplaced)
{
    const QString fifo = temp.file(QStringLiteral("sheet.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening a fifo for writing waits until someone reads it, so the reader is started before the
    // export.
    QProcess reader;
    reader.start(QStringLiteral("cat"), {fifo});
    ASSERT_TRUE(reader.waitForStarted());
    const CliRun run = cli({"export", "teams", game, "-o", fifo});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // cat ends when the writer closes the fifo. Had the fifo been replaced by a file, cat would
    // wait on the old one for ever, hence the time limit and the kill.
    const bool read = reader.waitForFinished(10000);
    if (!read)
        reader.kill();
    EXPECT_TRUE(read) << "the fifo was never written into";
    EXPECT_TRUE(reader.readAllStandardOutput().contains("Index,")) << "the sheet came through the fifo";
    struct stat status;
    // lstat looks at the name itself and does not follow a link that might have taken its place.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the fifo was replaced";

    // A null device of the test's own, made where the system lets root make one.
    const QString device = temp.file(QStringLiteral("null"));
    // Making a device usually takes root; without that right the test ends here with the fifo part
    // done.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        return;
    EXPECT_EQ(cli({"export", "teams", game, "-o", device}).exitCode, 0);
    ASSERT_EQ(::lstat(QFile::encodeName(device).constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode)) << "the device was replaced";
}

// A hard link is the data file under a name of its own: compared by what the system knows the file by.
TEST_F(Cli, ASheetOverAnotherNameOfADataFileIsRefused)
{
    // The name ends in .csv and a hard link has no target to resolve, so comparing names or paths
    // would let it pass. It lies in the game folder, where the data file with the same device and
    // inode is found.
    const QString other = QDir(game).filePath(QStringLiteral("teams.csv"));
    ASSERT_EQ(::link(QFile::encodeName(players).constData(), QFile::encodeName(other).constData()), 0);
    const auto before = snapshot(game);
    const CliRun run = cli({"export", "teams", game, "-o", other});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("write the sheet to a .csv file")) << run.err.toStdString();
    // The export must be refused before it writes: a write into this name would change the player
    // file itself.
    EXPECT_EQ(snapshot(game), before);
}
#endif

TEST_F(Cli, AFileOpenInTheEditorIsNotWritten)
{
    const QString sheet = editedSheet("players", 2, "Age", "33");
    // The lock stays held to the end of the test, so the dry run at the end meets it too and still
    // succeeds.
    sb::DataFileLock editor(players); // as an editor holds the file it has open
    ASSERT_TRUE(editor.acquire());
    const auto before = snapshot(game);
    const CliRun run = cli({"import", "players", game, sheet});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("is open in")) << run.err.toStdString();
    EXPECT_EQ(snapshot(game), before);
    EXPECT_EQ(cli({"import", "players", game, sheet, "--dry-run"}).exitCode, 0) << "a dry run writes nothing";
}

// "-" for -o is standard output; a path longer than the system takes says so.
TEST_F(Cli, DashIsStandardOutputAndAnOverlongPathIsNamedSo)
{
    const CliRun dash = cli({"export", "teams", game, "-o", "-"}, nullptr);
    ASSERT_EQ(dash.exitCode, 0) << dash.err.toStdString();
    // The three bytes are the UTF-8 byte order mark. The raw output is compared, as decoding could
    // drop the mark.
    EXPECT_TRUE(dash.rawOut.startsWith("\xEF\xBB\xBFIndex,Team ID,"));
    EXPECT_EQ(dash.rawOut, cli({"export", "teams", game}).rawOut);
    // Taken as a plain file name, the dash would have left a file in the working directory.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("-")));

    // The name alone is 4100 characters, so the path is over 4096 whatever the temporary folder is
    // called.
    const QString overlong = temp.file(QString(4100, u'a'));
    // Puts the long path in each place one is read: the game folder, the sheet to import, the
    // sheet to write and a file to compare.
    for (const QStringList& args : QList<QStringList>{{"export", "players", overlong},
                                                      {"import", "players", game, overlong + ".csv"},
                                                      {"export", "players", game, "-o", overlong + ".csv"},
                                                      {"diff", overlong, players}}) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains("characters long, too long for the system, which takes at most 4096"))
            << run.err.left(300).toStdString();
        // A lookup of such a path fails much like one of a missing file, and that would be a
        // misleading reason to give.
        EXPECT_FALSE(run.err.contains("does not exist"));
        // The path alone has over 4100 characters, so a message under 300 cannot quote it in full.
        EXPECT_LT(run.err.size(), 300) << "the path is quoted cut short";
    }
}

} // namespace
