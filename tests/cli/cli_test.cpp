// squadbench-cli end to end: the real program on a packed demo game folder.
#include "folder_variants.h"
#include "format/player_layout.h"
#include "format/player_record.h"
#include "format/roster_table.h"
#include "format/team_table.h"
#include "sheet_table.h"
#include "sheets/player_sheet.h"
#include "sheets/sheet_form.h"
#include "sheets/squad_sheet.h"
#include "sheets/team_sheet.h"
#include "sheets/workbook_writer.h"
#include "storage/data_file_lock.h"
#include "storage/packed_file.h"
#include "temp_folder.h"
#include "tools/sample-data/sample_data.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <tuple>

#ifndef Q_OS_WIN
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

// The fields of player record `record` as `playerFile` holds them.
sb::player::PlayerFields playerFields(const QByteArray& playerFile, qint64 record)
{
    namespace P = sb::player::layout;
    return sb::player::decodePlayer(playerFile.mid(P::spanStart(P::nameOffset(record)), P::kSpanLength))
        .value();
}

// Has `process` run as `user` when the tests run as root, so that file permissions hold.
void runAs(QProcess& process, const char* user)
{
#ifdef Q_OS_WIN
    Q_UNUSED(process);
    Q_UNUSED(user);
#else
    if (!user || geteuid() != 0)
        return;
    const passwd* account = getpwnam(user);
    EXPECT_NE(account, nullptr) << user;
    if (!account)
        return;
    const uid_t uid = account->pw_uid;
    const gid_t gid = account->pw_gid;
    process.setChildProcessModifier([uid, gid] {
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(99);
    });
#endif
}

QString builtProgram()
{
    return QDir(sbtest::binDir()).filePath(QStringLiteral("squadbench-cli"));
}

// Runs the program (the one built, unless another is given), as `user` where runAs() says.
CliRun cli(const QStringList& arguments, const char* user = nullptr, const QString& program = {})
{
    QProcess process;
    runAs(process, user);
    process.start(program.isEmpty() ? builtProgram() : program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    CliRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.rawOut = process.readAllStandardOutput();
    // The texts as lines, whatever line end the system's tools write (cli_console_test checks that);
    // `rawOut` keeps the bytes.
    run.out = QString::fromUtf8(run.rawOut).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    run.err = QString::fromUtf8(process.readAllStandardError())
                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return run;
}

// Whether `user` can run `program` at all: a precondition, so it expects nothing.
bool canRun(const QString& program, const char* user)
{
    QProcess process;
    runAs(process, user);
    process.start(program, {QStringLiteral("--version")});
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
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
        return sb::unpackStream(sbtest::readFile(path), path).value();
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
    for (const char* line : {"export players GAME_FOLDER", "import teams", "import squads", "export rosters",
                             "diff OLD NEW", "--dry-run", "--break-lock", "never replaced",
                             "--accept-converted", "--team-code-page", "western", "central-european"})
        EXPECT_TRUE(help.out.contains(line)) << line;
    for (const QStringList& args : QList<QStringList>{{},
                                                      {"frobnicate"},
                                                      {"export", "coaches", game},
                                                      {"import", "players", game},
                                                      {"diff", players},
                                                      {"export", "teams", game, "--team-file", "../x.bin"},
                                                      {"export", "teams", game, "--team-code-page", "cp1250"},
                                                      {"export", "teams", game, "--accept-converted"},
                                                      {"--no-such-option"}}) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    }
}

// Each command's --help tells of that command alone: its forms and its own options.
TEST_F(Cli, EachCommandHasItsOwnHelp)
{
    const struct
    {
        const char* command;
        QStringList told;
        QStringList notTold;
    } cases[] = {
        {"export",
         {"export players|teams|squads GAME_FOLDER", "--output", "--separator", "fingerprint"},
         {"--dry-run", "diff OLD NEW"}},
        {"import",
         {"import players|teams|squads GAME_FOLDER FILE", "--dry-run", "--accept-stale", "--break-lock"},
         {"--separator", "--output", "diff OLD NEW"}},
        {"diff", {"diff OLD NEW", "--csv", "0 the files are equal"}, {"--dry-run", "GAME_FOLDER"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const CliRun help = cli({c.command, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        for (const QString& line : c.told)
            EXPECT_TRUE(help.out.contains(line)) << line.toStdString() << "\n" << help.out.toStdString();
        for (const QString& line : c.notTold)
            EXPECT_FALSE(help.out.contains(line)) << line.toStdString();
    }
    EXPECT_TRUE(cli({"--help"}).out.contains("export --help"));
}

// A workbook remembers the state of the file it was exported from: imported after a later change
// it would put back what its rows held then, so it needs --accept-stale (a dry run only warns); a
// CSV sheet and a workbook exported after the change import as before.
TEST_F(Cli, AWorkbookExportedBeforeTheFilesLastChangeNeedsAcceptStale)
{
    if (!sb::sheet::workbooksAvailable())
        GTEST_SKIP() << "this build has no workbooks";
    const QString book = temp.file("players.xlsx");
    const QString csv = temp.file("players-then.csv");
    ASSERT_EQ(cli({"export", "players", game, "-o", book}).exitCode, 0);
    ASSERT_EQ(cli({"export", "players", game, "-o", csv}).exitCode, 0);
    const QByteArray exported = sbtest::readFile(book);
    ASSERT_EQ(cli({"export", "players", game, "-o", temp.file("again.xlsx")}).exitCode, 0);
    EXPECT_EQ(sbtest::readFile(temp.file("again.xlsx")), exported) << "one file, one workbook";

    // A later change, made by another sheet.
    ASSERT_EQ(cli({"import", "players", game, editedSheet("players", 4, "Age", "33")}).exitCode, 0);
    const auto changed = snapshot(game);
    const QString stale = "this sheet was exported before the file's last change (";

    const CliRun refused = cli({"import", "players", game, book});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(stale)) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("put those players back")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("pass --accept-stale")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("Nothing was written.")) << refused.err.toStdString();
    EXPECT_EQ(snapshot(game), changed);

    const CliRun dry = cli({"import", "players", game, book, "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.err.contains(stale));
    EXPECT_TRUE(dry.out.contains("1 player would change") && dry.out.contains("needs --accept-stale"))
        << dry.out.toStdString();
    EXPECT_EQ(snapshot(game), changed);

    // A CSV carries no fingerprint: it imports as it always has.
    const CliRun fromCsv = cli({"import", "players", game, csv, "--dry-run"});
    EXPECT_EQ(fromCsv.exitCode, 0);
    EXPECT_FALSE(fromCsv.err.contains(stale)) << fromCsv.err.toStdString();

    const CliRun taken = cli({"import", "players", game, book, "--accept-stale"});
    EXPECT_EQ(taken.exitCode, 0) << taken.err.toStdString();
    EXPECT_TRUE(taken.out.contains("1 player changed")) << taken.out.toStdString();
    EXPECT_NE(snapshot(game), changed);

    // Exported from the file as it is now, the workbook is not stale.
    ASSERT_EQ(cli({"import", "players", game, editedSheet("players", 4, "Age", "34")}).exitCode, 0);
    ASSERT_EQ(cli({"export", "players", game, "-o", book}).exitCode, 0);
    const CliRun current = cli({"import", "players", game, book});
    EXPECT_EQ(current.exitCode, 0);
    EXPECT_FALSE(current.err.contains(stale)) << current.err.toStdString();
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

// The three sheets go both ways on folders that differ from the demo where the layouts leave the
// files open, and an edit writes only its field's bytes.
class CliFolderVariant : public Cli, public ::testing::WithParamInterface<int>
{
};

TEST_P(CliFolderVariant, ExportsAndImportsAllThreeSheets)
{
    namespace P = sb::player::layout;
    namespace R = sb::team::roster_layout;
    const sbtest::FolderVariant& variant = sbtest::folderVariants().at(GetParam());
    SCOPED_TRACE(variant.name);
    sbtest::writeFile(players, *sb::pack(variant.players));
    sbtest::writeFile(teams, *sb::pack(variant.teams));
    const auto before = snapshot(game);
    for (const char* what : {"players", "teams", "squads", "rosters"}) {
        const QString sheet = temp.file(QString::fromLatin1(what) + QStringLiteral("-unchanged.csv"));
        const CliRun exported = cli({"export", what, game, "-o", sheet});
        ASSERT_EQ(exported.exitCode, 0) << what << exported.err.toStdString();
        const CliRun imported = cli({"import", what, game, sheet});
        EXPECT_EQ(imported.exitCode, 0) << what << imported.err.toStdString();
    }
    EXPECT_EQ(snapshot(game), before);

    const CliRun aged = cli({"import", "players", game, editedSheet("players", 2, "Age", "33")});
    ASSERT_EQ(aged.exitCode, 0) << aged.err.toStdString();
    EXPECT_EQ(sbtest::changesOutside(variant.players, unpacked(players), {{P::nameOffset(2) + P::kAgeAt, 1}}),
              QString());
    const CliRun renamed = cli({"import", "teams", game, editedSheet("teams", 4, "Team Name", "Renamed FC")});
    ASSERT_EQ(renamed.exitCode, 0) << renamed.err.toStdString();
    const QByteArray teamsNow = unpacked(teams);
    const qint64 record = sb::team::loadTeamLists(teamsNow)->teams[4].nameOffset;
    EXPECT_EQ(sbtest::changesOutside(variant.teams, teamsNow, {{record, sb::team::layout::kRenameSpanSize}}),
              QString());
    EXPECT_EQ(teamsNow.size(), variant.teams.size());

    const QByteArray playersBefore = unpacked(players);
    const CliRun renumbered = cli({"import", "rosters", game, editedSheet("rosters", 0, "Number", "77")});
    ASSERT_EQ(renumbered.exitCode, 0) << renumbered.err.toStdString();
    QList<std::pair<qint64, qint64>> shirtNumbers;
    for (qint64 k = 0; R::recordOffset(k + 1) <= playersBefore.size(); ++k)
        shirtNumbers.append({R::recordOffset(k) + R::kShirtNumbersAt, R::kSlotCount});
    const QByteArray playersNow = unpacked(players);
    EXPECT_EQ(sbtest::changesOutside(playersBefore, playersNow, shirtNumbers), QString());
    EXPECT_NE(playersNow, playersBefore);
}

// One test a variant, so that the shards of this unit share them out.
INSTANTIATE_TEST_SUITE_P(Variants, CliFolderVariant, ::testing::Range(0, sbtest::kFolderVariantCount));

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
    // The one wording of a change, its arrow intact on the way out.
    EXPECT_TRUE(dry.out.contains(QStringLiteral(": Age ")) && dry.out.contains(QStringLiteral(" → 33")))
        << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains("1 player would change; dry run, nothing written")) << dry.out.toStdString();
    EXPECT_EQ(snapshot(game), before);

    const CliRun run = cli({"import", "players", game, sheet});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("1 player changed")) << run.out.toStdString();
    EXPECT_EQ(sbtest::readFile(players + ".bak"), original);
    const auto expected = sb::player::importPlayers(sb::sample::playerFile(), sbtest::readFile(sheet));
    QByteArray edited = sb::sample::playerFile();
    sb::applyChanges(edited, expected->changes);
    EXPECT_EQ(unpacked(players), edited);
    EXPECT_EQ(playerFields(unpacked(players), 2).age, 33);
    EXPECT_EQ(QDir(game).entryList(QDir::Files).size(), before.size() + 1) << "a stray file was left";

    const CliRun teams = cli({"import", "teams", game, editedSheet("teams", 4, "Team Name", "Renamed FC")});
    ASSERT_EQ(teams.exitCode, 0) << teams.err.toStdString();
    EXPECT_EQ(sb::team::loadTeamLists(unpacked(this->teams))->teams[4].name, "Renamed FC");

    // A later import keeps the game's original as the backup.
    ASSERT_EQ(cli({"import", "players", game, editedSheet("players", 3, "Age", "34")}).exitCode, 0);
    EXPECT_EQ(sbtest::readFile(players + ".bak"), original);
}

TEST_F(Cli, NamesWithControlCharactersAreRefusedWithRowAndColumn)
{
    auto table = *sb::csv::readTable(cli({"export", "players", game}).rawOut);
    const qsizetype name = table.header.indexOf("Player Name");
    const char* texts[] = {"A\x01B", "Tab\tName", "Line\nBreak", "Del\x7f"};
    for (int i = 0; i < 4; ++i)
        table.rows[i + 1][name] = QString::fromLatin1(texts[i]);
    table.rows[6][name] = QString(10'000, u'x'); // a long cell is quoted cut short
    const QString sheet = temp.write("control.csv", sb::csv::writeTable(table.header, table.rows));
    const auto before = snapshot(game);
    const CliRun run = cli({"import", "players", game, sheet});
    EXPECT_EQ(run.exitCode, 1);
    for (int row = 3; row <= 6; ++row)
        EXPECT_TRUE(run.err.contains(QStringLiteral("row %1, \"Player Name\"").arg(row))) << row;
    EXPECT_EQ(run.err.count("control character"), 4) << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 6) << "one line for each refused cell, and the summary";
    EXPECT_LT(run.err.size(), 2000) << "the long cell is quoted whole";
    EXPECT_EQ(snapshot(game), before);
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
    // A refusal names the player of its row, unless the row's IDs do not say which he is.
    const auto named = [&](int row) { return sb::csv::readText(table.rows[row][h.indexOf("Player Name")]); };
    for (const QString& refused :
         {QStringLiteral("row 4, \"Weight\", %1: \"80kg\"").arg(named(2)),
          QStringLiteral("row 5, \"Player Name\", "), QStringLiteral("row 6, \"Player ID\": ")})
        EXPECT_TRUE(run.err.contains(refused)) << refused.toStdString() << "\n" << run.err.toStdString();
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
        if (QString::fromLatin1(c.name).contains(u"link") && sbtest::linksUnavailable())
            continue;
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

TEST_F(Cli, PlantedFilesInTheGameFolderAreNeitherFollowedNorTrusted)
{
    const QByteArray original = sbtest::readFile(players);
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
        SetUp();
        for (const QString& name : QDir(game).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (name.contains(".bak") || name.contains(".lock") || name.contains(".part"))
                QFile::remove(QDir(game).filePath(name));
        c.plant();
        const auto before = snapshot(game);
        const CliRun run = cli(QStringList{"import", "players", game, sheet} + c.extra);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        EXPECT_EQ(sbtest::readFile(outside), "a file of the user's, outside the game folder");
        if (c.exitCode != 0) {
            EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(lockFile))) << "the lock file is named";
            EXPECT_EQ(snapshot(game), before);
            continue;
        }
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
    QProcess ended;
    ended.start(sbtest::toolPath(), {QStringLiteral("--help")});
    ASSERT_TRUE(ended.waitForFinished());
    const qint64 endedId = ended.processId() ? ended.processId() : 1 << 22;
    const auto left = [&](const char* name, const char* bytes, int secondsAgo, qint64 writer = 0) {
        const QString path = temp.write(
            QStringLiteral("game/") + QString::fromLatin1(name).arg(writer ? writer : endedId), bytes);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                                     QFileDevice::FileModificationTime));
        return path;
    };
    const QStringList removed{left("unnamed_25.bin.squadbench-%1-0.part", "x", 120),
                              left("unnamed_25.bin.bak.squadbench-%1-3.part", "x", 120),
                              left("unnamed_25.bin.replaced.bak.squadbench-%1-1.part", "x", 120)};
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
    traced.start(strace, {"-f", "-qq", "-e", "trace=openat,rename,renameat,renameat2,fsync", "-o", log,
                          builtProgram(), "import", "players", game, sheet});
    ASSERT_TRUE(traced.waitForFinished(60000));
    if (traced.exitCode() != 0 && !QFile::exists(log))
        GTEST_SKIP() << "strace cannot trace here: " << traced.readAllStandardError().toStdString();
    ASSERT_EQ(traced.exitCode(), 0) << traced.readAllStandardError().toStdString();
    const QStringList calls = QString::fromUtf8(sbtest::readFile(log)).split(u'\n');
    const auto renamed = std::find_if(calls.begin(), calls.end(), [&](const QString& call) {
        return call.contains("rename") && call.contains(".part\", \"" + players + "\"") &&
               call.endsWith("= 0");
    });
    ASSERT_NE(renamed, calls.end()) << sbtest::readFile(log).toStdString();
    const QRegularExpression folderOpened(
        QStringLiteral(R"(openat\(AT_FDCWD, "%1", [^)]*O_DIRECTORY[^)]*\) = (\d+))")
            .arg(QRegularExpression::escape(QFileInfo(game).absoluteFilePath())));
    QString folderFd;
    bool flushed = false;
    for (auto call = renamed; call != calls.end() && !flushed; ++call) {
        if (const auto match = folderOpened.match(*call); match.hasMatch())
            folderFd = match.captured(1);
        flushed = !folderFd.isEmpty() && call->contains(QStringLiteral("fsync(%1)").arg(folderFd));
    }
    EXPECT_TRUE(flushed) << "no fsync of the folder after the rename";
}

TEST_F(Cli, ImportsAtTheSameTimeNeverLoseAChangeTheySayTheyWrote)
{
    // Each sheet holds only the row it changes: a whole sheet imported after the other would rightly
    // put the other's player back as its own row has him.
    const auto sheetOfOneRow = [&](const QString& name, int row, const QString& age) {
        const auto table = *sb::csv::readTable(sbtest::readFile(editedSheet("players", row, "Age", age)));
        const QString sheet = temp.file(name);
        sbtest::writeFile(sheet, sb::csv::writeTable(table.header, {table.rows[row]}));
        return sheet;
    };
    const QString first = sheetOfOneRow("first.csv", 2, "33");
    const QString second = sheetOfOneRow("second.csv", 3, "34");
    for (int round = 0; round < 4; ++round) {
        SetUp();
        QProcess a;
        QProcess b;
        const QString program = builtProgram();
        a.start(program, {"import", "players", game, first});
        b.start(program, {"import", "players", game, second});
        ASSERT_TRUE(a.waitForFinished(60000) && b.waitForFinished(60000));
        const QByteArray now = unpacked(players);
        for (auto [process, row, age] : {std::tuple{&a, 2, 33}, std::tuple{&b, 3, 34}}) {
            const QString err = QString::fromUtf8(process->readAllStandardError());
            if (process->exitCode() == 0) {
                EXPECT_EQ(playerFields(now, row).age, age) << "a change said written is lost";
            } else {
                EXPECT_EQ(process->exitCode(), 2);
                EXPECT_TRUE(err.contains("is open in")) << err.toStdString();
            }
        }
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

    // The build folder may lie where that user cannot reach it (a checkout under /root): the
    // program is then copied beside the game folder, which that user can reach.
    QString program = builtProgram();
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
    QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(run.exitCode, 2) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Nothing was written.")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("unnamed_25.bin")) << run.err.toStdString();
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
    EXPECT_EQ(sb::DataFileLock::lockPathFor(linked), sb::DataFileLock::lockPathFor(players));
    sb::DataFileLock editor(players);
    ASSERT_TRUE(editor.acquire());
    const auto before = snapshot(game);
    const CliRun run = cli({"import", "players", second, sheet});
    EXPECT_EQ(run.exitCode, 2) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("is open in")) << run.err.toStdString();
    EXPECT_EQ(snapshot(game), before);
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
        QFile::remove(lockFile);
        QDir().rmdir(lockFile);
        if (!c.plant())
            continue;
        const auto before = snapshot(game);
        for (const QStringList& extra : {QStringList{}, QStringList{"--break-lock"}}) {
            const CliRun run = cli(QStringList{"import", "players", game, sheet} + extra);
            EXPECT_EQ(run.exitCode, 2) << run.out.toStdString();
            EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
            EXPECT_TRUE(
                run.err.contains(QStringLiteral("delete %1 by hand").arg(QDir::toNativeSeparators(lockFile))))
                << run.err.toStdString();
            EXPECT_FALSE(run.err.contains("--break-lock")) << run.err.toStdString();
            EXPECT_EQ(snapshot(game), before);
            EXPECT_TRUE(QFileInfo(lockFile).isSymLink() || QFileInfo::exists(lockFile));
        }
    }
    QFile::remove(lockFile);
    QDir().rmdir(lockFile);
}

#ifndef Q_OS_WIN
// A fifo or a device given as the sheet takes the sheet as a stream and stays what it is.
TEST_F(Cli, ASheetToAFifoOrADeviceIsWrittenIntoAndNeverReplaced)
{
    const QString fifo = temp.file(QStringLiteral("sheet.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess reader;
    reader.start(QStringLiteral("cat"), {fifo});
    ASSERT_TRUE(reader.waitForStarted());
    const CliRun run = cli({"export", "teams", game, "-o", fifo});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const bool read = reader.waitForFinished(10000);
    if (!read)
        reader.kill();
    EXPECT_TRUE(read) << "the fifo was never written into";
    EXPECT_TRUE(reader.readAllStandardOutput().contains("Index,")) << "the sheet came through the fifo";
    struct stat status;
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the fifo was replaced";

    // A null device of the test's own, made where the system lets root make one.
    const QString device = temp.file(QStringLiteral("null"));
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        return;
    EXPECT_EQ(cli({"export", "teams", game, "-o", device}).exitCode, 0);
    ASSERT_EQ(::lstat(QFile::encodeName(device).constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode)) << "the device was replaced";
}

// A hard link is the data file under a name of its own: compared by what the system knows the file by.
TEST_F(Cli, ASheetOverAnotherNameOfADataFileIsRefused)
{
    const QString other = QDir(game).filePath(QStringLiteral("teams.csv"));
    ASSERT_EQ(::link(QFile::encodeName(players).constData(), QFile::encodeName(other).constData()), 0);
    const auto before = snapshot(game);
    const CliRun run = cli({"export", "teams", game, "-o", other});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("write the sheet to a .csv file")) << run.err.toStdString();
    EXPECT_EQ(snapshot(game), before);
}
#endif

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
    EXPECT_EQ(mixed.out, QStringLiteral("The files are equal.\n"));
    // A table of no differences is its header alone.
    const CliRun noRows = cli({"diff", "--csv", players, workingCopy});
    EXPECT_EQ(noRows.exitCode, 0);
    EXPECT_EQ(noRows.rawOut, QByteArray("\xEF\xBB\xBFKind,Index,Which,Field,Old,New\r\n"));

    QByteArray changed = unpacked(players);
    changed[sb::player::layout::nameOffset(9) + sb::player::layout::kWeightAt] = char(90);
    const QString other = temp.write("other.unzlib", changed);
    const CliRun differ = cli({"diff", workingCopy, other});
    EXPECT_EQ(differ.exitCode, 1);
    EXPECT_EQ(differ.out.count(u'\n'), 1) << differ.out.toStdString();
    EXPECT_TRUE(differ.out.startsWith("player 9 ")) << differ.out.toStdString();
    EXPECT_TRUE(differ.out.contains(QStringLiteral(": Weight ")) &&
                differ.out.contains(QStringLiteral(" → 90")))
        << differ.out.toStdString();
    const CliRun table = cli({"diff", "--csv", workingCopy, other});
    EXPECT_EQ(table.exitCode, 1);
    EXPECT_TRUE(table.rawOut.startsWith("\xEF\xBB\xBFKind,Index,Which,Field,Old,New\r\nplayer,9,"));

    EXPECT_EQ(cli({"diff", players, temp.file("missing.bin")}).exitCode, 2);
    const QString cut = temp.write("cut.bin", sbtest::readFile(players).left(1000));
    EXPECT_EQ(cli({"diff", cut, players}).exitCode, 2);

    // A packed file cut short whose length is still a player file's: random bytes barely pack, so
    // the cut file is longer than the player table. It must unpack, not be read as records.
    QByteArray noisy =
        sbtest::withRandomOutsideFields(unpacked(players), QBitArray(unpacked(players).size()), 9);
    const QByteArray packed = *sb::pack(noisy);
    ASSERT_GE(packed.size() - 10, sb::minimumWorkingCopySize(sb::FileKind::Player));
    const QString longCut = temp.write("long-cut.bin", packed.left(packed.size() - 10));
    const CliRun refused = cli({"diff", longCut, players});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("cut short")) << refused.err.toStdString();
    // A working copy whose first bytes only look like a zlib header is still read as one.
    noisy[0] = char(0x78);
    noisy[1] = char(0x9C);
    EXPECT_EQ(cli({"diff", temp.write("zlib-like.unzlib", noisy), players}).exitCode, 1);
}

TEST_F(Cli, APlayerFileGivenAsTheTeamFileIsRefused)
{
    ASSERT_TRUE(QFile::remove(teams));
    ASSERT_TRUE(QFile::copy(players, teams));
    const auto before = snapshot(game);
    // The teams sheet cannot be made; the squads sheet names the teams by their identifiers.
    for (const auto& [what, exitCode] : {std::pair{"teams", 2}, std::pair{"rosters", 0}}) {
        SCOPED_TRACE(what);
        const CliRun run = cli({"export", what, game});
        EXPECT_EQ(run.exitCode, exitCode);
        EXPECT_TRUE(run.err.contains("a team file holds")) << run.err.toStdString();
    }
    EXPECT_EQ(cli({"import", "teams", game, temp.write("teams.csv", "Index,Team Name\r\n")}).exitCode, 2);
    EXPECT_EQ(snapshot(game), before);
}

// A diff beside a team file names the rosters' teams, as File, Compare with backup does.
TEST_F(Cli, DiffNamesTeamsWhereTheTeamFileLiesBeside)
{
    const auto names = sb::team::teamNamesById(*sb::team::loadTeamLists(unpacked(teams)));
    QByteArray changed = unpacked(players);
    const QList<sb::team::RosterRecord> records = sb::team::readRosterTable(changed, 6450);
    const auto named = std::find_if(records.cbegin(), records.cend(), [&](const sb::team::RosterRecord& r) {
        return names.contains(r.teamId);
    });
    ASSERT_NE(named, records.cend());
    changed[named->offset + sb::team::roster_layout::shirtNumberAt(2)] = char(98);
    const QString beside = QDir(game).filePath(QStringLiteral("changed.unzlib"));
    sbtest::writeFile(beside, changed);
    const QString apart = temp.write("apart.unzlib", changed);
    const QString team = QStringLiteral("number in %1 ").arg(names.value(named->teamId));

    const CliRun there = cli({"diff", players, beside});
    EXPECT_EQ(there.exitCode, 1) << there.err.toStdString();
    EXPECT_TRUE(there.out.contains(team)) << there.out.toStdString();
    const CliRun elsewhere = cli({"diff", apart, temp.write("apart2.unzlib", unpacked(players))});
    EXPECT_EQ(elsewhere.exitCode, 1);
    EXPECT_TRUE(elsewhere.out.contains(QStringLiteral("number in team ID %1 ").arg(named->teamId)))
        << elsewhere.out.toStdString();
}

TEST_F(Cli, TeamNamesTakeTheChosenCodePage)
{
    const QString sheet = editedSheet("teams", 4, "Team Name", "ŁKS Łódź");
    const CliRun western = cli({"import", "teams", game, sheet, "--team-code-page", "western"});
    EXPECT_EQ(western.exitCode, 1);
    EXPECT_TRUE(western.err.contains("Western European code page (Windows-1252)"))
        << western.err.toStdString();

    // A sheet is imported in the code page it was exported in.
    const QString centralSheet = temp.file("central.csv");
    ASSERT_EQ(
        cli({"export", "teams", game, "-o", centralSheet, "--team-code-page", "central-european"}).exitCode,
        0);
    auto table = *sb::csv::readTable(sbtest::readFile(centralSheet));
    table.rows[4][2] = "ŁKS Łódź";
    sbtest::writeFile(centralSheet, sb::csv::writeTable(table.header, table.rows));
    const CliRun central =
        cli({"import", "teams", game, centralSheet, "--team-code-page", "central-european"});
    ASSERT_EQ(central.exitCode, 0) << central.err.toStdString();
    EXPECT_EQ(sb::team::loadTeamLists(unpacked(teams), sb::CodePage::CentralEuropean)->teams[4].name,
              "ŁKS Łódź");
    const CliRun exported = cli({"export", "teams", game, "--team-code-page", "central-european"});
    EXPECT_EQ(sb::csv::readTable(exported.rawOut)->rows[4][2], "ŁKS Łódź");
}

TEST_F(Cli, ConvertedTextCellsAreWarnedOfAndTakenOnlyWhenAccepted)
{
    // A shirt name of digits, as a spreadsheet saves it back: without its leading zeros.
    const QString sheet = editedSheet("players", 3, "Name on shirt", "007");
    ASSERT_EQ(cli({"import", "players", game, sheet}).exitCode, 0);
    auto table = *sb::csv::readTable(sbtest::readFile(sheet));
    table.rows[3][table.header.indexOf("Name on shirt")] = "7";
    sbtest::writeFile(sheet, sb::csv::writeTable(table.header, table.rows));

    const CliRun kept = cli({"import", "players", game, sheet, "--dry-run"});
    EXPECT_EQ(kept.exitCode, 0) << kept.err.toStdString();
    EXPECT_TRUE(kept.err.contains("warning: ") &&
                kept.err.contains("row 5, \"Name on shirt\": \"7\" where the file "
                                  "holds \"007\""))
        << kept.err.toStdString();
    EXPECT_TRUE(kept.out.contains("No players changed")) << kept.out.toStdString();

    const CliRun taken = cli({"import", "players", game, sheet, "--accept-converted"});
    ASSERT_EQ(taken.exitCode, 0) << taken.err.toStdString();
    EXPECT_TRUE(taken.out.contains("1 player changed")) << taken.out.toStdString();
    EXPECT_EQ(playerFields(unpacked(players), 3).shirtName, "7");
}

enum class Written
{
    Workbook,
    Commas,
    Semicolons
};

// The table a sheet holds, whichever form it is in.
sb::csv::Table tableOf(const QByteArray& sheet, Written form, sb::sheet::SheetKind kind)
{
    if (form != Written::Workbook)
        return sb::csv::readTable(sheet).value();
    const auto input = sb::sheet::SheetInput::read(sheet, sb::sheet::SheetForm::Workbook, kind);
    EXPECT_TRUE(input.ok()) << (input.ok() ? std::string() : input.error().toStdString());
    return input.ok() ? sbtest::sheetTable(*input).value() : sb::csv::Table{};
}

// --format decides over the name's extension, and covers standard output; --separator semicolon
// gives CSV with ';'. Every form holds the cells of the plain CSV export.
TEST_F(Cli, ExportsTakeTheFormAndSeparatorAskedFor)
{
    if (!sb::sheet::workbooksAvailable())
        GTEST_SKIP() << "this build has no workbooks";
    using sb::sheet::SheetKind;
    const struct
    {
        const char* what;
        SheetKind kind;
        QStringList options;
        const char* file; // none: standard output
        Written form;
    } cases[] = {
        {"players", SheetKind::Players, {"--format", "xlsx"}, nullptr, Written::Workbook},
        {"teams", SheetKind::Teams, {"--format", "xlsx"}, "teams.sheet", Written::Workbook},
        {"squads", SheetKind::Squads, {}, "squads.XLSX", Written::Workbook},
        {"squads", SheetKind::Squads, {"--format", "csv"}, "squads.xlsx", Written::Commas},
        {"teams", SheetKind::Teams, {"--format", "csv"}, nullptr, Written::Commas},
        {"players", SheetKind::Players, {"--separator", "semicolon"}, nullptr, Written::Semicolons},
        {"teams", SheetKind::Teams, {"--separator", "semicolon"}, "teams.txt", Written::Semicolons},
        {"squads",
         SheetKind::Squads,
         {"--separator", "semicolon", "--format", "csv"},
         "squads",
         Written::Semicolons},
    };
    for (const auto& c : cases) {
        QStringList args{"export", c.what, game};
        args << c.options;
        if (c.file)
            args << "-o" << temp.file(c.file);
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun run = cli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QByteArray sheet = c.file ? sbtest::readFile(temp.file(c.file)) : run.rawOut;
        if (c.form == Written::Workbook) {
            EXPECT_TRUE(sheet.startsWith("PK\x03\x04"));
        } else {
            // The first column's name is a word or two, never quoted: the separator follows it.
            const QByteArray headerLine = sheet.left(sheet.indexOf("\r\n"));
            EXPECT_TRUE(sheet.startsWith("\xEF\xBB\xBF"));
            EXPECT_EQ(headerLine.contains(';'), c.form == Written::Semicolons) << headerLine.toStdString();
            EXPECT_EQ(headerLine.contains(','), c.form == Written::Commas) << headerLine.toStdString();
        }
        const sb::csv::Table plain = sb::csv::readTable(cli({"export", c.what, game}).rawOut).value();
        const sb::csv::Table written = tableOf(sheet, c.form, c.kind);
        EXPECT_EQ(written.header, plain.header);
        EXPECT_TRUE(written.rows == plain.rows);
    }
}

// A workbook under any name, and a CSV sheet with ';', import as their exports' edits.
TEST_F(Cli, ImportsReadTheFormAskedForAndSemicolonSheets)
{
    if (!sb::sheet::workbooksAvailable())
        GTEST_SKIP() << "this build has no workbooks";
    const QByteArray plain = cli({"export", "players", game}).rawOut;
    const struct
    {
        const char* file;
        Written form;
        QStringList options;
    } cases[] = {
        {"players.xlsx", Written::Workbook, {}},
        {"players.sheet", Written::Workbook, {"--format", "xlsx"}},
        {"players", Written::Semicolons, {}},
        {"players.semicolons.csv", Written::Semicolons, {"--format", "csv"}},
        {"players.xlsx.csv", Written::Commas, {"--format", "csv"}},
    };
    int age = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto table = sb::csv::readTable(plain).value();
        table.rows[2][table.header.indexOf("Age")] = QString::number(++age);
        sb::csv::TableWriter writer(table.header, table.rows.size(),
                                    c.form == Written::Semicolons ? ';' : ',');
        for (const QStringList& row : std::as_const(table.rows))
            writer.appendRow(row);
        QByteArray sheet = writer.take();
        if (c.form == Written::Workbook)
            sheet = sb::sheet::sheetInForm(sheet, sb::sheet::SheetKind::Players,
                                           {sb::sheet::SheetForm::Workbook}, QDateTime::fromSecsSinceEpoch(0))
                        .value();
        QStringList args{"import", "players", game, temp.write(c.file, sheet)};
        args << c.options;
        const CliRun run = cli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains("1 player changed")) << run.out.toStdString();
        EXPECT_EQ(playerFields(unpacked(players), 2).age, age);
    }
}

TEST_F(Cli, FormAndSeparatorMistakesAreUsageErrors)
{
    const QString sheet = temp.write("players.csv", cli({"export", "players", game}).rawOut);
    for (const QStringList& args : QList<QStringList>{
             {"export", "players", game, "-o", temp.file("p.xlsx"), "--separator", "semicolon"},
             {"export", "players", game, "--format", "xlsx", "--separator", "semicolon"},
             {"export", "players", game, "--format", "ods"},
             {"export", "players", game, "--separator", "tab"},
             {"import", "players", game, sheet, "--separator", "semicolon"},
             {"import", "players", game, sheet, "--format", "XLS"}}) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(temp.file("p.xlsx")));
}

} // namespace

TEST_F(Cli, SquadsGoBothWaysOnTheDemoFolder)
{
    const QString sheet = temp.file("squads.csv");
    const CliRun exported = cli({"export", "squads", game, "-o", sheet});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    auto table = *sb::csv::readTable(sbtest::readFile(sheet));
    EXPECT_EQ(table.header, sb::team::squadSheetHeader());
    const auto before = snapshot(game);
    EXPECT_EQ(cli({"import", "rosters", game, sheet}).exitCode, 0);
    EXPECT_EQ(snapshot(game), before);

    // A player of a team the team file names moves to a roster it does not name (the demo's team
    // file names fewer teams than the roster table holds), and one of the two squads is full.
    const auto unnamed = std::find_if(table.rows.cbegin(), table.rows.cend(),
                                      [](const QStringList& row) { return row[0].isEmpty(); });
    const auto named = std::find_if(table.rows.cbegin(), table.rows.cend(),
                                    [](const QStringList& row) { return !row[0].isEmpty(); });
    ASSERT_TRUE(unnamed != table.rows.cend() && named != table.rows.cend());
    const QString toTeam = (*unnamed)[1];
    const QString fromTeam = (*named)[1];
    const qsizetype moved = named - table.rows.cbegin();
    const qsizetype dropped = unnamed - table.rows.cbegin();
    const qint32 playerId = table.rows[moved][4].toInt();
    table.rows[moved][0] = QString();
    table.rows[moved][1] = toTeam;
    table.rows[moved][2] = QString();
    table.rows.removeAt(dropped); // room in the unnamed team's full squad
    sbtest::writeFile(sheet, sb::csv::writeTable(table.header, table.rows));

    const CliRun dry = cli({"import", "rosters", game, sheet, "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.contains("2 squads would change; dry run, nothing written."))
        << dry.out.toStdString();
    EXPECT_EQ(snapshot(game), before);

    const CliRun run = cli({"import", "rosters", game, sheet});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("2 squads changed; wrote")) << run.out.toStdString();
    EXPECT_TRUE(QFile::exists(players + ".bak"));
    const QByteArray now = unpacked(players);
    const auto records = sb::team::readRosterTable(now, sb::player::layout::kPlayerCount);
    EXPECT_TRUE(sb::team::firstSlotOf(*sb::team::rosterOf(records, toTeam.toInt()), playerId));
    EXPECT_FALSE(sb::team::firstSlotOf(*sb::team::rosterOf(records, fromTeam.toInt()), playerId));
    EXPECT_EQ(sb::csv::readTable(cli({"export", "rosters", game}).rawOut)->rows.size(), table.rows.size());
}

TEST_F(Cli, RefusedSquadSheetsLeaveEveryFileAsItWas)
{
    const QString sheet = temp.file("squads.csv");
    ASSERT_EQ(cli({"export", "rosters", game, "-o", sheet}).exitCode, 0);
    const auto start = *sb::csv::readTable(sbtest::readFile(sheet));
    const auto before = snapshot(game);
    struct Case
    {
        int row;
        int column;
        const char* text;
        const char* refused;
    };
    const Case cases[] = {
        {0, 1, "-31999", "row 2, \"Team ID\", %1: \"-31999\" has no roster record"},
        {1, 4, "424242", "row 3, \"Player ID\": \"424242\" is the ID of no player"},
        {2, 6, "300", "row 4, \"Number\", %1: \"300\""},
        {3, 6, "7x", "row 5, \"Number\", %1: \"7x\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        auto table = start;
        table.rows[1][6] = "99"; // accepted, but not written with the rest refused
        table.rows[c.row][c.column] = c.text;
        sbtest::writeFile(sheet, sb::csv::writeTable(table.header, table.rows));
        const CliRun run = cli({"import", "rosters", game, sheet});
        EXPECT_EQ(run.exitCode, 1);
        // The player of the row is named where its Player ID is one.
        const QString refused = QString::fromUtf8(c.refused).arg(sb::csv::readText(start.rows[c.row][5]));
        EXPECT_TRUE(run.err.contains(refused)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("1 cell refused; nothing written")) << run.err.toStdString();
        EXPECT_EQ(snapshot(game), before);
    }
}

namespace {

// A sheet of another form or kind is named for what it is, in one line, and nothing is written.
TEST_F(Cli, SheetsOfAnotherFormOrKindAreNamedInOneLine)
{
    const QString teamSheet = temp.file("teams.csv");
    const QString squadSheet = temp.file("squads.csv");
    const QString playerSheet = temp.file("players.csv");
    ASSERT_EQ(cli({"export", "teams", game, "-o", teamSheet}).exitCode, 0);
    ASSERT_EQ(cli({"export", "squads", game, "-o", squadSheet}).exitCode, 0);
    ASSERT_EQ(cli({"export", "players", game, "-o", playerSheet}).exitCode, 0);
    // A zip whose first entry, stored, is the OpenDocument type; an OLE2 compound file.
    const QByteArray ods = QByteArray("PK\x03\x04", 4) + QByteArray(22, '\0') + QByteArray("\x08\0\0\0", 4) +
                           "mimetypeapplication/vnd.oasis.opendocument.spreadsheet" + QByteArray(300, 'z');
    const QByteArray xls = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(500, '\0');
    const QString odsSays =
        "an OpenDocument spreadsheet: save it as an Excel workbook (.xlsx) or as CSV UTF-8";
    const QString xlsSays =
        "an Excel 97–2003 workbook (.xls): save it as an Excel workbook (.xlsx) or as CSV UTF-8";
    struct Case
    {
        const char* what;
        QString sheet;
        QString says;
    };
    const Case cases[] = {
        {"players", temp.write("players.ods", "Index,Player ID\r\n"), odsSays},
        {"players", temp.write("sheet", ods), odsSays},
        {"teams", temp.write("sheet.csv", ods), odsSays},
        {"players", temp.write("players.xls", "Index,Player ID\r\n"), xlsSays},
        {"squads", temp.write("book", xls), xlsSays},
        {"players", teamSheet, "this is a teams sheet: import it with import teams"},
        {"players", squadSheet, "this is a squads sheet: import it with import squads"},
        {"teams", playerSheet, "this is a players sheet: import it with import players"},
        {"rosters", playerSheet, "this is a players sheet: import it with import players"},
        {"squads", teamSheet, "this is a teams sheet: import it with import teams"},
    };
    const auto before = snapshot(game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says.toStdString());
        const CliRun run = cli({"import", c.what, game, c.sheet, "--dry-run"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err,
                  QStringLiteral("squadbench-cli: %1: %2\n").arg(QDir::toNativeSeparators(c.sheet), c.says));
    }
    EXPECT_EQ(snapshot(game), before);
}

// "-" for -o is standard output; a path longer than the system takes says so.
TEST_F(Cli, DashIsStandardOutputAndAnOverlongPathIsNamedSo)
{
    const CliRun dash = cli({"export", "teams", game, "-o", "-"}, nullptr);
    ASSERT_EQ(dash.exitCode, 0) << dash.err.toStdString();
    EXPECT_TRUE(dash.rawOut.startsWith("\xEF\xBB\xBFIndex,Team ID,"));
    EXPECT_EQ(dash.rawOut, cli({"export", "teams", game}).rawOut);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("-")));

    const QString overlong = temp.file(QString(4100, u'a'));
    for (const QStringList& args : QList<QStringList>{{"export", "players", overlong},
                                                      {"import", "players", game, overlong + ".csv"},
                                                      {"export", "players", game, "-o", overlong + ".csv"},
                                                      {"diff", overlong, players}}) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains("characters long, too long for the system, which takes at most 4096"))
            << run.err.left(300).toStdString();
        EXPECT_FALSE(run.err.contains("does not exist"));
        EXPECT_LT(run.err.size(), 300) << "the path is quoted cut short";
    }
}

} // namespace
