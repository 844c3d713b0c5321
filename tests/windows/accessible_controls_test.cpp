// What a screen reader hears: every shown box, list and combo of the windows and their dialogs has
// a name, and a rating box says in words what its colour shows.
#include "player_table_editor.h"
#include "window_action.h"
#include "windows/ability_options_frame.h"
#include "windows/ability_panel.h"
#include "windows/about_box.h"
#include "windows/player_table_window.h"
#include "windows/rating_words.h"
#include "windows/table_condition_dialog.h"
#include "windows/team_window.h"
#include "windows/transfer_dialog.h"
#include "windows/transfer_frame.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

// The casts accept subclasses as well, so QListView, QListWidget and QTableView count through
// QAbstractItemView, and the spin boxes through QAbstractSpinBox.
bool isBox(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget);
}

// Part of a box (a combo's line edit, a table's header): named with the box.
bool insideBox(const QWidget* window, const QWidget* widget)
{
    // The walk begins at the parent, so a box does not count as lying inside itself, and it ends
    // at the window.
    for (const QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        if (isBox(p))
            return true;
    return false;
}

// The name a screen reader gives the box: its own, or the caption of the label that has it as its
// buddy. (On Linux a combo's accessible text is its current entry, whatever its name.)
QString spokenName(QWidget* box)
{
    // The box's own name comes first. Without one, the accessible relations are searched for a
    // QLabel with a text that is not empty; if there is none, the empty result marks the box as
    // unnamed.
    if (!box->accessibleName().isEmpty())
        return box->accessibleName();
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box);
    for (const auto& [label, relation] : spoken->relations(QAccessible::Label))
        if (qobject_cast<QLabel*>(label->object()) && !label->text(QAccessible::Name).isEmpty())
            return label->text(QAccessible::Name);
    return QString();
}

// "List1 (QListView)" for each shown box of `window` without a name.
QStringList unnamedBoxes(QWidget* window)
{
    QStringList unnamed;
    // Dialogs are children of their window, so findChildren returns their boxes too; comparing
    // window() leaves those out, and each dialog is checked in a call of its own. Hidden boxes are
    // passed over, so a state has to be brought about before it can be checked.
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->window() == window && isBox(widget) && widget->isVisibleTo(window) &&
            !insideBox(window, widget) && spokenName(widget).isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                                     QLatin1String(widget->metaObject()->className()));
    return unnamed;
}

// Reports all unnamed boxes in one failure, with `state` telling which of the many checks it came
// from.
void expectAllNamed(QWidget* window, const char* state)
{
    const QStringList unnamed = unnamedBoxes(window);
    EXPECT_TRUE(unnamed.isEmpty()) << state << ": " << unnamed.join(QStringLiteral(", ")).toStdString();
}

// A missing control fails the test but still yields an empty name, so the loops that call this go
// on to their other entries.
QString nameOf(QWidget* window, const char* objectName)
{
    auto* widget = window->findChild<QWidget*>(QLatin1String(objectName));
    EXPECT_NE(widget, nullptr) << objectName;
    return widget ? spokenName(widget) : QString();
}

TEST(AccessibleControls, TheCheckFindsAnUnnamedBoxAndTakesABuddyAsItsName)
{
    // Tries the check itself on a small window. If unnamedBoxes found nothing at all, the larger
    // test below would pass whatever the windows held.
    QWidget window;
    auto* box = new QLineEdit(&window);
    box->setObjectName(QStringLiteral("box"));
    auto* caption = new QLabel(QStringLiteral("Caption:"), &window);
    window.show();
    EXPECT_EQ(unnamedBoxes(&window), QStringList{QStringLiteral("box (QLineEdit)")});
    // Until this line the label is merely a neighbour, and a caption standing near a box does not
    // name it.
    caption->setBuddy(box);
    EXPECT_TRUE(unnamedBoxes(&window).isEmpty());
    EXPECT_EQ(spokenName(box), QStringLiteral("Caption:"));
}

TEST(AccessibleControls, EveryShownBoxOfTheWindowsAndTheirDialogsHasAName)
{
    TableEditor t;
    sb::MainWindow* main = t.editor.window.get();
    auto* list = t.editor.child<QListView>("List1");
    // A player is chosen first, so that the window is checked in the state in which its boxes are
    // filled.
    list->selectionModel()->setCurrentIndex(list->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    expectAllNamed(main, "the main window, a player shown");
    // The options are shown by hand, because the check passes over hidden boxes and would
    // otherwise say nothing about them.
    main->findChild<sb::AbilityPanel*>()->specialOptions()->show();
    expectAllNamed(main, "the special options shown");

    sb::TeamWindow* teams = main->teamWindow();
    teams->show();
    ASSERT_TRUE(teams->document().load().ok());
    teams->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(0);
    expectAllNamed(teams, "the team window, a team shown");

    expectAllNamed(t.table, "the player table");
    // The change dialog works on the selected rows, so there has to be a selection before it is
    // opened.
    t.table->view()->selectAll();
    t.table->openChangeDialog();
    auto* change = t.table->findChild<QDialog*>(QStringLiteral("changeSelectedDialog"));
    ASSERT_NE(change, nullptr);
    expectAllNamed(change, "Change selected");
    change->reject();
    // Made with the table window as its parent, which owns it, so nothing here has to delete it.
    auto* condition = new sb::player::TableConditionDialog(0, *t.table->table(), t.table);
    condition->show();
    expectAllNamed(condition, "a column's condition");
    condition->reject();

    main->transfer().chooseTeam();
    sb::team::TransferDialog* transfer = main->transfer().dialog();
    ASSERT_NE(transfer, nullptr);
    expectAllNamed(transfer, "Transfer to");
    transfer->reject();

    action(main, "mnuHistory")->trigger();
    auto* history = main->findChild<QDialog*>(QStringLiteral("historyDialog"));
    ASSERT_NE(history, nullptr);
    expectAllNamed(history, "History");
    // The box is not shown before the check. isVisibleTo asks whether a child would appear
    // together with its window, so its boxes are examined all the same.
    sb::AboutBox about(main);
    expectAllNamed(&about, "About");

    // A list of refusals, checked while it is open.
    bool checked = false;
    // showList returns only when its dialog is closed, so the check is queued beforehand and runs
    // inside the dialog's own event loop. Closing the dialog there lets showList return.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        expectAllNamed(dialog, "a list of refusals");
        checked = true;
        dialog->close();
    });
    sb::Prompts::interactive().showList(main, QStringLiteral("2 rows were refused."),
                                        {QStringLiteral("row 2"), QStringLiteral("row 3")});
    // An assertion that fails in the lambda leaves only the lambda, and a timer that never fired
    // would report nothing, so the flag proves that the check ran to its end.
    EXPECT_TRUE(checked);
}

TEST(AccessibleControls, BoxesAreNamedByTheirCaptionsOrByWhatTheyHold)
{
    OpenedEditor editor;
    editor.load();
    QWidget* main = editor.window.get();
    // Expected names are given as they are heard. One taken from a label keeps the caption's
    // colon, as "Caption:" does in the first test.
    const std::pair<const char*, const char*> kNames[] = {
        {"List1", "Players"},
        {"trazi_tim", "Search player"},
        {"timovi_lista", "Team"},
        {"List2", "Team's squad"},
        {"List4", "Shirt numbers"},
        {"nazivigraca", "Player Name:"},
        {"weight", "Weight:"},
        {"position", "Position:"},
        {"foot", "Foot:"},
        {"plnumber", "Number:"},
        {"attack", "Attack"},
        {"gkskill", "Goalkeeper Skills"},
        {"Label16", "Close Special Options"},
    };
    for (const auto& [control, name] : kNames)
        EXPECT_EQ(nameOf(main, control), QString::fromUtf8(name)) << control;

    sb::TeamWindow* teams = editor.window->teamWindow();
    // List1 and nazivigraca are names in both windows but stand for other controls here, so the
    // search starts from the team window.
    for (const auto& [control, name] : {std::pair{"List1", "Teams"}, std::pair{"nazivigraca", "Team Name:"},
                                        std::pair{"nazivigraca_dres", "Short Name:"}})
        EXPECT_EQ(nameOf(teams, control), QString::fromUtf8(name)) << control;
}

// Ratings with fractions fall into a band too: 69.5 is still average, while 79.5 is already very
// good although 79 is good. Spaces around a number are dropped, and nothing but spaces counts as
// empty. Text that is not a number is repeated as typed, so that the slip can be heard.
TEST(AccessibleControls, ARatingIsSaidWithTheWordsOfItsColourBand)
{
    // One case in each band of the colours, and at their bounds.
    const std::pair<const char*, const char*> kSaid[] = {
        {"0", "Attack 0, average"},         {"69.5", "Attack 69.5, average"},
        {"70", "Attack 70, good"},          {"79", "Attack 79, good"},
        {"79.5", "Attack 79.5, very good"}, {"81", "Attack 81, very good"},
        {"90", "Attack 90, excellent"},     {"94", "Attack 94, excellent"},
        {"95", "Attack 95, world class"},   {" 99 ", "Attack 99, world class"},
        {"8o", "Attack 8o, not a number"},  {"  ", "Attack, empty"},
    };
    for (const auto& [text, said] : kSaid)
        EXPECT_EQ(sb::player::ratingDescription(QStringLiteral("Attack"), QString::fromLatin1(text)),
                  QString::fromLatin1(said))
            << '"' << text << '"';
}

TEST(AccessibleControls, ARatingBoxSaysWhatItsColourAndItsMarksShow)
{
    sb::AbilityPanel panel;
    panel.show();
    auto* attack = panel.findChild<QLineEdit*>(QStringLiteral("attack"));
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->accessibleDescription(), QStringLiteral("Attack, empty")) << "before any player";
    sb::player::AbilityValues values;
    // The other ratings are all 50, in the average band, so a value taken from the wrong index
    // would be heard as average. Index 0 is expected in the Attack box and index 9 in the Dribble
    // Speed box.
    values.ratings.fill(50);
    values.ratings[0] = 81;
    values.ratings[9] = 72;
    panel.showAbilities(values);
    EXPECT_EQ(attack->accessibleDescription(), QStringLiteral("Attack 81, very good"));
    auto* dribbleSpeed = panel.findChild<QLineEdit*>(QStringLiteral("dribblespeed"));
    EXPECT_EQ(dribbleSpeed->accessibleDescription(), QStringLiteral("Dribble Speed 72, good"));

    // Typed, at every key, as the colour follows; the marks a box shows beside its colour, which
    // its tool tip explains, are said too.
    const auto said = [attack] { return attack->accessibleDescription().toStdString(); };
    // With the whole text selected, the first key replaces the 81, so the box goes through "9",
    // "96" and "96x".
    attack->selectAll();
    QTest::keyClicks(attack, "9");
    // rfind from position 0 can match only at the very start, which makes it a test of the prefix.
    // The full stop and space at the prefix's end show that a further sentence follows the rating.
    EXPECT_EQ(said().rfind("Attack 9, average. ", 0), 0u) << said();
    QTest::keyClicks(attack, "6");
    EXPECT_EQ(said().rfind("Attack 96, world class. ", 0), 0u) << said();
    EXPECT_NE(said().find("not applied yet"), std::string::npos) << said();
    QTest::keyClicks(attack, "x");
    EXPECT_EQ(said().rfind("Attack 96x, not a number. ", 0), 0u) << said();
    EXPECT_NE(said().find("accepts only a number"), std::string::npos) << said();
    // Removing the "x" leaves "96", a number again, so the remark about numbers has to go with it.
    QTest::keyClick(attack, Qt::Key_Backspace);
    EXPECT_EQ(said().find("accepts only a number"), std::string::npos) << said();
    // The screen reader hears it from the box's accessible interface.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(attack)->text(QAccessible::Description),
              attack->accessibleDescription());
    // Back at the shown value, the description must equal the plain sentence, so the remark that
    // the rating is not applied has gone. What counts is the difference from the shown value and
    // not that the box was edited.
    attack->setText(QStringLiteral("81"));
    EXPECT_EQ(attack->accessibleDescription(), QStringLiteral("Attack 81, very good")) << "as shown again";
}

TEST(AccessibleControls, AShownPlayersRatingsAreSaid)
{
    OpenedEditor editor;
    editor.load();
    auto* list = editor.child<QListView>("List1");
    list->selectionModel()->setCurrentIndex(list->model()->index(3, 0), QItemSelectionModel::ClearAndSelect);
    auto* stamina = editor.child<QLineEdit>("stamina");
    // An empty box would be described as "Stamina, empty", which says nothing about a shown
    // rating.
    ASSERT_FALSE(stamina->text().isEmpty());
    // The part before the first comma is the name with its value, such as "Stamina 72" out of
    // "Stamina 72, good", so the test does not depend on the band of this demo player.
    EXPECT_EQ(stamina->accessibleDescription().section(u',', 0, 0),
              QStringLiteral("Stamina %1").arg(stamina->text()));
}

} // namespace
