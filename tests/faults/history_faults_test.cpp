// The edit history when something goes wrong: the second file of one SAVE fails to pack, and a
// working copy is changed by another program before a write, an undo or a redo.
#include "fault_fixture.h"
#include "window_action.h"

#include "documents/player_document.h"
#include "windows/team_window.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace sbfault;

namespace {

using sbtest::action;

bool pressSave(const Editor& editor)
{
    const int messages = editor.messageCount();
    editor.child<QPushButton>("Command1")->click();
    return sbtest::waitUntil(
        [&] {
            return !editor.window->playerDocument().bridge().isSaving() &&
                   !editor.teams()->document().bridge().isSaving() && editor.messageCount() > messages;
        },
        kSaveWait);
}

TEST(HistoryFaults, OneSaveOfBothFilesSaysWhichFailedAndKeepsItsDataFile)
{
    for (const bool teamPackFails : {false, true}) {
        SCOPED_TRACE(teamPackFails ? "the team file's pack fails" : "both packs succeed");
        Editor editor;
        editor.load();
        editThenSaving(editor, Window::Players);
        editThenSaving(editor, Window::Teams);
        const auto teamsData = snapshot(editor.teamFile);
        if (teamPackFails)
            editor.tool.setFault(QStringLiteral("on pack of unnamed_32.bin.unzlib\nexit 3"));

        ASSERT_TRUE(pressSave(editor));
        EXPECT_EQ(unpackedCopyOf(editor.playerFile), snapshot(editor.playerCopy()));
        EXPECT_FALSE(editor.window->isWindowModified());
        if (!teamPackFails) {
            EXPECT_EQ(editor.informed(), QStringList{QStringLiteral("DONE!")});
            EXPECT_TRUE(editor.warned().isEmpty()) << editor.warned().join(u'\n').toStdString();
            EXPECT_EQ(unpackedCopyOf(editor.teamFile), snapshot(editor.teamCopy()));
            EXPECT_FALSE(editor.teams()->isWindowModified());
            continue;
        }
        EXPECT_TRUE(editor.informed().isEmpty()) << editor.informed().join(u'\n').toStdString();
        ASSERT_EQ(editor.warned().size(), 1);
        const QString message = editor.warned().first();
        EXPECT_TRUE(message.contains(QStringLiteral("unnamed_32.bin"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Saved before it: unnamed_25.bin")))
            << message.toStdString();
        EXPECT_EQ(bytesDiffering(teamsData, snapshot(editor.teamFile)), 0);
        EXPECT_TRUE(editor.teams()->isWindowModified());
    }
}

// The copy-back checks the packed file against the working copy as it is then, so an edit made
// while the save waits fails that save: the game's file stays as it was and nothing looks saved.
TEST(HistoryFaults, AnEditWhileTheSaveWaitsFailsThatSaveAndStaysUnsaved)
{
    Editor editor;
    editor.load();
    editThenSaving(editor, Window::Players);
    const auto dataFile = snapshot(editor.playerFile);
    // A marker says when the tool has packed the working copy.
    editor.tool.setFault(QStringLiteral("on pack\nrun\nmark packed\nexit 0"));
    editor.child<QPushButton>("Command1")->click();
    ASSERT_TRUE(
        sbtest::waitUntil([&] { return QFile::exists(editor.tool.marker(QStringLiteral("packed"))); }));
    ASSERT_TRUE(editor.window->playerDocument().bridge().isSaving());
    editor.child<QListView>("List1")->selectionModel()->setCurrentIndex(
        editor.window->playerDocument().players()->index(5), QItemSelectionModel::ClearAndSelect);
    pasteInto(editor.child<QLineEdit>("nazivigraca"), QStringLiteral("During The Save"));
    editor.child<QPushButton>("promjena_imena")->click();
    ASSERT_TRUE(
        sbtest::waitUntil([&] { return !editor.window->playerDocument().bridge().isSaving(); }, kSaveWait));

    EXPECT_TRUE(editor.informed().isEmpty()) << editor.informed().join(u'\n').toStdString();
    ASSERT_EQ(editor.warned().size(), 1);
    EXPECT_TRUE(editor.warned().first().contains(QStringLiteral("was left as it was")));
    EXPECT_EQ(bytesDiffering(dataFile, snapshot(editor.playerFile)), 0);
    EXPECT_TRUE(editor.window->isWindowModified());
    editor.recorder.log->otherwise = QMessageBox::Cancel;
    editor.window->close();
    EXPECT_EQ(editor.recorder.log->questions.size(), 1);

    // The next SAVE takes both edits.
    editor.tool.clearFault();
    ASSERT_TRUE(pressSave(editor));
    EXPECT_EQ(editor.informed(), QStringList{QStringLiteral("DONE!")});
    EXPECT_EQ(unpackedCopyOf(editor.playerFile), snapshot(editor.playerCopy()));
    EXPECT_FALSE(editor.window->isWindowModified());
}

// Save at the question, and the save fails: the action does not happen, and it says why.
TEST(HistoryFaults, ASaveAtTheQuestionThatFailsStopsTheAction)
{
    const struct
    {
        const char* name;
        bool teamWindow;
        bool close; // or File, Open
    } cases[] = {{"closing the main window", false, true},
                 {"File, Open in the main window", false, false},
                 {"File, Open in the team window", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editor editor;
        editor.load();
        const Saving saving = editThenSaving(editor, c.teamWindow ? Window::Teams : Window::Players);
        const auto dataFile = snapshot(saving.dataFile);
        const auto edited = snapshot(saving.workingCopy);
        QWidget* window = c.teamWindow ? static_cast<QWidget*>(editor.teams()) : editor.window.get();
        window->show();
        const qsizetype asked = editor.recorder.log->asked.size();
        editor.tool.setFault(QStringLiteral("on pack\nexit 3"));
        editor.recorder.log->replies = {QMessageBox::Save};
        if (c.close)
            window->close();
        else
            action(window, "mnuOpen")->trigger();
        ASSERT_TRUE(sbtest::waitUntil([&] { return !editor.warned().isEmpty(); }, kSaveWait));
        // Whatever the failed save could still set off has had its time.
        sbtest::waitUntil([] { return false; }, 200);

        EXPECT_EQ(editor.recorder.log->questions.size(), 1);
        EXPECT_EQ(editor.warned().size(), 1) << editor.warned().join(u'\n').toStdString();
        EXPECT_TRUE(editor.informed().isEmpty());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(editor.recorder.log->asked.size(), asked);
        EXPECT_EQ(bytesDiffering(dataFile, snapshot(saving.dataFile)), 0);
        EXPECT_EQ(bytesDiffering(edited, snapshot(saving.workingCopy)), 0);
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_TRUE(action(window, "mnuUndo")->isEnabled());
    }
}

// --- another program changes the working copy ---------------------------------------------------

enum class Before
{
    Write,
    Undo,
    Redo
};

struct OutsideCase
{
    const char* name;
    Before before;
    // True: the other program put the modification time back, so only the bytes tell.
    bool timeKept;
};

class OutsideChange : public ::testing::TestWithParam<OutsideCase>
{
};

// Another program's write: one byte changed, and the modification time moved on unless it is kept.
void changeFromOutside(const QString& path, qint64 offset, bool timeKept)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    QByteArray bytes = file.readAll();
    bytes[offset] = char(bytes[offset] ^ 0x5a);
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.flush();
    ASSERT_TRUE(
        file.setFileTime(timeKept ? modified : modified.addSecs(5), QFileDevice::FileModificationTime));
}

qint64 firstDifference(const QByteArray& a, const QByteArray& b)
{
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return i;
    ADD_FAILURE() << "the edit changed nothing";
    return 0;
}

TEST_P(OutsideChange, IsRefusedWithAMessageAndNothingIsWritten)
{
    const OutsideCase& c = GetParam();
    Editor editor;
    editor.load();
    QUndoStack* history = editor.window->playerDocument().undoStack();
    const QString copy = editor.playerCopy();
    const QByteArray opened = *snapshot(copy);
    qint64 stepAt = 0;
    if (c.before != Before::Write) {
        editThenSaving(editor, Window::Players);
        stepAt = firstDifference(opened, *snapshot(copy));
        if (c.before == Before::Redo)
            action(editor.window.get(), "mnuUndo")->trigger();
    }
    ASSERT_TRUE(editor.warned().isEmpty()) << editor.warned().join(u'\n').toStdString();
    // Where the step wrote, so that only the bytes the step expects tell the change.
    changeFromOutside(copy, stepAt, c.timeKept);
    const auto outside = snapshot(copy);

    switch (c.before) {
    case Before::Write:
        editThenSaving(editor, Window::Players);
        break;
    case Before::Undo:
        action(editor.window.get(), "mnuUndo")->trigger();
        break;
    case Before::Redo:
        action(editor.window.get(), "mnuRedo")->trigger();
        break;
    }
    ASSERT_EQ(editor.warned().size(), 1);
    const QString message = editor.warned().first();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(copy))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Nothing was written"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Load"))) << message.toStdString();
    EXPECT_EQ(bytesDiffering(outside, snapshot(copy)), 0);
    if (c.before == Before::Write) {
        EXPECT_EQ(history->count(), 0);
        EXPECT_FALSE(editor.window->isWindowModified());
    } else {
        // The file no longer matches its history: it counts as unsaved whatever the history says,
        // so that closing asks, and every further step is refused until Load.
        EXPECT_TRUE(editor.window->isWindowModified());
        action(editor.window.get(), c.before == Before::Undo ? "mnuRedo" : "mnuUndo")->trigger();
        EXPECT_EQ(bytesDiffering(outside, snapshot(copy)), 0);
        EXPECT_EQ(editor.warned().size(), 2);
        editor.recorder.log->otherwise = QMessageBox::Cancel;
        editor.window->close();
        EXPECT_EQ(editor.recorder.log->questions.size(), 1);
        EXPECT_TRUE(editor.window->isVisible());
        // Load cannot keep steps the file no longer holds: it asks before it drops them.
        editor.recorder.log->choices = {QStringLiteral("Load")};
    }

    // Load reads the file again and the editor goes on from what it holds.
    editor.load();
    // Only steps there were are asked about.
    const auto historyQuestions =
        editor.recorder.log->questions.filter(QStringLiteral("without its history"));
    EXPECT_EQ(historyQuestions.size(), c.before == Before::Write ? 0 : 1);
    const qsizetype told = editor.warned().size();
    editThenSaving(editor, Window::Players);
    EXPECT_EQ(editor.warned().size(), told) << editor.warned().join(u'\n').toStdString();
    EXPECT_TRUE(editor.window->isWindowModified());
    EXPECT_EQ(history->count(), 1);
}

TEST(HistoryFaults, AJumpInTheHistoryPastARefusedStepSaysSoOnce)
{
    Editor editor;
    editor.load();
    const QString copy = editor.playerCopy();
    QList<QByteArray> afterStep{*snapshot(copy)};
    for (int row : {3, 4, 5}) {
        editor.child<QListView>("List1")->selectionModel()->setCurrentIndex(
            editor.window->playerDocument().players()->index(row), QItemSelectionModel::ClearAndSelect);
        pasteInto(editor.child<QLineEdit>("nazivigraca"), QStringLiteral("Jumped %1").arg(row));
        editor.child<QPushButton>("promjena_imena")->click();
        afterStep << *snapshot(copy);
    }
    ASSERT_TRUE(editor.warned().isEmpty()) << editor.warned().join(u'\n').toStdString();
    // The middle step's bytes, changed by another program.
    const qint64 middle = firstDifference(afterStep[1], afterStep[2]);
    changeFromOutside(copy, middle, true);
    QByteArray expected = afterStep[2];
    expected[middle] = char(expected[middle] ^ 0x5a);

    // Back to the start in one go: the last step is undone, the middle one refused, and the
    // first one not tried.
    editor.window->playerDocument().undoStack()->setIndex(0);
    EXPECT_EQ(editor.warned().size(), 1) << editor.warned().join(u'\n').toStdString();
    EXPECT_EQ(bytesDiffering(expected, snapshot(copy)), 0);
    EXPECT_TRUE(editor.window->isWindowModified());
}

INSTANTIATE_TEST_SUITE_P(HistoryFaults, OutsideChange,
                         ::testing::Values(OutsideCase{"BeforeAWrite", Before::Write, false},
                                           OutsideCase{"BeforeAnUndo", Before::Undo, false},
                                           OutsideCase{"BeforeAnUndoTimeKept", Before::Undo, true},
                                           OutsideCase{"BeforeARedo", Before::Redo, false},
                                           OutsideCase{"BeforeARedoTimeKept", Before::Redo, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
