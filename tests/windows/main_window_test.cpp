/*
 * Drives the real main window and its team window by finding widgets and menu actions by object
 * name, while a recorder answers their prompts and keeps what was asked, warned and informed.
 * Opening a packed file starts an unpack that finishes later and leaves a `.unzlib` working copy
 * beside it, so tests wait on a document's bridge before they read that copy or press Load.
 * Answers have to be recorded before the action that asks for them. The fixture tests use small
 * files of one repeated byte, while the `MainWindowTeams` tests load an `OpenedEditor` and compare
 * snapshots of what the window shows. One test swaps in the real file dialog and answers it from a
 * timer.
 */
#include "documents/player_document.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "format/file_kinds.h"
#include "unpack_wait.h"
#include "window_action.h"
#include "windows/main_window.h"

#include "documents/tool_bridge.h"
#include "game_folder.h"
#include "opened_editor.h"
#include "recording_prompts.h"
#include "windows/player_details_view.h"
#include "windows/team_window.h"
#include "windows/transfer_dialog.h"
#include "windows/transfer_frame.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace sbtest;

namespace {

// The smallest files of each kind the editor takes: SAVE refuses a shorter working copy.
constexpr qint64 kPlayerSize = sb::minimumWorkingCopySize(sb::FileKind::Player);
constexpr qint64 kTeamSize = sb::minimumWorkingCopySize(sb::FileKind::Team);

// A wrong name is reported with EXPECT because ASSERT cannot be used in a function that returns a
// value. The null pointer still goes back to the caller, so the printed name is the clue when a
// test stops right after.
template <class T> T* child(QWidget* window, const char* name)
{
    T* widget = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

class MainWindowTest : public ::testing::Test
{
protected:
    // Has to stay the first member: the two initialisers below call it, and members are built in
    // declaration order. GoogleTest builds a new fixture for each test, so no test sees files
    // another one changed.
    GameFolder folder;
    // The fill bytes differ, 'p' here and 't' for the teams, so an unpacked copy shows which file
    // it came from.
    QString playerFile = folder.addPacked(QStringLiteral("unnamed_25.bin"), QByteArray(kPlayerSize, 'p'));
    QString teamFile = folder.addPacked(QStringLiteral("unnamed_32.bin"), QByteArray(kTeamSize, 't'));
    RecordingPrompts recorder;

    // Answers are looked up by the file name the prompt asks for. A test that does not call this
    // leaves the prompts unanswered, which the window takes as a cancel.
    void answerBoth()
    {
        recorder.log->answers[QStringLiteral("unnamed_25.bin")] = playerFile;
        recorder.log->answers[QStringLiteral("unnamed_32.bin")] = teamFile;
    }
};

TEST_F(MainWindowTest, StartsWithTheLetterListsAndNothingElse)
{
    sb::MainWindow window(recorder.prompts(), toolPath());
    auto* upper = child<QListWidget>(&window, "List6");
    auto* lower = child<QListWidget>(&window, "List7");
    ASSERT_EQ(upper->count(), 26);
    ASSERT_EQ(lower->count(), 26);
    EXPECT_EQ(upper->item(0)->text(), QStringLiteral("A"));
    EXPECT_EQ(lower->item(0)->text(), QStringLiteral("a"));
    EXPECT_EQ(upper->item(25)->text(), QStringLiteral("Z"));
    EXPECT_EQ(lower->item(25)->text(), QStringLiteral("z"));
    EXPECT_FALSE(child<QPushButton>(&window, "Command2")->isEnabled());
    // A child widget counts as visible only once its window is shown, so the visibility checks
    // have to follow this call.
    window.show();
    EXPECT_FALSE(child<QWidget>(&window, "Frame1")->isVisible());
    EXPECT_TRUE(child<QWidget>(&window, "Frame3")->isVisible());
    // Frame3 lies over the lower right, reaching past the window's edges, and says what to do.
    auto* frame3 = child<QWidget>(&window, "Frame3");
    // The divisions are exact: x 504, y 150, width 806, height 581.
    EXPECT_EQ(frame3->geometry(), QRect(7560 / 15, 2250 / 15, 12090 / 15, 8715 / 15));
    auto* hint = child<QLabel>(&window, "lblOpenHint");
    EXPECT_EQ(hint->text(), QStringLiteral("Open the game's player file with File, Open (Ctrl+O)"));
    EXPECT_TRUE(hint->isVisible());
    // The form: the window's fixed layout, whether or not the screen shows all of it.
    auto* form = child<QWidget>(&window, "centralwidget");
    // The hint's own coordinates start at its own corner, so its centre is mapped to the form
    // before the two are compared. Frame3 may reach past the form, but the middle of the hint may
    // not.
    EXPECT_TRUE(form->rect().contains(hint->mapTo(form, hint->rect().center())));
    // The hint shows whole and hides no part of the frames beside it.
    EXPECT_LE(hint->heightForWidth(hint->width()), hint->height());
    const QRect hintPlace(hint->mapTo(form, QPoint(0, 0)), hint->size());
    for (const char* frame : {"Frame2", "frameface"})
        EXPECT_FALSE(hintPlace.intersects(child<QWidget>(&window, frame)->geometry())) << frame;
    // The progress bar runs along the bottom edge, whole, not cut off by the window's edges.
    const QRect bar = child<QWidget>(&window, "puni")->geometry();
    EXPECT_TRUE(form->rect().contains(bar))
        << bar.x() << "," << bar.y() << " " << bar.width() << "x" << bar.height();
    // `bottom()` is top plus height minus one, so equality here means the bar covers the form's
    // last row of pixels, with no gap and no overhang.
    EXPECT_EQ(bar.bottom(), form->rect().bottom());
    EXPECT_EQ(bar.width(), form->width());
    // The banner names both buttons that write, and shows whole.
    auto* banner = child<QLabel>(&window, "Label12");
    EXPECT_TRUE(banner->text().contains(QStringLiteral("Apply Changes")));
    EXPECT_TRUE(banner->text().contains(QStringLiteral("Apply Abilities")));
    // `horizontalAdvance` measures the text as a single line, so the banner has to fit without
    // wrapping.
    EXPECT_LE(banner->fontMetrics().horizontalAdvance(banner->text()), banner->width());
    EXPECT_LE(banner->geometry().right(), form->width());
    EXPECT_EQ(child<QPushButton>(&window, "Command2")->text(), QStringLiteral("Load"));
    EXPECT_EQ(child<QLineEdit>(&window, "trazi_tim")->placeholderText(),
              QStringLiteral("Search Player....."));
    EXPECT_TRUE(recorder.log->asked.isEmpty());
}

TEST_F(MainWindowTest, CancelledOpenStartsNothing)
{
    sb::MainWindow window(recorder.prompts(), toolPath());
    window.show();
    action(&window, "mnuOpen")->trigger();
    // Only one title is recorded: cancelling the player file ends the open before the team file is
    // asked for.
    EXPECT_EQ(recorder.log->asked, QStringList{QStringLiteral("Select unnamed_25.bin:")});
    EXPECT_FALSE(child<QPushButton>(&window, "Command2")->isEnabled());
    EXPECT_TRUE(child<QWidget>(&window, "Frame3")->isVisible());
    EXPECT_FALSE(QFile::exists(playerFile + QStringLiteral(".unzlib")));
    EXPECT_TRUE(recorder.log->warned.isEmpty());
}

TEST_F(MainWindowTest, OpenUnpacksBothFilesAndAsksForTheTeamFileOnlyOnce)
{
    answerBoth();
    sb::MainWindow window(recorder.prompts(), toolPath());
    window.show();
    // The trigger returns with both prompts answered but the unpack still to be reported. The
    // checks down to `waitForUnpack` look at that in-between state and have to stay ahead of the
    // wait.
    action(&window, "mnuOpen")->trigger();
    EXPECT_EQ(recorder.log->asked, (QStringList{QStringLiteral("Select unnamed_25.bin:"),
                                                QStringLiteral("Select unnamed_32.bin:")}));
    // Load waits for the unpack: disabled while it runs.
    EXPECT_FALSE(child<QPushButton>(&window, "Command2")->isEnabled());
    // The hint says what comes next, and Load takes the focus once it can be pressed.
    EXPECT_TRUE(child<QWidget>(&window, "Frame3")->isVisible());
    EXPECT_TRUE(child<QLabel>(&window, "lblOpenHint")->text().contains(QStringLiteral("Load")));
    ASSERT_TRUE(sbtest::waitForUnpack(window.playerDocument().bridge()).ok());
    EXPECT_TRUE(child<QPushButton>(&window, "Command2")->isEnabled());
    // The window's `focusWidget()` is the child that gets the focus once the window is active, so
    // this holds even where the test's window never becomes the active one.
    EXPECT_EQ(window.focusWidget(), child<QPushButton>(&window, "Command2"));
    // Without `autoDefault` a focused push button outside a dialog answers to Space but not to
    // Enter.
    EXPECT_TRUE(child<QPushButton>(&window, "Command2")->autoDefault());
    // Each document has its own bridge, so the player file being ready says nothing about the team
    // file.
    ASSERT_TRUE(sbtest::waitForUnpack(window.teamWindow()->document().bridge()).ok());
    EXPECT_EQ(readFile(playerFile + QStringLiteral(".unzlib")), QByteArray(kPlayerSize, 'p'));
    EXPECT_EQ(readFile(teamFile + QStringLiteral(".unzlib")), QByteArray(kTeamSize, 't'));
    EXPECT_FALSE(window.teamWindow()->isVisible());

    action(&window, "mnuOpen")->trigger();
    // Two prompts from the first open and one from this one: the team file is already open, so
    // only the player file is asked for again.
    EXPECT_EQ(recorder.log->asked.size(), 3);
    EXPECT_EQ(recorder.log->asked.last(), QStringLiteral("Select unnamed_25.bin:"));
    EXPECT_TRUE(child<QWidget>(&window, "Frame3")->isVisible());
}

// What the main window shows of the teams, for comparing before and after.
struct TeamsShown
{
    QStringList combo;
    int selected;
    QStringList roster;
    QString transferFrame;
    bool transferTo;
    // Stays empty when Transfer to… is disabled, as the dialog is then not opened.
    QStringList dialogTeams;
    int history;
    // Compares every member, so a member added to the struct is checked by the tests without
    // further work.
    bool operator==(const TeamsShown&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `TeamsShown`; otherwise a failed comparison prints raw bytes. The frame's text is copied first
// because `replace` changes the string it is called on.
void PrintTo(const TeamsShown& s, std::ostream* out)
{
    *out << "combo " << s.combo.size() << " (" << s.combo.value(0).toStdString() << ", …), selected "
         << s.selected << ", roster " << s.roster.size() << ", transfer frame \""
         << QString(s.transferFrame).replace(u'\n', u'|').toStdString() << "\", Transfer to… " << s.transferTo
         << ", dialog teams " << s.dialogTeams.size() << ", history " << s.history;
}

// Takes the snapshot through the widgets, not the documents. It is more than a read: with a player
// who can be transferred it opens the transfer dialog, copies its team list and rejects it. The
// click has to return while the dialog is open, since the list is read afterwards. The history is
// counted last, so a step left behind by the dialog would show in the comparison.
TeamsShown teamsShown(const OpenedEditor& editor)
{
    TeamsShown shown;
    auto* combo = editor.child<QComboBox>("timovi_lista");
    for (int i = 0; i < combo->count(); ++i)
        shown.combo << combo->itemText(i);
    shown.selected = combo->currentIndex();
    auto* roster = editor.child<QListWidget>("List2");
    for (int i = 0; i < roster->count(); ++i)
        shown.roster << roster->item(i)->text();
    shown.transferFrame = editor.child<QLabel>("playerTeams")->text();
    shown.transferTo = editor.child<QPushButton>("transferTo")->isEnabled();
    if (shown.transferTo)
        editor.child<QPushButton>("transferTo")->click();
    if (auto* dialog = editor.window->transfer().dialog(); dialog && shown.transferTo) {
        auto* teams = dialog->findChild<QComboBox*>(QStringLiteral("transferTeam"));
        for (int i = 0; i < teams->count(); ++i)
            shown.dialogTeams << teams->itemText(i);
        dialog->reject();
    }
    shown.history = editor.window->playerDocument().undoStack()->count();
    return shown;
}

TEST(MainWindowTeams, ClosingTheTeamWindowHidesItAndChangesNothingTheMainWindowShows)
{
    OpenedEditor editor;
    editor.load();
    sb::MainWindow& window = *editor.window;
    editor.child<QComboBox>("timovi_lista")->setCurrentIndex(1);
    const QList<sb::team::RosterEntry> roster =
        window.playerDocument().rosterOf(*window.teamDocument().teamIdAt(1));
    ASSERT_FALSE(roster.isEmpty());
    // Picking a player fills the transfer frame and enables Transfer to…; without it the snapshot
    // would hold no dialog teams to compare.
    editor.child<QListWidget>("List2")->setCurrentRow(0);
    const TeamsShown before = teamsShown(editor);
    ASSERT_TRUE(before.transferTo);
    ASSERT_TRUE(before.transferFrame.contains(window.teamDocument().teamName(1)))
        << before.transferFrame.toStdString();
    // Every team but the ones he plays for already.
    ASSERT_LT(before.dialogTeams.size(), window.teamDocument().teamCount());
    EXPECT_FALSE(before.dialogTeams.contains(window.teamDocument().teamName(1)));
    // Kept before the rename, as the old name is needed later to find the entry in the dialog's
    // list. Row 5 is not the selected team, so the transfer frame, which names team 1, is expected
    // to stay as it was.
    const QString fifth = window.teamDocument().teamName(5);
    const qsizetype asked = editor.recorder.log->asked.size();

    // A rename in the team window, then the window closed: it is hidden, asks nothing, and keeps
    // the rename, the file and its history.
    action(&window, "mnuTeamEdit")->trigger();
    sb::TeamWindow* teams = window.teamWindow();
    ASSERT_TRUE(teams->isVisible());
    teams->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(5);
    teams->findChild<QLineEdit*>(QStringLiteral("nazivigraca"))->setText(QStringLiteral("Kept United"));
    teams->findChild<QPushButton*>(QStringLiteral("promjena_imena"))->click();
    teams->close();
    // A window set to delete itself on close is only queued for deletion. Running the queue here
    // makes sure such a deletion would have happened before the pointer is compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window.teamWindow(), teams);
    EXPECT_FALSE(teams->isVisible());
    EXPECT_TRUE(editor.recorder.log->questions.isEmpty());
    EXPECT_TRUE(teams->isWindowModified());
    EXPECT_EQ(window.teamDocument().teamName(5), QStringLiteral("Kept United"));

    // The main window shows the teams as before, the rename included: by name, with Transfer to…
    // and its list.
    TeamsShown expected = before;
    expected.combo[5] = QStringLiteral("Kept United");
    // The combo box can be indexed by team row, but the dialog leaves out the player's own teams,
    // so its rows shift and the entry is found by its old name.
    expected.dialogTeams.replace(expected.dialogTeams.indexOf(fifth), QStringLiteral("Kept United"));
    EXPECT_EQ(teamsShown(editor), expected);

    // Load still finds the team file; Team Editor shows the same window without asking for one.
    editor.load();
    EXPECT_EQ(editor.child<QComboBox>("timovi_lista")->count(), before.combo.size());
    action(&window, "mnuTeamEdit")->trigger();
    EXPECT_EQ(window.teamWindow(), teams);
    EXPECT_TRUE(teams->isVisible());
    EXPECT_EQ(editor.recorder.log->asked.size(), asked);
    EXPECT_EQ(teams->findChild<QListWidget*>(QStringLiteral("List1"))->count(), before.combo.size());
    EXPECT_TRUE(editor.recorder.log->warned.isEmpty())
        << editor.recorder.log->warned.join(u'\n').toStdString();

    // The rename is still unsaved: closing the main window asks about the team file.
    editor.recorder.log->replies = {QMessageBox::Cancel};
    window.close();
    ASSERT_EQ(editor.recorder.log->questions.size(), 1);
    EXPECT_TRUE(editor.recorder.log->questions.first().contains(QStringLiteral("unnamed_32.bin")));
}

TEST(MainWindowTeams, ARefusedLoadChangesNothing)
{
    OpenedEditor editor;
    editor.load();
    sb::MainWindow& window = *editor.window;
    editor.child<QComboBox>("timovi_lista")->setCurrentIndex(1);
    editor.child<QListWidget>("List2")->setCurrentRow(0);
    // One step in the history.
    auto* age = window.centralWidget()->findChild<QLineEdit*>(QStringLiteral("age"));
    // The new age has to differ from the old one for the change to count as a step: 24 becomes 30,
    // and 30 becomes 31.
    age->setText(QString::number(age->text().toInt() == 30 ? 31 : 30));
    editor.child<QPushButton>("promjena_imena")->click();
    const TeamsShown before = teamsShown(editor);
    ASSERT_EQ(before.history, 1);
    const std::optional<int> shown = window.playerDocument().shownRow();
    ASSERT_TRUE(shown.has_value());
    const int players = window.playerDocument().players()->count();

    // The team window opens a file the tool cannot unpack: the next Load is refused.
    writeFile(editor.folder.file(QStringLiteral("unnamed_11.bin")), QByteArray("not a packed file"));
    editor.recorder.log->answers[QStringLiteral("unnamed_11.bin")] =
        editor.folder.file(QStringLiteral("unnamed_11.bin"));
    action(window.teamWindow(), "mnuOpen")->trigger();
    ASSERT_FALSE(sbtest::waitForUnpack(window.teamDocument().bridge()).ok());
    // Counted after the failed unpack, which gives warnings of its own, so that the refused Load
    // has to add exactly one more.
    const qsizetype warned = editor.recorder.log->warned.size();
    ASSERT_GE(warned, 1);

    editor.load();
    ASSERT_EQ(editor.recorder.log->warned.size(), warned + 1);
    EXPECT_TRUE(editor.recorder.log->warned.last().contains(QStringLiteral("team list cannot be loaded")))
        << editor.recorder.log->warned.last().toStdString();
    // The snapshot includes the history count of 1, so a Load that cleared the undo steps before
    // it was refused would fail here.
    EXPECT_EQ(teamsShown(editor), before);
    EXPECT_EQ(window.playerDocument().players()->count(), players);
    EXPECT_EQ(window.playerDocument().shownRow(), shown);
    EXPECT_TRUE(action(&window, "mnuUndo")->isEnabled());
}

TEST_F(MainWindowTest, SaveInEachWindowPutsBackOnlyItsOwnFile)
{
    answerBoth();
    sb::MainWindow window(recorder.prompts(), toolPath());
    window.show();
    action(&window, "mnuOpen")->trigger();
    ASSERT_TRUE(sbtest::waitForUnpack(window.playerDocument().bridge()).ok());
    sb::TeamWindow* teams = window.teamWindow();
    ASSERT_TRUE(sbtest::waitForUnpack(teams->document().bridge()).ok());
    const QByteArray playerBefore = readFile(playerFile);
    // Writing to the working copy stands in for an edit. The size stays the same because a shorter
    // copy is refused, and 'T' differs from the original 't'.
    writeFile(teamFile + QStringLiteral(".unzlib"), QByteArray(kTeamSize, 'T'));

    // Connected before the click, so the signal cannot be missed however soon the save ends.
    QSignalSpy finished(&teams->document().bridge(), &sb::ToolBridge::saveFinished);
    child<QPushButton>(teams, "Command1")->click();
    EXPECT_FALSE(child<QPushButton>(teams, "Command1")->isEnabled());
    ASSERT_TRUE(finished.wait(15000));
    EXPECT_TRUE(child<QPushButton>(teams, "Command1")->isEnabled());
    EXPECT_EQ(recorder.log->informed, QStringList{QStringLiteral("DONE!")});
    EXPECT_EQ(readFile(playerFile), playerBefore);
    EXPECT_FALSE(QFile::exists(teamFile + QStringLiteral(".unzlib.zlib")));
    // With the old working copy gone, the bytes read below can only come from unpacking the saved
    // file, which proves the edit reached the packed file.
    QFile::remove(teamFile + QStringLiteral(".unzlib"));
    ASSERT_TRUE(runTool(folder.path(), {QStringLiteral("unnamed_32.bin"), QStringLiteral("-d")}));
    EXPECT_EQ(readFile(teamFile + QStringLiteral(".unzlib")), QByteArray(kTeamSize, 'T'));
}

TEST_F(MainWindowTest, SaveBeforeOpenSaysSo)
{
    sb::MainWindow window(recorder.prompts(), toolPath());
    child<QPushButton>(&window, "Command1")->click();
    ASSERT_EQ(recorder.log->warned.size(), 1);
    EXPECT_TRUE(recorder.log->warned.first().contains(QStringLiteral("File, Open")));
}

TEST_F(MainWindowTest, AMissingToolIsReportedAndLoadLoadsNothing)
{
    recorder.log->answers[QStringLiteral("unnamed_25.bin")] = playerFile;
    // Nothing creates this file, so starting the tool has to fail. The warning is expected to show
    // the path with the platform's own separators.
    const QString missing = folder.file(QStringLiteral("bin/zlib2.dll"));
    sb::MainWindow window(recorder.prompts(), missing);
    window.show();
    action(&window, "mnuOpen")->trigger();
    ASSERT_FALSE(recorder.log->warned.isEmpty());
    EXPECT_TRUE(recorder.log->warned.first().contains(QDir::toNativeSeparators(missing)));
    child<QPushButton>(&window, "Command2")->click();
    EXPECT_FALSE(child<QWidget>(&window, "Frame1")->isVisible());
    EXPECT_FALSE(QFile::exists(playerFile + QStringLiteral(".unzlib")));
}

// Answers every real file dialog that opens as a user would: goes to the folder, types the name
// `pick` gives for the dialog (none: the first name its filter shows) and presses Enter. Keeps
// the titles and filters seen.
class DialogAnswers
{
public:
    // The timer also fires inside the event loop a modal dialog runs, which is how a call that
    // blocks until the dialog closes can be answered. The connection ends with `m_timer`, so the
    // object has to live until the last dialog is closed.
    DialogAnswers(const QString& folder, std::function<QString(QFileDialog*)> pick = {})
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, folder, pick] {
            QFileDialog* dialog = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                    dialog = d;
            if (!dialog)
                return;
            // A user acts once the list shows the folder's files: the dialog reads a folder in
            // the background, and a list that is still loading may change the selection after.
            if (QDir(dialog->directory()) != QDir(folder)) {
                // Changing the folder uses up this tick; a later one, 50 ms on, carries on once
                // the list has rows.
                dialog->setDirectory(folder);
                return;
            }
            // `listView` and `fileNameEdit` are names inside Qt's own dialog widget, so a native
            // system dialog could not be driven this way.
            const auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            if (!list || !list->model() || list->model()->rowCount(list->rootIndex()) == 0)
                return;
            // Noted once per Enter pressed. A dialog that stayed open after Enter would be noted
            // again on the next tick, and the test's list of titles would no longer match.
            titles << dialog->windowTitle();
            filters << dialog->nameFilters();
            // The first word of the first filter: "unnamed_25.bin (unnamed_25.bin)" gives
            // "unnamed_25.bin".
            const QString wanted = pick ? pick(dialog) : dialog->nameFilters().value(0).section(u' ', 0, 0);
            auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nameBox, nullptr);
            // A name the dialog preselected is taken with Enter; another is put in its place whole,
            // as typing letter by letter lets the dialog's completer finish the name its own way.
            if (nameBox->text() != wanted)
                nameBox->setText(wanted);
            QTest::keyClick(nameBox, Qt::Key_Return);
        });
        m_timer.start(50);
    }

    QStringList titles;
    QStringList filters;

private:
    QTimer m_timer;
};

// The real file dialog, driven as a user would: pick the file it offers and accept.
TEST_F(MainWindowTest, TheFileDialogOpensTheChosenFile)
{
    sb::Prompts prompts = recorder.prompts();
    prompts.chooseFile = &sb::chooseFileWithDialog;
    sb::MainWindow window(prompts, toolPath());
    window.show();
    {
        // The block ends the timer before the next `DialogAnswers` starts, so two of them never
        // answer the same dialog.
        DialogAnswers answers(folder.path());
        action(&window, "mnuOpen")->trigger();
        EXPECT_EQ(answers.titles, (QStringList{QStringLiteral("Select unnamed_25.bin:"),
                                               QStringLiteral("Select unnamed_32.bin:")}));
        EXPECT_EQ(answers.filters, (QStringList{QStringLiteral("unnamed_25.bin (unnamed_25.bin)"),
                                                QStringLiteral("unnamed_32.bin (unnamed_32.bin)")}));
    }
    ASSERT_TRUE(sbtest::waitForUnpack(window.playerDocument().bridge()).ok());
    EXPECT_EQ(window.playerDocument().bridge().dataFile(), playerFile);
    EXPECT_TRUE(QFile::exists(playerFile + QStringLiteral(".unzlib")));
    ASSERT_TRUE(sbtest::waitForUnpack(window.teamWindow()->document().bridge()).ok());
    EXPECT_TRUE(QFile::exists(teamFile + QStringLiteral(".unzlib")));

    // The team window's File, Open shows both team files: unnamed_32.bin can be chosen there.
    const QString nations = folder.addPacked(QStringLiteral("unnamed_11.bin"), QByteArray(kTeamSize, 'n'));
    // The copy from the first open would satisfy the check below, so it is removed to show that
    // this open unpacked the file again.
    QFile::remove(teamFile + QStringLiteral(".unzlib"));
    {
        // A name has to be given here: the default would take the filter's first word,
        // unnamed_11.bin, and open the other file.
        DialogAnswers answers(folder.path(), [](QFileDialog*) { return QStringLiteral("unnamed_32.bin"); });
        action(window.teamWindow(), "mnuOpen")->trigger();
        EXPECT_EQ(answers.titles, QStringList{QStringLiteral("Select unnamed_11.bin or unnamed_32.bin:")});
        EXPECT_EQ(answers.filters, QStringList{QStringLiteral(
                                       "unnamed_11.bin or unnamed_32.bin (unnamed_11.bin unnamed_32.bin)")});
    }
    ASSERT_TRUE(sbtest::waitForUnpack(window.teamDocument().bridge()).ok());
    EXPECT_EQ(window.teamDocument().dataFile(), teamFile);
    EXPECT_TRUE(QFile::exists(teamFile + QStringLiteral(".unzlib")));
    EXPECT_FALSE(QFile::exists(nations + QStringLiteral(".unzlib")));
}

} // namespace
