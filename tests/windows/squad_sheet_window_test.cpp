// File, Export squads… and Import squads… in the real main window: a sheet edited as a season
// update would edit it writes the same bytes as the same edits made with the roster controls.
#include "documents/byte_step.h"
#include "roster_fixture.h"
#include "sheets/csv_table.h"
#include "sheets/workbook_writer.h"
#include "temp_folder.h"

#include <QAction>
#include <QFileInfo>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

using namespace sbtest;

namespace {

using sb::team::TransferKind;

// The window helpers take a player's record number, while sheet cells and rowOf() need the player
// ID that p() gives.
qint32 p(int record)
{
    return idOf(record);
}

// Unscoped, so the values index a row directly. Column 3 and the player's name in column 5 are
// left out, as the edits below do not touch them.
enum Column
{
    TeamIndex = 0,
    TeamId = 1,
    Team = 2,
    PlayerId = 4,
    Number = 6
};

// Export and import share one file, because the recorded prompts answer "squads" with sheetPath
// both times. import() therefore overwrites what exported() has read.
struct SquadEditor : RosterEditor
{
    // Declared before sheetPath, whose initializer uses it.
    TempFolder sheets;
    QString sheetPath = sheets.file(QStringLiteral("squads.csv"));

    explicit SquadEditor(const QByteArray& players) : RosterEditor(players)
    {
        recorder.log->answers[QStringLiteral("squads")] = sheetPath;
    }
    QString teamName(int index) const { return window->teamDocument().teamName(index); }
    void trigger(const char* name) const
    {
        window->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    }
    sb::csv::Table exported() const
    {
        trigger("mnuExportSquads");
        return sb::csv::readTable(readFile(sheetPath)).value();
    }
    void import(const sb::csv::Table& table) const
    {
        writeFile(sheetPath, sb::csv::writeTable(table.header, table.rows));
        trigger("mnuImportSquads");
    }
};

// The table index of the row of a player in a team's rows.
qsizetype rowOf(const sb::csv::Table& table, int teamIndex, qint32 playerId)
{
    // Both IDs have to match, since a player can be in more than one squad, as after the add
    // below.
    for (qsizetype i = 0; i < table.rows.size(); ++i)
        if (table.rows[i][TeamId] == QString::number(teamIdAt(teamIndex)) &&
            table.rows[i][PlayerId] == QString::number(playerId))
            return i;
    ADD_FAILURE() << "no row of player " << playerId;
    return 0;
}

// Each edit is made in two editors that start from the same bytes, once with the controls and once
// in the exported sheet, and the results must agree byte for byte. Both halves of a new case have
// to describe the same change.
TEST(SquadSheet, EditedSheetsWriteWhatTheRosterControlsWrite)
{
    struct Case
    {
        const char* what;
        std::function<void(SquadEditor&)> inWindow;
        std::function<void(sb::csv::Table&)> inSheet;
    };
    const Case cases[] = {
        {"a move from a full squad, with a number",
         [](SquadEditor& ed) {
             ed.showPlayer(101);
             ed.typeNumber(QStringLiteral("77"));
             ed.transferTo(0, TransferKind::Move);
         },
         [](sb::csv::Table& t) {
             // Looked up before the team cells change, because rowOf() finds a row by its team ID.
             // Row 0 belongs to team 0 and lends its three team cells.
             const qsizetype row = rowOf(t, 1, p(101));
             for (const int column : {TeamIndex, TeamId, Team})
                 t.rows[row][column] = t.rows[0][column];
             t.rows[row][Number] = QStringLiteral("77");
         }},
        {"an add to a national team, the lowest free number",
         [](SquadEditor& ed) {
             ed.showPlayer(101);
             // With the box empty the window picks the number itself; the sheet half has to spell
             // out the 5.
             ed.typeNumber(QString());
             ed.transferTo(0, TransferKind::Add);
         },
         [](sb::csv::Table& t) {
             // A copy, so the row in team 1 stays and the player ends up in both squads.
             QStringList row = t.rows[rowOf(t, 1, p(101))];
             for (const int column : {TeamIndex, TeamId, Team})
                 row[column] = t.rows[0][column];
             row[Number] = QStringLiteral("5");
             // Row order is squad order: the copy goes directly after player 4, where the window's
             // add has to put the player too.
             t.rows.insert(rowOf(t, 0, p(4)) + 1, row);
         }},
        {"a removal from the middle",
         [](SquadEditor& ed) {
             ed.chooseTeam(0);
             ed.selectEntry(1);
             ed.click("removefromteam");
         },
         [](sb::csv::Table& t) { t.rows.removeAt(rowOf(t, 0, p(2))); }},
        {"a removal from a full squad",
         [](SquadEditor& ed) {
             ed.chooseTeam(1);
             ed.selectEntry(0);
             ed.click("removefromteam");
         },
         [](sb::csv::Table& t) { t.rows.removeAt(rowOf(t, 1, p(101))); }},
        {"a renumbering",
         [](SquadEditor& ed) {
             ed.chooseTeam(0);
             ed.selectEntry(0);
             // A typed 0 is kept as a number, whereas the empty box in the add above has one
             // chosen for it.
             ed.typeNumber(QStringLiteral("0"));
             ed.click("promjena_imena");
         },
         [](sb::csv::Table& t) { t.rows[rowOf(t, 0, p(1))][Number] = QStringLiteral("0"); }},
        {"a reorder over a player who is not loaded",
         [](SquadEditor& ed) {
             ed.chooseTeam(0);
             ed.selectEntry(1);
             // One step down trades places with the next entry, so the sheet half swaps the rows
             // of players 2 and 3.
             ed.click("movedown");
         },
         [](sb::csv::Table& t) { t.rows.swapItemsAt(rowOf(t, 0, p(2)), rowOf(t, 0, p(3))); }},
    };
    const QByteArray start = withRosters(twoSquads());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SquadEditor byWindow(start);
        c.inWindow(byWindow);
        ASSERT_TRUE(byWindow.recorder.log->warned.isEmpty()) << byWindow.warnings().toStdString();
        // Without this, an edit that did nothing in either editor would pass as equal.
        ASSERT_NE(byWindow.bytes(), start);

        SquadEditor bySheet(start);
        sb::csv::Table table = bySheet.exported();
        c.inSheet(table);
        bySheet.import(table);
        EXPECT_TRUE(bySheet.recorder.log->warned.isEmpty()) << bySheet.warnings().toStdString();
        EXPECT_TRUE(bySheet.bytes() == byWindow.bytes());
    }
}

// One import changes three squads and must leave a single undo step, so that one undo restores the
// starting bytes.
TEST(SquadSheet, AnImportIsOneStepNamingEveryChangedTeam)
{
    // And a roster of a team the team file does not name.
    constexpr qint32 kUnnamedTeam = 31000;
    RosterRows rows = twoSquads();
    rows.append({2, kUnnamedTeam, {{p(200), 9}}});
    const QByteArray start = withRosters(rows);
    SquadEditor editor(start);
    sb::csv::Table table = editor.exported();
    // The extra roster was appended last, so its only row is the last one. The team file has no
    // such ID, which is why the index and team name cells are empty.
    const qsizetype unnamed = table.rows.size() - 1;
    EXPECT_EQ(table.rows[unnamed],
              (QStringList{"", "31000", "", "0", QString::number(p(200)), editor.playerName(200), "9"}));

    // Unchanged, nothing is written and no step is made.
    editor.import(table);
    EXPECT_EQ(editor.bytes(), start);
    EXPECT_TRUE(editor.recorder.log->informed.last().startsWith(QStringLiteral("Nothing changed: ")));
    QUndoStack* history = editor.window->playerDocument().undoStack();
    EXPECT_EQ(history->count(), 0);

    // A player moved from B to A, and A's first given the number of A's second.
    const qsizetype row = rowOf(table, 1, p(101));
    for (const int column : {TeamIndex, TeamId, Team})
        table.rows[row][column] = table.rows[0][column];
    // Player 1 gives up No. 1 for the No. 2 that player 2 already wears. That frees No. 1 for
    // player 101, who brings it along from B, and leaves 2 as the shared number.
    table.rows[rowOf(table, 0, p(1))][Number] = QStringLiteral("2");
    table.rows[unnamed][Number] = QStringLiteral("10");
    editor.import(table);
    ASSERT_EQ(history->count(), 1);
    EXPECT_EQ(history->command(0)->actionText(), QStringLiteral("Import squads: 3 teams changed"));
    const QString detail = static_cast<const sb::ByteStep*>(history->command(0))->detail();
    EXPECT_TRUE(detail.contains(editor.teamName(0)) && detail.contains(editor.teamName(1)) &&
                detail.contains(QStringLiteral("team ID 31000")))
        << detail.toStdString();
    // The first player of roster 2: a shirt number is stored as one raw byte, so 10 is char(10)
    // and not text.
    EXPECT_EQ(
        editor.bytes()[sb::team::roster_layout::recordOffset(2) + sb::team::roster_layout::shirtNumberAt(0)],
        char(10));
    EXPECT_TRUE(detail.contains(QStringLiteral("%1: %2 (No. 1) → %3 (No. 1)")
                                    .arg(editor.playerName(101), editor.teamName(1), editor.teamName(0))))
        << detail.toStdString();
    // The shared number is said with the note, and the squad shows the change at once.
    ASSERT_EQ(editor.recorder.log->lists.size(), 1);
    EXPECT_TRUE(editor.recorder.log->lists.first().join(u'\n').contains(QStringLiteral("No. 2 is worn by")));
    editor.chooseTeam(0);
    // In the sheet the moved row still stands below A's own rows, which makes this player A's last
    // entry.
    EXPECT_EQ(editor.entries("List2").last(), editor.playerName(101));

    history->undo();
    EXPECT_EQ(editor.bytes(), start);
}

// A workbook exported before a later squad edit would undo it: the import says so and asks first;
// Cancel writes nothing, Go on imports as asked.
TEST(SquadSheet, AWorkbookExportedBeforeALaterEditIsAskedAbout)
{
    if (!sb::sheet::workbooksAvailable())
        GTEST_SKIP() << "this build has no workbooks";
    SquadEditor editor(withRosters(twoSquads()));
    const QString book = editor.sheets.file(QStringLiteral("squads.xlsx"));
    editor.recorder.log->answers[QStringLiteral("squads")] = book;
    editor.trigger("mnuExportSquads");
    ASSERT_TRUE(QFileInfo(book).size() > 0) << editor.warnings().toStdString();
    const QByteArray exported = editor.bytes();

    editor.chooseTeam(0);
    editor.selectEntry(0);
    editor.typeNumber(QStringLiteral("55"));
    editor.click("promjena_imena");
    const QByteArray edited = editor.bytes();
    ASSERT_NE(edited, exported);

    auto& log = *editor.recorder.log;
    // Cancel has to come first, as it leaves the edited bytes for the second round. Go on brings
    // back the exported ones, and with them the number from before 55.
    for (const auto& [answer, expected] : {std::pair{"Cancel", edited}, std::pair{"Go on", exported}}) {
        SCOPED_TRACE(answer);
        // Cleared each round, so first() is a question of this import and not of the one before.
        log.questions.clear();
        log.choices = {QString::fromLatin1(answer), QStringLiteral("Import")};
        editor.trigger("mnuImportSquads");
        ASSERT_FALSE(log.questions.isEmpty());
        EXPECT_TRUE(log.questions.first().contains(
            QStringLiteral("this sheet was exported before the file's last change (")))
            << log.questions.first().toStdString();
        EXPECT_TRUE(log.questions.first().contains(QStringLiteral("put those players back")));
        EXPECT_EQ(editor.bytes(), expected);
    }
}

} // namespace
