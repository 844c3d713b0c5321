// squadbench-cli end to end: the real program on a packed demo game folder.
#include "cli/packed_file.h"
#include "documents/data_file_lock.h"
#include "format/player_sheet.h"
#include "format/team_sheet.h"
#include "temp_folder.h"
#include "tools/sample-data/sample_data.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#ifndef Q_OS_WIN
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray rawOut;
};

// Runs the program; as `user` when the tests run as root, so that file permissions hold.
CliRun cli(const QStringList& arguments, const char* user = nullptr)
{
    QProcess process;
#ifdef Q_OS_WIN
    Q_UNUSED(user);
#else
    if (user && geteuid() == 0) {
        const passwd* account = getpwnam(user);
        EXPECT_NE(account, nullptr) << user;
        if (account) {
            const uid_t uid = account->pw_uid;
            const gid_t gid = account->pw_gid;
            process.setChildProcessModifier([uid, gid] {
                if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                    _exit(99);
            });
        }
    }
#endif
    process.start(QDir(sbtest::binDir()).filePath(QStringLiteral("squadbench-cli")), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    CliRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.rawOut = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.rawOut);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Every file of the folder and its bytes, to show that a failed command wrote nothing.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, sbtest::readFile(QDir(folder).filePath(name)));
    return files;
}

class Cli : public ::testing::Test
{
protected:
    sbtest::TempFolder temp;
    QString game = temp.file(QStringLiteral("game"));
    QString players = QDir(game).filePath(QStringLiteral("unnamed_25.bin"));
    QString teams = QDir(game).filePath(QStringLiteral("unnamed_32.bin"));

    void SetUp() override { ASSERT_TRUE(sb::sample::writeGameFolder(game, false)); }

    QByteArray unpacked(const QString& path) const
    {
        return sb::cli::unpack(sbtest::readFile(path), path).value();
    }
    // The exported sheet with one cell changed.
    QString editedSheet(const QString& what, int row, const QString& column, const QString& text) const
    {
        const QString sheet = temp.file(what + QStringLiteral(".csv"));
        EXPECT_EQ(cli({"export", what, game, "-o", sheet}).exitCode, 0);
        auto table = *sb::csv::readTable(sbtest::readFile(sheet));
        table.rows[row][table.header.indexOf(column)] = text;
        sbtest::writeFile(sheet, sb::csv::writeTable(table.header, table.rows));
        return sheet;
    }
};

TEST_F(Cli, HelpAndUsageErrors)
{
    const CliRun help = cli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* line : {"export players GAME_FOLDER", "import teams", "diff OLD NEW", "--dry-run"})
        EXPECT_TRUE(help.out.contains(line)) << line;
    for (const QStringList& args : QList<QStringList>{{},
                                                      {"frobnicate"},
                                                      {"export", "coaches", game},
                                                      {"import", "players", game},
                                                      {"diff", players},
                                                      {"export", "teams", game, "--team-file", "../x.bin"},
                                                      {"--no-such-option"}}) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    }
}

TEST_F(Cli, ExportedSheetsImportUnchangedAndWriteNothing)
{
    const auto before = snapshot(game);
    const CliRun players = cli({"export", "players", game});
    ASSERT_EQ(players.exitCode, 0) << players.err.toStdString();
    EXPECT_TRUE(players.rawOut.startsWith("\xEF\xBB\xBFIndex,Player ID,"));
    EXPECT_EQ(players.rawOut.count("\r\n"), sb::player::layout::kPlayerCount + 1);
    EXPECT_TRUE(players.err.isEmpty()) << players.err.toStdString();
    const QString playerSheet = temp.write("players.csv", players.rawOut);
    const CliRun teams = cli({"export", "teams", game, "-o", temp.file("teams.csv")});
    ASSERT_EQ(teams.exitCode, 0) << teams.err.toStdString();
    EXPECT_EQ(cli({"export", "teams", game, "--team-file", "unnamed_11.bin"}).exitCode, 0);

    const CliRun again = cli({"import", "players", game, playerSheet});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains("No players changed; nothing written.")) << again.out.toStdString();
    EXPECT_EQ(cli({"import", "teams", game, temp.file("teams.csv")}).exitCode, 0);
    EXPECT_EQ(snapshot(game), before);
}

TEST_F(Cli, PlayersExportWithoutATeamFileNamesTeamsByIdentifier)
{
    ASSERT_TRUE(QFile::remove(teams));
    const CliRun run = cli({"export", "players", game});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("teams are named by their team ID")) << run.err.toStdString();
    const auto table = *sb::csv::readTable(run.rawOut);
    EXPECT_TRUE(table.rows[0][table.header.indexOf("Teams")].startsWith("team ID "));
}

TEST_F(Cli, ImportWritesThePackedFileOnceWithABackup)
{
    const QByteArray original = sbtest::readFile(players);
    const QString sheet = editedSheet("players", 2, "Age", "33");

    const auto before = snapshot(game);
    const CliRun dry = cli({"import", "players", game, sheet, "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.contains(": Age \"")) << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains("dry run, nothing written")) << dry.out.toStdString();
    EXPECT_EQ(snapshot(game), before);

    const CliRun run = cli({"import", "players", game, sheet});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("1 players changed")) << run.out.toStdString();
    EXPECT_EQ(sbtest::readFile(players + ".bak"), original);
    const auto expected = sb::player::importPlayers(sb::sample::playerFile(), sbtest::readFile(sheet));
    QByteArray edited = sb::sample::playerFile();
    sb::sheet::applyChanges(edited, expected->changes);
    EXPECT_EQ(unpacked(players), edited);
    EXPECT_EQ(sb::player::playerCells(unpacked(players), 2)->at(4), "33");
    EXPECT_EQ(QDir(game).entryList(QDir::Files).size(), before.size() + 1) << "a stray file was left";

    const CliRun teams = cli({"import", "teams", game, editedSheet("teams", 4, "Team Name", "Renamed FC")});
    ASSERT_EQ(teams.exitCode, 0) << teams.err.toStdString();
    EXPECT_EQ(sb::team::loadTeamLists(unpacked(this->teams))->teams[4].name, "Renamed FC");
}

TEST_F(Cli, RefusedCellsAreListedAndNothingIsWritten)
{
    auto table = *sb::csv::readTable(cli({"export", "players", game}).rawOut);
    const QStringList& h = table.header;
    table.rows[1][h.indexOf("Age")] = "40"; // accepted, but not written with the rest refused
    table.rows[2][h.indexOf("Weight")] = "80kg";
    table.rows[3][h.indexOf("Player Name")] = QString(50, u'x');
    table.rows[4][h.indexOf("Player ID")] = "-5";
    const QString sheet = temp.write("bad.csv", sb::csv::writeTable(table.header, table.rows));
    const auto before = snapshot(game);

    const CliRun run = cli({"import", "players", game, sheet});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    for (const char* refused :
         {"row 4, \"Weight\": \"80kg\"", "row 5, \"Player Name\"", "row 6, \"Player ID\""})
        EXPECT_TRUE(run.err.contains(refused)) << refused << "\n" << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("3 cells refused; nothing written")) << run.err.toStdString();
    EXPECT_EQ(snapshot(game), before);
}

TEST_F(Cli, BadFoldersAndFilesFailWithOneLine)
{
    const QString sheet = temp.write("empty.csv", "Index\r\n");
    QDir(game).mkdir("empty");
    const QString emptyFolder = QDir(game).filePath("empty");
    const QString truncated = QDir(emptyFolder).filePath("unnamed_25.bin");
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        QStringList args;
    };
    const QByteArray packed = sbtest::readFile(players);
    const Case cases[] = {
        {"missing folder", [] {}, {"export", "players", temp.file("nowhere")}},
        {"folder is a file", [] {}, {"import", "players", players, sheet}},
        {"missing player file", [] {}, {"export", "players", emptyFolder}},
        {"missing sheet", [] {}, {"import", "players", game, temp.file("nothing.csv")}},
        {"truncated packed file",
         [&] { sbtest::writeFile(truncated, packed.left(packed.size() / 2)); },
         {"import", "players", emptyFolder, sheet}},
        {"not a zlib stream",
         [&] { sbtest::writeFile(truncated, "plain text, not packed"); },
         {"export", "players", emptyFolder}},
        {"unpacks to the wrong size",
         [&] { sbtest::writeFile(truncated, sb::cli::pack("short").value()); },
         {"import", "players", emptyFolder, sheet}},
        {"a sheet over a data file", [] {}, {"export", "teams", game, "-o", teams}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const auto before = snapshot(game);
        const auto beforeEmpty = snapshot(emptyFolder);
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("squadbench-cli: ")) << run.err.toStdString();
        EXPECT_EQ(snapshot(game), before);
        EXPECT_EQ(snapshot(emptyFolder), beforeEmpty);
    }
}

TEST_F(Cli, FailingWriteInAReadOnlyFolderLeavesEverything)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows keeps no folder's write permission in its permission bits";
#else
    if (geteuid() == 0 && !getpwnam("nobody"))
        GTEST_SKIP() << "no user \"nobody\" to run as";
#endif
    const QString sheet = editedSheet("players", 2, "Age", "33");
    const auto before = snapshot(game);
    // Readable by everyone, writable by no one but root, who is not the one running the program.
    QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                           QFile::ExeGroup);
    QFile::setPermissions(game, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                                    QFile::ReadGroup | QFile::ExeGroup);
    QFile::setPermissions(sheet, QFile::ReadOwner | QFile::ReadOther | QFile::ReadGroup);
    for (const QString& name : before.keys())
        QFile::setPermissions(QDir(game).filePath(name),
                              QFile::ReadOwner | QFile::ReadOther | QFile::ReadGroup);

    const CliRun run = cli({"import", "players", game, sheet}, "nobody");
    QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(run.exitCode, 2) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("nothing written: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("unnamed_25.bin")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << "changes listed that were not written: " << run.out.toStdString();
    EXPECT_EQ(snapshot(game), before);
}

TEST_F(Cli, AFileOpenInTheEditorIsNotWritten)
{
    const QString sheet = editedSheet("players", 2, "Age", "33");
    sb::DataFileLock editor(players); // as an editor holds the file it has open
    ASSERT_TRUE(editor.acquire());
    const auto before = snapshot(game);
    const CliRun run = cli({"import", "players", game, sheet});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("is open in")) << run.err.toStdString();
    EXPECT_EQ(snapshot(game), before);
    EXPECT_EQ(cli({"import", "players", game, sheet, "--dry-run"}).exitCode, 0) << "a dry run writes nothing";
}

TEST_F(Cli, DiffExitCodesFollowDiff)
{
    const QString workingCopy = temp.write("copy.unzlib", unpacked(players));
    EXPECT_EQ(cli({"diff", players, players}).exitCode, 0);
    const CliRun mixed = cli({"diff", players, workingCopy}); // packed against unpacked
    EXPECT_EQ(mixed.exitCode, 0) << mixed.err.toStdString();
    EXPECT_TRUE(mixed.out.isEmpty());

    QByteArray changed = unpacked(players);
    changed[sb::player::layout::nameOffset(9) + sb::player::layout::kWeightAt] = char(90);
    const QString other = temp.write("other.unzlib", changed);
    const CliRun differ = cli({"diff", workingCopy, other});
    EXPECT_EQ(differ.exitCode, 1);
    EXPECT_EQ(differ.out.count(u'\n'), 1) << differ.out.toStdString();
    EXPECT_TRUE(differ.out.startsWith("player 9 ")) << differ.out.toStdString();
    EXPECT_TRUE(differ.out.contains("Weight \"")) << differ.out.toStdString();
    const CliRun table = cli({"diff", "--csv", workingCopy, other});
    EXPECT_EQ(table.exitCode, 1);
    EXPECT_TRUE(table.rawOut.startsWith("\xEF\xBB\xBFKind,Index,Which,Field,Old,New\r\nplayer,9,"));

    EXPECT_EQ(cli({"diff", players, temp.file("missing.bin")}).exitCode, 2);
    const QString cut = temp.write("cut.bin", sbtest::readFile(players).left(1000));
    EXPECT_EQ(cli({"diff", cut, players}).exitCode, 2);
}

} // namespace
