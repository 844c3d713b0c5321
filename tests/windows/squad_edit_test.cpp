// Squad editing through the real main window: the roster view follows the chosen team, its
// buttons, the Number box and Transfer to… edit the roster table, and every edit leaves the
// working copy byte for byte as expected.
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "roster_fixture.h"
#include "storage/working_copy.h"
#include "windows/main_window.h"
#include "windows/number_box_mark.h"
#include "windows/player_details_view.h"
#include "windows/roster_view.h"
#include "windows/team_window.h"
#include "windows/transfer_dialog.h"
#include "windows/transfer_frame.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

using namespace sbtest;

namespace {

using sb::team::TransferKind;

// Rosters hold player ids and not record numbers, so expected slots are written through this:
// p(101) is the id of the player in record 101.
qint32 p(int record)
{
    return idOf(record);
}

// The slots of the second squad, which the view shows as 32 entries beginning with player 101, who
// wears No. 1.
QList<Slot> fullOfB()
{
    return std::get<2>(twoSquads()[1]);
}

// Adds shortcuts to the documents of the open window. Both read the live state, so a name fetched
// after an edit is the edited one.
struct Editor : RosterEditor
{
    using RosterEditor::RosterEditor;

    QString teamName(int index) const { return window->teamDocument().teamName(index); }
    sb::PlayerDocument& document() const { return window->playerDocument(); }
};

// One user action on the fixture and the roster records it leaves, or the refusal it meets.
struct Case
{
    // Shown in the trace of a failure, since all cases run through the same loop.
    const char* what;
    std::function<void(Editor&)> act;
    // For a refusal these are the start rows, so the same comparison proves that nothing was
    // written.
    RosterRows after;    // every record given in the start rows, as it must be after the act
    const char* refusal; // when set: a message with this text, and nothing written
};

// Returns `rows` with the slots of one entry replaced; `record` is a position in `rows`. Because
// it takes and returns whole rows, calls can be nested: with(1, x, with(0, y)) gives the result of
// a transfer that touches both squads.
RosterRows with(int record, QList<Slot> rosterSlots, RosterRows rows = twoSquads())
{
    std::get<2>(rows[record]) = std::move(rosterSlots);
    return rows;
}

// Runs a table of user actions, each on an editor of its own, and compares the whole working copy
// with one built from the expected rows. The small lambdas below are put together into the actions
// of the table.
TEST(RosterEdit, EachEditWritesExactlyTheExpectedRecords)
{
    const QList<Slot> a = std::get<2>(twoSquads()[0]);
    // What the second squad looks like after player 101 has left: the others move up one place and
    // an empty slot fills the end, so the list keeps its length.
    QList<Slot> bWithout101 = fullOfB().mid(1);
    bWithout101 << Slot{0, 0};
    // Chooses the team first, since an entry is selected in the list of the chosen team. The inner
    // lambda copies what it needs, because it runs long after this call has returned.
    const auto entry = [](int team, int e) {
        return [=](Editor& ed) {
            ed.chooseTeam(team);
            ed.selectEntry(e);
        };
    };
    // Joins two actions into one that runs them in turn on the same editor. Both are captured by
    // copy, so the joined action does not depend on the temporaries it was made from.
    const auto then = [](std::function<void(Editor&)> first, std::function<void(Editor&)> next) {
        return [=](Editor& ed) {
            first(ed);
            next(ed);
        };
    };
    const auto click = [](const char* button) { return [=](Editor& ed) { ed.click(button); }; };
    // Typing alone writes nothing; the click on the apply button does.
    const auto number = [](const char* text) {
        return [=](Editor& ed) {
            ed.typeNumber(QString::fromLatin1(text));
            ed.click("promjena_imena");
        };
    };
    // The player is shown before the number is typed, because showing a player fills the Number
    // box anew. Empty text leaves the choice of number to the transfer.
    const auto transfer = [](int player, const char* text, int team, TransferKind kind) {
        return [=](Editor& ed) {
            ed.showPlayer(player);
            ed.typeNumber(QString::fromLatin1(text));
            ed.transferTo(team, kind);
        };
    };
    // Some expected values are worth tracing. Move UP from entry 3 skips the place at entry 2 and
    // swaps with entry 1, giving a[0], a[3], a[2], a[1], a[4]. The text " 12.5 " is trimmed and
    // cut to 12. With the box empty, player 101 gets 5, the lowest number free in the first squad.
    // Add leaves him in the second squad as well, while Move also takes him out there.
    const Case cases[] = {
        {"Down at the top", then(entry(0, 0), click("movedown")), with(0, {a[1], a[0], a[2], a[3], a[4]}),
         nullptr},
        // Entry 2 is the place of a player not in the list, which moves only with the others.
        {"Move UP at the bottom", then(entry(0, 4), click("moveup")), with(0, {a[0], a[1], a[2], a[4], a[3]}),
         nullptr},
        {"Move UP over the place of no player", then(entry(0, 3), click("moveup")),
         with(0, {a[0], a[3], a[2], a[1], a[4]}), nullptr},
        {"Remove from the middle", then(entry(0, 1), click("removefromteam")),
         with(0, {a[0], a[2], a[3], a[4]}), nullptr},
        {"a number already worn", then(entry(0, 0), number("2")), twoSquads(), "already worn by"},
        {"Number with blanks and a half", then(entry(0, 1), number(" 12.5 ")),
         with(0, {a[0], {p(2), 12}, a[2], a[3], a[4]}), nullptr},
        {"a number too large", then(entry(0, 0), number("256")), twoSquads(),
         "the box \"Number\" accepts shirt numbers from 0 to 255; it holds \"256\""},
        {"a typo in the number", then(entry(0, 0), number("1O")), twoSquads(),
         "the box \"Number\" accepts only a number"},
        {"transfer, add, lowest free number", transfer(101, "", 0, TransferKind::Add),
         with(0, {a[0], a[1], a[2], a[3], a[4], {p(101), 5}}), nullptr},
        {"transfer, move, typed number", transfer(101, "77", 0, TransferKind::Move),
         with(1, bWithout101, with(0, {a[0], a[1], a[2], a[3], a[4], {p(101), 77}})), nullptr},
        {"transfer with a typo in the number", transfer(101, "7x", 0, TransferKind::Move), twoSquads(),
         "Transfer: the box \"Number\" accepts only a number"},
        {"transfer with a number already worn", transfer(101, "3", 0, TransferKind::Move), twoSquads(),
         "already worn by"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new editor for each case, so no case sees the edits, warnings or history of the one
        // before.
        Editor editor(withRosters(twoSquads()));
        // Loading must not warn, or the count of exactly one warning for a refusal below would
        // mean nothing.
        ASSERT_TRUE(editor.recorder.log->warned.isEmpty()) << editor.warnings().toStdString();
        c.act(editor);
        const QByteArray expected = withRosters(c.after);
        if (c.refusal) {
            ASSERT_EQ(editor.recorder.log->warned.size(), 1) << editor.warnings().toStdString();
            EXPECT_TRUE(editor.warnings().contains(QString::fromUtf8(c.refusal)))
                << editor.warnings().toStdString();
            EXPECT_TRUE(editor.warnings().contains(QStringLiteral("Nothing was written")))
                << editor.warnings().toStdString();
            // A refused text is marked in its box until it is mended.
            if (editor.warnings().contains(QStringLiteral("the box \"Number\""))) {
                // Checked just for refusals that speak of the box. A number already worn is a
                // valid text, and its message does not name the box.
                EXPECT_TRUE(sb::isBoxMarked(editor.child<QLineEdit>("plnumber")));
            }
        } else {
            EXPECT_TRUE(editor.recorder.log->warned.isEmpty()) << editor.warnings().toStdString();
        }
        // Compares the complete file, so a change outside the roster records would show up too.
        EXPECT_TRUE(editor.bytes() == expected);
    }
}

// Entry 0 is player 1, who asks for a number that player 2 has. The message has to name the one
// who wears it, not the one who was selected.
TEST(RosterEdit, RefusalsNameThePlayerAndTheTeam)
{
    Editor editor(withRosters(twoSquads()));
    editor.chooseTeam(0);
    editor.selectEntry(0);
    editor.typeNumber(QStringLiteral("2"));
    editor.click("promjena_imena");
    EXPECT_TRUE(editor.warnings().contains(QStringLiteral("No. 2 is already worn by %1 in the roster of %2")
                                               .arg(editor.playerName(2), editor.teamName(0))))
        << editor.warnings().toStdString();
}

TEST(RosterEdit, TheSamePlayerTwiceInARecord)
{
    // Player 1 stands in slots 0 and 1, with numbers 1 and 11. The test selects entry 1 both times
    // to tell apart what goes by player and what goes by entry.
    const RosterRows twice = {{0, teamIdAt(0), {{p(1), 1}, {p(1), 11}, {p(2), 2}}}};
    {
        // The Number box shows and writes his first slot.
        Editor editor(withRosters(twice));
        editor.selectEntry(1);
        // Entry 1 wears 11, yet the box shows 1: it looks the player up in the roster and takes
        // the first slot found.
        EXPECT_EQ(editor.child<QLineEdit>("plnumber")->text(), QStringLiteral("1"));
        editor.typeNumber(QStringLiteral("9"));
        editor.click("promjena_imena");
        EXPECT_TRUE(editor.recorder.log->warned.isEmpty()) << editor.warnings().toStdString();
        // The 9 goes to the slot whose number was shown, and the 11 of the selected entry stays.
        EXPECT_TRUE(editor.bytes() == withRosters({{0, teamIdAt(0), {{p(1), 9}, {p(1), 11}, {p(2), 2}}}}));
    }
    {
        // Remove takes out the entry selected, not the other one.
        Editor editor(withRosters(twice));
        editor.selectEntry(1);
        editor.click("removefromteam");
        // Removing goes by entry: the slot with 11 is gone and the one with 1 is kept, the
        // opposite of what the Number box does.
        EXPECT_TRUE(editor.bytes() == withRosters({{0, teamIdAt(0), {{p(1), 1}, {p(2), 2}}}}));
        EXPECT_EQ(editor.entries("List4"), (QStringList{"1", "2"}));
    }
}

TEST(RosterEdit, TheViewFollowsTheChosenTeamAndTheSelection)
{
    Editor editor(withRosters(twoSquads()));
    auto* combo = editor.child<QComboBox>("timovi_lista");
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(combo->currentIndex(), 0);
    // After loading the lists can be used, but the three buttons stay off until an entry is
    // highlighted, for they act on that entry.
    for (const char* list : {"List2", "List4"})
        EXPECT_TRUE(editor.child<QListWidget>(list)->isEnabled()) << list;
    for (const char* button : {"removefromteam", "moveup", "movedown"})
        EXPECT_FALSE(editor.child<QPushButton>(button)->isEnabled()) << button;

    editor.chooseTeam(1);
    EXPECT_EQ(editor.child<QLabel>("Label13")->text(), QStringLiteral("Team: ") + editor.teamName(1));
    EXPECT_EQ(editor.entries("List2").size(), 32);
    EXPECT_EQ(editor.entries("List2").first(), editor.playerName(101));

    // Either list selects the entry in both, shows that player and selects him in the player list.
    editor.child<QListWidget>("List4")->setCurrentRow(3);
    EXPECT_EQ(editor.child<QListWidget>("List2")->currentRow(), 3);
    EXPECT_TRUE(editor.child<QListWidget>("List2")->item(3)->isSelected());
    EXPECT_EQ(editor.window->playerDocument().shownRow(), 104);
    EXPECT_EQ(editor.child<QListView>("List1")->currentIndex().row(), 104);
    EXPECT_EQ(editor.child<QLineEdit>("plnumber")->text(), QStringLiteral("4"));
    EXPECT_EQ(editor.child<QLabel>("playerTeams")->text(),
              QStringLiteral("%1, No. 4").arg(editor.teamName(1)));
    // The same link in the other direction, from names to numbers.
    editor.child<QListWidget>("List2")->setCurrentRow(0);
    EXPECT_EQ(editor.child<QListWidget>("List4")->currentRow(), 0);

    // Move UP and Down only where there is a neighbour to swap with.
    struct Buttons
    {
        int entry;
        bool up;
        bool down;
    };
    // The first entry, one in the middle and the last of the 32: entry 0 has none above it and
    // entry 31 none below. Remove needs no neighbour and is on for all three.
    for (const Buttons& b : {Buttons{0, false, true}, Buttons{15, true, true}, Buttons{31, true, false}}) {
        editor.selectEntry(b.entry);
        EXPECT_TRUE(editor.child<QPushButton>("removefromteam")->isEnabled()) << b.entry;
        EXPECT_EQ(editor.child<QPushButton>("moveup")->isEnabled(), b.up) << b.entry;
        EXPECT_EQ(editor.child<QPushButton>("movedown")->isEnabled(), b.down) << b.entry;
    }

    // Another team: his number there, none where he is not listed.
    editor.showPlayer(1);
    EXPECT_EQ(editor.child<QLineEdit>("plnumber")->text(), QString());
    editor.chooseTeam(0);
    EXPECT_EQ(editor.child<QLineEdit>("plnumber")->text(), QStringLiteral("1"));
}

// The highlight in the roster and the player on show must agree through removing, undoing, picking
// elsewhere and a cancelled change. Row -1 stands for no highlight.
TEST(RosterEdit, TheHighlightedEntryIsAlwaysTheShownPlayers)
{
    Editor editor(withRosters(twoSquads()));
    auto* names = editor.child<QListWidget>("List2");
    editor.selectEntry(1);
    // Entry 1 is the player of record 2; the checks below rest on this pairing.
    ASSERT_EQ(editor.window->playerDocument().shownRow(), 2);

    // Removed: he is still shown, and no one else is highlighted.
    editor.click("removefromteam");
    EXPECT_EQ(editor.window->playerDocument().shownRow(), 2);
    // A list would tend to pass its highlight to the neighbour of a removed row. That would point
    // at someone other than the player shown, and the next click on Remove would take him out.
    EXPECT_EQ(names->currentRow(), -1);
    EXPECT_EQ(editor.child<QListWidget>("List4")->currentRow(), -1);
    EXPECT_FALSE(editor.child<QPushButton>("removefromteam")->isEnabled());
    // Back by undo: his entry is highlighted again.
    editor.document().undoStack()->undo();
    EXPECT_EQ(names->currentRow(), 1);

    // A player picked in the player list is highlighted in the roster; one not in it, no one.
    editor.showPlayer(3);
    EXPECT_EQ(names->currentRow(), 3); // after the place of a player not in the list
    // Player 7 is not in this squad, so the highlight left by player 3 has to be cleared.
    editor.showPlayer(7);
    EXPECT_EQ(names->currentRow(), -1);

    // A change of player kept back by Cancel at the question leaves the highlight on him.
    editor.selectEntry(0);
    // A name typed and not applied is what makes the next change of player ask.
    editor.window->centralWidget()
        ->findChild<QLineEdit*>(QStringLiteral("nazivigraca"))
        ->setText(QStringLiteral("Typed"));
    // Set before the selection changes, because the question comes up and is answered within that
    // call.
    editor.recorder.log->replies = {QMessageBox::Cancel};
    editor.selectEntry(3);
    EXPECT_EQ(editor.recorder.log->questions.size(), 1);
    EXPECT_EQ(editor.window->playerDocument().shownRow(), 1);
    // Entry 3 was picked, but the player stays, so both lists must go back to entry 0.
    EXPECT_EQ(names->currentRow(), 0);
    EXPECT_EQ(editor.child<QListWidget>("List4")->currentRow(), 0);
}

TEST(RosterEdit, TheRosterShowsANameAsSoonAsItIsApplied)
{
    Editor editor(withRosters(twoSquads()));
    editor.selectEntry(1);
    editor.window->centralWidget()
        ->findChild<QLineEdit*>(QStringLiteral("nazivigraca"))
        ->setText(QStringLiteral("Renamed Two"));
    editor.click("promjena_imena");
    // The list has to take the new name from the edit itself: the team is not chosen again in
    // between.
    EXPECT_EQ(editor.entries("List2").value(1), QStringLiteral("Renamed Two"));
    editor.document().undoStack()->undo();
    EXPECT_EQ(editor.entries("List2").value(1), editor.playerName(2));
    // The line above compares list and document, which would also agree if the undo had done
    // nothing. This one makes sure that the old name is really back.
    EXPECT_NE(editor.playerName(2), QStringLiteral("Renamed Two"));
}

// The dialog opens without a team, so that no transfer can go to a team the user did not choose.
TEST(RosterEdit, TransferToStartsOnNoTeam)
{
    Editor editor(withRosters(twoSquads()));
    editor.showPlayer(1);
    editor.click("transferTo");
    sb::team::TransferDialog* dialog = editor.window->transfer().dialog();
    ASSERT_NE(dialog, nullptr);
    auto* teams = dialog->findChild<QComboBox*>(QStringLiteral("transferTeam"));
    QPushButton* transfer = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_EQ(teams->currentIndex(), -1);
    EXPECT_EQ(dialog->teamId(), std::nullopt);
    EXPECT_FALSE(transfer->isEnabled());
    const QByteArray before = editor.bytes();
    // Calls accept() directly, which gets past the disabled button. With no team chosen, it too
    // must leave the bytes alone.
    dialog->accept();
    EXPECT_TRUE(editor.bytes() == before);

    editor.click("transferTo");
    // Opened a second time, so the dialog is fetched again and the earlier pointer is not used any
    // more.
    dialog = editor.window->transfer().dialog();
    Editor::pickTeam(dialog, 2);
    EXPECT_TRUE(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
}

// A number waiting in the box belongs to the player who is being left. Answering Apply must write
// it for him before the next player is shown.
TEST(RosterEdit, ATypedNumberNotAppliedIsAskedAbout)
{
    const QByteArray start = withRosters(twoSquads());
    Editor editor(start);
    editor.selectEntry(0);
    editor.typeNumber(QStringLiteral("12"));
    // Marked as typed and not applied, as the other boxes are.
    EXPECT_TRUE(editor.child<QLineEdit>("plnumber")->font().italic());
    editor.recorder.log->replies = {QMessageBox::Apply};
    // Leaves player 1 with 12 still in his box; this is the step that asks.
    editor.showPlayer(7);
    ASSERT_EQ(editor.recorder.log->questions.size(), 1);
    EXPECT_TRUE(editor.recorder.log->questions.first().contains(QStringLiteral("Apply Changes")));
    const RosterRows rows = twoSquads();
    const QList<Slot> a = std::get<2>(rows[0]);
    // The 12 is in the slot of player 1 and the other slots are as before: the number did not
    // follow the change to player 7.
    EXPECT_TRUE(editor.bytes() == withRosters(with(0, {{p(1), 12}, a[1], a[2], a[3], a[4]})));
    EXPECT_FALSE(editor.child<QLineEdit>("plnumber")->font().italic());
    // His own number shown again asks nothing.
    editor.selectEntry(1);
    editor.showPlayer(7);
    EXPECT_EQ(editor.recorder.log->questions.size(), 1);
}

TEST(RosterEdit, UndoAndRedoRestoreTheBytesAndTheView)
{
    const QByteArray start = withRosters(twoSquads());
    Editor editor(start);
    editor.selectEntry(0);
    editor.click("movedown");
    const QByteArray moved = editor.bytes();
    // If the move had written nothing, the undo check below would pass without proving anything.
    ASSERT_FALSE(moved == start);
    // The highlight goes with the moved player from entry 0 to entry 1, in both lists.
    for (const char* list : {"List2", "List4"})
        EXPECT_TRUE(editor.child<QListWidget>(list)->item(1)->isSelected()) << list;

    QUndoStack* history = editor.document().undoStack();
    ASSERT_EQ(history->count(), 1);
    EXPECT_EQ(history->command(0)->actionText(),
              QStringLiteral("Down: %1 in %2").arg(editor.playerName(1), editor.teamName(0)));
    history->undo();
    EXPECT_TRUE(editor.bytes() == start);
    EXPECT_EQ(editor.entries("List2").first(), editor.playerName(1));
    history->redo();
    EXPECT_TRUE(editor.bytes() == moved);
    EXPECT_EQ(editor.entries("List2").first(), editor.playerName(2));

    // A move writes both records in one step, and one undo takes both back.
    editor.showPlayer(101);
    // The empty box leaves the number to the transfer, which gives 5, the lowest one free in the
    // first squad.
    editor.typeNumber(QString());
    editor.transferTo(0, TransferKind::Move);
    // The earlier move is one step and this transfer is the second, although it changes two roster
    // records.
    ASSERT_EQ(history->count(), 2);
    EXPECT_EQ(editor.child<QLabel>("playerTeams")->text(),
              QStringLiteral("%1, No. 5").arg(editor.teamName(0)));
    history->undo();
    // Back to the bytes after the first move and not to the start: the undo takes back the
    // transfer alone.
    EXPECT_TRUE(editor.bytes() == moved);
    EXPECT_EQ(editor.child<QLabel>("playerTeams")->text(),
              QStringLiteral("%1, No. 1").arg(editor.teamName(1)));
}

// Age lies in the player's record and the number in the roster. One click applies both, and they
// must share a single step, so that an undo cannot leave one without the other.
TEST(RosterEdit, ADetailAndTheNumberAppliedTogetherAreOneStep)
{
    const QByteArray start = withRosters(twoSquads());
    Editor editor(start);
    editor.selectEntry(0);
    auto* age = editor.child<QLineEdit>("age");
    const QString oldAge = age->text();
    // Picks an age that differs from the present one, 31 if it is 30 and else 30; otherwise there
    // would be no change of age to apply.
    const QString newAge = QString::number(oldAge.toInt() == 30 ? 31 : 30);
    age->setText(newAge);
    editor.typeNumber(QStringLiteral("9"));
    editor.click("promjena_imena");
    ASSERT_TRUE(editor.recorder.log->warned.isEmpty()) << editor.warnings().toStdString();
    const QByteArray both = editor.bytes();

    QUndoStack* history = editor.document().undoStack();
    ASSERT_EQ(history->count(), 1);
    // The short text names the player alone, while the full text checked next lists each change
    // with its old and new value, and the team.
    EXPECT_EQ(history->command(0)->actionText(),
              QStringLiteral("Apply Changes: %1").arg(editor.playerName(1)));
    const QString told = history->text(0);
    for (const QString& part : {QStringLiteral("Age %1 → %2").arg(oldAge, newAge),
                                QStringLiteral("Number 1 → 9"), editor.teamName(0)})
        EXPECT_TRUE(told.contains(part)) << told.toStdString();

    // One undo takes back the record and the roster, and the boxes show them again.
    history->undo();
    EXPECT_TRUE(editor.bytes() == start);
    EXPECT_EQ(age->text(), oldAge);
    EXPECT_EQ(editor.child<QLineEdit>("plnumber")->text(), QStringLiteral("1"));
    history->redo();
    EXPECT_TRUE(editor.bytes() == both);
    EXPECT_EQ(age->text(), newAge);
    EXPECT_EQ(editor.child<QLineEdit>("plnumber")->text(), QStringLiteral("9"));
}

// Uses the files the fixture opens by default in place of the built rosters. The first team has no
// unused place there, so a transfer into it is refused until someone is removed.
TEST(RosterEdit, OnTheDemoFolderTransferNeedsARemoveFirst)
{
    Editor editor;
    const QList<sb::team::RosterEntry> first = editor.document().rosterOf(teamIdAt(0));
    ASSERT_FALSE(first.isEmpty());
    const QList<sb::team::RosterEntry> second = editor.document().rosterOf(teamIdAt(1));
    ASSERT_FALSE(second.isEmpty());
    const int player = int(second.first().playerIndex);

    // Through the player list's context menu.
    auto* list = editor.child<QListView>("List1");
    // The menu request carries a position and no player, so his row is scrolled into view before
    // the centre of that row is sent.
    list->scrollTo(list->model()->index(player, 0));
    emit list->customContextMenuRequested(list->visualRect(list->model()->index(player, 0)).center());
    auto* menu = list->findChild<QMenu*>(QStringLiteral("playerMenu"));
    ASSERT_NE(menu, nullptr);
    // Asking for the menu must also have made him the player shown, since the transfer deals with
    // that player.
    ASSERT_EQ(editor.window->playerDocument().shownRow(), player);
    menu->actions().first()->trigger();
    sb::team::TransferDialog* dialog = editor.window->transfer().dialog();
    ASSERT_NE(dialog, nullptr);
    Editor::pickTeam(dialog, 0);
    // Emptied while the dialog is open. The Number box belongs to the main window, and the
    // transfer uses it when the dialog is accepted.
    editor.typeNumber(QString());
    dialog->accept();
    EXPECT_TRUE(editor.warnings().contains(QStringLiteral("has no unused place left")))
        << editor.warnings().toStdString();

    const QByteArray before = editor.bytes();
    editor.selectEntry(0);
    editor.click("removefromteam");
    // Still the one warning of the refused transfer: the removal has added none.
    ASSERT_EQ(editor.recorder.log->warned.size(), 1) << editor.warnings().toStdString();
    // Selecting the entry to remove has put another player on show, so the one to transfer must be
    // shown again.
    editor.showPlayer(player);
    editor.typeNumber(QString());
    editor.transferTo(0, TransferKind::Move);
    // The same transfer now goes through without a second warning, as the removal has freed a
    // place.
    EXPECT_EQ(editor.recorder.log->warned.size(), 1) << editor.warnings().toStdString();
    EXPECT_FALSE(editor.bytes() == before);
    // The newcomer takes the place at the end of the roster, not the one at the top where the
    // removed player stood.
    EXPECT_EQ(editor.entries("List2").last(), editor.playerName(player));
}

} // namespace
