// A data file another editor holds open: File, Open asks, and opens it read-only or not at all.
#include "documents/player_document.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "opened_editor.h"
#include "storage/data_file_lock.h"
#include "unpack_wait.h"

#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

// A game folder with both files packed and an old working copy of the player file beside them,
// which an unpack would replace.
struct LockedFolder
{
    GameFolder folder;
    RecordingPrompts recorder;
    QString playerFile = folder.addPacked(QStringLiteral("unnamed_25.bin"), demoPlayers());
    QString teamFile = folder.addPacked(QStringLiteral("unnamed_32.bin"), demoTeams());
    QByteArray otherCopy = QByteArray(demoPlayers()).replace(82, 5, "OTHER");
    // The other editor: its lock and its working copy with edits not saved yet.
    sb::DataFileLock otherEditor{playerFile};

    LockedFolder()
    {
        writeFile(playerFile + QStringLiteral(".unzlib"), otherCopy);
        EXPECT_TRUE(otherEditor.acquire().ok());
        recorder.log->answers[QStringLiteral("unnamed_25.bin")] = playerFile;
        recorder.log->answers[QStringLiteral("unnamed_32.bin")] = teamFile;
    }
};

} // namespace

TEST(FileLock, AFileOpenElsewhereIsOpenedReadOnlyWhenTheUserSaysSo)
{
    LockedFolder f;
    f.recorder.log->replies = {QMessageBox::Open};
    sb::MainWindow window(f.recorder.prompts(), toolPath());
    window.show();
    window.findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();

    ASSERT_EQ(f.recorder.log->questions.size(), 1);
    EXPECT_TRUE(f.recorder.log->questions.first().contains(QStringLiteral("is open in")));
    sb::PlayerDocument& players = window.playerDocument();
    EXPECT_TRUE(players.isReadOnly());
    EXPECT_EQ(players.bridge().unpackState(), sb::ToolBridge::RunState::None);
    ASSERT_TRUE(waitUntil([&] { return !window.teamDocument().isUnpacking(); }));

    // Its working copy is read as it is, never unpacked over.
    window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    ASSERT_EQ(players.players()->count(), sb::player::layout::kPlayerCount);
    EXPECT_EQ(players.players()->entry(0).name.left(5), QStringLiteral("OTHER"));
    auto* list = window.findChild<QListView*>(QStringLiteral("List1"));
    list->selectionModel()->setCurrentIndex(players.players()->index(0), QItemSelectionModel::ClearAndSelect);
    window.findChild<QLineEdit*>(QStringLiteral("age"))->setText(QStringLiteral("30"));
    const qsizetype warned = f.recorder.log->warned.size();
    window.findChild<QPushButton*>(QStringLiteral("promjena_imena"))->click();
    ASSERT_EQ(f.recorder.log->warned.size(), warned + 1);
    EXPECT_TRUE(f.recorder.log->warned.last().contains(QStringLiteral("read-only")));
    EXPECT_EQ(readFile(f.playerFile + QStringLiteral(".unzlib")), f.otherCopy);
}

TEST(FileLock, CancelOpensNothingAndAFreeFileIsLockedWhileOpen)
{
    LockedFolder f;
    f.recorder.log->replies = {QMessageBox::Cancel};
    {
        sb::MainWindow window(f.recorder.prompts(), toolPath());
        window.show();
        window.findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        EXPECT_FALSE(window.playerDocument().hasDataFile());
        EXPECT_EQ(readFile(f.playerFile + QStringLiteral(".unzlib")), f.otherCopy);
    }

    // Once the other editor lets go, File, Open takes the lock and holds it while the file is open.
    f.otherEditor.release();
    {
        sb::MainWindow window(f.recorder.prompts(), toolPath());
        window.show();
        window.findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        // The edits the other editor left unsaved are offered for recovery; the answer here discards them.
        ASSERT_EQ(f.recorder.log->questions.size(), 2);
        EXPECT_TRUE(f.recorder.log->questions.last().contains(QStringLiteral("Recover them")));
        EXPECT_TRUE(sbtest::waitForUnpack(window.playerDocument().bridge()).ok());
        sb::DataFileLock second(f.playerFile);
        EXPECT_FALSE(second.acquire().ok());
    }
    sb::DataFileLock afterClose(f.playerFile);
    EXPECT_TRUE(afterClose.acquire().ok());
}
