#include "format/team_layout.h"
#include "format/team_table.h"
#include "sheet_fixture.h"
#include "sheets/csv_table.h"
#include "sheets/team_sheet.h"
#include "tools/sample-data/sample_data.h"

#include <gtest/gtest.h>

namespace {

using namespace sb::team;

const QByteArray& demo()
{
    static const QByteArray file = sb::sample::teamFile(sb::sample::TeamVariant::Clubs);
    return file;
}

sb::csv::Table exported()
{
    return *sb::csv::readTable(exportTeams(demo()).value());
}

sb::sheet::ImportOutcome import(const sb::csv::Table& table)
{
    return sbtest::importTable([](auto file, auto csv) { return importTeams(file, csv); }, demo(), table);
}

QByteArray applied(const sb::sheet::ImportOutcome& outcome)
{
    return sbtest::applied(demo(), outcome);
}

TEST(TeamSheet, ExportListsTheTeamsAsTheTeamWindowShowsThem)
{
    const TeamLists lists = loadTeamLists(demo()).value();
    const auto table = exported();
    EXPECT_EQ(table.header, QStringList({"Index", "Team ID", "Team Name", "Short Name"}));
    ASSERT_EQ(table.rows.size(), lists.teams.size());
    EXPECT_EQ(table.rows[3], QStringList({"3", QString::number(lists.shortNames[3].teamId),
                                          lists.teams[3].name, lists.shortNames[3].shortName}));
    EXPECT_TRUE(import(table).changes.isEmpty());
}

// A sheet of many bad cells keeps its first refusals to tell and counts the rest.
TEST(TeamSheet, RefusalsBeyondTheFirstThousandAreCountedOnly)
{
    auto table = exported();
    const QStringList bad = {QStringLiteral("not an index"), table.rows[0][1], table.rows[0][2],
                             table.rows[0][3]};
    table.rows = QList<QStringList>(1500, bad);
    const auto outcome = import(table);
    EXPECT_EQ(outcome.refusals.size(), 1000);
    EXPECT_EQ(outcome.moreRefusals, 500);
    EXPECT_EQ(outcome.refusedCells(), 1500);
    EXPECT_EQ(outcome.moreRefusalsLine(), QStringLiteral("and 500 more"));
    EXPECT_TRUE(outcome.changes.isEmpty());
}

TEST(TeamSheet, RenamesWriteWhatChangeNameWrites)
{
    const TeamLists lists = loadTeamLists(demo()).value();
    struct Case
    {
        const char* name;
        QString teamName; // empty: the cell is left empty
        QString shortName;
    };
    const Case cases[] = {
        {"both", "Ajax Ämsterdam, FC", "AJX"},
        {"name only", "Newcastle United", ""},
        {"short name only", "", "NU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = exported();
        table.rows[5][2] = c.teamName;
        table.rows[5][3] = c.shortName;
        const auto outcome = import(table);
        EXPECT_TRUE(outcome.ok());
        EXPECT_EQ(outcome.changedRecords, 1);
        QByteArray expected = demo();
        TeamLists renamed = lists;
        ASSERT_TRUE(renameTeam(expected, renamed, 5, c.teamName.isEmpty() ? lists.teams[5].name : c.teamName,
                               c.shortName.isEmpty() ? lists.shortNames[5].shortName : c.shortName)
                        .ok());
        EXPECT_EQ(applied(outcome), expected);
        // Read back as Load reads it, and exported again, the team shows what the sheet said.
        EXPECT_EQ(loadTeamLists(applied(outcome))->shortNames[5].shortName,
                  c.shortName.isEmpty() ? lists.shortNames[5].shortName : c.shortName);
        const auto again = *sb::csv::readTable(exportTeams(applied(outcome)).value());
        EXPECT_EQ(again.rows[5][2], c.teamName.isEmpty() ? lists.teams[5].name : c.teamName);
        EXPECT_EQ(again.rows[5][3], c.shortName.isEmpty() ? lists.shortNames[5].shortName : c.shortName);
    }
}

TEST(TeamSheet, BadRowsAreRefusedAndNothingChanges)
{
    struct Case
    {
        const char* name;
        int column;
        QString text;
        QString refusedColumn;
    };
    const Case cases[] = {
        {"index past the list", 0, "180", "Index"},
        {"index not a number", 0, "five", "Index"},
        {"identifier of another team", 1, "-7", "Team ID"},
        {"name too long", 2, QString(71, u'x'), "Team Name"},
        {"name outside the code page", 2, "Łódź", "Team Name"},
        {"short name too long", 3, "ABCD", "Short Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = exported();
        table.rows[2][2] = "Renamed"; // accepted on its own
        table.rows[4][c.column] = c.text;
        const auto outcome = import(table);
        ASSERT_EQ(outcome.refusals.size(), 1);
        EXPECT_EQ(outcome.refusals[0].row, 6);
        EXPECT_EQ(outcome.refusals[0].column, c.refusedColumn);
        EXPECT_TRUE(outcome.changes.isEmpty());
    }
    // Both cells of a row refused: both are told.
    auto both = exported();
    both.rows[4][2] = QString(71, u'x');
    both.rows[4][3] = "DMY";
    const auto twice = import(both);
    QStringList columns;
    for (const auto& refusal : twice.refusals)
        columns.append(refusal.column);
    columns.sort();
    EXPECT_EQ(columns, QStringList({"Short Name", "Team Name"}));

    auto doubled = exported();
    doubled.rows.append(doubled.rows[0]);
    EXPECT_EQ(import(doubled).refusals.size(), 1);
    auto renamed = exported();
    renamed.header[3] = "Abbreviation"; // a column of the user's own: left out, with a warning
    renamed.rows[2][3] = "changed";
    EXPECT_TRUE(import(renamed).refusals.isEmpty());
    EXPECT_TRUE(import(renamed).changes.isEmpty());
    EXPECT_EQ(import(renamed).warnings.size(), 1);
    auto noId = exported();
    noId.header.removeAt(1);
    for (auto& row : noId.rows)
        row.removeAt(1);
    ASSERT_EQ(import(noId).refusals.size(), 1);
    EXPECT_EQ(import(noId).refusals[0].column, "Team ID");
    EXPECT_FALSE(importTeams(demo().left(100), sb::csv::writeTable(teamSheetHeader(), {})).ok());
}

TEST(TeamSheet, FewerColumnsConvertedCellsAndAnUnusedMarkAreHandledAsChangeNameWould)
{
    TeamLists lists = loadTeamLists(demo()).value();
    QByteArray file = demo();
    ASSERT_TRUE(renameTeam(file, lists, 7, lists.teams[7].name, "007").ok());
    const auto full = *sb::csv::readTable(exportTeams(file).value());
    sb::csv::Table table{{"Index", "Team ID", "Short Name"}, {}};
    for (int k : {7, 8, 9})
        table.rows.append({full.rows[k][0], full.rows[k][1], full.rows[k][3]});
    table.rows[0][2] = "7";   // what a spreadsheet makes of "007"
    table.rows[1][2] = "XYZ"; // an edit
    const auto run = [&](const sb::csv::Table& t, bool accept) {
        return importTeams(file, sb::csv::writeTable(t.header, t.rows), sb::CodePage::Ansi,
                           sb::sheet::ImportOptions{accept})
            .value();
    };

    const auto kept = run(table, false);
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.converted, (QList<sb::sheet::ConvertedCell>{{2, "Short Name", "007", "7"}}));
    EXPECT_EQ(kept.changedRecords, 1);
    const TeamLists afterKept = loadTeamLists(sbtest::applied(file, kept)).value();
    EXPECT_EQ(afterKept.shortNames[7].shortName, "007");
    EXPECT_EQ(afterKept.shortNames[8].shortName, "XYZ");
    EXPECT_EQ(afterKept.teams[8].name, lists.teams[8].name); // the missing column keeps the name

    const auto taken = run(table, true);
    EXPECT_EQ(taken.changedRecords, 2);
    EXPECT_EQ(loadTeamLists(sbtest::applied(file, taken))->shortNames[7].shortName, "7");

    // A short name of the unused-entry mark would drop the entry and pair every later team anew.
    table.rows[2][2] = "DMY";
    const auto refused = run(table, false);
    ASSERT_EQ(refused.refusals.size(), 1);
    EXPECT_EQ(refused.refusals[0].row, 4);
    EXPECT_EQ(refused.refusals[0].column, "Short Name");
    EXPECT_TRUE(refused.changes.isEmpty());
}

} // namespace

namespace {

// A sheet exported in the Central European code page and imported in the Western one: its
// untouched rows with letters only the former has are refused, and the import says first that
// the other page reads them as the sheet has them, and how to choose it.
TEST(TeamSheet, RowsThatTheOtherCodePageExplainsAreSaidFirst)
{
    // The demo's names hold letters such as "Ł" that only the Central European page has.
    const QByteArray& file = demo();
    auto table = *sb::csv::readTable(exportTeams(file, sb::CodePage::CentralEuropean).value());
    table.rows[2][2] = "Renamed"; // an edit of the user's, the same in either page
    const QByteArray csv = sb::csv::writeTable(table.header, table.rows);

    const auto western = importTeams(file, csv, sb::CodePage::Western).value();
    ASSERT_GE(western.refusals.size(), 2);
    for (const auto& refusal : western.refusals) {
        EXPECT_TRUE(refusal.accepted.contains(QStringLiteral("Western European code page")))
            << refusal.accepted.toStdString();
        EXPECT_TRUE(refusal.accepted.contains(QStringLiteral("--team-code-page central-european")))
            << refusal.accepted.toStdString();
    }
    ASSERT_FALSE(western.warnings.isEmpty());
    const QString first = western.warnings.first();
    const QString refused = QStringLiteral("%1 cells are refused").arg(western.refusals.size());
    EXPECT_TRUE(first.contains(refused)) << first.toStdString();
    for (const char* part : {"Central European code page (Windows-1250)", "Western European code page",
                             "File, Team file code page", "--team-code-page central-european"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(part))) << first.toStdString();

    // In the page it was exported in, only the edit changes, and nothing is said of pages.
    const auto central = importTeams(file, csv, sb::CodePage::CentralEuropean).value();
    EXPECT_TRUE(central.ok());
    EXPECT_EQ(central.changedRecords, 1);
    EXPECT_TRUE(central.warnings.isEmpty()) << central.warnings.join(u'\n').toStdString();
}

} // namespace
