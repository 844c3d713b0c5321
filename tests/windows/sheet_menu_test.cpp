// File, Export and Import of the players and teams in the real windows: a sheet round trip, an
// edited cell written as the box would write it, refusals listed with nothing written, and undo.
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "format/player_layout.h"
#include "opened_editor.h"
#include "sheet_table.h"
#include "sheets/csv_table.h"
#include "sheets/sheet_form.h"
#include "sheets/workbook_writer.h"
#include "temp_folder.h"
#include "windows/team_code_page_menu.h"
#include "windows/team_window.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

namespace layout = sb::player::layout;

// Opened editor plus a temporary folder for its sheets, the start of each test here. An export and
// the import after it use the same path, so a test exports, edits the file in place and imports it
// again.
struct SheetEditor
{
    OpenedEditor editor;
    TempFolder sheets;
    // Built from `sheets`, so it has to stay declared below it: members are initialised in the
    // order they are declared.
    QString sheetPath = sheets.file(QStringLiteral("players.csv"));
    QString teamSheetPath = sheets.file(QStringLiteral("teams.csv"));

    // The answers stand in for what a user would pick in the file dialog, keyed by the kind of
    // sheet. They are set before any menu entry is triggered, and a test may replace one later to
    // point an import at another file.
    SheetEditor()
    {
        editor.recorder.log->answers[QStringLiteral("players")] = sheetPath;
        editor.recorder.log->answers[QStringLiteral("teams")] = teamSheetPath;
        editor.load();
    }
    // `name` must be the object name of an action below the main window, since the found pointer
    // is used unchecked. The tests read files and logs straight after this call, so they count on
    // the menu's work being finished when it returns.
    void trigger(const char* name) const
    {
        editor.window->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    }
    // Reads a CSV sheet back into header and rows. A sheet that cannot be parsed is recorded as a
    // failure and gives an empty table; ASSERT_TRUE cannot be used here, because it returns
    // without a value. Callers that index rows can check the row count first.
    sb::csv::Table exported(const QString& path) const
    {
        auto table = sb::csv::readTable(readFile(path));
        EXPECT_TRUE(table.ok());
        return table ? *table : sb::csv::Table{};
    }
    // Replaces the sheet with the edited table. The header goes back as it was read, so the cells
    // keep their columns.
    void writeSheet(const QString& path, const sb::csv::Table& table) const
    {
        writeFile(path, sb::csv::writeTable(table.header, table.rows));
    }
};

// Position of a column by its exact heading, upper and lower case included, or -1 when the sheet
// has no such heading. The result is used directly as an index into a row.
qsizetype column(const sb::csv::Table& table, const QString& name)
{
    return table.header.indexOf(name);
}

} // namespace

// Follows one import from sheet to bytes to history: an untouched sheet first, then two edited
// ages, then undo and redo. The working copy is compared whole each time, so a stray byte anywhere
// in it fails the test.
TEST(SheetMenu, AnEditedCellIsWrittenAsOneStepAndUndoneWhole)
{
    SheetEditor s;
    const QByteArray before = readFile(s.editor.copy());
    s.trigger("mnuExportPlayers");
    sb::csv::Table table = s.exported(s.sheetPath);
    // One row for each player record, which is what lets the test use a row number as a record
    // number further down.
    ASSERT_EQ(table.rows.size(), layout::kPlayerCount);

    // The sheet as exported writes nothing.
    s.trigger("mnuImportPlayers");
    EXPECT_EQ(readFile(s.editor.copy()), before);
    EXPECT_TRUE(s.editor.recorder.log->informed.last().startsWith(QStringLiteral("Nothing changed: ")));

    // A missing heading would give -1, and the lines below would index the rows with it, so the
    // test stops here in that case.
    const qsizetype age = column(table, QStringLiteral("Age"));
    ASSERT_GE(age, 0);
    table.rows[3][age] = QStringLiteral("33");
    table.rows[4][age] = QStringLiteral("34");
    s.writeSheet(s.sheetPath, table);
    s.trigger("mnuImportPlayers");
    EXPECT_TRUE(s.editor.recorder.log->informed.last().contains(QStringLiteral("2 players changed")));
    // The expected file is the old one with two bytes replaced. An age takes one byte in the
    // record and is stored less a bias, so the 33 of the sheet must be found as 33 - kAgeBias at
    // record 3.
    QByteArray expected = before;
    expected[layout::nameOffset(3) + layout::kAgeAt] = char(33 - layout::kAgeBias);
    expected[layout::nameOffset(4) + layout::kAgeAt] = char(34 - layout::kAgeBias);
    // The import itself has written the working copy, with no save step between, and the window
    // still counts as modified.
    EXPECT_EQ(readFile(s.editor.copy()), expected);
    EXPECT_TRUE(s.editor.window->isWindowModified());

    QUndoStack* history = s.editor.window->playerDocument().undoStack();
    // Two imports have run but one step is expected: the import that changed nothing must not
    // leave an empty step in the history.
    ASSERT_EQ(history->count(), 1);
    // The history names every changed player, each on a line of its own.
    const QStringList shown = history->text(0).split(QChar(QChar::LineSeparator));
    // One heading and two players make three lines. The count is asserted because the lines are
    // indexed next.
    ASSERT_EQ(shown.size(), 3) << history->text(0).toStdString();
    EXPECT_EQ(shown[0], QStringLiteral("Import players: 2 changed"));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("player 3 ")) &&
                shown[1].contains(QStringLiteral(" → 33")));
    EXPECT_TRUE(shown[2].startsWith(QStringLiteral("player 4 ")) &&
                shown[2].contains(QStringLiteral(" → 34")));
    // The stack offers its undo text from the short action text of the command, so the menu shows
    // the heading without the list of players.
    EXPECT_EQ(history->undoText(), QStringLiteral("Import players: 2 changed"));
    // Undo and redo write to the working copy as well, so the file is read again after each and
    // not just the document's state.
    history->undo();
    EXPECT_EQ(readFile(s.editor.copy()), before);
    history->redo();
    EXPECT_EQ(readFile(s.editor.copy()), expected);
}

// Before it writes, an import shows what a dry run lists and asks, with the counts; Cancel writes
// nothing, Import writes it all.
TEST(SheetMenu, AnImportShowsItsChangesAndAsksFirst)
{
    SheetEditor s;
    // Taken before anything is imported: the same bytes serve to prove that Cancel wrote nothing
    // and that Import wrote something.
    const QByteArray before = readFile(s.editor.copy());
    s.trigger("mnuExportPlayers");
    sb::csv::Table table = s.exported(s.sheetPath);
    const qsizetype age = column(table, QStringLiteral("Age"));
    table.rows[3][age] = QStringLiteral("33");
    table.rows[4][age] = QStringLiteral("34");
    s.writeSheet(s.sheetPath, table);
    auto& log = *s.editor.recorder.log;

    // The choice has to be set before the import is triggered, because the question is answered
    // while the import runs. Other tests here set no choice and still get their import written, so
    // Cancel must be asked for.
    log.choices = {QStringLiteral("Cancel")};
    s.trigger("mnuImportPlayers");
    ASSERT_FALSE(log.questions.isEmpty());
    EXPECT_TRUE(log.questions.last().contains(QStringLiteral("2 players would change")))
        << log.questions.last().toStdString();
    ASSERT_FALSE(log.lists.isEmpty());
    // One line for each edited cell: two players with one new age each make two lines.
    EXPECT_EQ(log.lists.last().size(), 2);
    EXPECT_TRUE(log.lists.last().join(u'\n').contains(QStringLiteral("Age")))
        << log.lists.last().join(u'\n').toStdString();
    EXPECT_EQ(readFile(s.editor.copy()), before);

    // The sheet on disk is unchanged and the cancelled run wrote nothing, so this second import
    // finds the same two changes, and the count in its report is again 2.
    log.choices = {QStringLiteral("Import")};
    s.trigger("mnuImportPlayers");
    EXPECT_NE(readFile(s.editor.copy()), before);
    EXPECT_TRUE(log.informed.last().contains(QStringLiteral("2 players changed")))
        << log.informed.last().toStdString();
}

// Changes 62 players to go past the limit of the list. The text must then hold a heading, 50
// players and a line for the remaining 62 - 50 = 12, which is 52 lines.
TEST(SheetMenu, TheHistoryListsTheFirstFiftyChangedPlayersAndCountsTheRest)
{
    SheetEditor s;
    s.trigger("mnuExportPlayers");
    sb::csv::Table table = s.exported(s.sheetPath);
    const qsizetype weight = column(table, QStringLiteral("Weight"));
    // Every row must really change, or the count would fall short of 62. A weight of 70 becomes 71
    // and any other becomes 70, so no row can keep the value it had.
    for (int row = 0; row < 62; ++row)
        table.rows[row][weight] = QString::number(table.rows[row][weight].toInt() == 70 ? 71 : 70);
    s.writeSheet(s.sheetPath, table);
    s.trigger("mnuImportPlayers");
    QUndoStack* history = s.editor.window->playerDocument().undoStack();
    ASSERT_EQ(history->count(), 1);
    const QStringList shown = history->text(0).split(QChar(QChar::LineSeparator));
    ASSERT_EQ(shown.size(), 52);
    EXPECT_EQ(shown[0], QStringLiteral("Import players: 62 changed"));
    EXPECT_TRUE(shown[50].startsWith(QStringLiteral("player 49 "))) << shown[50].toStdString();
    EXPECT_EQ(shown[51], QStringLiteral("and 12 more"));
}

// Mixes two bad cells with a good one. The import is all or nothing: a single refused cell keeps
// the good ones from being written too.
TEST(SheetMenu, RefusedCellsAreListedAndNothingIsWritten)
{
    SheetEditor s;
    s.trigger("mnuExportPlayers");
    sb::csv::Table table = s.exported(s.sheetPath);
    table.rows[1][column(table, QStringLiteral("Age"))] = QStringLiteral("abc");
    table.rows[2][column(table, QStringLiteral("Height"))] = QStringLiteral("999");
    table.rows[3][column(table, QStringLiteral("Weight"))] = QStringLiteral("70"); // fine, yet not written
    s.writeSheet(s.sheetPath, table);
    const QByteArray before = readFile(s.editor.copy());

    s.trigger("mnuImportPlayers");
    // One list in all: the refusals. The good weight in the fourth row must not turn up as a
    // change of its own, hence two lines and not three.
    ASSERT_EQ(s.editor.recorder.log->lists.size(), 1);
    const QStringList& lines = s.editor.recorder.log->lists.first();
    ASSERT_EQ(lines.size(), 2);
    // Rows are named as a spreadsheet numbers them, with the heading as row 1. Index 1 of the
    // table is therefore row 3, and index 2 is row 4.
    EXPECT_TRUE(lines[0].contains(QStringLiteral("row 3")) && lines[0].contains(QStringLiteral("abc")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("row 4")) && lines[1].contains(QStringLiteral("999")))
        << lines[1].toStdString();
    EXPECT_TRUE(s.editor.recorder.log->warned.last().contains(QStringLiteral("2 cells were refused")));
    EXPECT_EQ(readFile(s.editor.copy()), before);
    // A refused import leaves no step either, so there is nothing to undo.
    EXPECT_EQ(s.editor.window->playerDocument().undoStack()->count(), 0);

    // The count agrees with its noun.
    table.rows[2][column(table, QStringLiteral("Height"))] = QString();
    s.writeSheet(s.sheetPath, table);
    s.trigger("mnuImportPlayers");
    // The colon before the number and the full stop after the verb pin the whole phrase, so a
    // larger number ending in 1 could not pass for it.
    EXPECT_TRUE(s.editor.recorder.log->warned.last().contains(QStringLiteral(": 1 cell was refused.")))
        << s.editor.recorder.log->warned.last().toStdString();
    EXPECT_EQ(readFile(s.editor.copy()), before);
}

TEST(SheetMenu, ARenamedTeamShowsInTheTeamCombo)
{
    SheetEditor s;
    s.trigger("mnuExportTeams");
    sb::csv::Table table = s.exported(s.teamSheetPath);
    // The first row is edited next, so an empty sheet has to stop the test here.
    ASSERT_FALSE(table.rows.isEmpty());
    table.rows[0][column(table, QStringLiteral("Team Name"))] = QStringLiteral("Sheet United");
    s.writeSheet(s.teamSheetPath, table);

    s.trigger("mnuImportTeams");
    // Row 0 of the sheet is team 0 of the document. The name is read back from the document, which
    // must also count as modified, as it would after an edit by hand.
    EXPECT_EQ(s.editor.window->teamDocument().teamName(0), QStringLiteral("Sheet United"));
    EXPECT_TRUE(s.editor.window->teamDocument().isModified());
}

// The editor may be started in any folder (on Windows, its own): the sheet dialogs start in the
// game folder all the same, where the open file lies.
TEST(SheetMenu, TheSheetDialogsStartInTheGameFolder)
{
    SheetEditor s;
    TempFolder elsewhere;
    // The current folder belongs to the whole process, so it is kept here and put back after the
    // last action.
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    for (const char* action : {"mnuExportPlayers", "mnuImportPlayers", "mnuExportSquads", "mnuImportSquads",
                               "mnuExportTeams", "mnuImportTeams"})
        s.trigger(action);
    // Restored before the checks, so a failed one cannot leave later tests in the wrong folder,
    // and before `elsewhere` goes out of scope, since Windows does not remove a folder that is
    // some process's current one.
    QDir::setCurrent(started);

    const QDir game(QFileInfo(s.editor.playerFile).absolutePath());
    // Each of the six actions records one start path, in the order triggered. Exports and imports
    // start on the same path, a plain name without an extension in the folder of the player file.
    EXPECT_EQ(s.editor.recorder.log->sheetStarts,
              (QStringList{game.filePath("players"), game.filePath("players"), game.filePath("squads"),
                           game.filePath("squads"), game.filePath("teams"), game.filePath("teams")}));
}

TEST(SheetMenu, TextCellsASpreadsheetConvertedAreAskedAbout)
{
    SheetEditor s;
    sb::TeamDocument& teams = s.editor.window->teamDocument();
    // Gives team 0 a short name that a spreadsheet would read as a number: saved again from there,
    // 007 comes back as 7. The long name is passed unchanged.
    ASSERT_TRUE(teams.rename(0, teams.teamName(0), QStringLiteral("007")).ok());
    s.trigger("mnuExportTeams");
    sb::csv::Table table = s.exported(s.teamSheetPath);
    table.rows[0][column(table, QStringLiteral("Short Name"))] = QStringLiteral("7");
    s.writeSheet(s.teamSheetPath, table);
    auto& log = *s.editor.recorder.log;

    // Keeping the file's text takes the cell out of the import. It was the one difference, so
    // nothing is left to write, and the question about the cell stays the single question asked.
    log.choices = {QStringLiteral("Keep the file's text")};
    s.trigger("mnuImportTeams");
    ASSERT_EQ(log.questions.size(), 1);
    // The message names the row as the spreadsheet shows it: index 0 of the table is row 2, below
    // the heading.
    EXPECT_TRUE(log.questions.last().contains(
        QStringLiteral("row 2, \"Short Name\": \"7\" where the file holds \"007\"")))
        << log.questions.last().toStdString();
    EXPECT_TRUE(
        log.questions.last().contains(QStringLiteral("1 text cell looks as if a spreadsheet turned it")))
        << log.questions.last().toStdString();
    EXPECT_EQ(teams.shortNameAt(0), QStringLiteral("007"));
    EXPECT_TRUE(log.informed.last().startsWith(QStringLiteral("Nothing changed: ")));

    log.choices = {QStringLiteral("Cancel")};
    s.trigger("mnuImportTeams");
    // Each import asks afresh: the earlier answer is not carried over, so a second question is
    // logged.
    EXPECT_EQ(log.questions.size(), 2);
    EXPECT_EQ(teams.shortNameAt(0), QStringLiteral("007"));

    // Now the 7 is taken as a real edit and written, and the report counts one changed team.
    log.choices = {QStringLiteral("Take them as the sheet has them")};
    s.trigger("mnuImportTeams");
    EXPECT_EQ(teams.shortNameAt(0), QStringLiteral("7"));
    EXPECT_TRUE(log.informed.last().contains(QStringLiteral("1 team changed")))
        << log.informed.last().toStdString();
}

TEST(SheetMenu, TheTeamCodePageIsOneChoiceForBothWindowsAndIsRemembered)
{
    SheetEditor s;
    sb::TeamDocument& teams = s.editor.window->teamDocument();
    // A name with a letter the two pages read differently: 0xC5 is Å in one, Ĺ in the other.
    int row = -1;
    // Stops at the first team whose name has the letter; `row` stays -1 if there is none, and the
    // assert below ends the test.
    for (int k = 0; k < teams.teamCount() && row < 0; ++k)
        if (teams.teamName(k).contains(u'Å'))
            row = k;
    ASSERT_GE(row, 0);
    const QString western = teams.teamName(row);

    s.trigger("mnuCodePage_central-european");
    EXPECT_EQ(teams.codePage(), sb::CodePage::CentralEuropean);
    // Changing the page alters how the stored bytes are read. The expected name is the old one
    // with this letter exchanged, which holds as long as the rest of the name reads alike in both
    // pages.
    QString central = western;
    central.replace(u'Å', u'Ĺ');
    EXPECT_EQ(teams.teamName(row), central);
    EXPECT_EQ(s.editor.child<QComboBox>("timovi_lista")->itemText(row), central);
    // The team window has its own action with the same object name, so it is looked up below that
    // window. It was not triggered, yet must show the choice made in the main window.
    auto* teamWindowChoice =
        s.editor.window->teamWindow()->findChild<QAction*>(QStringLiteral("mnuCodePage_central-european"));
    ASSERT_NE(teamWindowChoice, nullptr);
    EXPECT_TRUE(teamWindowChoice->isChecked());

    // The next start begins with it.
    sb::TeamDocument next(QString{});
    sb::restoreTeamCodePage(next);
    EXPECT_EQ(next.codePage(), sb::CodePage::CentralEuropean);

    // The same the other way round: chosen in the team window, shown as checked in the main one.
    // The old name comes back exactly, since switching pages has not altered it.
    s.editor.window->teamWindow()->findChild<QAction*>(QStringLiteral("mnuCodePage_western"))->trigger();
    EXPECT_EQ(teams.teamName(row), western);
    EXPECT_TRUE(s.editor.window->findChild<QAction*>(QStringLiteral("mnuCodePage_western"))->isChecked());
    sb::restoreTeamCodePage(next);
    EXPECT_EQ(next.codePage(), sb::CodePage::Western);
}

TEST(SheetMenu, AnImportedNameShowsInTheRosterAtOnce)
{
    SheetEditor s;
    const sb::PlayerDocument& players = s.editor.window->playerDocument();
    const auto team = s.editor.window->teamDocument().teamIdAt(0);
    ASSERT_TRUE(team.has_value());
    const QList<sb::team::RosterEntry> roster = players.rosterOf(*team);
    ASSERT_FALSE(roster.isEmpty());
    // The roster entry gives the index of the player's record, which is also his row in the
    // exported sheet.
    const int record = int(roster.first().playerIndex);
    s.trigger("mnuExportPlayers");
    sb::csv::Table table = s.exported(s.sheetPath);
    table.rows[record][column(table, QStringLiteral("Player Name"))] = QStringLiteral("Sheet Renamed");
    s.writeSheet(s.sheetPath, table);

    s.trigger("mnuImportPlayers");
    auto* names = s.editor.child<QListWidget>("List2");
    // No team is chosen in this test: the roster view is expected to stand on team 0 after
    // loading. The list must hold an entry, because the first item is used without a check.
    ASSERT_GT(names->count(), 0);
    EXPECT_EQ(names->item(0)->text(), QStringLiteral("Sheet Renamed"));
}

// The form chosen in the export dialog is the form written, and an import reads each form back.
TEST(SheetMenu, EachFormChosenIsWrittenAndReadBack)
{
    if (!sb::sheet::workbooksAvailable())
        GTEST_SKIP() << "this build has no workbooks";
    SheetEditor s;
    auto& log = *s.editor.recorder.log;
    const struct
    {
        // `starts` holds the first bytes the written file must have: the signature of a ZIP
        // archive for the workbook, which is one, and the UTF-8 byte order mark followed by the
        // headings for CSV. The headings also show which separator was used.
        const char* name;
        bool semicolons;
        const char* starts;
    } cases[] = {
        {"players.xlsx", false, "PK\x03\x04"},
        {"players.csv", true, "\xEF\xBB\xBFIndex;Player ID;"},
        {"players.csv", false, "\xEF\xBB\xBFIndex,Player ID,"},
    };
    // Raised by one in each round, to 31, 32 and 33. The same editor serves all rounds, so a
    // repeated age would be no change and the report would not say that 1 player changed.
    int age = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.semicolons ? " with semicolons" : ""));
        const QString path = s.sheets.file(QString::fromUtf8(c.name));
        log.answers[QStringLiteral("players")] = path;
        log.semicolons = c.semicolons;
        s.trigger("mnuExportPlayers");
        const QByteArray sheet = readFile(path);
        EXPECT_TRUE(sheet.startsWith(c.starts)) << sheet.left(40).toStdString();

        // The export's own rows, one cell edited, in the form the export chose.
        auto input = sb::sheet::SheetInput::read(sheet, sb::sheet::formOfName(path).value(),
                                                 sb::sheet::SheetKind::Players);
        ASSERT_TRUE(input.ok());
        sb::csv::Table table = *sbtest::sheetTable(*input);
        ASSERT_EQ(table.rows.size(), layout::kPlayerCount);
        table.rows[5][column(table, QStringLiteral("Age"))] = QString::number(++age);
        // The edited table is first written as CSV with the separator of this case, then turned
        // into the form that the file name stands for.
        sb::csv::TableWriter writer(table.header, 0, c.semicolons ? ';' : ',');
        // Without as_const, looping over the implicitly shared Qt list could make it detach and
        // copy its rows.
        for (const QStringList& row : std::as_const(table.rows))
            writer.appendRow(row);
        writeFile(path, sb::sheet::sheetInForm(writer.take(), sb::sheet::SheetKind::Players,
                                               {sb::sheet::formOfName(path).value(), false}, QDateTime())
                            .value());
        s.trigger("mnuImportPlayers");
        EXPECT_TRUE(log.informed.last().contains(QStringLiteral("1 player changed")))
            << log.informed.last().toStdString();
        // A plain char may be signed, so the byte is widened through quint8 before it is compared.
        // In the first round it must be 31 - kAgeBias.
        EXPECT_EQ(quint8(readFile(s.editor.copy()).at(layout::nameOffset(5) + layout::kAgeAt)),
                  age - layout::kAgeBias);
    }
}

// A sheet of the other kind is named with the menu entry that imports it, and nothing is written.
TEST(SheetMenu, ASheetOfAnotherKindNamesTheMenuThatImportsIt)
{
    SheetEditor s;
    s.trigger("mnuExportTeams");
    const QByteArray before = readFile(s.editor.copy());
    // Points the players import at the teams sheet just exported, as if the user had picked the
    // wrong file.
    s.editor.recorder.log->answers[QStringLiteral("players")] = s.teamSheetPath;
    s.trigger("mnuImportPlayers");
    ASSERT_FALSE(s.editor.recorder.log->warned.isEmpty());
    // The whole message is compared, so the path has to be written with the separators of the
    // platform, as the window shows it.
    EXPECT_EQ(
        s.editor.recorder.log->warned.last(),
        QStringLiteral("Import players from %1: this is a teams sheet: import it with File, Import teams…. "
                       "Nothing was written.")
            .arg(QDir::toNativeSeparators(s.teamSheetPath)));
    // The sheet is turned away as a whole, so there are no single cells to list.
    EXPECT_TRUE(s.editor.recorder.log->lists.isEmpty());
    EXPECT_EQ(readFile(s.editor.copy()), before);
}
