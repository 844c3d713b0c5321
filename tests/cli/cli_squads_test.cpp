// squadbench-cli and the squads sheet: both ways on the demo folder, and refused sheets.
#include "cli_fixture.h"
#include "format/player_layout.h"
#include "format/roster_table.h"
#include "sheets/squad_sheet.h"

#include <QFile>

#include <algorithm>

namespace {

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

} // namespace
