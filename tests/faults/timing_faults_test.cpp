// Presses at the wrong moment: SAVE again while a save runs, Load while the unpack runs. The
// second press is refused or ignored, the first finishes once and right.
#include "fault_fixture.h"
#include "window_action.h"

#include "documents/tool_bridge.h"
#include "windows/team_window.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace sbfault;

namespace {

TEST(TimingFaults, SavePressedTwiceSavesOnce)
{
    Editor editor;
    editor.load();
    // Makes an edit first, so that the saved file can be told from the shipped one. The snapshot
    // after it is what both files must hold at the end.
    const Saving saving = editThenSaving(editor, Window::Players);
    const auto workingCopy = snapshot(saving.workingCopy);

    const int messages = editor.messageCount();
    saving.button->click();
    saving.button->click(); // while the first save runs
    // Both conditions are needed: the second press may add a message of its own while the first
    // save still runs.
    ASSERT_TRUE(sbtest::waitUntil(
        [&] { return !saving.bridge->isSaving() && editor.messageCount() > messages; }, kSaveWait));

    EXPECT_EQ(editor.informed(), QStringList{QStringLiteral("DONE!")});
    // The second press may be ignored or answered with a warning. With no warnings the loop checks
    // nothing, which is allowed.
    for (const QString& message : editor.warned())
        EXPECT_TRUE(message.contains(QStringLiteral("under way"))) << message.toStdString();
    const auto saved = unpackedCopyOf(saving.dataFile);
    // Adds up the differences in the data file, unpacked again, and in the working copy, so 0
    // means that neither lost a byte.
    const qint64 lost =
        bytesDiffering(workingCopy, saved) + bytesDiffering(workingCopy, snapshot(saving.workingCopy));
    EXPECT_EQ(lost, 0);
}

TEST(TimingFaults, ClosingDuringSaveWaitsForItThenCloses)
{
    Editor editor;
    editor.load();
    const Saving saving = editThenSaving(editor, Window::Players);
    const auto workingCopy = snapshot(saving.workingCopy);
    // The pack holds a moment, so the window is closed while it runs.
    editor.tool.setFault("on pack\nsleep 1000");

    saving.button->click();
    // Without a save still running, the refused close below would prove nothing.
    ASSERT_TRUE(saving.bridge->isSaving());
    // `close()` returns false when the window turns the request down. The test does not call it
    // again, so the window must close by itself once the save ends.
    EXPECT_FALSE(editor.window->close());
    EXPECT_TRUE(editor.window->isVisible());
    EXPECT_TRUE(editor.window->windowTitle().contains(QStringLiteral("closing when SAVE has finished")));
    ASSERT_TRUE(sbtest::waitUntil([&] { return !editor.window->isVisible(); }, kSaveWait));

    EXPECT_EQ(editor.informed(), QStringList{QStringLiteral("DONE!")});
    // The postponed close must not ask the user anything on the way.
    EXPECT_TRUE(editor.recorder.log->questions.isEmpty());
    EXPECT_EQ(bytesDiffering(workingCopy, unpackedCopyOf(saving.dataFile)), 0);
    EXPECT_FALSE(QFile::exists(saving.workingCopy + QStringLiteral(".zlib")));
}

TEST(TimingFaults, OpeningAFileDuringASaveIsRefusedInOneWording)
{
    // Both windows go through the same steps and are held to the same text, each with a fresh
    // editor, so the exact message lists start empty.
    for (const Window window : {Window::Players, Window::Teams}) {
        Editor editor;
        editor.load();
        const Saving saving = editThenSaving(editor, window);
        editor.tool.setFault("on pack\nsleep 1000");
        saving.button->click();
        ASSERT_TRUE(saving.bridge->isSaving());
        // Taken before Open is triggered; an unchanged count afterwards shows that the refusal
        // came before any file was asked for.
        const auto asked = editor.recorder.log->asked.size();

        // The cast gives both branches of the conditional one type, QWidget*.
        QWidget* shown =
            window == Window::Players ? static_cast<QWidget*>(editor.window.get()) : editor.teams();
        shown->show();
        sbtest::action(shown, "mnuOpen")->trigger();
        EXPECT_EQ(editor.warned(),
                  QStringList{QStringLiteral("A save is under way; open a file when it has finished.")});
        EXPECT_EQ(editor.recorder.log->asked.size(), asked) << "no file was asked for";
        ASSERT_TRUE(sbtest::waitUntil([&] { return !saving.bridge->isSaving(); }, kSaveWait));
        // The refused Open must not disturb the save, which still reports success exactly once.
        EXPECT_EQ(editor.informed(), QStringList{QStringLiteral("DONE!")});
    }
}

TEST(TimingFaults, LoadIsDisabledWhileUnpackingAndLoadsAfterIt)
{
    Editor editor(false);
    // The unpack holds until the test lets it go, so the window is certainly looked at while it runs.
    editor.tool.setFault("on unpack\nwait-for go");
    editor.open();
    // The tool is held at its marker, so Running and the absent working copy are certain here and
    // not a matter of speed.
    ASSERT_EQ(editor.window->playerDocument().bridge().unpackState(), sb::ToolBridge::RunState::Running);
    ASSERT_FALSE(QFile::exists(editor.playerCopy()));

    auto* load = editor.child<QPushButton>("Command2");
    EXPECT_FALSE(load->isEnabled());
    load->click(); // a disabled button ignores the press
    EXPECT_EQ(editor.window->playerDocument().players()->count(), 0);
    // Creating the marker file is the signal the held tool waits for; its content does not matter.
    sbtest::writeFile(editor.tool.marker(QStringLiteral("go")), {});
    ASSERT_TRUE(sbtest::waitUntil([&] { return load->isEnabled(); }));
    // The checks below cover the team list and team copy as well as the players, so both unpacks
    // must have ended before Load is pressed.
    editor.waitForUnpacks();
    load->click();

    EXPECT_TRUE(editor.warned().isEmpty()) << editor.warned().join(u'\n').toStdString();
    EXPECT_EQ(editor.window->playerDocument().players()->count(), kPlayerCount);
    EXPECT_EQ(editor.child<QComboBox>("timovi_lista")->count(), kListedTeams);
    // Both working copies must equal the demo data, which shows that the early press and the later
    // Load wrote nothing into them.
    const qint64 lost = bytesDiffering(demoPlayers(), snapshot(editor.playerCopy())) +
                        bytesDiffering(demoTeams(), snapshot(editor.teamCopy()));
    EXPECT_EQ(lost, 0);
}

} // namespace
