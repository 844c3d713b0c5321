// SAVE through the real main window when the working copy is not the one this session unpacked,
// or not whole: it refuses with a message, the game's file stays byte for byte as it was and
// nothing is left beside it. And what a save that goes through keeps: the backup of the version
// before the first save, the file's owner and mode, and a name beginning with "-".
#include "fault_fixture.h"

#include "documents/tool_bridge.h"
#include "storage/packed_file.h"
#include "tools/sample-data/sample_data.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace sbfault;

namespace {

QString folderEntries(const Editor& editor)
{
    return QDir(editor.folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(u' ');
}

// Presses the main window's SAVE and waits for what it says.
bool pressSave(const Editor& editor)
{
    const int messages = editor.messageCount();
    editor.child<QPushButton>("Command1")->click();
    return sbtest::waitUntil(
        [&] {
            return !editor.window->playerDocument().bridge().isSaving() && editor.messageCount() > messages;
        },
        kSaveWait);
}

struct Refusal
{
    const char* name;
    const char* unpackFault; // shell lines for the stand-in tool's unpack, or none
    QByteArray shipped;      // the player file's unpacked content, or the demo's when empty
    qint64 cutTo;            // the working copy is cut to this many bytes after the unpack, or -1
    const char* reason;
};

class SaveRefusals : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(SaveRefusals, LeaveTheDataFileAsItWasAndSayWhy)
{
    const Refusal& c = GetParam();
    Editor editor(false);
    if (!c.shipped.isNull())
        sbtest::writeFile(editor.playerFile, *sb::pack(c.shipped));
    // A working copy of an earlier session, which a failed unpack leaves in place.
    sbtest::writeFile(editor.playerCopy(), QByteArray(demoPlayers()).replace(100, 5, "OLDER"));
    if (c.unpackFault)
        editor.tool.setFault(QString::fromUtf8(c.unpackFault));
    editor.open();
    editor.waitForUnpacks();
    editor.tool.clearFault();
    if (c.cutTo >= 0)
        QFile::resize(editor.playerCopy(), c.cutTo);
    const auto before = snapshot(editor.playerFile);
    const QString files = folderEntries(editor);

    ASSERT_TRUE(pressSave(editor));
    EXPECT_FALSE(editor.informed().contains(QStringLiteral("DONE!")));
    ASSERT_FALSE(editor.warned().isEmpty());
    EXPECT_TRUE(editor.warned().last().contains(QString::fromUtf8(c.reason)))
        << editor.warned().last().toStdString();
    EXPECT_EQ(bytesDiffering(before, snapshot(editor.playerFile)), 0);
    EXPECT_EQ(folderEntries(editor), files);
    EXPECT_TRUE(editor.child<QPushButton>("Command1")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Matrix, SaveRefusals,
    ::testing::Values(
        Refusal{"unpack_failed_old_copy_beside",
                "on unpack\nsay No space left on device\nexit 1",
                {},
                -1,
                "was not unpacked in this session"},
        Refusal{
            "unpack_killed_old_copy_beside", "on unpack\ncrash", {}, -1, "was not unpacked in this session"},
        Refusal{"copy_cut_to_100_bytes", nullptr, {}, 100, "100 bytes long, but it had"},
        Refusal{"copy_emptied", nullptr, {}, 0, "0 bytes long, but it had"},
        Refusal{"data_file_unpacks_to_nothing", nullptr, QByteArray(""), -1, "0 bytes long, shorter than"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveKeeps, TheVersionBeforeTheFirstSaveAsBackupThroughLaterSaves)
{
    Editor editor;
    editor.load();
    const QString backup = editor.playerFile + QStringLiteral(".bak");
    sbtest::writeFile(backup, QByteArray()); // an empty backup of an earlier session
    const Saving saving = editThenSaving(editor, Window::Players);
    ASSERT_TRUE(pressSave(editor));
    // The empty backup is no copy of the game's file: it is replaced, and the user is told.
    ASSERT_TRUE(editor.informed().last().startsWith(QStringLiteral("DONE!\n\nThe backup ")))
        << editor.warned().join(u'\n').toStdString();
    EXPECT_TRUE(editor.informed().last().contains(QStringLiteral("was empty")));
    EXPECT_EQ(snapshot(backup), packedDemoPlayers());
    EXPECT_EQ(unpackedCopyOf(editor.playerFile), snapshot(saving.workingCopy));

    pasteInto(editor.child<QLineEdit>("nazivigraca"), QStringLiteral("Second Save"));
    editor.child<QPushButton>("promjena_imena")->click();
    ASSERT_TRUE(pressSave(editor));
    ASSERT_EQ(editor.informed().last(), QStringLiteral("DONE!"));
    EXPECT_EQ(snapshot(backup), packedDemoPlayers());
    EXPECT_EQ(unpackedCopyOf(editor.playerFile), snapshot(saving.workingCopy));
    EXPECT_EQ(folderEntries(editor),
              QStringLiteral("unnamed_25.bin unnamed_25.bin.bak unnamed_25.bin.lock unnamed_25.bin.unzlib "
                             "unnamed_32.bin unnamed_32.bin.lock unnamed_32.bin.unzlib"));
}

TEST(SaveKeeps, AFileNamedLikeASwitchInItsFolder)
{
    Editor editor(false);
    const QString odd = editor.folder.file(QStringLiteral("-d"));
    ASSERT_TRUE(QFile::rename(editor.playerFile, odd));
    editor.recorder.log->answers[QStringLiteral("unnamed_25.bin")] = odd;
    editor.open();
    editor.waitForUnpacks();
    editor.load();
    ASSERT_TRUE(editor.warned().isEmpty()) << editor.warned().join(u'\n').toStdString();
    editThenSaving(editor, Window::Players);
    ASSERT_TRUE(pressSave(editor));
    ASSERT_EQ(editor.informed().last(), QStringLiteral("DONE!")) << editor.warned().join(u'\n').toStdString();
    EXPECT_EQ(unpackedCopyOf(odd), snapshot(odd + QStringLiteral(".unzlib")));
    EXPECT_EQ(snapshot(odd + QStringLiteral(".bak")), packedDemoPlayers());
    EXPECT_EQ(folderEntries(editor),
              QStringLiteral(
                  "-d -d.bak -d.lock -d.unzlib unnamed_32.bin unnamed_32.bin.lock unnamed_32.bin.unzlib"));
}

TEST(SaveKeeps, TheOwnerGroupAndModeOfTheFileItReplaces)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a file's owner, group and mode are Linux's";
#else
    const passwd* nobody = getpwnam("nobody");
    const group* nogroup = getgrnam("nogroup");
    if (geteuid() != 0 || !nobody || !nogroup)
        GTEST_SKIP() << "giving a file to another user needs root and the user nobody";
    Editor editor;
    editor.load();
    const QByteArray path = QFile::encodeName(editor.playerFile);
    ASSERT_EQ(chown(path.constData(), nobody->pw_uid, nogroup->gr_gid), 0);
    ASSERT_EQ(chmod(path.constData(), 0640), 0);
    editThenSaving(editor, Window::Players);
    ASSERT_TRUE(pressSave(editor));
    ASSERT_EQ(editor.informed().last(), QStringLiteral("DONE!")) << editor.warned().join(u'\n').toStdString();
    struct stat status;
    ASSERT_EQ(stat(path.constData(), &status), 0);
    EXPECT_EQ(status.st_uid, nobody->pw_uid);
    EXPECT_EQ(status.st_gid, nogroup->gr_gid);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
#endif
}

} // namespace
