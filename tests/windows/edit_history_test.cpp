// The edit history through the real windows on the demo folder, unpacked and packed by the real
// tool: undo and redo of every write, the unsaved mark, the questions before unsaved work is
// dropped, and the boxes typed into but not applied. Working copies are compared whole.
#include "window_action.h"
#include "windows/main_window.h"

#include "documents/player_list_model.h"
#include "history_editor.h"
#include "opened_editor.h"
#include "windows/rating_colours.h"
#include "windows/team_window.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QUndoStack>
#include <QUndoView>

#include <gtest/gtest.h>

#include <functional>

#include <ostream>

// Failures show texts as text.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace sbtest;

namespace {

// --- undo and redo of each write kind ---------------------------------------------------------

struct WriteKind
{
    const char* step; // the Undo action's text starts with "&Undo " and this
    // Picks the window whose actions are used and the file that must change. The other file is
    // then expected to stay the same byte for byte.
    bool teamFile;
    // The edit and shown functions below repeat this row as a literal, so both places change
    // together. With different rows the test would edit one player or team and prepare another.
    int row; // the player or team edited
    std::function<void(const Editor&)> edit;
    // What the windows show of the edit: one value before it, another after it.
    std::function<QString(const Editor&)> shown;
};

// The entries run in this order on one editor. Each edit has to leave a value different from the
// one it found, or the checks for changed bytes and changed display fail.
const WriteKind kWriteKinds[] = {
    {"Apply Changes", false, 3, [](const Editor& e) { e.renamePlayer(3, QStringLiteral("Undone Again")); },
     [](const Editor& e) { return e.listed(3) + u'|' + e.box<QLineEdit>("nazivigraca")->text(); }},
    {"Apply Abilities", false, 4, [](const Editor& e) { e.raiseAttack(4); },
     [](const Editor& e) { return e.box<QLineEdit>("attack")->text(); }},
    {"Relink", false, 5,
     [](const Editor& e) {
         // Picks a number that differs from the present one: 12 becomes 7, and 7 becomes 8. Text
         // that is no number reads as 0 and also becomes 7. Setting the same value would leave
         // nothing to relink.
         QLineEdit* face = e.box<QLineEdit>("face");
         face->setText(QString::number(face->text().toInt() == 7 ? 8 : 7));
         e.box<QPushButton>("Command5")->click();
     },
     [](const Editor& e) { return e.box<QLineEdit>("face")->text(); }},
    {"Change name", true, 2, [](const Editor& e) { e.renameTeam(2, QStringLiteral("Undone United")); },
     [](const Editor& e) {
         // Joins the team's entry in the list with its entry in the combo box, so undo and redo
         // must bring back both for the comparison to hold.
         return e.teamBox<QListWidget>("List1")->item(2)->text() + u'|' +
                e.box<QComboBox>("timovi_lista")->itemText(2);
     }},
};

// For each kind the test takes both files and the display before and after the edit, then expects
// undo to give exactly the first set and redo exactly the second. A last undo returns to the
// opened state, so no step of one kind counts towards the unsaved mark of the next.
TEST(EditHistory, EachWriteUndoneAndRedoneRestoresTheWorkingCopyByteForByte)
{
    const Editor e;
    for (const WriteKind& kind : kWriteKinds) {
        SCOPED_TRACE(kind.step);
        // The two windows have different pointer types. Casting one to QWidget* gives the
        // conditional a common type, and the other converts to it.
        QWidget* window = kind.teamFile ? static_cast<QWidget*>(e.teams()) : e.window.get();
        // The row is selected before anything is recorded, because the shown functions read boxes
        // that follow the selection. Recording first would compare the values of two different
        // players.
        if (kind.teamFile)
            e.teamBox<QListWidget>("List1")->setCurrentRow(kind.row);
        else
            e.show(kind.row);
        // Both working copies are recorded although the edit writes one, so that a stray write to
        // the other file shows up as well.
        const QByteArray playersBefore = e.players();
        const QByteArray teamsBefore = e.teamBytes();
        const QString shownBefore = kind.shown(e);

        kind.edit(e);
        // A refused edit leaves nothing to undo, so the test stops here instead of failing at
        // every later check.
        ASSERT_TRUE(e.warned().isEmpty()) << e.warned().join(u'\n').toStdString();
        const QByteArray playersAfter = e.players();
        const QByteArray teamsAfter = e.teamBytes();
        const QString shownAfter = kind.shown(e);
        // The two conditionals are mirror images. For a team edit this line compares the team
        // bytes and the next one the player bytes; for a player edit it is the other way round.
        // The edited file must differ and the other must not.
        EXPECT_NE(kind.teamFile ? teamsAfter : playersAfter, kind.teamFile ? teamsBefore : playersBefore);
        EXPECT_EQ(kind.teamFile ? playersAfter : teamsAfter, kind.teamFile ? playersBefore : teamsBefore);
        EXPECT_NE(shownAfter, shownBefore);
        EXPECT_TRUE(window->isWindowModified());

        QAction* undo = action(window, "mnuUndo");
        ASSERT_TRUE(undo->isEnabled());
        // Only the start of the text is compared, since more may follow the name of the step.
        EXPECT_TRUE(undo->text().startsWith(QStringLiteral("&Undo %1").arg(QString::fromLatin1(kind.step))))
            << undo->text().toStdString();
        undo->trigger();
        EXPECT_EQ(e.players(), playersBefore);
        EXPECT_EQ(e.teamBytes(), teamsBefore);
        EXPECT_EQ(kind.shown(e), shownBefore);
        // The file has not been saved here, so its clean state is the one it was opened in.
        // Undoing the single step returns to it and takes the mark away.
        EXPECT_FALSE(window->isWindowModified());

        QAction* redo = action(window, "mnuRedo");
        ASSERT_TRUE(redo->isEnabled());
        redo->trigger();
        EXPECT_EQ(e.players(), playersAfter);
        EXPECT_EQ(e.teamBytes(), teamsAfter);
        EXPECT_EQ(kind.shown(e), shownAfter);
        EXPECT_TRUE(window->isWindowModified());

        // The next kind starts from the saved state again.
        undo->trigger();
        // This stops the loop if the last undo did not bring the file back, since the next kind
        // would then record a wrong starting state.
        ASSERT_EQ(kind.teamFile ? e.teamBytes() : e.players(), kind.teamFile ? teamsBefore : playersBefore);
        // What an undo or redo shows is what was shown, not typing: no mark, and no question when
        // the next kind shows another player.
        for (const char* name : {"nazivigraca", "attack", "face"})
            EXPECT_FALSE(e.box<QLineEdit>(name)->font().italic()) << name;
    }
    // The log covers the whole loop, so this also shows that moving from row 3 to 4 to 5 raised no
    // question about typed text after the undo and redo of the kind before.
    EXPECT_TRUE(e.recorder.log->questions.isEmpty()) << e.recorder.log->questions.join(u'\n').toStdString();
    EXPECT_TRUE(e.warned().isEmpty()) << e.warned().join(u'\n').toStdString();
}

// Each window has its own history. The steps are interleaved on purpose: player write, team write,
// player undo, team undo, player redo. After each of the last three the test compares both files,
// so an action that reached the wrong history would be seen.
TEST(EditHistory, EachWindowUndoesItsOwnFile)
{
    const Editor e;
    const QByteArray playersBefore = e.players();
    const QByteArray teamsBefore = e.teamBytes();
    e.renamePlayer(3, QStringLiteral("Main Window"));
    const QByteArray playersAfter = e.players();
    // The team file's write comes last, yet the main window's Undo is the player file's.
    e.renameTeam(1, QStringLiteral("Team Window"));
    const QByteArray teamsAfter = e.teamBytes();

    EXPECT_TRUE(e.window->isWindowModified());
    EXPECT_TRUE(e.teams()->isWindowModified());
    action(e.window.get(), "mnuUndo")->trigger();
    EXPECT_EQ(e.players(), playersBefore);
    EXPECT_EQ(e.teamBytes(), teamsAfter);
    EXPECT_FALSE(e.window->isWindowModified());
    EXPECT_TRUE(e.teams()->isWindowModified());
    // The main window made one step and it is undone. The team step still standing in the other
    // history must not keep this action enabled.
    EXPECT_FALSE(action(e.window.get(), "mnuUndo")->isEnabled());

    action(e.teams(), "mnuUndo")->trigger();
    EXPECT_EQ(e.teamBytes(), teamsBefore);
    EXPECT_FALSE(e.teams()->isWindowModified());
    // The redo comes after the team undo, so it must bring back the player edit without bringing
    // back the team name.
    action(e.window.get(), "mnuRedo")->trigger();
    EXPECT_EQ(e.players(), playersAfter);
    EXPECT_EQ(e.teamBytes(), teamsBefore);
}

// Player 3 gets two steps, a name and then an attack value, and player 5 is shown while they are
// undone and redone. Undo must refresh the list without moving the selection or filling the boxes
// with player 3's values.
TEST(EditHistory, UndoOfAnotherPlayersStepLeavesTheShownPlayerShown)
{
    const Editor e;
    const QString renamed = e.listed(3);
    e.renamePlayer(3, QStringLiteral("Not Shown Now"));
    e.raiseAttack(3);
    e.show(5);
    const QString shownName = e.box<QLineEdit>("nazivigraca")->text();
    const QString shownAttack = e.box<QLineEdit>("attack")->text();

    // The first undo takes back the attack value, the second the name, and the redo brings the
    // name back. The loop therefore ends with the new name and the old attack value in the file.
    for (const char* step : {"mnuUndo", "mnuUndo", "mnuRedo"}) {
        SCOPED_TRACE(step);
        action(e.window.get(), step)->trigger();
        EXPECT_EQ(e.shownRow(), 5);
        EXPECT_EQ(e.box<QLineEdit>("nazivigraca")->text(), shownName);
        EXPECT_EQ(e.box<QLineEdit>("attack")->text(), shownAttack);
    }
    // The list shows the undone and redone name of the player who is not shown.
    EXPECT_EQ(e.listed(3), QStringLiteral("Not Shown Now"));
    action(e.window.get(), "mnuUndo")->trigger();
    EXPECT_EQ(e.listed(3), renamed);
    e.show(3);
    EXPECT_EQ(e.box<QLineEdit>("nazivigraca")->text(), renamed);
    EXPECT_TRUE(e.warned().isEmpty()) << e.warned().join(u'\n').toStdString();
}

TEST(EditHistory, TheHistoryViewGoesBackAndForwardToAStep)
{
    const Editor e;
    const QByteArray original = e.players();
    QList<QByteArray> afterStep;
    // Each pass adds one step and keeps the bytes after it, so afterStep[0] is the file after one
    // step and afterStep[2] after all three.
    for (int row : {3, 4, 5}) {
        e.raiseAttack(row);
        afterStep << e.players();
    }
    action(e.window.get(), "mnuHistory")->trigger();
    auto* dialog = e.window->findChild<QDialog*>(QStringLiteral("historyDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    auto* view = dialog->findChild<QUndoView*>(QStringLiteral("history"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->model()->rowCount(), 4); // the opened state and the three steps
    // A step shows its name and, below it, the fields it changed.
    const QString third = view->model()->index(3, 0).data().toString();
    EXPECT_TRUE(third.startsWith(QStringLiteral("Apply Abilities"))) << third.toStdString();
    EXPECT_TRUE(third.contains(QStringLiteral("Attack"))) << third.toStdString();
    EXPECT_TRUE(third.contains(QStringLiteral("→"))) << third.toStdString();

    // Making a row current in a QUndoView moves its stack to that state. Row n is the file after n
    // steps, so row 2 matches afterStep[1] and row 0 matches the opened file.
    const auto choose = [&](int row) {
        view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect);
    };
    // The rows are chosen in the order 0, 2, 3, 1, which gives jumps of three steps back, two
    // forward, one forward and two back. Jumps over more than one step must end in the same bytes
    // as single steps.
    choose(0);
    EXPECT_EQ(e.players(), original);
    EXPECT_FALSE(e.window->isWindowModified());
    choose(2);
    EXPECT_EQ(e.players(), afterStep[1]);
    EXPECT_TRUE(e.window->isWindowModified());
    choose(3);
    EXPECT_EQ(e.players(), afterStep[2]);
    choose(1);
    EXPECT_EQ(e.players(), afterStep[0]);
    EXPECT_TRUE(e.warned().isEmpty()) << e.warned().join(u'\n').toStdString();
}

// --- the saved state --------------------------------------------------------------------------

TEST(EditHistory, SaveIsTheCleanStateAndUndoingBackToItIsSavedAgain)
{
    const Editor e;
    EXPECT_FALSE(e.window->isWindowModified());
    EXPECT_TRUE(e.window->windowTitle().startsWith(QStringLiteral("squadbench ")));
    // Qt shows its unsaved mark in place of this marker. A title without it could not show that
    // the window is modified.
    EXPECT_TRUE(e.window->windowTitle().endsWith(QStringLiteral("[*]")));

    e.raiseAttack(3);
    EXPECT_TRUE(e.window->isWindowModified());
    e.save(e.window.get());
    ASSERT_EQ(e.recorder.log->informed, QStringList{QStringLiteral("DONE!")});
    EXPECT_FALSE(e.window->isWindowModified());
    const QByteArray saved = e.players();
    // The data file is packed and the working copy is not, so the data file is unpacked before the
    // two are compared.
    EXPECT_EQ(unpackedDataFile(e.playerFile), saved);

    // Back past the save is unsaved again; forward to it is saved.
    action(e.window.get(), "mnuUndo")->trigger();
    EXPECT_TRUE(e.window->isWindowModified());
    action(e.window.get(), "mnuRedo")->trigger();
    EXPECT_FALSE(e.window->isWindowModified());
    EXPECT_EQ(e.players(), saved);

    // The save was made after one step, and these two make three. One undo leaves two steps, which
    // is still unsaved, and the second undo reaches the saved state. Being clean depends on the
    // place in the history, not on having undone something.
    e.raiseAttack(4);
    e.raiseAttack(5);
    EXPECT_TRUE(e.window->isWindowModified());
    action(e.window.get(), "mnuUndo")->trigger();
    EXPECT_TRUE(e.window->isWindowModified());
    action(e.window.get(), "mnuUndo")->trigger();
    EXPECT_FALSE(e.window->isWindowModified());
    EXPECT_EQ(e.players(), saved);

    // Load rereads what the steps wrote, so it keeps them, and the unsaved state with them.
    e.raiseAttack(6);
    e.load();
    EXPECT_TRUE(action(e.window.get(), "mnuUndo")->isEnabled());
    EXPECT_TRUE(e.window->isWindowModified());
    action(e.window.get(), "mnuUndo")->trigger();
    EXPECT_FALSE(e.window->isWindowModified());
    EXPECT_EQ(e.players(), saved);
}

TEST(EditHistory, TheTeamWindowMarksOnlyTheTeamFileAndItsSaveCleansIt)
{
    const Editor e;
    e.renameTeam(1, QStringLiteral("Marked United"));
    EXPECT_TRUE(e.teams()->isWindowModified());
    EXPECT_FALSE(e.window->isWindowModified());
    // The player data file is read as it lies on disk, still packed, so that the comparison after
    // the team save shows whether it was rewritten at all.
    const QByteArray playersData = readFile(e.playerFile);
    e.save(e.teams());
    ASSERT_EQ(e.recorder.log->informed, QStringList{QStringLiteral("DONE!")});
    EXPECT_FALSE(e.teams()->isWindowModified());
    EXPECT_EQ(unpackedDataFile(e.teamFile), e.teamBytes());
    EXPECT_EQ(readFile(e.playerFile), playersData);

    // Its own history, in a dialog of its own.
    action(e.teams(), "mnuHistory")->trigger();
    auto* dialog = e.teams()->findChild<QDialog*>(QStringLiteral("historyDialog"));
    ASSERT_NE(dialog, nullptr);
    auto* view = dialog->findChild<QUndoView*>(QStringLiteral("history"));
    // One row is the opened state and the other the rename.
    ASSERT_EQ(view->model()->rowCount(), 2);
    EXPECT_TRUE(view->model()->index(1, 0).data().toString().contains(QStringLiteral("Marked United")));
    // The main window's History, opened after it, is the player file's.
    action(e.window.get(), "mnuHistory")->trigger();
    // Both windows name their dialog historyDialog. Searching direct children only keeps a dialog
    // of the same name deeper in the tree from being taken for this one.
    auto* own = e.window->findChild<QDialog*>(QStringLiteral("historyDialog"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, dialog);
    EXPECT_TRUE(own->isVisible());
    // Comparing the stack itself proves which file the view belongs to, which its rows alone might
    // not.
    EXPECT_EQ(own->findChild<QUndoView*>(QStringLiteral("history"))->stack(),
              e.window->playerDocument().undoStack());
}

// One save from the main window must write both files, yet report once: the log holds a single
// DONE! and neither window stays marked.
TEST(EditHistory, MainSaveSavesTheTeamFileTooWhenItIsUnsaved)
{
    const Editor e;
    e.renamePlayer(3, QStringLiteral("Both Saved"));
    e.renameTeam(1, QStringLiteral("Both Saved"));
    e.save(e.window.get());
    EXPECT_EQ(e.recorder.log->informed, QStringList{QStringLiteral("DONE!")});
    EXPECT_TRUE(e.warned().isEmpty()) << e.warned().join(u'\n').toStdString();
    EXPECT_EQ(unpackedDataFile(e.playerFile), e.players());
    EXPECT_EQ(unpackedDataFile(e.teamFile), e.teamBytes());
    EXPECT_FALSE(e.window->isWindowModified());
    EXPECT_FALSE(e.teams()->isWindowModified());
}

// --- the question before unsaved work is dropped ----------------------------------------------

enum class Drop
{
    // Closing the main window puts both files at stake, while opening another file puts only the
    // file of that window at stake. The test derives from this which files it edits and which
    // names the question must contain.
    CloseMain,
    OpenInMain,
    OpenInTeams
};

struct DropCase
{
    // Becomes the last part of the generated test name, so it must be unique and hold only
    // characters that GoogleTest accepts in a name.
    const char* name;
    Drop drop;
    QMessageBox::StandardButton reply;
};

// Has no state of its own; it exists to carry the DropCase parameter to the test.
class UnsavedQuestion : public ::testing::TestWithParam<DropCase>
{
};

// Edits just the files the action would drop, performs the action with one prepared reply, and
// then compares data files and working copies with what was recorded at opening and after the
// edit. Save must keep the edits on disk, Discard must leave the data files alone, and Cancel must
// change nothing.
TEST_P(UnsavedQuestion, SaveDiscardAndCancelDoWhatTheySay)
{
    const DropCase& c = GetParam();
    Editor e;
    e.recorder.log->answers[QStringLiteral("unnamed_11.bin")] = e.teamFile;
    // CloseMain sets both flags, OpenInMain only players, and OpenInTeams only teams. A file whose
    // flag is false is not edited, so its edited bytes equal its opened bytes.
    const bool players = c.drop == Drop::CloseMain || c.drop == Drop::OpenInMain;
    const bool teams = c.drop != Drop::OpenInMain;
    const QByteArray playersData = readFile(e.playerFile);
    const QByteArray teamsData = readFile(e.teamFile);
    const QByteArray playersOpened = e.players();
    const QByteArray teamsOpened = e.teamBytes();
    if (players)
        e.renamePlayer(3, QStringLiteral("Asked First"));
    if (teams)
        e.renameTeam(1, QStringLiteral("Asked First"));
    const QByteArray playersEdited = e.players();
    const QByteArray teamsEdited = e.teamBytes();
    // A QPointer turns null if the window is destroyed, so the Cancel branch can check that the
    // window is still there before using it.
    QPointer<sb::TeamWindow> teamWindow = e.teams();
    teamWindow->show();

    e.recorder.log->replies = {c.reply};
    switch (c.drop) {
    case Drop::CloseMain:
        e.window->close();
        break;
    case Drop::OpenInMain:
        action(e.window.get(), "mnuOpen")->trigger();
        break;
    case Drop::OpenInTeams:
        action(teamWindow, "mnuOpen")->trigger();
        break;
    }
    // One question covers everything at stake, even when closing would drop both files. The size
    // is asserted because first() needs an entry.
    ASSERT_EQ(e.recorder.log->questions.size(), 1);
    const QString question = e.recorder.log->questions.first();
    EXPECT_EQ(question.contains(QStringLiteral("unnamed_25.bin")), players) << question.toStdString();
    EXPECT_EQ(question.contains(QStringLiteral("unnamed_32.bin")), teams) << question.toStdString();

    const bool opens = c.drop == Drop::OpenInMain || c.drop == Drop::OpenInTeams;
    // Opening goes on after the action returns, so the end has to be waited for. A document is
    // also not unpacking before the new opening begins; requiring more than two entries in asked
    // keeps that earlier moment from counting as the end.
    const auto done = [&] {
        if (c.drop == Drop::CloseMain)
            return !e.window->isVisible();
        // The two documents have different types, so one is cast to the shared base for the
        // conditional to give a reference to either.
        sb::FileDocument& document = c.drop == Drop::OpenInMain
                                         ? static_cast<sb::FileDocument&>(e.window->playerDocument())
                                         : e.window->teamDocument();
        return e.recorder.log->asked.size() > 2 && !document.isUnpacking();
    };
    switch (c.reply) {
    case QMessageBox::Save:
        // Unpacked contents are compared next, so the test stops if the work has not finished. The
        // save comes before the closing or opening, and this wait is given its own limit.
        ASSERT_TRUE(waitUntil(done, 15000));
        EXPECT_EQ(e.recorder.log->informed, QStringList{QStringLiteral("DONE!")});
        // A file that was not edited must still hold what was opened, so a save that mixed up the
        // two files would fail here.
        EXPECT_EQ(unpackedDataFile(e.playerFile), players ? playersEdited : playersOpened);
        EXPECT_EQ(unpackedDataFile(e.teamFile), teams ? teamsEdited : teamsOpened);
        // Opened again, the working copy is what was saved; closed, the copies went with the editor.
        if (opens) {
            EXPECT_EQ(e.players(), playersEdited);
            EXPECT_EQ(e.teamBytes(), teamsEdited);
        } else {
            EXPECT_FALSE(QFileInfo::exists(e.copy()));
            EXPECT_FALSE(QFileInfo::exists(e.teamCopy()));
        }
        break;
    case QMessageBox::Discard:
        EXPECT_TRUE(waitUntil(done));
        EXPECT_EQ(readFile(e.playerFile), playersData);
        EXPECT_EQ(readFile(e.teamFile), teamsData);
        // Opened again, the working copy is the data file's; closed, the copies went with the editor.
        if (opens) {
            // In the OpenInTeams case the players were not edited, so playersEdited is the same as
            // the opened bytes. The check then says that opening a team file leaves the player
            // copy alone.
            EXPECT_EQ(e.players(), players ? playersOpened : playersEdited);
            EXPECT_EQ(e.teamBytes(), teams ? teamsOpened : teamsEdited);
        } else {
            EXPECT_FALSE(QFileInfo::exists(e.copy()));
            EXPECT_FALSE(QFileInfo::exists(e.teamCopy()));
        }
        break;
    // This is the Cancel branch. The window is still open, no file was opened again, both data
    // files and both working copies are as they were before the question, and the marks and the
    // undo step remain.
    default:
        EXPECT_FALSE(done());
        EXPECT_EQ(readFile(e.playerFile), playersData);
        EXPECT_EQ(readFile(e.teamFile), teamsData);
        EXPECT_EQ(e.players(), playersEdited);
        EXPECT_EQ(e.teamBytes(), teamsEdited);
        EXPECT_EQ(e.window->isWindowModified(), players);
        ASSERT_FALSE(teamWindow.isNull());
        EXPECT_EQ(teamWindow->isWindowModified(), teams);
        EXPECT_TRUE(action(players ? static_cast<QWidget*>(e.window.get()) : teamWindow.data(), "mnuUndo")
                        ->isEnabled());
        break;
    }
    // Cancel keeps the history, and a closed window has no newly opened file to look at, so this
    // applies only to Save and Discard when a file was opened.
    if (c.reply != QMessageBox::Cancel && opens) {
        // What the history referred to is gone with the file.
        QWidget* window = players ? static_cast<QWidget*>(e.window.get()) : teamWindow.data();
        EXPECT_FALSE(action(window, "mnuUndo")->isEnabled());
        EXPECT_FALSE(window->isWindowModified());
    }
    EXPECT_TRUE(e.warned().isEmpty()) << e.warned().join(u'\n').toStdString();
}

// Three actions with three replies each give nine tests. The last argument takes the name from the
// case, so a failure reads as CloseMainSave instead of an index.
INSTANTIATE_TEST_SUITE_P(
    EditHistory, UnsavedQuestion,
    ::testing::Values(DropCase{"CloseMainSave", Drop::CloseMain, QMessageBox::Save},
                      DropCase{"CloseMainDiscard", Drop::CloseMain, QMessageBox::Discard},
                      DropCase{"CloseMainCancel", Drop::CloseMain, QMessageBox::Cancel},
                      DropCase{"OpenInMainSave", Drop::OpenInMain, QMessageBox::Save},
                      DropCase{"OpenInMainDiscard", Drop::OpenInMain, QMessageBox::Discard},
                      DropCase{"OpenInMainCancel", Drop::OpenInMain, QMessageBox::Cancel},
                      DropCase{"OpenInTeamsSave", Drop::OpenInTeams, QMessageBox::Save},
                      DropCase{"OpenInTeamsDiscard", Drop::OpenInTeams, QMessageBox::Discard},
                      DropCase{"OpenInTeamsCancel", Drop::OpenInTeams, QMessageBox::Cancel}),
    [](const auto& info) { return std::string(info.param.name); });

// An edit that was undone leaves a step to redo, but the file is back in its opened state. Closing
// must go by that state and not by whether the history is empty.
TEST(EditHistory, NothingUnsavedAsksNothing)
{
    Editor e;
    e.raiseAttack(3);
    action(e.window.get(), "mnuUndo")->trigger();
    e.window->close();
    EXPECT_TRUE(e.recorder.log->questions.isEmpty());
    EXPECT_FALSE(e.window->isVisible());
}

// --- typed but not applied --------------------------------------------------------------------

TEST(EditHistory, TypedButNotAppliedIsMarkedAndAskedAboutBeforeAnotherPlayerIsShown)
{
    const Editor e;
    auto* name = e.box<QLineEdit>("nazivigraca");
    auto* attack = e.box<QLineEdit>("attack");
    const QByteArray opened = e.players();
    e.show(3);
    const QString shownName = name->text();
    const QString shownAttack = attack->text();
    // Kept so that the tooltip can be compared whole once the box holds its shown value again; the
    // added hint must leave nothing behind.
    const QString ownTip = attack->toolTip();

    // Marked while the text differs, with the shown value in the tooltip; the rating colour stays
    // the one of the text.
    name->setText(QStringLiteral("Typed Only"));
    attack->setText(QStringLiteral("96"));
    EXPECT_TRUE(name->font().italic());
    EXPECT_TRUE(name->toolTip().contains(shownName)) << name->toolTip().toStdString();
    EXPECT_TRUE(attack->font().italic());
    EXPECT_TRUE(attack->toolTip().contains(shownAttack));
    // The colour follows the typed 96 although it is not applied, so marking a box must not
    // replace its rating colour.
    EXPECT_EQ(attack->palette().color(QPalette::Base), sb::player::ratingColour(96.0));
    attack->setText(shownAttack);
    EXPECT_FALSE(attack->font().italic());
    EXPECT_EQ(attack->toolTip(), ownTip);
    EXPECT_EQ(attack->palette().color(QPalette::Base), sb::player::ratingColour(QStringView(shownAttack)));

    // Cancel: the typing and the player stay.
    e.recorder.log->replies = {QMessageBox::Cancel};
    e.show(4);
    // The log is not cleared within the test, so the counts add up: one after Cancel, two after
    // Discard, three after Apply, and still three at the end.
    ASSERT_EQ(e.recorder.log->questions.size(), 1);
    EXPECT_TRUE(e.recorder.log->questions.first().contains(QStringLiteral("Apply Changes")));
    // The attack box was set back to its shown value, so only the panel with the name box has
    // something to apply and only that one may be named.
    EXPECT_FALSE(e.recorder.log->questions.first().contains(QStringLiteral("Apply Abilities")));
    EXPECT_EQ(e.shownRow(), 3);
    EXPECT_EQ(name->text(), QStringLiteral("Typed Only"));
    EXPECT_EQ(e.players(), opened);

    // Discard: the other player is shown, nothing is written.
    e.recorder.log->replies = {QMessageBox::Discard};
    e.show(4);
    EXPECT_EQ(e.recorder.log->questions.size(), 2);
    EXPECT_EQ(e.shownRow(), 4);
    EXPECT_NE(name->text(), QStringLiteral("Typed Only"));
    EXPECT_FALSE(name->font().italic());
    EXPECT_EQ(e.players(), opened);
    EXPECT_EQ(e.listed(3), shownName);

    // Apply: written as Apply Changes would, then the other player is shown.
    e.show(3);
    name->setText(QStringLiteral("Typed Then Applied"));
    e.recorder.log->replies = {QMessageBox::Apply};
    e.show(5);
    EXPECT_EQ(e.recorder.log->questions.size(), 3);
    EXPECT_EQ(e.shownRow(), 5);
    EXPECT_EQ(e.listed(3), QStringLiteral("Typed Then Applied"));
    EXPECT_NE(e.players(), opened);
    EXPECT_TRUE(action(e.window.get(), "mnuUndo")->text().contains(QStringLiteral("Apply Changes")));

    // The shown text typed again over itself asks nothing.
    name->setText(name->text() + u'x');
    // Adding a letter and taking it off again ends with the same text. The box counts as changed
    // by comparing texts, not by having been touched, so showing the next player asks nothing.
    name->setText(name->text().chopped(1));
    e.show(6);
    EXPECT_EQ(e.recorder.log->questions.size(), 3);
    EXPECT_TRUE(e.warned().isEmpty()) << e.warned().join(u'\n').toStdString();
}

// Covers both outcomes of Apply. A refused value must stop the change of player and write nothing,
// while accepted values in two panels give two steps that can be undone one at a time.
TEST(EditHistory, ApplyAtTheQuestionWritesEachPanelAsItsOwnStepOrStaysWhenRefused)
{
    const Editor e;
    auto* attack = e.box<QLineEdit>("attack");
    auto* face = e.box<QLineEdit>("face");
    e.show(3);
    const QByteArray opened = e.players();

    // A value the box does not accept: the message names the box, nothing is written, the player
    // and the typing stay.
    attack->setText(QStringLiteral("-1"));
    e.recorder.log->replies = {QMessageBox::Apply};
    e.show(4);
    ASSERT_EQ(e.warned().size(), 1);
    EXPECT_TRUE(e.warned().first().contains(QStringLiteral("Attack"))) << e.warned().first().toStdString();
    EXPECT_EQ(e.shownRow(), 3);
    EXPECT_EQ(attack->text(), QStringLiteral("-1"));
    EXPECT_EQ(e.players(), opened);

    attack->setText(QStringLiteral("96"));
    // The number is chosen to differ from the shown one, so that this panel has a change and the
    // question covers two panels at once.
    face->setText(QString::number(face->text().toInt() == 7 ? 8 : 7));
    e.recorder.log->replies = {QMessageBox::Apply};
    e.show(4);
    ASSERT_EQ(e.recorder.log->questions.size(), 2);
    const QString question = e.recorder.log->questions.last();
    EXPECT_TRUE(question.contains(QStringLiteral("Apply Abilities"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("Relink"))) << question.toStdString();
    EXPECT_EQ(e.shownRow(), 4);
    // Still the one warning from the refused -1; the second Apply added none.
    EXPECT_EQ(e.warned().size(), 1);
    QUndoStack* history = e.window->playerDocument().undoStack();
    // Exactly two steps, so the refused attempt left nothing in the history. The count is asserted
    // before the texts at 0 and 1 are read.
    ASSERT_EQ(history->count(), 2);
    EXPECT_TRUE(history->text(0).startsWith(QStringLiteral("Apply Abilities")));
    EXPECT_TRUE(history->text(1).startsWith(QStringLiteral("Relink")));
    // Each panel is a step of its own, so it takes two undos to get back to the opened bytes.
    action(e.window.get(), "mnuUndo")->trigger();
    action(e.window.get(), "mnuUndo")->trigger();
    EXPECT_EQ(e.players(), opened);
}

} // namespace

TEST(EditHistory, TypedButNotAppliedIsAskedAboutBeforeClosing)
{
    struct Case
    {
        const char* what;
        bool inTeamWindow; // typed into the team window's name box, or the main window's
        bool quit;         // File, Quit, or the window's close button
        QMessageBox::StandardButton reply;
    };
    // The cases combine the box typed into, the way of closing and the reply without listing every
    // combination. Both windows are covered with Cancel and with Apply.
    const Case cases[] = {
        {"Quit, Cancel", false, true, QMessageBox::Cancel},
        {"close, Discard", false, false, QMessageBox::Discard},
        {"Quit, Apply", false, true, QMessageBox::Apply},
        {"team window, close, Cancel", true, false, QMessageBox::Cancel},
        {"team window, Quit, Apply", true, true, QMessageBox::Apply},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new editor, because Discard and Apply end with the window closed and
        // its working copies removed.
        Editor e;
        e.showPlayerAndTeam();
        const QByteArray players = e.players();
        const QByteArray teams = e.teamBytes();
        auto* name = c.inTeamWindow ? e.teamBox<QLineEdit>("nazivigraca") : e.box<QLineEdit>("nazivigraca");
        const QString shown = name->text();
        name->setText(QStringLiteral("Typed At Close"));

        // Apply writes the box, and then the file it changed is unsaved: Discard at that question.
        e.recorder.log->replies = {c.reply, QMessageBox::Discard};
        // It is the main window that quits or closes in every case, also when the typing is in the
        // team window. The main window must therefore ask about text typed in the other one.
        if (c.quit)
            action(e.window.get(), "mnuQuit")->trigger();
        else
            e.window->close();
        ASSERT_GE(e.recorder.log->questions.size(), 1);
        const QString question = e.recorder.log->questions.first();
        EXPECT_TRUE(question.contains(c.inTeamWindow ? QStringLiteral("Change name")
                                                     : QStringLiteral("Apply Changes")))
            << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("closing"))) << question.toStdString();
        // Closing hides the window but the editor still holds it, so its state and the text of the
        // box can be read afterwards.
        EXPECT_EQ(e.window->isVisible(), c.reply == QMessageBox::Cancel);
        // Discard drops the typing: the box shows the file's name again.
        EXPECT_EQ(name->text(), c.reply == QMessageBox::Discard ? shown : QStringLiteral("Typed At Close"));
        const bool applied = c.reply == QMessageBox::Apply;
        // Only Apply writes to a working copy, and that raises the second question, about the
        // unsaved file. Discard drops the typing before it reaches a file, and Cancel stops at the
        // first question, so both leave the second prepared reply unused.
        EXPECT_EQ(e.recorder.log->questions.size(), applied ? 2 : 1);
        // Applied, the box made its file unsaved; closed, the window took its working copies away.
        if (applied) {
            EXPECT_TRUE(e.recorder.log->questions[1].startsWith(
                c.inTeamWindow ? QStringLiteral("unnamed_32.bin has") : QStringLiteral("unnamed_25.bin has")))
                << e.recorder.log->questions[1].toStdString();
        }
        // After Cancel the text is still only in the box, so both working copies must equal what
        // was recorded before the typing.
        if (c.reply == QMessageBox::Cancel) {
            EXPECT_EQ(e.players(), players);
            EXPECT_EQ(e.teamBytes(), teams);
        } else {
            EXPECT_FALSE(QFileInfo::exists(e.copy()));
            EXPECT_FALSE(QFileInfo::exists(e.teamCopy()));
        }
        EXPECT_TRUE(e.warned().isEmpty()) << e.warned().join(u'\n').toStdString();
    }
}
