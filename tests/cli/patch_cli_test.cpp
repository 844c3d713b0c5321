// squadbench-cli patch make and patch apply on packed game folders made in the test.
#include "cli_program.h"
#include "season_update.h"
#include "storage/packed_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>

namespace {

using namespace sbtest;

const QString kPlayers = QStringLiteral("unnamed_25.bin");
const QString kTeams = QStringLiteral("unnamed_32.bin");

// The parameter is the patch file's extension, and only made() reads it. Tests work on folders
// built fresh under temp: "base" and "new" come from made(), while "game" is the one a patch is
// applied to.
class PatchCli : public ::testing::TestWithParam<QString>
{
protected:
    TempFolder temp;
    Files base = demo();
    // Built from base, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    Files now = season(base);

    // A game folder holding the files packed, beside the demo's other files.
    QString folder(const QString& name, const Files& files) const
    {
        const QString path = temp.file(name);
        EXPECT_TRUE(sb::sample::writeGameFolder(path, false));
        // These two writes come after the demo folder is written, since they replace its own
        // player and team files with the packed forms of the given ones.
        writeFile(QDir(path).filePath(kPlayers), *sb::pack(files.players));
        writeFile(QDir(path).filePath(kTeams), *sb::pack(files.teams));
        return path;
    }
    static Files unpackedFiles(const QString& folder)
    {
        const auto read = [&](const QString& name) {
            const QString path = QDir(folder).filePath(name);
            return sb::unpackStream(readFile(path), path).value();
        };
        return {read(kPlayers), read(kTeams)};
    }
    // Maps each file's name to its bytes, hidden files included, so comparing two snapshots shows
    // a file that was added or removed as well as one that changed. A leftover lock or backup
    // would break the equality too.
    static QMap<QString, QByteArray> snapshot(const QString& folder)
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            files.insert(name, readFile(QDir(folder).filePath(name)));
        return files;
    }
    // Each run names the code page itself, so the team names in the expected output do not hang on
    // a page kept in the settings of the machine. The list is taken by value because the option is
    // appended to it.
    static CliOutput cli(QStringList arguments)
    {
        return runCli(arguments << QStringLiteral("--team-code-page") << QStringLiteral("central-european"));
    }
    // The patch from the base folder to the new one, in the form of the test's extension.
    QString made()
    {
        // The parameter has no dot, so the name is built with one: "csv" gives season-2027.csv.
        // This leaves the folders "base" and "new" behind in temp, and a test may compare against
        // "new" afterwards.
        const QString patch = temp.file(QStringLiteral("season-2027.") + GetParam());
        const CliOutput run = cli({"patch", "make", folder("base", base), folder("new", now), "-o", patch});
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_TRUE(run.out.contains("9 changes written to")) << run.out.constData();
        return patch;
    }
};

TEST_P(PatchCli, OntoTheBaseGivesTheNewDataFilesByteForByteAndAgainChangesNothing)
{
    const QString patch = made();
    const QString game = folder("game", base);
    const auto untouched = snapshot(game);
    // The dry run goes first, while the folder still equals the base: all 9 changes are pending,
    // and the snapshot must come out the same.
    const CliOutput dry = cli({"patch", "apply", game, patch, "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.constData();
    EXPECT_TRUE(
        dry.out.contains("9 changes to write, 0 already there, 0 conflicts; dry run, nothing written."))
        << dry.out.constData();
    EXPECT_TRUE(dry.out.contains("Szymon Żurawski: Atlético Cagliari (No. 15) → SV Žilina (No. 99)"))
        << dry.out.constData();
    EXPECT_EQ(snapshot(game), untouched);

    const CliOutput applied = cli({"patch", "apply", game, patch});
    EXPECT_EQ(applied.exitCode, 0) << applied.err.constData();
    EXPECT_TRUE(applied.out.contains("9 changes written, 0 already there, 0 conflicts; wrote"))
        << applied.out.constData();
    for (const QString& name : {kPlayers, kTeams}) {
        // The "new" folder was packed by the test itself, so equal bytes mean that the program's
        // packing agrees with sb::pack as well as its edits with the season's.
        EXPECT_EQ(readFile(QDir(game).filePath(name)), readFile(QDir(temp.file("new")).filePath(name)))
            << name.toStdString();
        EXPECT_TRUE(QFileInfo::exists(QDir(game).filePath(name + QStringLiteral(".bak"))));
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(game).filePath(kPlayers + QStringLiteral(".lock"))));

    // Taken after the first apply, so it holds the .bak files too. A second run that saved again
    // would replace those backups with patched data and fail the comparison, even if the data
    // files came out the same.
    const auto before = snapshot(game);
    const CliOutput again = cli({"patch", "apply", game, patch});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.out.contains("0 changes written, 9 already there, 0 conflicts; nothing to write."))
        << again.out.constData();
    EXPECT_EQ(snapshot(game), before);
}

TEST_P(PatchCli, AConflictWritesNothingUnlessSkippedAndThenStaysListed)
{
    // Made from the unedited base, so the patch expects Attack 74 and sets 80. The game folder
    // then gets 77, which is neither the old value nor the new one, and that makes it a conflict
    // rather than a change to write or one already there.
    const QString patch = made();
    Files own = base;
    editPlayers(own, "Index,Player ID,Attack\n0,1000,77\n");
    const QString game = folder("game", own);
    const auto before = snapshot(game);
    // Row 3 counts the heading as row 1. The player is named as the folder has him, "Kamil Novák",
    // not by the patch's new name "Kamil Nowak".
    const QString conflict =
        QStringLiteral("conflict: row 3, player 0 \"Kamil Novák\" (ID 1000), Attack: the folder "
                       "holds 77; the patch changes 74 to 80");

    // One conflict out of 9 changes holds back the other 8 as well, so the folder must stay as it
    // was.
    const CliOutput refused = cli({"patch", "apply", game, patch});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(refused.out).contains(conflict)) << refused.out.constData();
    EXPECT_TRUE(
        refused.err.contains("1 change conflicts with the game folder; pass --skip-conflicts to write the "
                             "other 8 changes. Nothing was written."))
        << refused.err.constData();
    EXPECT_EQ(snapshot(game), before);

    const CliOutput skipped = cli({"patch", "apply", game, patch, "--skip-conflicts"});
    // Still 1 although 8 changes were written: a skipped conflict keeps the run from counting as a
    // full success.
    EXPECT_EQ(skipped.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(skipped.out).contains(conflict));
    EXPECT_TRUE(skipped.out.contains("8 changes written, 0 already there, 1 conflict; wrote"))
        << skipped.out.constData();
    const Files result = unpackedFiles(game);
    // The conflicting cell keeps the folder's 77, yet the same player's name is changed: a
    // conflict holds back its own field, not the whole player.
    EXPECT_EQ(cell(result, 0, "Attack"), "77");
    EXPECT_EQ(cell(result, 0, "Player Name"), "Kamil Nowak");
    EXPECT_EQ(numberIn(result, 102, 1004), 99);
}

// The parameter also becomes the end of each test's name, where GoogleTest takes only letters,
// digits and underscores; that is why it carries no dot.
INSTANTIATE_TEST_SUITE_P(Forms, PatchCli, ::testing::Values(QStringLiteral("csv"), QStringLiteral("xlsx")),
                         [](const auto& info) { return info.param.toStdString(); });

// For tests that need no patch form and run once. They use TEST_F, so there is no parameter, and
// made() must not be called here because its GetParam() would fail.
class PatchCliOnce : public PatchCli
{
};

TEST_F(PatchCliOnce, WithoutAFileThePatchGoesToStandardOutputAsCsv)
{
    const CliOutput run = cli({"patch", "make", folder("base", base), folder("new", now)});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(run.out.contains("Kind,Player ID,Team ID,Index,Name,Field,Old,New")) << run.out.constData();
    EXPECT_TRUE(run.out.contains("player,1000,,0,Kamil Nowak,Attack,74,80")) << run.out.constData();
}

// The first patch has two faults, 150 in row 2 and the unknown field "Atack" in row 3, but only
// the field is counted as refused. The file is then rewritten with the 150 alone to get the range
// message. One snapshot serves both runs.
TEST_F(PatchCliOnce, ANewValueTheImportsRefuseIsNamedAndNothingIsWritten)
{
    const QString patch = temp.write("bad.csv", "Kind,Player ID,Team ID,Index,Name,Field,Old,New\n"
                                                "player,1000,,0,,Attack,74,150\n"
                                                "player,1001,,,,Atack,1,2\n");
    const QString game = folder("game", base);
    const auto before = snapshot(game);
    CliOutput run = cli({"patch", "apply", game, patch});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("row 3, \"Field\"")) << run.err.constData();
    EXPECT_TRUE(run.err.contains("1 cell refused; nothing written")) << run.err.constData();

    writeFile(patch, "Kind,Player ID,Team ID,Index,Name,Field,Old,New\nplayer,1000,,0,,Attack,74,150\n");
    run = cli({"patch", "apply", game, patch});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("row 2, \"New\"")) << run.err.constData();
    EXPECT_TRUE(run.err.contains("0 to 99")) << run.err.constData();
    EXPECT_EQ(snapshot(game), before);
}

// Exit code 2 stands for a wrong command line or a file or folder that cannot be read, as against
// 1 for a patch that was read but refused or in conflict.
TEST_F(PatchCliOnce, UsageAndErrorsExitTwo)
{
    const QString game = folder("game", base);
    const struct
    {
        QStringList arguments;
        // A part of the error output that must name the cause. In the "nowhere" case the patch
        // file does exist, so the missing folder is what gets named.
        const char* said;
    } cases[] = {
        {{"patch"}, "patch takes make or apply"},
        {{"patch", "apply", game}, "patch apply takes a GAME_FOLDER and a PATCH"},
        {{"patch", "make", game, game, "--dry-run"}, "--dry-run belongs to patch apply"},
        {{"patch", "apply", game, temp.file("none.csv")}, "none.csv"},
        {{"patch", "apply", temp.file("nowhere"), temp.write("empty.csv", "Kind,Field,Old,New\n")},
         "nowhere"},
        {{"import", "players", game, "x.csv", "--skip-conflicts"}, "--skip-conflicts belongs to patch apply"},
    };
    for (const auto& c : cases) {
        const CliOutput run = cli(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.constData();
    }
}

TEST_F(PatchCliOnce, HelpTellsOfBothCommands)
{
    const CliOutput run = cli({"patch", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("squadbench-cli patch make BASE_FOLDER NEW_FOLDER")) << run.out.constData();
    EXPECT_TRUE(run.out.contains("--skip-conflicts")) << run.out.constData();
}

} // namespace
