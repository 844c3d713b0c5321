// Everything can be done from the keyboard: Tab goes through each window as it reads, top left to
// bottom right, never into a box that is covered, and every menu and menu entry has a letter to
// press.
#include "player_table_editor.h"
#include "window_action.h"
#include "windows/ability_options_frame.h"
#include "windows/ability_panel.h"
#include "windows/player_table_window.h"
#include "windows/team_window.h"
#include "windows/transfer_dialog.h"
#include "windows/transfer_frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

QString shownName(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().remove(u'&');
    return QLatin1String(widget->metaObject()->className());
}

// The controls that Tab stops at, from `first` on, until it comes back to `first`: pressed as a
// user presses it.
QStringList tabbing(QWidget* first)
{
    // The window's own focus: it moves as in the active window, whichever window is active.
    QWidget* window = first->window();
    first->setFocus(Qt::TabFocusReason);
    QStringList stops{shownName(window->focusWidget())};
    for (int i = 0; i < 200 && window->focusWidget(); ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        if (window->focusWidget() == first)
            break;
        stops << shownName(window->focusWidget());
    }
    return stops;
}

// The same from the window's focus chain, for a window with a table, where Tab moves from cell to
// cell.
QStringList focusChain(QWidget* window)
{
    QStringList stops;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) &&
            w->isEnabled() && !w->focusProxy())
            stops << shownName(w);
    return stops;
}

// The names one line, to compare and to show.
std::string names(const QStringList& list)
{
    return list.join(QStringLiteral(" ")).toStdString();
}

std::string names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* name : list)
        out << QString::fromUtf8(name);
    return names(out);
}

// The main window as it reads, a part of it a line.
const std::string kMainWindowOrder =
    "List1 trazi_tim Command9 "                                         // the list and its search
    "Command2 timovi_lista List4 List2 removefromteam moveup movedown " // Load and the roster
    "nazivigraca nazivigraca_dres weight visina age position plnumber foot spacing " // the details
    "attack defence bodybalance stamina topspeed acceleration response agility dribble1 dribblespeed "
    "shortpassa shortpasss longpassa longpasss shota shotp shott freekicka swerve header "
    "jump technique aggression tenacity gkskill teamwork " // the abilities, column by column
    "Check1 Check2 Check3 Check4 Check5 Check6 Check7 Check8 Check9 Check10 Check11 Check12 "
    "Command6 Command4 "                                     // Special Options, Apply Abilities
    "face hair Command5 transferTo promjena_imena Command1"; // face and hair, Transfer, Apply, SAVE

void showPlayer(const OpenedEditor& editor, int row)
{
    auto* list = editor.child<QListView>("List1");
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect);
    // The second of the roster, so that it can move either way.
    editor.child<QListWidget>("List2")->setCurrentRow(1);
}

TEST(KeyboardReach, TabGoesThroughEachWindowAsItReads)
{
    TableEditor t;
    showPlayer(t.editor, 1);
    EXPECT_EQ(names(tabbing(t.editor.child<QWidget>("List1"))), kMainWindowOrder);

    sb::TeamWindow* teams = t.editor.window->teamWindow();
    teams->show();
    ASSERT_TRUE(teams->document().load().ok());
    teams->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(0);
    // The list and its search first, then the team's boxes and SAVE.
    EXPECT_EQ(names(tabbing(teams->findChild<QWidget*>(QStringLiteral("List1")))),
              names({"List1", "trazi_tim", "Command9", "Command2", "nazivigraca", "nazivigraca_dres",
                     "promjena_imena", "Command1"}));

    t.table->show();
    t.onlyRecords(5);
    t.table->view()->selectAll();
    // The conditions' chips stand between the buttons and the table.
    EXPECT_EQ(names(focusChain(t.table)),
              names({"tableFilter", "ignoreAccents", "changeSelected", "conditionChip", "playerTableView"}));
}

TEST(KeyboardReach, TheDialogsTabAsTheyRead)
{
    TableEditor t;
    showPlayer(t.editor, 1);
    t.table->view()->selectAll();
    t.table->openChangeDialog();
    auto* change = t.table->findChild<QDialog*>(QStringLiteral("changeSelectedDialog"));
    ASSERT_NE(change, nullptr);
    auto* column = change->findChild<QWidget*>(QStringLiteral("changeColumn"));
    // The column, the kind of change (Tab stops at the one chosen, arrows choose another), the
    // value, the buttons.
    EXPECT_EQ(names(tabbing(column)), names({"changeColumn", "changeSetTo", "changeValue", "OK", "Cancel"}));
    change->reject();

    t.editor.window->transfer().chooseTeam();
    sb::team::TransferDialog* transfer = t.editor.window->transfer().dialog();
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(names(tabbing(transfer->findChild<QWidget*>(QStringLiteral("transferTeam"))).mid(0, 3)),
              names({"transferTeam", "transferMove", "transferAdd"}));
    transfer->reject();
}

TEST(KeyboardReach, TheSpecialOptionsOpenAndCloseWithoutAMouseAndHideWhatTheyCover)
{
    OpenedEditor editor;
    editor.load();
    showPlayer(editor, 1);
    auto* open = editor.child<QAbstractButton>("Command6");
    auto* special = editor.window->findChild<sb::SpecialOptionsFrame*>(QStringLiteral("framespecial"));
    ASSERT_NE(special, nullptr);
    auto* attack = editor.child<QWidget>("attack");

    // Typing in a rating box, the user opens the frame: the focus does not stay under it.
    QWidget* window = editor.window.get();
    attack->setFocus(Qt::TabFocusReason);
    open->click();
    ASSERT_TRUE(special->isVisible());
    EXPECT_EQ(shownName(window->focusWidget()), QStringLiteral("Check24"));
    // Tab goes through the frame's boxes and the buttons under it, never the covered boxes.
    const QStringList stops = tabbing(editor.child<QWidget>("List1"));
    for (const char* covered : {"attack", "teamwork", "Check1", "Check12"})
        EXPECT_FALSE(stops.contains(QLatin1String(covered))) << covered;
    const auto at = [&](const char* name) { return stops.indexOf(QLatin1String(name)); };
    EXPECT_LT(at("spacing"), at("Command6"));
    EXPECT_EQ(at("Command4") + 1, at("Check24"));
    EXPECT_EQ(at("Check35") + 1, at("face"));

    // Esc closes it, as its X does, and leaves the focus on the button that opens it.
    editor.child<QWidget>("Check30")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(special->isVisible());
    EXPECT_EQ(window->focusWidget(), open);
    EXPECT_EQ(names(tabbing(editor.child<QWidget>("List1"))), kMainWindowOrder);
}

// "&File: Recent game folders" for each menu or entry without a letter to press, and "&File:
// Export &teams… and Import &teams… share T" for two entries of one menu with the same letter.
void collectMenuFaults(const QString& where, const QList<QAction*>& actions, QStringList& faults)
{
    QMap<int, QString> letters;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        if (letter.isEmpty())
            faults << where + action->text();
        else if (letters.contains(letter[0].toCombined()))
            faults << QStringLiteral("%1%2 and %3 share %4")
                          .arg(where, letters[letter[0].toCombined()], action->text(), letter.toString());
        else
            letters.insert(letter[0].toCombined(), action->text());
        if (QMenu* menu = action->menu()) {
            emit menu->aboutToShow();
            collectMenuFaults(where + action->text() + QStringLiteral(": "), menu->actions(), faults);
        }
    }
}

void expectMnemonics(const QString& where, const QList<QAction*>& actions)
{
    QStringList faults;
    collectMenuFaults(where, actions, faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

QMenu* poppedMenu(QWidget* owner, const char* name)
{
    QMenu* menu = owner->findChild<QMenu*>(QLatin1String(name));
    EXPECT_NE(menu, nullptr) << name;
    return menu;
}

TEST(KeyboardReach, EveryMenuAndEntryHasItsOwnLetter)
{
    TableEditor t;
    sb::MainWindow* main = t.editor.window.get();
    expectMnemonics(QStringLiteral("main window: "), main->menuBar()->actions());
    sb::TeamWindow* teams = main->teamWindow();
    expectMnemonics(QStringLiteral("team window: "), teams->menuBar()->actions());
    expectMnemonics(QStringLiteral("player table: "), t.table->findChild<QMenuBar*>()->actions());

    // The menus on a list's entry and on a column's caption.
    auto* list = t.editor.child<QListView>("List1");
    emit list->customContextMenuRequested(list->visualRect(list->model()->index(2, 0)).center());
    if (QMenu* menu = poppedMenu(list, "playerMenu"))
        expectMnemonics(QStringLiteral("player list's menu: "), menu->actions());
    t.onlyRecords(2);
    QTableView* view = t.table->view();
    emit view->customContextMenuRequested(view->visualRect(t.table->rows()->index(1, 1)).center());
    if (QMenu* menu = poppedMenu(t.table, "playerMenu"))
        expectMnemonics(QStringLiteral("table's row menu: "), menu->actions());
    QHeaderView* header = view->horizontalHeader();
    emit header->customContextMenuRequested(QPoint(header->sectionViewportPosition(3) + 2, 2));
    if (QMenu* menu = poppedMenu(t.table, "columnMenu"))
        expectMnemonics(QStringLiteral("column menu: "), menu->actions());
}

TEST(KeyboardReach, ATableColumnIsSortedAndGivenAConditionFromTheMenuBar)
{
    TableEditor t;
    t.onlyRecords(5);
    QTableView* view = t.table->view();
    const int attack = column(QStringLiteral("Attack"));
    view->setCurrentIndex(t.table->rows()->index(2, attack));
    action(t.table, "mnuSortByColumn")->trigger();
    QStringList sorted = t.shown(attack);
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(t.shown(attack), sorted) << "as a click on the caption sorts";
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), attack);
    // A second key, as a Shift-click adds one.
    const int age = column(QStringLiteral("Age"));
    view->setCurrentIndex(t.table->rows()->index(0, age));
    action(t.table, "mnuSortByColumnToo")->trigger();
    ASSERT_EQ(t.table->rows()->sortKeys().size(), 2);
    EXPECT_EQ(t.table->rows()->sortKeys()[0].column, attack);
    EXPECT_EQ(t.table->rows()->sortKeys()[1].column, age);

    // The caption's own menu opens, for the column of the current cell.
    action(t.table, "mnuColumnMenu")->trigger();
    QMenu* menu = t.table->findChild<QMenu*>(QStringLiteral("columnMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().value(0)->text(), QStringLiteral("&Add condition on Age…"));
    EXPECT_EQ(menu->actions().value(1)->text(), QStringLiteral("&Remove all conditions"));
}

TEST(KeyboardReach, CtrlTabLeavesThePlayerTableWhereTabGoesFromCellToCell)
{
    TableEditor t;
    t.onlyRecords(5);
    QTableView* view = t.table->view();
    view->setCurrentIndex(t.table->rows()->index(2, 3));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(view->currentIndex().column(), 4);
    EXPECT_EQ(t.table->focusWidget(), view);
    // On round to the first control of the window, and back to the table.
    QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(shownName(t.table->focusWidget()), QStringLiteral("tableFilter"));
    QTest::keyClick(t.table->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(t.table->focusWidget(), view);
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shownName(t.table->focusWidget()), QStringLiteral("conditionChip"));
    EXPECT_EQ(view->currentIndex().column(), 4) << "the cell stays where it was";
}

} // namespace
