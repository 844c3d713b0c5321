// squadbench-cli end to end: help, exports and imports, backups, refusals and diffs.
#include "cli_fixture.h"
#include "folder_variants.h"
#include "format/player_layout.h"
#include "format/roster_table.h"
#include "format/team_table.h"
#include "sheets/player_sheet.h"
#include "sheets/sheet_form.h"
#include "sheets/workbook_writer.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Drives the program through whole commands on a game folder and checks exit codes, messages and
// the bytes left in the files. The import tests mostly export a sheet, edit cells of it, import it
// and unpack the player or team file to see what was written. A snapshot of the folder taken
// beforehand shows that dry runs and refused imports changed nothing. Exit code 0 means success, 1
// means refused cells or, for diff, files that differ, and 2 means wrong usage or input that
// cannot be used. Within a test the imports build on one another, so their order matters.
TEST_F(Cli, HelpAndUsageErrors)
{
    const CliRun help = cli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* line : {"export players GAME_FOLDER", "import teams", "import squads", "export rosters",
                             "diff OLD NEW", "--dry-run", "--break-lock", "never replaced",
                             "--accept-converted", "--team-code-page", "western", "central-european"})
        EXPECT_TRUE(help.out.contains(line)) << line;
    // In turn: no command, an unknown command, an unknown kind of sheet, an import without its
    // sheet, a diff of a single file, a team file named by a path out of the folder, a code page
    // not called by its option name, an import option given to export, and an unknown option.
    // Scripts can rely on exit code 2 and a single line of error text for these.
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
        // The absent texts belong to the other commands, so finding one would mean that the
        // general help, or another command's, was printed.
        for (const QString& line : c.notTold)
            EXPECT_FALSE(help.out.contains(line)) << line.toStdString();
    }
    EXPECT_TRUE(cli({"--help"}).out.contains("export --help"));
}

TEST_F(Cli, ExportedSheetsImportUnchangedAndWriteNothing)
{
    const auto before = snapshot(game);
    const CliRun players = cli({"export", "players", game});
    ASSERT_EQ(players.exitCode, 0) << players.err.toStdString();
    // The UTF-8 byte order mark comes before the first column's name; spreadsheets use it to
    // recognise the encoding.
    EXPECT_TRUE(players.rawOut.startsWith("\xEF\xBB\xBFIndex,Player ID,"));
    // Lines end in CRLF, so the count is one for each player record and one for the header. A CRLF
    // inside a cell would upset it.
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

// Unchanged round trips come first, while the files still equal the variant. The three edits
// follow, each checked against the bytes from before it, so that a write that strays into
// undefined parts of the file is caught.
TEST_P(CliFolderVariant, ExportsAndImportsAllThreeSheets)
{
    namespace P = sb::player::layout;
    namespace R = sb::team::roster_layout;
    const sbtest::FolderVariant& variant = sbtest::folderVariants().at(GetParam());
    SCOPED_TRACE(variant.name);
    // The variant holds unpacked bytes, while the game folder holds packed files. These replace
    // the fixture's own before the snapshot is taken.
    sbtest::writeFile(players, *sb::pack(variant.players));
    sbtest::writeFile(teams, *sb::pack(variant.teams));
    const auto before = snapshot(game);
    // Squads and rosters are two words for one sheet, and both must work for export and import.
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
    // The pairs are an offset and a length that may differ: here the single age byte of player 2.
    // An empty answer means that no byte elsewhere changed.
    EXPECT_EQ(sbtest::changesOutside(variant.players, unpacked(players), {{P::nameOffset(2) + P::kAgeAt, 1}}),
              QString());
    const CliRun renamed = cli({"import", "teams", game, editedSheet("teams", 4, "Team Name", "Renamed FC")});
    ASSERT_EQ(renamed.exitCode, 0) << renamed.err.toStdString();
    const QByteArray teamsNow = unpacked(teams);
    // The offset of the renamed record is looked up in the file as written. Only the rename span
    // that starts there may differ, and the size check below shows that a name of another length
    // moves nothing behind it.
    const qint64 record = sb::team::loadTeamLists(teamsNow)->teams[4].nameOffset;
    EXPECT_EQ(sbtest::changesOutside(variant.teams, teamsNow, {{record, sb::team::layout::kRenameSpanSize}}),
              QString());
    EXPECT_EQ(teamsNow.size(), variant.teams.size());

    // Taken again here because the age edit has already made the file differ from the variant.
    const QByteArray playersBefore = unpacked(players);
    const CliRun renumbered = cli({"import", "rosters", game, editedSheet("rosters", 0, "Number", "77")});
    ASSERT_EQ(renumbered.exitCode, 0) << renumbered.err.toStdString();
    QList<std::pair<qint64, qint64>> shirtNumbers;
    // The test does not work out which record the sheet's first row belongs to, so the shirt
    // numbers of every record are allowed to differ. The loop stops at the first record that would
    // reach past the end of the file.
    for (qint64 k = 0; R::recordOffset(k + 1) <= playersBefore.size(); ++k)
        shirtNumbers.append({R::recordOffset(k) + R::kShirtNumbersAt, R::kSlotCount});
    const QByteArray playersNow = unpacked(players);
    EXPECT_EQ(sbtest::changesOutside(playersBefore, playersNow, shirtNumbers), QString());
    // With so many spans allowed, an import that wrote nothing would pass the check above; this
    // one rules that out.
    EXPECT_NE(playersNow, playersBefore);
}

// One test a variant, so that the shards of this unit share them out.
INSTANTIATE_TEST_SUITE_P(Variants, CliFolderVariant, ::testing::Range(0, sbtest::kFolderVariantCount));

// A missing team file costs the export only the names: it still succeeds, with one line of
// warning. The check of the Teams cell needs the first player to be in a squad.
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
    // Read before the first import, because the backup is compared with these packed bytes after
    // one import and again after a second.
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
    // The expected file is made without the program: the library reads the same sheet against the
    // sample's player file, and its changes are applied to a copy. Comparing unpacked bytes keeps
    // the result free of how the file was compressed.
    const auto expected = sb::player::importPlayers(sb::sample::playerFile(), sbtest::readFile(sheet));
    QByteArray edited = sb::sample::playerFile();
    sb::applyChanges(edited, expected->changes);
    EXPECT_EQ(unpacked(players), edited);
    EXPECT_EQ(playerFields(unpacked(players), 2).age, 33);
    // The one file more is the backup. A temporary or lock file left behind would raise the count,
    // which is taken here before further imports can add files.
    EXPECT_EQ(QDir(game).entryList(QDir::Files).size(), before.size() + 1) << "a stray file was left";

    // This local hides the fixture's path of the same name, which is why the path is reached
    // through this->teams below.
    const CliRun teams = cli({"import", "teams", game, editedSheet("teams", 4, "Team Name", "Renamed FC")});
    ASSERT_EQ(teams.exitCode, 0) << teams.err.toStdString();
    EXPECT_EQ(sb::team::loadTeamLists(unpacked(this->teams))->teams[4].name, "Renamed FC");

    // A later import keeps the game's original as the backup.
    ASSERT_EQ(cli({"import", "players", game, editedSheet("players", 3, "Age", "34")}).exitCode, 0);
    // The second import started from a file in which player 2 was already 33. A backup taken
    // afresh would hold that state and the original would be lost.
    EXPECT_EQ(sbtest::readFile(players + ".bak"), original);
}

TEST_F(Cli, NamesWithControlCharactersAreRefusedWithRowAndColumn)
{
    auto table = *sb::csv::readTable(cli({"export", "players", game}).rawOut);
    const qsizetype name = table.header.indexOf("Player Name");
    const char* texts[] = {"A\x01B", "Tab\tName", "Line\nBreak", "Del\x7f"};
    // Messages count rows from 1 with the header as row 1, so table row i is sheet row i + 2. The
    // edited rows 1 to 4 are therefore reported as rows 3 to 6, and the line break inside one of
    // the names must not shift the numbers after it.
    for (int i = 0; i < 4; ++i)
        table.rows[i + 1][name] = QString::fromLatin1(texts[i]);
    table.rows[6][name] = QString(10'000, u'x'); // a long cell is quoted cut short
    const QString sheet = temp.write("control.csv", sb::csv::writeTable(table.header, table.rows));
    const auto before = snapshot(game);
    const CliRun run = cli({"import", "players", game, sheet});
    EXPECT_EQ(run.exitCode, 1);
    for (int row = 3; row <= 6; ++row)
        EXPECT_TRUE(run.err.contains(QStringLiteral("row %1, \"Player Name\"").arg(row))) << row;
    // The name of 10,000 letters is refused for another reason, so it is not among these four.
    // With it and the summary the output has six lines; a line break quoted raw from a cell would
    // make it more.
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
    // Table row 2 is sheet row 4, and its name is intact, so it can be expected in full. In row 5
    // the name is itself the refused cell, so only the start of the message is matched. In row 6
    // the refused ID leaves the player unnamed, and the colon follows the column directly.
    for (const QString& refused :
         {QStringLiteral("row 4, \"Weight\", %1: \"80kg\"").arg(named(2)),
          QStringLiteral("row 5, \"Player Name\", "), QStringLiteral("row 6, \"Player ID\": ")})
        EXPECT_TRUE(run.err.contains(refused)) << refused.toStdString() << "\n" << run.err.toStdString();
    // The age of 40 is valid and not counted, yet it is held back too: an import writes all of its
    // cells or none.
    EXPECT_TRUE(run.err.contains("3 cells refused; nothing written")) << run.err.toStdString();
    EXPECT_EQ(snapshot(game), before);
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
    // The byte is set straight in the unpacked file, without an import. The sample's weight for
    // player 9 must not be 90 already, or there would be nothing to report.
    changed[sb::player::layout::nameOffset(9) + sb::player::layout::kWeightAt] = char(90);
    const QString other = temp.write("other.unzlib", changed);
    // The old file comes first and the new one second, so the arrow in the output must end at 90.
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

    // Unreadable input must give 2, since 1 already tells a script that both files were read and
    // differ.
    EXPECT_EQ(cli({"diff", players, temp.file("missing.bin")}).exitCode, 2);
    const QString cut = temp.write("cut.bin", sbtest::readFile(players).left(1000));
    EXPECT_EQ(cli({"diff", cut, players}).exitCode, 2);

    // A packed file cut short whose length is still a player file's: random bytes barely pack, so
    // the cut file is longer than the player table. It must unpack, not be read as records.
    QByteArray noisy =
        sbtest::withRandomOutsideFields(unpacked(players), QBitArray(unpacked(players).size()), 9);
    const QByteArray packed = *sb::pack(noisy);
    // Guards the case itself: after losing ten bytes the packed file must still be as long as the
    // smallest working copy. If it were shorter, its length alone could get it refused, and the
    // check below would show nothing about telling the two forms apart.
    ASSERT_GE(packed.size() - 10, sb::minimumWorkingCopySize(sb::FileKind::Player));
    const QString longCut = temp.write("long-cut.bin", packed.left(packed.size() - 10));
    const CliRun refused = cli({"diff", longCut, players});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("cut short")) << refused.err.toStdString();
    // A working copy whose first bytes only look like a zlib header is still read as one.
    noisy[0] = char(0x78);
    noisy[1] = char(0x9C);
    // Exit code 1 shows that the file was read as records and found to differ; 2 would mean that
    // it was refused as a damaged packed file.
    EXPECT_EQ(cli({"diff", temp.write("zlib-like.unzlib", noisy), players}).exitCode, 1);
}

TEST_F(Cli, APlayerFileGivenAsTheTeamFileIsRefused)
{
    // QFile::copy does not overwrite, so the real team file has to go first.
    ASSERT_TRUE(QFile::remove(teams));
    ASSERT_TRUE(QFile::copy(players, teams));
    const auto before = snapshot(game);
    // The teams sheet cannot be made; the squads sheet names the teams by their identifiers.
    for (const auto& [what, exitCode] : {std::pair{"teams", 2}, std::pair{"rosters", 0}}) {
        SCOPED_TRACE(what);
        const CliRun run = cli({"export", what, game});
        EXPECT_EQ(run.exitCode, exitCode);
        // The same message serves as the error that ends the teams export and as a warning beside
        // a squads export that succeeds.
        EXPECT_TRUE(run.err.contains("a team file holds")) << run.err.toStdString();
    }
    // The sheet has a header and no rows, so the refusal comes from the team file and not from a
    // cell.
    EXPECT_EQ(cli({"import", "teams", game, temp.write("teams.csv", "Index,Team Name\r\n")}).exitCode, 2);
    EXPECT_EQ(snapshot(game), before);
}

// A diff beside a team file names the rosters' teams, as File, Compare with backup does.
TEST_F(Cli, DiffNamesTeamsWhereTheTeamFileLiesBeside)
{
    const auto names = sb::team::teamNamesById(*sb::team::loadTeamLists(unpacked(teams)));
    QByteArray changed = unpacked(players);
    const QList<sb::team::RosterRecord> records = sb::team::readRosterTable(changed, 6450);
    // The roster table also holds teams that the team file does not name. The changed number must
    // sit in a roster whose team has a name, or the two diffs below could not be told apart.
    const auto named = std::find_if(records.cbegin(), records.cend(), [&](const sb::team::RosterRecord& r) {
        return names.contains(r.teamId);
    });
    ASSERT_NE(named, records.cend());
    // Record offsets count from the start of the unpacked file, so the slot's byte is found by
    // adding its place in the record. The slot must hold a number other than 98 beforehand.
    changed[named->offset + sb::team::roster_layout::shirtNumberAt(2)] = char(98);
    const QString beside = QDir(game).filePath(QStringLiteral("changed.unzlib"));
    sbtest::writeFile(beside, changed);
    const QString apart = temp.write("apart.unzlib", changed);
    const QString team = QStringLiteral("number in %1 ").arg(names.value(named->teamId));

    const CliRun there = cli({"diff", players, beside});
    EXPECT_EQ(there.exitCode, 1) << there.err.toStdString();
    EXPECT_TRUE(there.out.contains(team)) << there.out.toStdString();
    // Here neither file lies in the game folder, so no team file is beside them and the same
    // change is told with the team's ID. The files are also given the other way round, which does
    // not matter to the wording looked for.
    const CliRun elsewhere = cli({"diff", apart, temp.write("apart2.unzlib", unpacked(players))});
    EXPECT_EQ(elsewhere.exitCode, 1);
    EXPECT_TRUE(elsewhere.out.contains(QStringLiteral("number in team ID %1 ").arg(named->teamId)))
        << elsewhere.out.toStdString();
}

TEST_F(Cli, TeamNamesTakeTheChosenCodePage)
{
    // Windows-1252 has no Ł and no ź, so the western import must refuse this name instead of
    // writing substitutes.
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
    // The name has to be loaded in the code page it was written in: byte 0xA3 is Ł in Windows-1250
    // but £ in Windows-1252.
    EXPECT_EQ(sb::team::loadTeamLists(unpacked(teams), sb::CodePage::CentralEuropean)->teams[4].name,
              "ŁKS Łódź");
    const CliRun exported = cli({"export", "teams", game, "--team-code-page", "central-european"});
    EXPECT_EQ(sb::csv::readTable(exported.rawOut)->rows[4][2], "ŁKS Łódź");
}

TEST_F(Cli, ConvertedTextCellsAreWarnedOfAndTakenOnlyWhenAccepted)
{
    // A shirt name of digits, as a spreadsheet saves it back: without its leading zeros.
    const QString sheet = editedSheet("players", 3, "Name on shirt", "007");
    // This first import puts "007" into the player file, so that the shortened "7" set below has
    // something to be compared with.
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
    // Without the option the cell is neither refused nor taken: the file keeps "007", the warning
    // tells of it, and the exit code stays 0.
    EXPECT_TRUE(kept.out.contains("No players changed")) << kept.out.toStdString();

    // The sheet is the same as in the dry run. With the option the "7" counts as an ordinary edit
    // and replaces "007".
    const CliRun taken = cli({"import", "players", game, sheet, "--accept-converted"});
    ASSERT_EQ(taken.exitCode, 0) << taken.err.toStdString();
    EXPECT_TRUE(taken.out.contains("1 player changed")) << taken.out.toStdString();
    EXPECT_EQ(playerFields(unpacked(players), 3).shirtName, "7");
}

} // namespace
