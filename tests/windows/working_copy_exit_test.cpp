// The working copies a session unpacked go when the editor ends cleanly or its changes are
// discarded, so that the next File, Open asks about recovery only after an editor stopped.
#include "history_editor.h"
#include "window_action.h"

#include <QFileInfo>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <functional>

using namespace sbtest;

namespace {

// A new editor on the same folder: File, Open and what it asks.
QStringList questionsAtNextOpen(const Editor& before)
{
    RecordingPrompts recorder;
    recorder.log->answers[QStringLiteral("unnamed_25.bin")] = before.playerFile;
    recorder.log->answers[QStringLiteral("unnamed_32.bin")] = before.teamFile;
    // Were it asked, Cancel: nothing is unpacked over what it found.
    recorder.log->choices = {QStringLiteral("Cancel"), QStringLiteral("Cancel")};
    sb::MainWindow next(recorder.prompts(), toolPath());
    next.show();
    action(&next, "mnuOpen")->trigger();
    EXPECT_TRUE(waitForUnpack(next.playerDocument().bridge()).ok());
    EXPECT_TRUE(waitForUnpack(next.teamDocument().bridge()).ok());
    return recorder.log->questions;
}

TEST(WorkingCopyExit, ACleanEndOrADiscardLeavesNoWorkingCopyBehind)
{
    struct Case
    {
        const char* what;
        std::function<void(Editor&)> end;
    };
    const Case cases[] = {
        {"nothing changed, Quit", [](Editor& e) { action(e.window.get(), "mnuQuit")->trigger(); }},
        {"a change applied, Quit, Discard",
         [](Editor& e) {
             e.renamePlayer(3, QStringLiteral("Discarded Name"));
             e.renameTeam(2, QStringLiteral("Discarded Club"));
             e.recorder.log->replies = {QMessageBox::Discard};
             action(e.window.get(), "mnuQuit")->trigger();
         }},
        {"a change saved, then closed",
         [](Editor& e) {
             e.renamePlayer(3, QStringLiteral("Saved Name"));
             e.save(e.window.get());
             e.window->close();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Editor e;
        const QByteArray data = readFile(e.playerFile);
        c.end(e);
        EXPECT_FALSE(e.window->isVisible());
        EXPECT_FALSE(QFileInfo::exists(e.copy()));
        EXPECT_FALSE(QFileInfo::exists(e.teamCopy()));
        EXPECT_EQ(readFile(e.playerFile) != data,
                  QString::fromLatin1(c.what).contains(QStringLiteral("saved")));
        EXPECT_TRUE(e.warned().isEmpty()) << e.warned().join(u'\n').toStdString();
        // The program has ended: its locks go with it.
        e.window.reset();
        const QStringList asked = questionsAtNextOpen(e);
        EXPECT_TRUE(asked.isEmpty()) << asked.join(u'\n').toStdString();
    }
}

// Discard at File, Open: the file opened again is unpacked afresh, the edits gone without a
// question about recovering them.
TEST(WorkingCopyExit, DiscardAtFileOpenAsksNoRecoveryQuestion)
{
    Editor e;
    const QString before = e.listed(3);
    e.renamePlayer(3, QStringLiteral("Discarded At Open"));
    e.recorder.log->replies = {QMessageBox::Discard};
    action(e.window.get(), "mnuOpen")->trigger();
    ASSERT_TRUE(waitForUnpack(e.window->playerDocument().bridge()).ok());
    ASSERT_EQ(e.recorder.log->questions.size(), 1);
    EXPECT_TRUE(e.recorder.log->questions.first().contains(QStringLiteral("not saved")));
    e.load();
    EXPECT_EQ(e.listed(3), before);
    EXPECT_FALSE(e.window->playerDocument().isModified());
}

// What an editor that stopped left, and what another program changed since it was read, stay.
TEST(WorkingCopyExit, WorkThatIsNotThisSessionsStays)
{
    Editor e;
    e.renamePlayer(3, QStringLiteral("Left By A Stop"));
    // Another program writes the team working copy after Load.
    QByteArray teams = readFile(e.teamCopy());
    teams[0] = char(teams[0] ^ 1);
    writeFile(e.teamCopy(), teams);
    e.recorder.log->replies = {QMessageBox::Discard};
    action(e.window.get(), "mnuQuit")->trigger();
    EXPECT_FALSE(QFileInfo::exists(e.copy()));
    EXPECT_EQ(readFile(e.teamCopy()), teams);
}

} // namespace
