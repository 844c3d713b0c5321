#include "format/little_endian.h"
#include "format/player_table.h"
#include "format/roster_table.h"
#include "format/team_layout.h"
#include "format/team_table.h"
#include "sheet_fixture.h"
#include "sheets/csv_table.h"
#include "sheets/squad_sheet.h"
#include "tools/sample-data/sample_data.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using namespace sb::team;
namespace roster = roster_layout;

const QByteArray& players()
{
    static const QByteArray file = sb::sample::playerFile();
    return file;
}

const TeamLists& teams()
{
    static const TeamLists lists =
        loadTeamLists(sb::sample::teamFile(sb::sample::TeamVariant::Clubs)).value();
    return lists;
}

sb::csv::Table exported(const QByteArray& file = players())
{
    return *sb::csv::readTable(exportSquads(file, teams()).value());
}

sb::sheet::ImportOutcome import(const sb::csv::Table& table, const QByteArray& file = players())
{
    return sbtest::importTable(
        [](QByteArrayView f, QByteArrayView csv) { return importSquads(f, teams(), csv); }, file, table);
}

QString playerName(qint32 id)
{
    const auto table = sb::player::readPlayerTable(players());
    for (const sb::player::PlayerListEntry& entry : *table)
        if (entry.id == id)
            return entry.name;
    return {};
}

QStringList lines(const sb::sheet::ImportOutcome& outcome)
{
    QStringList said;
    for (const sb::sheet::ChangedRecord& record : outcome.changed)
        said << record.record;
    return said;
}

enum Column
{
    TeamIndex,
    TeamId,
    Team,
    SlotColumn,
    PlayerId,
    Player,
    Number
};

// The rows of the table that belong to a team ID, by their index in the table.
QList<qsizetype> rowsOf(const sb::csv::Table& table, const QString& teamId)
{
    QList<qsizetype> rows;
    for (qsizetype i = 0; i < table.rows.size(); ++i)
        if (table.rows[i][TeamId] == teamId)
            rows << i;
    return rows;
}

TEST(SquadSheet, ExportListsEveryLoadedSlotOfEveryTeamsRosterInFileOrder)
{
    const auto table = exported();
    EXPECT_EQ(table.header, squadSheetHeader());
    const QList<RosterRecord> records = readRosterTable(players(), 6450);
    const RosterRecord& first = records.first();
    ASSERT_FALSE(table.rows.isEmpty());
    EXPECT_EQ(table.rows[0][TeamId], QString::number(first.teamId));
    EXPECT_EQ(table.rows[0][PlayerId], QString::number(first.rosterSlots[0].playerId));
    EXPECT_EQ(table.rows[0][Number], QString::number(first.rosterSlots[0].shirtNumber));
    EXPECT_EQ(table.rows[0][SlotColumn], QStringLiteral("0"));

    // The demo's team list names fewer teams than the roster table holds: those rows have no
    // index and no name, the named ones the list's place and name.
    qsizetype named = 0;
    qsizetype unnamed = 0;
    for (const QStringList& row : table.rows) {
        if (row[TeamIndex].isEmpty()) {
            EXPECT_TRUE(row[Team].isEmpty());
            ++unnamed;
            continue;
        }
        const qsizetype k = row[TeamIndex].toLongLong();
        EXPECT_EQ(QString::number(teams().shortNames[k].teamId), row[TeamId]);
        EXPECT_EQ(sb::csv::readText(row[Team]), teams().teams[k].name);
        ++named;
    }
    EXPECT_GT(named, 0);
    EXPECT_GT(unnamed, 0);

    // Exported and imported unchanged, nothing is written and nothing is said.
    const auto again = import(table);
    EXPECT_TRUE(again.ok());
    EXPECT_TRUE(again.changes.isEmpty());
    EXPECT_EQ(again.changedRecords, 0);
    EXPECT_TRUE(again.warnings.isEmpty()) << again.warnings.join(u'\n').toStdString();

    // Without a team list (no team file) the team names and places are not compared.
    const auto unnamedTeams =
        importSquads(players(), TeamLists{}, sb::csv::writeTable(table.header, table.rows)).value();
    EXPECT_TRUE(unnamedTeams.ok() && unnamedTeams.changes.isEmpty() && unnamedTeams.warnings.isEmpty());
}

TEST(SquadSheet, RefusalsNameRowAndColumnAndChangeNothing)
{
    const sb::csv::Table start = exported();
    const QString teamA = start.rows[0][TeamId];
    const QList<qsizetype> a = rowsOf(start, teamA);
    const QString teamB = start.rows[a.last() + 1][TeamId];
    const QList<qsizetype> b = rowsOf(start, teamB);
    ASSERT_GE(a.size(), 3);
    ASSERT_GE(b.size(), 2);
    const int aFirst = sb::csv::sheetRow(a[0]);

    struct Case
    {
        const char* what;
        std::function<void(sb::csv::Table&)> edit;
        int row;
        QString column;
        const char* reason;
    };
    const auto cell = [](qsizetype row, Column column, QString text) {
        return [=](sb::csv::Table& t) { t.rows[row][column] = text; };
    };
    const Case cases[] = {
        {"a team without a roster record", cell(a[0], TeamId, "-31999"), aFirst, "Team ID",
         "no roster record"},
        {"a team ID that is no number", cell(a[0], TeamId, "abc"), aFirst, "Team ID", "needs the team ID"},
        {"a player who is not loaded", cell(a[0], PlayerId, "999999"), aFirst, "Player ID", "no player"},
        {"a player ID with a fraction", cell(a[0], PlayerId, "12.5"), aFirst, "Player ID",
         "needs the player ID"},
        {"a number too large", cell(a[0], Number, "256"), aFirst, "Number", "0 to 255"},
        {"a number below zero", cell(a[0], Number, "-1"), aFirst, "Number", "0 to 255"},
        {"a number that is text", cell(a[0], Number, "9a"), aFirst, "Number", "is not a number"},
        {"a player twice in a squad",
         [&](sb::csv::Table& t) { t.rows[a[1]][PlayerId] = t.rows[a[0]][PlayerId]; }, sb::csv::sheetRow(a[1]),
         "Player ID", "again in the squad"},
        {"a squad of 33",
         [&](sb::csv::Table& t) {
             // Every row of team B goes to team A, which then has more than 32.
             for (const qsizetype i : b)
                 t.rows[i][TeamId] = teamA;
             for (qsizetype extra = 0; a.size() + b.size() + extra <= 32; ++extra) {
                 QStringList row = t.rows[b[0]];
                 row[PlayerId] = QString::number(50000 + extra);
                 t.rows << row;
             }
         },
         0, "Team ID", "more than the 32 places"},
        {"a missing column", [](sb::csv::Table& t) { t.header[Number] = QStringLiteral("No."); }, 1, "Number",
         "missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sb::csv::Table table = start;
        c.edit(table);
        const auto outcome = import(table);
        ASSERT_FALSE(outcome.refusals.isEmpty());
        EXPECT_TRUE(outcome.changes.isEmpty());
        EXPECT_EQ(outcome.changedRecords, 0);
        const auto refusal =
            std::find_if(outcome.refusals.cbegin(), outcome.refusals.cend(), [&](const auto& r) {
                return r.column == c.column && r.accepted.contains(QString::fromUtf8(c.reason));
            });
        ASSERT_NE(refusal, outcome.refusals.cend())
            << sb::sheet::refusalLine(outcome.refusals.first()).toStdString();
        if (c.row > 0) {
            EXPECT_EQ(refusal->row, c.row) << sb::sheet::refusalLine(*refusal).toStdString();
        }
    }
}

// A roster record of the demo file rewritten with the slots given; the rest keep their bytes.
QByteArray withRecord(int k, qint32 teamId, const QList<RosterSlot>& slotList)
{
    QByteArray file = players();
    const qint64 r = roster::recordOffset(k);
    sb::le::putI32(file, r + roster::kTeamIdAt, teamId);
    for (int j = 0; j < slotList.size(); ++j) {
        sb::le::putI32(file, r + roster::playerIdAt(j), slotList[j].playerId);
        sb::le::putU8(file, r + roster::shirtNumberAt(j), slotList[j].shirtNumber);
    }
    return file;
}

TEST(SquadSheet, ANumberWornTwiceIsAWarningAndIsWritten)
{
    sb::csv::Table table = exported();
    const QList<qsizetype> a = rowsOf(table, table.rows[0][TeamId]);
    table.rows[a[1]][Number] = table.rows[a[0]][Number];
    table.rows[a[2]][Team] = QStringLiteral("Somebody Else FC");
    const auto outcome = import(table);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.changedRecords, 1);
    EXPECT_EQ(outcome.changes.size(), 1);
    const QString warnings = outcome.warnings.join(u'\n');
    EXPECT_TRUE(warnings.contains(QStringLiteral("No. %1 is worn by").arg(table.rows[a[0]][Number])))
        << warnings.toStdString();
    EXPECT_TRUE(warnings.contains(QStringLiteral("The file allows"))) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains(
        QStringLiteral("row %1, \"Team\": \"Somebody Else FC\"").arg(sb::csv::sheetRow(a[2]))))
        << warnings.toStdString();
}

TEST(SquadSheet, APlayerTheFileHasTwiceMayStayTwiceAndSlotsOfUnloadedPlayersStay)
{
    const qint32 teamId = readRosterTable(players(), 6450).first().teamId;
    // A player twice, and one of another edition of the file between.
    const QByteArray file = withRecord(0, teamId, {{1000, 1}, {1001, 2}, {999999, 3}, {1000, 4}, {1002, 5}});
    sb::csv::Table table = exported(file);
    const QList<qsizetype> a = rowsOf(table, QString::number(teamId));
    ASSERT_GE(a.size(), 5);
    // The place of the player of another edition is listed, not hidden.
    EXPECT_EQ(table.rows[a[2]][PlayerId], QStringLiteral("999999"));
    EXPECT_EQ(table.rows[a[2]][Player], QStringLiteral("(ID 999999, no such player)"));
    EXPECT_EQ(table.rows[a[3]][PlayerId], QStringLiteral("1000"));
    EXPECT_EQ(table.rows[a[3]][SlotColumn], QStringLiteral("3"));

    // Its row left out, the place of the player not loaded stays, and the import says so.
    sb::csv::Table without = table;
    without.rows.removeAt(a[2]);
    const auto kept = import(without, file);
    ASSERT_TRUE(kept.ok());
    EXPECT_TRUE(kept.changes.isEmpty());
    EXPECT_EQ(kept.warnings,
              QStringList{QStringLiteral("team ID %1: the place of (ID 999999, no such player) "
                                         "(slot 2) stays, though the sheet lists no row of it: only "
                                         "players of the player list leave a squad by a sheet")
                              .arg(teamId)});

    // Player 1001 leaves: the later slots move up, the unloaded one with them.
    table.rows.removeAt(a[1]);
    const auto outcome = import(table, file);
    ASSERT_TRUE(outcome.ok()) << sb::sheet::refusalLine(outcome.refusals.value(0)).toStdString();
    const RosterRecord after = readRosterTable(sbtest::applied(file, outcome), 6450).first();
    EXPECT_EQ(after.rosterSlots[0], (RosterSlot{1000, 1}));
    EXPECT_EQ(after.rosterSlots[1], (RosterSlot{999999, 3}));
    EXPECT_EQ(after.rosterSlots[2], (RosterSlot{1000, 4}));
    EXPECT_EQ(after.rosterSlots[3], (RosterSlot{1002, 5}));
    ASSERT_EQ(outcome.changed.size(), 1);
    EXPECT_EQ(outcome.changed[0].record,
              QStringLiteral("%1: leaves team ID %2 (No. 2)").arg(playerName(1001)).arg(teamId));
}

// A transfer made by changing only the Team ID of a row that stands above the new team's rows: he
// goes after that team's players, the dry run lists the move in one line and the player who left
// in another (not the slots that shift), an empty Number takes the lowest free one, and the stale
// Team cells say nothing.
TEST(SquadSheet, ATransferredRowGoesAfterTheSquadWhereverItStands)
{
    const sb::csv::Table start = exported();
    // Two teams the team list names, one after the other.
    const auto named = std::find_if(start.rows.cbegin(), start.rows.cend(),
                                    [](const QStringList& row) { return !row[Team].isEmpty(); });
    ASSERT_NE(named, start.rows.cend());
    const QString teamA = (*named)[TeamId];
    const QList<qsizetype> a = rowsOf(start, teamA);
    const auto later = std::find_if(start.rows.cbegin() + a.last() + 1, start.rows.cend(),
                                    [](const QStringList& row) { return !row[Team].isEmpty(); });
    ASSERT_NE(later, start.rows.cend());
    const QString teamB = (*later)[TeamId];
    const QList<qsizetype> b = rowsOf(start, teamB);
    ASSERT_NE(start.rows[a[0]][Team], start.rows[b[0]][Team]);
    const qint32 moved = start.rows[a[0]][PlayerId].toInt();

    struct Case
    {
        const char* what;
        QString number;
        int expectedNumber;
    };
    // Team B's players wear what the export says, bar the one who leaves to make room.
    QSet<int> worn;
    for (qsizetype k = 1; k < b.size(); ++k)
        worn.insert(start.rows[b[k]][Number].toInt());
    int lowestFree = 1;
    while (worn.contains(lowestFree))
        ++lowestFree;
    const Case cases[] = {
        {"with his number", QStringLiteral("77"), 77},
        {"with an empty Number", QString(), lowestFree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sb::csv::Table table = start;
        table.rows[a[0]][TeamId] = teamB;
        table.rows[a[0]][Number] = c.number;
        table.rows.removeAt(b[0]); // B's first player leaves, which makes room at the end
        const auto outcome = import(table);
        ASSERT_TRUE(outcome.ok()) << sb::sheet::refusalLine(outcome.refusals.value(0)).toStdString();
        EXPECT_TRUE(outcome.warnings.isEmpty()) << outcome.warnings.join(u'\n').toStdString();

        const QList<RosterRecord> before = readRosterTable(players(), 6450);
        const QList<RosterRecord> after = readRosterTable(sbtest::applied(players(), outcome), 6450);
        const RosterRecord* oldB = rosterOf(before, teamB.toInt());
        const RosterRecord* newB = rosterOf(after, teamB.toInt());
        ASSERT_TRUE(oldB && newB);
        // The others move up one place for the one who left, and he comes last.
        for (int j = 0; j + 2 < roster::kSlotCount; ++j)
            EXPECT_EQ(newB->rosterSlots[j], oldB->rosterSlots[j + 1]) << "slot " << j;
        EXPECT_EQ(newB->rosterSlots[b.size() - 1], (RosterSlot{moved, quint8(c.expectedNumber)}));

        const QString a0 = sb::csv::readText(start.rows[a[0]][Team]);
        const QString b0 = sb::csv::readText(start.rows[b[0]][Team]);
        EXPECT_EQ(lines(outcome), (QStringList{QStringLiteral("%1: %2 (No. %3) → %4 (No. %5)")
                                                   .arg(playerName(moved), a0, start.rows[a[0]][Number], b0)
                                                   .arg(c.expectedNumber),
                                               QStringLiteral("%1: leaves %2 (No. %3)")
                                                   .arg(playerName(start.rows[b[0]][PlayerId].toInt()), b0,
                                                        start.rows[b[0]][Number])}));
    }
}

// The Team ID says where a player plays: a row moved among another team's rows with its own Team
// ID left is warned of (he stays where he was), one moved between two teams or given the other
// team's ID is not.
TEST(SquadSheet, ARowAmongAnotherTeamsRowsThatKeepsItsTeamIdIsWarnedOf)
{
    const sb::csv::Table start = exported();
    const auto named = std::find_if(start.rows.cbegin(), start.rows.cend(),
                                    [](const QStringList& row) { return !row[Team].isEmpty(); });
    ASSERT_NE(named, start.rows.cend());
    const QList<qsizetype> a = rowsOf(start, (*named)[TeamId]);
    const QList<qsizetype> b = rowsOf(start, start.rows[a.last() + 1][TeamId]);
    ASSERT_GE(a.size(), 4);
    const QString teamA = sb::csv::readText(start.rows[a[0]][Team]);
    const auto moved = [&](int count, int to, bool newTeamId) {
        sb::csv::Table t = start;
        for (int k = 0; k < count; ++k) {
            QStringList row = t.rows.takeAt(b[k]);
            if (newTeamId)
                row[TeamId] = start.rows[a[0]][TeamId];
            t.rows.insert(a[to] + k, row);
        }
        return t;
    };
    const auto lies = [&](int row) {
        return QStringLiteral(
                   "row %1 lies among %2's rows but keeps Team ID %3: change its Team ID to move him")
            .arg(row)
            .arg(teamA, start.rows[b[0]][TeamId]);
    };
    const int at = sb::csv::sheetRow(a[2]);
    struct Case
    {
        const char* what;
        sb::csv::Table table;
        QStringList warnings;
    };
    const Case cases[] = {
        {"one row among them", moved(1, 2, false), {lies(at)}},
        {"two rows among them", moved(2, 2, false), {lies(at), lies(at + 1)}},
        {"a row before all of them", moved(1, 0, false), {}},
        {"a row given their Team ID, the last of them gone for room",
         [&] {
             sb::csv::Table t = moved(1, 2, true);
             t.rows.removeAt(a.last() + 1);
             return t;
         }(),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto outcome = import(c.table);
        ASSERT_TRUE(outcome.ok()) << sb::sheet::refusalLine(outcome.refusals.value(0)).toStdString();
        const QStringList told = outcome.warnings.filter(QStringLiteral(" lies among "));
        EXPECT_EQ(told.join(u'\n').toStdString(), c.warnings.join(u'\n').toStdString());
    }
}

TEST(SquadSheet, NewPlayersKeepTheirRowsOrderAfterTheSquadAndTakeDistinctFreeNumbers)
{
    const qint32 teamId = readRosterTable(players(), 6450).first().teamId;
    QByteArray file = withRecord(0, teamId, {{1000, 1}, {1001, 3}});
    // Only two players: the rest of the record is what an unused slot holds in the demo.
    const qint64 r = roster::recordOffset(0);
    for (int j = 2; j < roster::kSlotCount; ++j) {
        sb::le::putI32(file, r + roster::playerIdAt(j), 0);
        sb::le::putU8(file, r + roster::shirtNumberAt(j), 0);
    }
    sb::csv::Table table = exported(file);
    const QList<qsizetype> a = rowsOf(table, QString::number(teamId));
    ASSERT_EQ(a.size(), 2);
    // Two newcomers listed first, without numbers, and the squad's own two reversed.
    QStringList first = table.rows[a[0]];
    QStringList second = table.rows[a[1]];
    QStringList newcomer = first;
    newcomer[PlayerId] = QStringLiteral("1005");
    newcomer[Number] = QString();
    QStringList another = newcomer;
    another[PlayerId] = QStringLiteral("1004");
    table.rows.removeAt(a[1]);
    table.rows.removeAt(a[0]);
    table.rows.insert(a[0], newcomer);
    table.rows.insert(a[0] + 1, another);
    table.rows.insert(a[0] + 2, second);
    table.rows.insert(a[0] + 3, first);

    const auto outcome = import(table, file);
    ASSERT_TRUE(outcome.ok()) << sb::sheet::refusalLine(outcome.refusals.value(0)).toStdString();
    const RosterRecord after = readRosterTable(sbtest::applied(file, outcome), 6450).first();
    EXPECT_EQ(after.rosterSlots[0], (RosterSlot{1001, 3}));
    EXPECT_EQ(after.rosterSlots[1], (RosterSlot{1000, 1}));
    EXPECT_EQ(after.rosterSlots[2], (RosterSlot{1005, 2}));
    EXPECT_EQ(after.rosterSlots[3], (RosterSlot{1004, 4}));
    // The reversed pair is one player moved past the other; the newcomers are named with the
    // numbers they were given.
    const QString team = QStringLiteral("team ID %1").arg(teamId);
    EXPECT_EQ(lines(outcome),
              (QStringList{QStringLiteral("%1: joins %2 (No. 2)").arg(playerName(1005), team),
                           QStringLiteral("%1: joins %2 (No. 4)").arg(playerName(1004), team),
                           QStringLiteral("%1: slot in %2 0 → 1").arg(playerName(1000), team)}));
}

// A row whose Player cell and whose Team and Team index cells disagree with its IDs, and not as the
// export wrote them, gets a warning for its player and one naming both team cells; after a team's
// rename, an older sheet gets one warning for all of that team's rows.
TEST(SquadSheet, CellsThatDisagreeAreWarnedOfOnceARowOrOnceATeam)
{
    sb::csv::Table table = exported();
    const QList<qsizetype> a = rowsOf(table, table.rows[0][TeamId]);
    table.rows[a[1]][Team] = QStringLiteral("Somebody Else FC");
    table.rows[a[1]][TeamIndex] = QStringLiteral("9999");
    table.rows[a[1]][Player] = QStringLiteral("Nobody");
    const auto outcome = import(table);
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome.warnings.size(), 2) << outcome.warnings.join(u'\n').toStdString();
    const int row = sb::csv::sheetRow(a[1]);
    EXPECT_TRUE(outcome.warnings[0].startsWith(QStringLiteral("row %1, \"Player\": \"Nobody\"").arg(row)));
    EXPECT_TRUE(outcome.warnings[0].endsWith(QStringLiteral("; the Player ID counts")));
    for (const QString& part : {QStringLiteral("row %1, \"Team\": \"Somebody Else FC\"").arg(row),
                                QStringLiteral("row %1, \"Team index\": \"9999\"").arg(row),
                                QStringLiteral("; the Team ID counts")})
        EXPECT_TRUE(outcome.warnings[1].contains(part)) << outcome.warnings[1].toStdString();

    // The team list renamed the first named team since the export.
    const sb::csv::Table older = exported();
    const auto named = std::find_if(older.rows.cbegin(), older.rows.cend(),
                                    [](const QStringList& r) { return !r[TeamIndex].isEmpty(); });
    ASSERT_NE(named, older.rows.cend());
    const QList<qsizetype> renamedRows = rowsOf(older, (*named)[TeamId]);
    TeamLists renamed = teams();
    renamed.teams[(*named)[TeamIndex].toInt()].name = QStringLiteral("Renamed FC");
    const auto afterRename = sbtest::importTable(
        [&](QByteArrayView f, QByteArrayView csv) { return importSquads(f, renamed, csv); }, players(),
        older);
    ASSERT_TRUE(afterRename.ok());
    EXPECT_EQ(
        afterRename.warnings,
        QStringList{QStringLiteral("row %1, \"Team\" and %2 more rows: \"%3\" is not the name of team ID "
                                   "%4 (\"Renamed FC\"); the Team ID counts")
                        .arg(sb::csv::sheetRow(renamedRows.first()))
                        .arg(renamedRows.size() - 1)
                        .arg(sb::csv::readText((*named)[Team]), (*named)[TeamId])});
}

// A squads sheet exported with the team file read in the other code page: its Team cells disagree
// for the teams with letters the pages read differently, and the import says first which page
// explains them and how to choose it.
TEST(SquadSheet, TeamCellsTheOtherCodePageExplainsAreSaidFirst)
{
    const QByteArray teamFile = sb::sample::teamFile(sb::sample::TeamVariant::Clubs);
    const TeamLists central = loadTeamLists(teamFile, sb::CodePage::CentralEuropean).value();
    const TeamLists western = loadTeamLists(teamFile, sb::CodePage::Western).value();
    const QByteArray csv = exportSquads(players(), central).value();
    const TeamPages pages{sb::CodePage::Western, [&](sb::CodePage page) -> std::optional<TeamLists> {
                              return loadTeamLists(teamFile, page).value();
                          }};

    const auto plain = importSquads(players(), western, csv).value();
    ASSERT_TRUE(plain.ok());
    ASSERT_FALSE(plain.warnings.isEmpty()); // "València" read as "Valčncia"
    const auto told = importSquads(players(), western, csv, pages).value();
    ASSERT_EQ(told.warnings.size(), plain.warnings.size() + 1);
    const QString first = told.warnings.first();
    for (const char* part : {"Central European code page (Windows-1250)", "--team-code-page central-european",
                             "File, Team file code page"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(part))) << first.toStdString();
    // Every row of a team the pages name differently is counted.
    qsizetype differing = 0;
    const sb::csv::Table sheet = sb::csv::readTable(csv).value();
    for (const QStringList& row : sheet.rows)
        if (!row[TeamIndex].isEmpty() &&
            central.teams[row[TeamIndex].toInt()].name != western.teams[row[TeamIndex].toInt()].name)
            ++differing;
    EXPECT_TRUE(first.startsWith(QStringLiteral("%1 rows ").arg(differing))) << first.toStdString();

    // Read in the page it was exported in, nothing is said.
    EXPECT_TRUE(importSquads(players(), central, csv, {sb::CodePage::CentralEuropean, pages.listsIn})
                    .value()
                    .warnings.isEmpty());
}

} // namespace
