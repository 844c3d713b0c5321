// The player table window as a modder works in it: Undo and Redo of the player file with its
// `*`, a place beside the main window, its size, widths and sort kept to the next opening, a
// header click that only sorts, a Change selected… button that counts, and the cursor after an
// edit that moves its row.
#include "documents/player_table_model.h"
#include "player_table_editor.h"
#include "windows/screen_room.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace sbtest;
using namespace sb::player;

namespace {

namespace c = sb::player::columns;

// Turns a row as shown, after sort and filter, into the player's record in the table model, which
// stays the same however the rows are ordered.
int recordAt(const TableEditor& t, int row)
{
    return t.table->rows()->mapToSource(t.table->rows()->index(row, 0)).row();
}

// The cursor as a record rather than a row, or -1 without a cursor. Tests that move rows compare
// this, because a row number would name another player after the move.
int currentRecord(const TableEditor& t)
{
    const QModelIndex current = t.table->view()->currentIndex();
    return current.isValid() ? t.table->rows()->mapToSource(current).row() : -1;
}

// A click on a column's caption, scrolled into view first.
void clickCaption(const TableEditor& t, int col, Qt::KeyboardModifiers modifiers = {})
{
    // sectionViewportPosition() counts from the visible left edge, so a column scrolled out of
    // sight would put the click outside the header.
    t.table->view()->scrollTo(t.table->rows()->index(0, col));
    QHeaderView* header = t.table->view()->horizontalHeader();
    // The click lands in the middle of the section, away from its edges, where a press could start
    // a column resize instead of a sort.
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, modifiers,
        QPoint(header->sectionViewportPosition(col) + header->sectionSize(col) / 2, header->height() / 2));
}

// The open editor of a cell (those closed before are hidden until deleted).
QLineEdit* cellEditor(const QTableView* view)
{
    for (QLineEdit* editor : view->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    // Null when no editor is open; callers assert on it before sending keys.
    return nullptr;
}

// Shortcuts reach a window only while it is active, so this comes before tests send keys. A failed
// ASSERT here returns from this helper, not from the test that called it.
void activate(QWidget* window)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST(PlayerTableHabits, UndoAndRedoAreTheMainWindowsAndTheTitleMarksUnsavedChanges)
{
    TableEditor t;
    const int attack = column(QStringLiteral("Attack"));
    const QModelIndex cell = t.table->rows()->index(0, attack);
    const QString old = cell.data().toString();
    // Picks a value that differs from the present one, 71 if the player already has 70, so that
    // the edit is a real change with an undo step.
    const QString wanted = old == QStringLiteral("70") ? QStringLiteral("71") : QStringLiteral("70");
    // The title keeps its "[*]" placeholder in both states; Qt draws the star from
    // isWindowModified(), which is why that flag is checked and not the text.
    EXPECT_EQ(t.table->windowTitle(), QStringLiteral("Player table[*]"));
    EXPECT_FALSE(t.table->isWindowModified());
    ASSERT_TRUE(t.table->rows()->setData(cell, wanted));
    EXPECT_TRUE(t.table->isWindowModified());

    auto* undo = t.table->findChild<QAction*>(QStringLiteral("mnuUndo"));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Edit Attack: %1").arg(t.shown(c::NameCell).front()));
    // Equal texts in both windows show that the table's Undo names the same step as the main
    // window's.
    EXPECT_EQ(undo->text(),
              t.editor.window->menuBar()->findChild<QAction*>(QStringLiteral("mnuUndo"))->text());

    activate(t.table);
    t.table->view()->setFocus();
    struct Case
    {
        QKeySequence keys;
        QString shown;
        bool modified;
    };
    // The cases run in order, each from the state the last one left: undo, redo, undo, redo. They
    // end on a redo, so the cell holds the wanted value for the editor check below.
    const QList<Case> cases = {
        {QKeySequence(Qt::CTRL | Qt::Key_Z), old, false},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), wanted, true},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), old, false},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), wanted, true},
    };
    for (const Case& test : cases) {
        QTest::keySequence(t.table->view(), test.keys);
        EXPECT_EQ(cell.data().toString(), test.shown) << test.keys.toString().toStdString();
        EXPECT_EQ(t.table->isWindowModified(), test.modified) << test.keys.toString().toStdString();
    }
    // In a cell's editor the keys are the editor's own.
    t.table->view()->setCurrentIndex(cell);
    QTest::keyClick(t.table->view(), Qt::Key_F2);
    auto* editor = cellEditor(t.table->view());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("5"));
    QTest::keySequence(editor, QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Ctrl+Z took back the typed 5 inside the editor. Had the key reached the player file's Undo,
    // the cell would show the old value again.
    EXPECT_EQ(editor->text(), wanted);
    EXPECT_EQ(cell.data().toString(), wanted);
    // Escape closes the editor without committing, so no further edit is made.
    QTest::keyClick(editor, Qt::Key_Escape);
}

TEST(PlayerTableHabits, OpensBesideTheMainWindowLeavingItsMenuBarFree)
{
    struct Case
    {
        QRect owner;
        int menuBottom;
        QSize frame;
        QRect available;
        QRect placed;
    };
    const QRect fullHd(0, 0, 1920, 1040);
    const QRect laptop(0, 0, 1366, 728);
    // Worked through: 1040 + 800 = 1840 fits in 1920, so the frame goes right. From 1000 it fits
    // on the left at 1000 - 800 = 200. On the laptop neither side has room, so it starts one below
    // the menu, at 51. In the fourth case x moves back to 1366 - 1100 = 266 and the height shrinks
    // to 728 - 51 = 677. In the last, 77 are left under the menu, so it is cut to 240 and set on
    // the bottom edge at 728 - 240 = 488.
    const QList<Case> cases = {
        {{0, 0, 1040, 690}, 50, {800, 640}, fullHd, {1040, 0, 800, 640}},       // to the right
        {{1000, 100, 900, 690}, 150, {800, 640}, fullHd, {200, 100, 800, 640}}, // to the left
        {{0, 0, 1040, 690}, 50, {1100, 640}, laptop, {0, 51, 1100, 640}},       // below its menu bar
        {{300, 0, 1040, 690}, 50, {1100, 900}, laptop, {266, 51, 1100, 677}},   // lower, to fit
        {{0, 600, 1040, 690}, 650, {1100, 640}, laptop, {0, 488, 1100, 240}},   // no room: on it
    };
    for (const Case& test : cases)
        EXPECT_EQ(sb::frameBeside(test.owner, test.menuBottom, test.frame, test.available), test.placed)
            << test.owner.x() << "," << test.owner.y();

    TableEditor t;
    const QMenuBar* menu = t.editor.window->menuBar();
    // frameGeometry() is in screen coordinates, so the menu bar's corner has to be mapped there
    // before the two can be compared.
    const QRect menuOnScreen(menu->mapToGlobal(QPoint(0, 0)), menu->size());
    EXPECT_FALSE(t.table->frameGeometry().intersects(menuOnScreen));
    EXPECT_TRUE(t.table->screen()->availableGeometry().contains(t.table->frameGeometry()));
}

TEST(PlayerTableHabits, KeepsItsSizeWidthsAndSortFromOneOpeningToTheNext)
{
    const int attack = column(QStringLiteral("Attack"));
    // Declared outside the block because the widths of the first opening are compared with those
    // of the second, after the first editor is gone.
    QList<int> fitted;
    {
        TableEditor t;
        QHeaderView* header = t.table->view()->horizontalHeader();
        for (int col = 0; col < header->count(); ++col)
            fitted.append(header->sectionSize(col));
        t.table->resize(720, 430);
        // A width 37 away from the fitted one cannot be mistaken for a column that was merely
        // fitted again.
        header->resizeSection(attack, fitted[attack] + 37);
        // The first click sorts Age ascending and the second turns it to descending. The
        // Shift-click then adds Attack behind it as a second key.
        clickCaption(t, c::AgeCell);
        clickCaption(t, c::AgeCell);
        clickCaption(t, attack, Qt::ShiftModifier);
        ASSERT_EQ(t.table->rows()->sortKeys(),
                  (QList<SortKey>{{c::AgeCell, Qt::DescendingOrder}, {attack, Qt::AscendingOrder}}));
    }
    // AsKept skips the clearing of the settings that a Fresh editor does, which would wipe what
    // the first opening kept.
    TableEditor t(demoPlayers(), TableEditor::AsKept);
    EXPECT_EQ(t.table->size(), QSize(720, 430));
    QHeaderView* header = t.table->view()->horizontalHeader();
    // The others are fitted afresh, to the rows shown first.
    EXPECT_EQ(header->sectionSize(attack), fitted[attack] + 37);
    EXPECT_EQ(t.table->rows()->sortKeys(),
              (QList<SortKey>{{c::AgeCell, Qt::DescendingOrder}, {attack, Qt::AscendingOrder}}));
    // With two keys, the header's arrow stands on the first one.
    EXPECT_EQ(header->sortIndicatorSection(), c::AgeCell);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    const QStringList ages = t.shown(c::AgeCell);
    // Compares the ages as numbers, not as text. The strict > lets equal ages stand next to each
    // other.
    EXPECT_TRUE(std::is_sorted(ages.begin(), ages.end(),
                               [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); }));
}

TEST(PlayerTableHabits, AHeaderClickSortsAndTheButtonCountsTheSelectedPlayers)
{
    TableEditor t;
    auto* change = t.table->findChild<QPushButton*>(QStringLiteral("changeSelected"));
    QItemSelectionModel* selection = t.table->view()->selectionModel();
    const int attack = column(QStringLiteral("Attack"));
    // Corners are rows and columns as shown, both ends included, so rows 0 to 4 are five players.
    const auto cells = [&](int top, int left, int bottom, int right) {
        return QItemSelection(t.table->rows()->index(top, left), t.table->rows()->index(bottom, right));
    };
    struct Case
    {
        std::function<void()> select;
        QString caption;
    };
    // The order matters at the end: the filter to records 0 to 19 is applied while all players are
    // selected, and the count has to drop to the 20 still shown.
    const QList<Case> cases = {
        {[&] { selection->clearSelection(); }, QStringLiteral("Change selected…")},
        {[&] { selection->select(cells(4, attack, 4, attack), QItemSelectionModel::ClearAndSelect); },
         QStringLiteral("Change 1 selected…")},
        {[&] {
             t.table->selectPlayers({3, 7, 9});
         },
         QStringLiteral("Change 3 selected…")},
        {[&] {
             // Rows 0 to 4 in one column and 2 to 6 in another overlap in 2, 3 and 4. Players are
             // counted once each, not by cell, which makes 7 and not 10.
             selection->select(cells(0, attack, 4, attack), QItemSelectionModel::ClearAndSelect);
             selection->select(cells(2, c::AgeCell, 6, c::AgeCell), QItemSelectionModel::Select);
         },
         QStringLiteral("Change 7 selected…")},
        {[&] { t.table->view()->selectAll(); }, QStringLiteral("Change 6,450 selected…")},
        {[&] { t.onlyRecords(19); }, QStringLiteral("Change 20 selected…")},
    };
    for (const Case& test : cases) {
        test.select();
        EXPECT_EQ(change->text(), test.caption);
        EXPECT_EQ(change->isEnabled(), test.caption != QStringLiteral("Change selected…"));
    }

    // Clicks on captions sort, Shift-click adding a key, and leave the selection as it was.
    t.table->selectPlayers({3, 7, 9});
    const QModelIndex current = t.table->view()->currentIndex();
    // A plain click replaces the sort keys, while the Shift-click after it appends one.
    clickCaption(t, attack);
    EXPECT_EQ(t.table->rows()->sortKeys(), (QList<SortKey>{{attack, Qt::AscendingOrder}}));
    clickCaption(t, c::AgeCell, Qt::ShiftModifier);
    EXPECT_EQ(t.table->rows()->sortKeys(),
              (QList<SortKey>{{attack, Qt::AscendingOrder}, {c::AgeCell, Qt::AscendingOrder}}));
    QList<int> selected = t.table->selectedPlayers();
    // Sorted first, because the order in which the selected players come back is not what is
    // tested.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (QList<int>{3, 7, 9}));
    EXPECT_EQ(t.table->view()->currentIndex(), current);
    EXPECT_EQ(change->text(), QStringLiteral("Change 3 selected…"));
}

// Working down the Attack column sorted by it, over ten players of Attack 9, 18, … 90, the fifth
// (45) edited. Down then goes on to the sixth, whichever way the edit moved him; Tab follows him.
TEST(PlayerTableHabits, AfterAnEditMovesItsRowDownGoesOnToThePlayerAfterHim)
{
    TableEditor t;
    const int attack = column(QStringLiteral("Attack"));
    for (int record = 0; record < 10; ++record)
        ASSERT_TRUE(t.table->table()->setData(t.table->table()->index(record, attack),
                                              QString::number(9 * (record + 1))));
    t.onlyRecords(9);
    t.table->rows()->setSortKeys({{attack, Qt::AscendingOrder}});
    // Counted after the ten setup edits, so that going back to this step undoes a case's own edit
    // and keeps the values 9 to 90.
    const int steps = t.document().undoStack()->count();
    QTableView* view = t.table->view();
    activate(t.table);

    // How the edit is finished, which decides where the cursor goes.
    enum class End
    {
        Enter,
        Tab,
        DownWhileEditing
    };
    // The two expected positions are records, not rows. Before each edit row and record agree,
    // since the values rise with the record.
    struct Case
    {
        const char* what;
        int record;
        QString value;
        End end;
        int currentAfterEdit;
        int afterDown; // -1: not pressed
        bool filtered = false;
    };
    // At 95 the fifth player goes last and at 15 he lands between 9 and 18. Both times the cursor
    // waits on record 3, above the gap, so that Down reaches 5. At 50 he stays between 36 and 54
    // and keeps the cursor. The first player has nobody above him, so the cursor takes record 1
    // and Down reaches 2. In the last case 99 fails the limit of 81, and he vanishes from the rows
    // but leaves the cursor as a move would.
    const QList<Case> cases = {
        {"moved down", 4, "95", End::Enter, 3, 5},
        {"moved up", 4, "15", End::Enter, 3, 5},
        {"kept its place", 4, "50", End::Enter, 4, 5},
        {"the first moved down", 0, "95", End::Enter, 1, 2},
        {"Down in the editor", 4, "95", End::DownWhileEditing, 5, -1},
        {"Tab follows him", 4, "95", End::Tab, 4, -1},
        {"out of the filter", 4, "99", End::Enter, 3, 5, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        if (test.filtered)
            t.table->addCondition(numberIs(attack, TableCondition::AtMost, 81));
        // Looks the row up from the record, since the view's cursor is set by index in the sorted
        // and filtered rows.
        const QModelIndex cell = t.table->rows()->index(
            t.table->rows()->mapFromSource(t.table->table()->index(test.record, 0)).row(), attack);
        view->setCurrentIndex(cell);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_F2);
        auto* editor = cellEditor(view);
        ASSERT_NE(editor, nullptr);
        // Without this the typed digits could be added to the old value instead of replacing it.
        editor->selectAll();
        QTest::keyClicks(editor, test.value);
        QTest::keyClick(editor, test.end == End::Enter ? Qt::Key_Return
                                : test.end == End::Tab ? Qt::Key_Tab
                                                       : Qt::Key_Down);
        // The delegate commits Enter's edit once the editor has had the key.
        QCoreApplication::processEvents();
        // Read from the table model by record, which still works when the filter has hidden the
        // row.
        EXPECT_EQ(t.table->table()->cellText(test.record, attack), test.value);
        EXPECT_EQ(currentRecord(t), test.currentAfterEdit);
        // Tab commits, stays with the player and opens the editor one column on. That editor has
        // to be closed here, or it would still be open when the next case starts.
        if (test.end == End::Tab) {
            EXPECT_EQ(view->currentIndex().column(), attack + 1);
            QLineEdit* next = cellEditor(view);
            ASSERT_NE(next, nullptr) << "the next cell's editor";
            QTest::keyClick(next, Qt::Key_Escape);
        } else {
            // The selection has to be the cursor's one cell, with none left behind on the row that
            // moved.
            EXPECT_EQ(view->selectionModel()->selectedIndexes(), QModelIndexList{view->currentIndex()});
        }
        if (test.afterDown >= 0) {
            QTest::keyClick(view, Qt::Key_Down);
            EXPECT_EQ(currentRecord(t), test.afterDown);
        }
        // Takes the edit back, which also returns the row to its place. Condition 0 is the limit
        // to ten players, so removing condition 1 drops just the case's own filter.
        t.document().undoStack()->setIndex(steps);
        if (test.filtered)
            t.table->rows()->removeCondition(1);
        // Stops the test if the order was not restored, because the next case's expected records
        // rest on it.
        ASSERT_EQ(recordAt(t, 4), 4);
    }
}

} // namespace
