// The player table in the real main window: its rows, sort and filter, its edits (a cell, the
// selection, a paste) each checked as the players sheet import checks them and written as one
// step, and the table following the history and the main window's selection.
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/player_sheets.h"
#include "documents/player_table_filter.h"
#include "documents/player_table_model.h"
#include "documents/team_document.h"
#include "player_table_editor.h"
#include "sheets/csv_table.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"
#include "windows/player_table_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace sbtest;
using namespace sb::player;

namespace {

namespace c = sb::player::columns;

// Later tests use one column number both for the table's cells and for playerSheetHeader(), so the
// captions are compared as whole lists: a missing, extra or moved column fails here first. The
// index and ID cells must lack the editable flag, while the name cell has it.
TEST(PlayerTable, OpensWithTheSheetsColumnsAndCountsThePlayers)
{
    TableEditor t;
    ASSERT_NE(t.table, nullptr);
    EXPECT_TRUE(t.table->isVisible());
    QStringList captions;
    for (int col = 0; col < t.table->rows()->columnCount(); ++col)
        captions.append(t.table->rows()->headerData(col, Qt::Horizontal).toString());
    EXPECT_EQ(captions, playerSheetHeader());
    // The count is of players shown, then of all players, each with a thousands separator. The
    // tests' data must therefore hold exactly 6,450 players.
    EXPECT_EQ(t.status(), QStringLiteral("6,450 of 6,450 players"));
    EXPECT_FALSE(t.table->rows()->index(0, c::IndexCell).flags().testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(t.table->rows()->index(0, c::IdCell).flags().testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(t.table->rows()->index(0, c::NameCell).flags().testFlag(Qt::ItemIsEditable));
}

// The columns are sized by the font alone: none narrower than its caption and the first rows'
// texts need, as the view's own measure gives them.
TEST(PlayerTable, ColumnsFitTheirCaptionsAndTexts)
{
    TableEditor t;
    QHeaderView* header = t.table->view()->horizontalHeader();
    QList<int> fitted;
    // The window's own widths are recorded before anything is measured, because
    // resizeColumnsToContents() below overwrites the section sizes they are read from.
    for (int col = 0; col < header->count(); ++col)
        fitted.append(header->sectionSize(col));
    // Caps how many rows the view looks at when it measures a column, so the comparison rests on a
    // bounded sample and not on all 6,450 players.
    header->setResizeContentsPrecision(200);
    t.table->view()->resizeColumnsToContents();
    for (int col = 0; col < header->count(); ++col)
        EXPECT_GE(fitted[col], header->sectionSize(col)) << playerSheetHeader()[col].toStdString();
}

// Whether the tests run under Wine, whose collation ignores a language's own order of letters
// (it puts "Č" before "C"): on Windows the names' order comes from the system.
bool underWine()
{
#ifdef Q_OS_WIN
    // GetModuleHandleW only looks up a module that is already loaded and takes no reference to it,
    // so there is nothing to free afterwards.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll exports wine_get_version and the one in Windows does not, so finding the
    // function is the answer; it is never called.
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

// Records 0 to 6 get names whose order by character code would be Cyril, Lukas, Sz, cvijetić,
// Čapek, Łukasz, Šimić. The expected order differs from that both in case and in accented letters,
// so a plain string comparison can't pass.
TEST(PlayerTable, SortsNamesInTheirLanguageAndNumbersAsNumbers)
{
    TableEditor t(withNames({{0, QStringLiteral("Čapek")},
                             {1, QStringLiteral("Cyril")},
                             {2, QStringLiteral("Łukasz")},
                             {3, QStringLiteral("Lukas")},
                             {4, QStringLiteral("Šimić")},
                             {5, QStringLiteral("Sz")},
                             {6, QStringLiteral("cvijetić")}}));
    // The argument is the last record kept, not a count: 6 leaves records 0 to 6, which is seven
    // players.
    t.onlyRecords(6);
    EXPECT_EQ(t.status(), QStringLiteral("7 of 6,450 players"));
    // With false the clicked column becomes the only sort key, ascending on its first click. The
    // same click again, further down, turns it to descending, which brings Šimić to the top.
    t.table->rows()->clickColumn(c::NameCell, false);
    if (!underWine()) {
        EXPECT_EQ(t.shown(c::NameCell),
                  (QStringList{"cvijetić", "Cyril", "Čapek", "Lukas", "Łukasz", "Sz", "Šimić"}));
    }
    t.table->rows()->clickColumn(c::NameCell, false);
    if (!underWine()) {
        EXPECT_EQ(t.shown(c::NameCell).first(), QStringLiteral("Šimić"));
    }

    // Numbers as numbers, ties by a second key, each key in its own order.
    t.table->addCondition(numberIs(c::IndexCell, TableCondition::AtMost, 200));
    const int attack = column(QStringLiteral("Attack"));
    t.table->rows()->clickColumn(attack, false);
    // With true the column joins the keys already set instead of replacing them. The first click
    // adds the index as second key, ascending, and the next one reverses it, so Attack rises while
    // the index falls among equal Attack values.
    t.table->rows()->clickColumn(c::IndexCell, true);
    t.table->rows()->clickColumn(c::IndexCell, true);
    const QStringList attacks = t.shown(attack);
    const QStringList indexes = t.shown(c::IndexCell);
    // Comparing neighbours is enough to prove the whole order. The texts are turned into numbers
    // first, since as text "9" would come after "10".
    for (qsizetype r = 1; r < attacks.size(); ++r) {
        ASSERT_LE(attacks[r - 1].toInt(), attacks[r].toInt());
        if (attacks[r - 1] == attacks[r]) {
            EXPECT_GT(indexes[r - 1].toInt(), indexes[r].toInt());
        }
    }
    // A column of words sorts by its words, and a row whose cell changes moves to its place.
    t.table->rows()->setSortKeys({{c::FootCell, Qt::AscendingOrder}});
    // Reads the cells as shown and not the sort keys, so the same check serves before the edit and
    // after it.
    const auto feetInOrder = [&] {
        const QStringList feet = t.shown(c::FootCell);
        return std::is_sorted(feet.begin(), feet.end());
    };
    EXPECT_TRUE(feetInOrder());
    const QString firstFoot = t.shown(c::FootCell).front();
    // selectPlayers() takes rows of the underlying table, so the first shown row has to be mapped
    // back through the sort and filter before it is selected.
    t.table->selectPlayers({t.table->rows()->mapToSource(t.table->rows()->index(0, 0)).row()});
    // The first row gets the other of the two words. If it held Left and becomes Right, it may no
    // longer stand above a row with Left, so a table that failed to sort again after the edit
    // would be caught.
    ASSERT_TRUE(t.table
                    ->changeSelected(c::FootCell, ChangeKind::SetTo,
                                     firstFoot == QStringLiteral("Left") ? QStringLiteral("Right")
                                                                         : QStringLiteral("Left"))
                    .ok());
    EXPECT_TRUE(feetInOrder());
}

// The text filter is tried first and then cleared, so that the conditions after it are counted
// against all players.
TEST(PlayerTable, TextFilterAndConditionsCombineWithAnd)
{
    TableEditor t(withNames({{0, QStringLiteral("Zyxović")}, {1, QStringLiteral("ZYXOVIC")}}));
    auto* filter = t.table->findChild<QLineEdit*>(QStringLiteral("tableFilter"));
    // Case is ignored but accents are not: "zyxović" finds "Zyxović" and passes over "ZYXOVIC"
    // until the accents box is checked.
    filter->setText(QStringLiteral("zyxović"));
    EXPECT_EQ(t.table->rows()->rowCount(), 1);
    t.table->findChild<QCheckBox*>(QStringLiteral("ignoreAccents"))->setChecked(true);
    EXPECT_EQ(t.table->rows()->rowCount(), 2);
    filter->clear();

    // This is the underlying table with every player, while rows() is the sorted and filtered view
    // of it. Counting here gives an expected number that doesn't depend on the filter under test.
    const PlayerTableModel& model = *t.table->table();
    const int gk = column(QStringLiteral("Goalkeeper Skills"));
    struct Case
    {
        QList<TableCondition> conditions;
        // Restates the case's conditions as plain code on a row of the underlying table. For the
        // combined case it joins all three with &&, which is what the filter must amount to.
        std::function<bool(const PlayerTableModel&, int)> holds;
    };
    const QList<Case> cases = {
        {{numberIs(gk, TableCondition::Above, 80)}, [gk](auto& m, int r) { return m.number(r, gk) > 80; }},
        {{numberIs(c::AgeCell, TableCondition::AtMost, 21)},
         [](auto& m, int r) { return m.number(r, c::AgeCell) <= 21; }},
        {{wordIs(c::PositionCell, TableCondition::Is, QStringLiteral("GK"))},
         [](auto& m, int r) { return m.cellText(r, c::PositionCell) == QStringLiteral("GK"); }},
        {{wordIs(c::RegisteredCell, TableCondition::Has, QStringLiteral("CB"))},
         [](auto& m, int r) {
             // The cell is a list of words parted by spaces. Splitting it makes CB match as a
             // whole word only, not as a piece of a longer one.
             return m.cellText(r, c::RegisteredCell).split(u' ').contains(QStringLiteral("CB"));
         }},
        {{wordIs(c::PositionCell, TableCondition::Is, QStringLiteral("GK")),
          numberIs(c::AgeCell, TableCondition::AtMost, 21), numberIs(gk, TableCondition::Above, 80)},
         [gk](auto& m, int r) {
             return m.cellText(r, c::PositionCell) == QStringLiteral("GK") && m.number(r, c::AgeCell) <= 21 &&
                    m.number(r, gk) > 80;
         }},
    };
    for (const Case& test : cases) {
        for (const TableCondition& condition : test.conditions)
            t.table->addCondition(condition);
        int expected = 0;
        for (int r = 0; r < model.rowCount(); ++r)
            expected += test.holds(model, r) ? 1 : 0;
        EXPECT_EQ(t.table->rows()->rowCount(), expected)
            << test.conditions.front().caption(model.captions()).toStdString();
        // One chip for each condition. This also needs the chips of the case before to be gone
        // from the window by now, or the number would be too high.
        EXPECT_EQ(t.table->findChildren<QToolButton*>(QStringLiteral("conditionChip")).size(),
                  test.conditions.size());
        // A chip's button takes its condition away.
        while (!t.table->findChildren<QToolButton*>(QStringLiteral("conditionChip")).isEmpty())
            t.table->findChildren<QToolButton*>(QStringLiteral("conditionChip")).front()->click();
        // Every case must end with no condition left, since the next one adds its own to whatever
        // is still there.
        EXPECT_EQ(t.table->rows()->rowCount(), 6450);
    }
}

// Edits go through setData() on the shown rows, the call a view's cell editor makes. The refused
// texts come first, so that an empty history and unchanged bytes can be checked before the one
// accepted edit.
TEST(PlayerTable, ACellEditIsOneStepOrRefusedWithNothingWritten)
{
    TableEditor t;
    const int attack = column(QStringLiteral("Attack"));
    QUndoStack* history = t.document().undoStack();
    // A plain index names a place in the view, not a player. The checks after the edit, undo and
    // redo read the same player only because the edit doesn't move the row.
    const QModelIndex cell = t.table->rows()->index(0, attack);
    const QString name = t.table->rows()->index(0, c::NameCell).data().toString();
    const QByteArray before = t.copy();

    struct Case
    {
        int col;
        QString text;
        bool accepted;
    };
    // The refusals cover a rating out of range, a text that is no number, names that are too long,
    // characters a name can't take, an unknown word for the foot, and a blank where a rating is
    // needed.
    const QList<Case> cases = {
        {attack, QStringLiteral("120"), false},       {attack, QStringLiteral("abc"), false},
        {c::NameCell, QString(47, u'x'), false},      {c::ShirtNameCell, QString(17, u'x'), false},
        {c::NameCell, QStringLiteral("名前"), false}, {c::FootCell, QStringLiteral("Both"), false},
        {attack, QStringLiteral(" "), false},
    };
    for (const Case& test : cases) {
        EXPECT_FALSE(t.table->rows()->setData(t.table->rows()->index(0, test.col), test.text))
            << test.text.toStdString();
        // Compared after each refusal, so a case that wrote something is the one reported.
        EXPECT_EQ(t.copy(), before);
    }
    EXPECT_EQ(history->count(), 0);
    // Each refusal warns exactly once. The front entry, read next, belongs to the first case:
    // Attack 120, outside 0 to 99.
    EXPECT_EQ(t.editor.recorder.log->warned.size(), cases.size());
    EXPECT_TRUE(
        t.editor.recorder.log->warned.front().contains(QStringLiteral("accepts ratings from 0 to 99")));
    EXPECT_TRUE(t.editor.recorder.log->warned.front().contains(QStringLiteral("Nothing was written.")));

    const QString old = cell.data().toString();
    // The new value has to differ from the old one, because an edit to the value already held
    // makes no step. A player with 70 gets 71, and one with any other value gets 70.
    const QString wanted = old == QStringLiteral("70") ? QStringLiteral("71") : QStringLiteral("70");
    EXPECT_TRUE(t.table->rows()->setData(cell, wanted));
    ASSERT_EQ(history->count(), 1);
    EXPECT_EQ(stepName(history, 0), QStringLiteral("Edit Attack: %1").arg(name));
    EXPECT_EQ(cell.data().toString(), wanted);
    history->undo();
    EXPECT_EQ(cell.data().toString(), old);
    // Undo is held to the bytes as well as to the shown text, so a change left behind in some
    // other field would show too.
    EXPECT_EQ(t.copy(), before);
    history->redo();
    EXPECT_EQ(cell.data().toString(), wanted);
}

// The same +5 as a sheet import would make it: the bytes are the sheet's, byte for byte.
TEST(PlayerTable, ChangeSelectedWritesWhatTheSheetImportWrites)
{
    TableEditor t;
    const int gk = column(QStringLiteral("Goalkeeper Skills"));
    t.table->addCondition(wordIs(c::PositionCell, TableCondition::Is, QStringLiteral("GK")));
    // Keeps the +5 inside the rating's range: a skill of 90 becomes 95, while one of 97 would
    // become 102 and have the whole change refused.
    t.table->addCondition(numberIs(gk, TableCondition::AtMost, 90));
    t.table->view()->selectAll();
    // Conditions count from 0, so this drops the limit of 90 and keeps the goalkeepers. Left in
    // place it would hide a player raised from 88 to 93, and the check below that the selection
    // survives couldn't hold. Rows that now appear are not part of the selection.
    t.table->rows()->removeCondition(1);
    const QList<int> players = t.table->selectedPlayers();
    ASSERT_GT(players.size(), 1);
    const QByteArray before = t.copy();

    // The sheet's rows are built before the change, while the table still gives the old numbers;
    // built afterwards they would ask for +10. The index and ID name the player, and the skill is
    // the only value column.
    QList<QStringList> rows;
    for (const int row : players)
        rows.append({QString::number(row), t.table->table()->cellText(row, c::IdCell),
                     QString::number(t.table->table()->number(row, gk) + 5)});
    ASSERT_TRUE(t.table->changeSelected(gk, ChangeKind::Add, QStringLiteral("5")).ok());
    QUndoStack* history = t.document().undoStack();
    ASSERT_EQ(history->count(), 1);
    EXPECT_EQ(stepName(history, 0),
              QStringLiteral("Change %1 players: Goalkeeper Skills +5").arg(players.size()));
    // The step's text goes further than its name: it also lists the players changed, by ID and
    // column.
    EXPECT_TRUE(history->text(0).contains(QStringLiteral("(ID %1): Goalkeeper Skills")
                                              .arg(t.table->table()->cellText(players.front(), c::IdCell))));
    const QByteArray byTable = t.copy();
    // Without this check, two ways of changing nothing would count as writing the same bytes.
    EXPECT_NE(byTable, before);
    // The rows stay shown and selected though their values changed.
    EXPECT_EQ(t.table->selectedPlayers(), players);

    // The import has to start from the same bytes as the table's change did, or equal results
    // would prove nothing.
    history->undo();
    EXPECT_EQ(t.copy(), before);
    const auto sheet = sb::player_sheets::checkPlayerImport(
        t.document(),
        sb::csv::writeTable({kIndexColumn, kIdColumn, QStringLiteral("Goalkeeper Skills")}, rows));
    // The first ok() says that there is a result to look into, the second that the check found the
    // sheet acceptable. The order matters, as the second reads through the first.
    ASSERT_TRUE(sheet.ok() && sheet->ok());
    ASSERT_TRUE(sb::player_sheets::applyPlayerImport(t.document(), *sheet).ok());
    EXPECT_EQ(t.copy(), byTable);
}

TEST(PlayerTable, ChangeSelectedRefusedListsEveryPlayerAndWritesNothing)
{
    TableEditor t;
    const int gk = column(QStringLiteral("Goalkeeper Skills"));
    t.onlyRecords(9);
    t.table->view()->selectAll();
    const QByteArray before = t.copy();
    struct Case
    {
        ChangeKind kind;
        QString value;
    };
    // Each case fails for all ten players whatever they hold: 120 lies above 99, adding 200 passes
    // 99 even from 0, and taking 200 away ends below 0 even from 99.
    for (const Case& test :
         {Case{ChangeKind::SetTo, QStringLiteral("120")}, Case{ChangeKind::Add, QStringLiteral("200")},
          Case{ChangeKind::Add, QStringLiteral("-200")}}) {
        // Emptied for each case, so that the list counted below is this refusal's own.
        t.editor.recorder.log->lists.clear();
        EXPECT_FALSE(t.table->changeSelected(gk, test.kind, test.value).ok());
        ASSERT_EQ(t.editor.recorder.log->lists.size(), 1);
        // Ten entries for records 0 to 9: the check goes on past the first bad player and reports
        // them all.
        EXPECT_EQ(t.editor.recorder.log->lists.front().size(), 10);
        EXPECT_TRUE(t.editor.recorder.log->lists.front().front().contains(QStringLiteral("accepts ratings")));
        EXPECT_EQ(t.copy(), before);
    }
    // Add has no meaning for a name, so the column itself refuses it, whatever the value.
    EXPECT_FALSE(t.table->changeSelected(c::NameCell, ChangeKind::Add, QStringLiteral("1")).ok());
    EXPECT_EQ(t.document().undoStack()->count(), 0);
    // The same selection takes a valid change right after four refusals, so a refusal costs the
    // user neither the selection nor the table's use.
    ASSERT_TRUE(t.table->changeSelected(c::FootCell, ChangeKind::SetTo, QStringLiteral("Left")).ok());
    EXPECT_EQ(t.shown(c::FootCell), QStringList(10, QStringLiteral("Left")));
}

TEST(PlayerTable, CopiesWithCaptionsAndPastesABlockAsOneStep)
{
    TableEditor t;
    t.onlyRecords(2);
    const int attack = column(QStringLiteral("Attack"));
    QTableView* view = t.table->view();
    // The block is always the first two of the three shown rows, replacing whatever was selected
    // before.
    const auto selectBlock = [&](int firstColumn, int lastColumn) {
        view->selectionModel()->select(
            QItemSelection(t.table->rows()->index(0, firstColumn), t.table->rows()->index(1, lastColumn)),
            QItemSelectionModel::ClearAndSelect);
    };
    selectBlock(attack, attack + 1);
    // The text ends with a line end, which would give an empty last piece, so empty parts are
    // dropped. What remains is three lines: the captions and the two rows.
    const QStringList copied = t.table->copySelection().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(copied.size(), 3);
    EXPECT_EQ(copied.front(), playerSheetHeader()[attack] + u'\t' + playerSheetHeader()[attack + 1]);

    const QByteArray before = t.copy();
    struct Case
    {
        QString text;
        bool accepted;
    };
    // The accepted block comes first, so its values are still there at the end only if the refused
    // ones wrote nothing. In the second case just one of four cells is bad, 120, and the good ones
    // must stay unwritten too.
    const QList<Case> cases = {
        {QStringLiteral("50\t51\r\n52\t53\r\n"), true},
        {QStringLiteral("50\t120\n52\t53\n"), false},
        {QStringLiteral("50\t51\n"), false},              // not the selection's shape
        {QStringLiteral("50\t51\t52\n1\t2\t3\n"), false}, // nor this
    };
    for (const Case& test : cases) {
        selectBlock(attack, attack + 1);
        // Read again in each pass: an accepted paste adds one step however many cells it fills, a
        // refused one adds none.
        const int steps = t.document().undoStack()->count();
        EXPECT_EQ(t.table->paste(test.text).ok(), test.accepted) << test.text.toStdString();
        EXPECT_EQ(t.document().undoStack()->count(), steps + (test.accepted ? 1 : 0));
    }
    EXPECT_EQ(t.shown(attack).first(2), (QStringList{"50", "52"}));
    EXPECT_EQ(t.shown(attack + 1).first(2), (QStringList{"51", "53"}));
    // A single undo takes back all four cells.
    t.document().undoStack()->undo();
    EXPECT_EQ(t.copy(), before);
    // What the table copied pastes back, captions and all.
    selectBlock(attack, attack + 1);
    // The copied text has three lines for two selected rows, so it fits only if the first is
    // recognised as captions. The values are those the undo restored, so the bytes stay the same.
    EXPECT_TRUE(t.table->paste(copied.join(u'\n')).ok());
    EXPECT_EQ(t.copy(), before);
}

// The window hands its selection and the clipboard's text to the table's edits: a quoted cell
// stays one cell, a block with captions finds its columns, one value fills the selection, and cells
// selected apart take no block; what the table copies pastes back as it was.
TEST(PlayerTable, PastesGoToTheCellsTheyWereCopiedFor)
{
    TableEditor t(withNames({{1, QStringLiteral("\"Ace\" Bo")}}));
    t.onlyRecords(2);
    const int attack = column(QStringLiteral("Attack"));
    QItemSelectionModel* selection = t.table->view()->selectionModel();
    // By default each call replaces the selection; passing Select adds to it, which is how cells
    // that lie apart are picked further down.
    const auto select = [&](int top, int left, int bottom, int right,
                            QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect) {
        selection->select(
            QItemSelection(t.table->rows()->index(top, left), t.table->rows()->index(bottom, right)), how);
    };
    QUndoStack* history = t.document().undoStack();
    const QStringList names = t.shown(c::NameCell);
    const QByteArray before = t.copy();

    select(0, c::NameCell, 0, c::NameCell);
    // Read with its quotes, the text is one row of two cells, the first with a line break inside;
    // cut at every line end it would be two rows. The refusal comes as one list with one entry,
    // and no name changes.
    EXPECT_FALSE(t.table->paste(QStringLiteral("\"Line1\nLine2\"\tNext\n")).ok());
    ASSERT_EQ(t.editor.recorder.log->lists.size(), 1);
    EXPECT_EQ(t.editor.recorder.log->lists.front().size(), 1);
    EXPECT_EQ(t.shown(c::NameCell), names);
    EXPECT_EQ(t.copy(), before);

    // The selection is in the Age column, yet the values land in Attack: the caption decides the
    // column, and the selection the rows.
    select(0, c::AgeCell, 1, c::AgeCell);
    EXPECT_TRUE(t.table->paste(QStringLiteral("Attack\n50\n52\n")).ok());
    EXPECT_EQ(t.shown(attack).first(2), (QStringList{"50", "52"}));
    select(0, attack, 2, attack + 1);
    // A block of one cell is repeated over the selection, three rows by two columns, and its
    // closing line end doesn't count as a second row.
    EXPECT_TRUE(t.table->paste(QStringLiteral("77\r\n")).ok());
    EXPECT_EQ(t.shown(attack) + t.shown(attack + 1), QStringList(6, QStringLiteral("77")));
    EXPECT_EQ(history->count(), 2);
    EXPECT_EQ(stepName(history, 1), QStringLiteral("Paste 6 cells"));

    select(0, attack, 0, attack);
    // The two cells touch only at a corner, so the rectangle around them holds two cells that
    // aren't selected. Even a single value is refused for such a selection.
    select(1, attack + 1, 1, attack + 1, QItemSelectionModel::Select);
    EXPECT_FALSE(t.table->paste(QStringLiteral("60")).ok());
    ASSERT_FALSE(t.editor.recorder.log->warned.isEmpty());
    EXPECT_TRUE(t.editor.recorder.log->warned.back().contains(QStringLiteral("not one block")));
    EXPECT_EQ(history->count(), 2);

    // A name with quotes is copied in quotes, and reads back as the same name.
    select(1, c::NameCell, 1, c::NameCell);
    const QString copied = t.table->copySelection();
    // The cell is wrapped in quotes and each quote inside is doubled, as in CSV: "Ace" Bo becomes
    // """Ace"" Bo".
    EXPECT_TRUE(copied.contains(QStringLiteral("\"\"\"Ace\"\" Bo\""))) << copied.toStdString();
    EXPECT_TRUE(t.table->paste(copied).ok());
    // The note proves the round trip: had a quote been lost or added on the way, the paste would
    // have renamed the player instead of finding the same value.
    EXPECT_EQ(t.table->findChild<QLabel*>(QStringLiteral("tableNote"))->text(),
              QStringLiteral("Nothing changed: Paste 1 cell: the cells hold these values already."));
}

// The dialog offers each column its choices and says what Set to does to a set; a refused change
// leaves it open as the user left it, to be corrected.
TEST(PlayerTable, ChangeSelectedDialogKeepsItsChoiceAfterARefusal)
{
    TableEditor t;
    t.onlyRecords(2);
    t.table->view()->selectAll();
    t.table->openChangeDialog();
    // The QPointer turns null once the dialog is destroyed, which is how its closing is checked at
    // the end. The plain pointers to its boxes below are valid only as long as the dialog lives.
    QPointer<QDialog> dialog = t.table->findChild<QDialog*>(QStringLiteral("changeSelectedDialog"));
    ASSERT_TRUE(dialog);
    auto* columnBox = dialog->findChild<QComboBox*>(QStringLiteral("changeColumn"));
    auto* value = dialog->findChild<QComboBox*>(QStringLiteral("changeValue"));
    auto* hint = dialog->findChild<QLabel*>(QStringLiteral("changeHint"));
    const auto choice = [&](const char* name) {
        return dialog->findChild<QRadioButton*>(QLatin1String(name));
    };
    const auto okButton = [&] {
        return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    };

    columnBox->setCurrentIndex(columnBox->findData(int(column(QStringLiteral("Attack")))));
    // The choices follow the kind of column: a number can be added to within its range but has
    // nothing to remove, and a set of words is the other way round.
    EXPECT_TRUE(choice("changeAddWithinRange")->isEnabled());
    EXPECT_FALSE(choice("changeRemove")->isEnabled());
    columnBox->setCurrentIndex(columnBox->findData(int(c::SpecialCell)));
    EXPECT_TRUE(choice("changeRemove")->isEnabled());
    EXPECT_FALSE(choice("changeAddWithinRange")->isEnabled());
    EXPECT_TRUE(choice("changeSetTo")->isChecked());
    EXPECT_TRUE(
        hint->text().contains(QStringLiteral("replaces each player's whole set of special abilities")));
    EXPECT_EQ(value->count(), c::specialList().words.size());

    choice("changeAdd")->click();
    // Typed as free text, so a word that isn't among the offered ones reaches the check.
    value->setEditText(QStringLiteral("Flying"));
    okButton()->click();
    ASSERT_EQ(t.editor.recorder.log->warned.size(), 1);
    EXPECT_TRUE(t.editor.recorder.log->warned.front().contains(QStringLiteral("\"Flying\" is not one of")));
    // The pointer is tested before it is used, as a dialog closed by the refusal could already be
    // gone.
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(columnBox->currentData().toInt(), int(c::SpecialCell));
    EXPECT_TRUE(choice("changeAdd")->isChecked());
    EXPECT_EQ(value->currentText(), QStringLiteral("Flying"));

    const QString word = c::specialList().words.front();
    value->setEditText(word);
    okButton()->click();
    // The closed dialog is deleted through a posted event, and no event loop runs here to deliver
    // it. Without this call the pointer below would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    // One step in all: the refused try left none behind.
    ASSERT_EQ(t.document().undoStack()->count(), 1);
    EXPECT_EQ(stepName(t.document().undoStack(), 0),
              QStringLiteral("Change 3 players: %1 added to Special abilities").arg(word));
    for (const QString& cell : t.shown(c::SpecialCell))
        EXPECT_TRUE(cell.split(u';').contains(word)) << cell.toStdString();
}

// Set to what every player has, Add 0, a paste of the cells' own values and a cell typed with its
// own value: each says so beside the count, and writes nothing.
TEST(PlayerTable, AChangeThatChangesNothingSaysSoAndMakesNoStep)
{
    TableEditor t;
    t.onlyRecords(2);
    const int attack = column(QStringLiteral("Attack"));
    QTableView* view = t.table->view();
    const auto selectBlock = [&] {
        view->selectionModel()->select(
            QItemSelection(t.table->rows()->index(0, attack), t.table->rows()->index(1, attack)),
            QItemSelectionModel::ClearAndSelect);
    };
    t.table->view()->selectAll();
    // Gives all three players the same foot first, so that setting it again is sure to change
    // nothing. The bytes and the step count are taken after this change, not before it.
    ASSERT_TRUE(t.table->changeSelected(c::FootCell, ChangeKind::SetTo, QStringLiteral("Left")).ok());
    const QByteArray before = t.copy();
    const int steps = t.document().undoStack()->count();
    auto* note = t.table->findChild<QLabel*>(QStringLiteral("tableNote"));
    const QString first = t.table->table()->cellText(0, attack);

    struct Case
    {
        std::function<bool()> change;
        QString note;
    };
    // The order matters: the first two cases need all three players selected, and the paste then
    // narrows the selection to two cells. Words match without regard to case, so "left" equals
    // Left, and the blank typed before the last number is ignored.
    const QList<Case> cases = {
        {[&] { return t.table->changeSelected(c::FootCell, ChangeKind::SetTo, QStringLiteral("left")).ok(); },
         QStringLiteral("Nothing changed: Change 3 players: Foot to left: every one of them has this value "
                        "already.")},
        {[&] { return t.table->changeSelected(attack, ChangeKind::Add, QStringLiteral("0")).ok(); },
         QStringLiteral("Nothing changed: Change 3 players: Attack +0: it leaves every value as it is.")},
        {[&] {
             selectBlock();
             return t.table->paste(t.table->copySelection()).ok();
         },
         QStringLiteral("Nothing changed: Paste 2 cells: the cells hold these values already.")},
        {[&] {
             return t.table->rows()->setData(t.table->rows()->index(0, attack),
                                             QStringLiteral(" %1").arg(first));
         },
         QStringLiteral("Nothing changed: Edit Attack: %1: the cell holds this value already.")
             .arg(t.table->table()->cellText(0, c::NameCell))},
    };
    for (const Case& test : cases) {
        // Cleared each time, so that a message left by the case before can't pass for this one's.
        note->clear();
        // A change that alters nothing still counts as success; only the note tells it apart from
        // a real one.
        EXPECT_TRUE(test.change());
        EXPECT_EQ(note->text(), test.note);
        EXPECT_EQ(t.document().undoStack()->count(), steps);
        EXPECT_EQ(t.copy(), before);
    }
    EXPECT_TRUE(t.editor.recorder.log->warned.isEmpty());
    EXPECT_EQ(t.status(), QStringLiteral("3 of 6,450 players"));
    // The note is of the last change: the next step takes it away.
    t.table->view()->selectAll();
    // All three rows are selected again just above, because the paste case left only two cells
    // selected.
    ASSERT_TRUE(t.table->changeSelected(attack, ChangeKind::SetTo, QStringLiteral("1")).ok());
    EXPECT_TRUE(note->text().isEmpty());
}

// A team renamed in the team window, and the rename undone, shows in the Teams column at once.
TEST(PlayerTable, TheTeamsColumnFollowsATeamRename)
{
    TableEditor t;
    const PlayerTableModel& model = *t.table->table();
    const int teams = model.teamsColumn();
    int player = 0;
    // Finds the first player who is in a team at all; the check after the loop stops the test if
    // there is none, before the row is used.
    while (player < model.rowCount() && model.row(player).squads.teams.isEmpty())
        ++player;
    ASSERT_LT(player, model.rowCount());
    sb::TeamDocument& teamFile = t.editor.window->teamDocument();
    const QString old = model.row(player).squads.teams.front();
    int team = 0;
    // The player's row gives only the team's name, so its number in the team document is found by
    // comparing names.
    while (team < teamFile.teamCount() && teamFile.teamName(team) != old)
        ++team;
    ASSERT_LT(team, teamFile.teamCount());
    const QString cell = model.cellText(player, teams);

    // An "In squad:" condition on that team follows its name, so the same players stay listed.
    TableCondition inSquad{teams, TableCondition::InSquad, 0, old};
    t.table->addCondition(inSquad);
    // The status is kept as the expected answer. A condition still looking for the old name after
    // the rename would list nobody from that team, and the count would change.
    const QString listed = t.status();
    const auto chips = [&] {
        QStringList texts;
        for (const QToolButton* chip : t.table->findChildren<QToolButton*>(QStringLiteral("conditionChip")))
            texts.append(chip->text());
        return texts;
    };

    ASSERT_TRUE(teamFile.rename(team, QStringLiteral("Renamed"), teamFile.shortNameAt(team)).ok());
    // replace() alters the string it is called on, so it works on a copy; the original cell text
    // is needed again after the undo.
    EXPECT_EQ(model.cellText(player, teams), QString(cell).replace(old, QStringLiteral("Renamed")));
    EXPECT_EQ(t.status(), listed);
    EXPECT_EQ(chips(), QStringList{QStringLiteral("In squad: Renamed  ✕")});
    // The rename is a step in the team document's own history, not in the one the table's edits go
    // to.
    teamFile.undoStack()->undo();
    EXPECT_EQ(model.cellText(player, teams), cell);
    EXPECT_EQ(t.status(), listed);
    EXPECT_EQ(chips(), QStringList{QStringLiteral("In squad: %1  ✕").arg(old)});
}

TEST(PlayerTable, FollowsApplyInTheMainWindowAndKeepsSortFilterAndSelection)
{
    TableEditor t;
    // Keeps records 0 to 20, 21 players, so record 7 is shown further down and record 100 is not.
    t.onlyRecords(20);
    t.table->rows()->clickColumn(c::AgeCell, false);
    t.table->selectPlayers({3});
    // The main window shows the player picked in the table.
    ASSERT_TRUE(t.document().shown());
    EXPECT_EQ(t.document().shown()->row, 3);
    // This edit is made in the main window's own field and button, not in the table, so the table
    // can learn of it only from the document.
    t.editor.child<QLineEdit>("age")->setText(QStringLiteral("40"));
    t.editor.child<QPushButton>("promjena_imena")->click();
    // Mapped after the change, because the new age moves the row under the sort by age; a place
    // looked up earlier could now belong to another player.
    const auto rowOf3 = t.table->rows()->mapFromSource(t.table->table()->index(3, 0));
    EXPECT_EQ(t.table->rows()->index(rowOf3.row(), c::AgeCell).data().toString(), QStringLiteral("40"));
    EXPECT_EQ(t.shown(c::AgeCell).last(), QStringLiteral("40"));
    // The selection stays with the player and not with the place in the list, through both the
    // re-sorting and the undo below.
    EXPECT_EQ(t.table->selectedPlayers(), QList<int>{3});
    EXPECT_EQ(t.table->rows()->rowCount(), 21);
    t.document().undoStack()->undo();
    EXPECT_NE(t.table->table()->cellText(3, c::AgeCell), QStringLiteral("40"));
    EXPECT_EQ(t.table->selectedPlayers(), QList<int>{3});

    // A player picked in the main window is selected in the table when it shows him.
    auto* list = t.editor.child<QListView>("List1");
    list->setCurrentIndex(t.document().players()->index(7));
    EXPECT_EQ(t.table->selectedPlayers(), QList<int>{7});
    // Record 100 is hidden by the filter, so there is no row to select, and the table keeps its
    // earlier selection instead of clearing it.
    list->setCurrentIndex(t.document().players()->index(100));
    EXPECT_EQ(t.table->selectedPlayers(), QList<int>{7});
}

} // namespace
