// Attacks on the editor's saves from the game folder: links planted where it writes, files changed
// or replaced by another program, lock files it cannot read, sheets over its own files, and the work
// a stopped editor left. Each leaves the game's files and every other file as they were, or does
// what the user chose.
#include "fault_fixture.h"

#include "storage/data_file_lock.h"
#include "storage/file_installer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace sbfault;

namespace {

// Presses SAVE and waits for what it says.
bool save(const Editor& editor, const Saving& saving)
{
    // The count is taken before the click, so a message shown while the click is still being
    // handled counts as new. True means only that saving ended and something was said; a refusal
    // or a cancelled overwrite also gives true. Callers therefore check which message came.
    const int messages = editor.messageCount();
    saving.button->click();
    return sbtest::waitUntil([&] { return !saving.bridge->isSaving() && editor.messageCount() > messages; },
                             kSaveWait);
}

// Changes a file as another program does, its time moved on so that no clock's grain hides it.
void changeOutside(const QString& path, const QByteArray& bytes)
{
    sbtest::writeFile(path, bytes);
    QFile file(path);
    // A failed ASSERT leaves this helper only, and the calling test runs on with a file that may
    // not have been changed as meant.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(30), QFileDevice::FileModificationTime));
}

QByteArray packed(const QByteArray& unpacked)
{
    // qCompress puts four bytes with the unpacked length before the zlib stream. Dropping them
    // leaves the bare stream, the form these tests plant as a game file.
    return qCompress(unpacked).mid(4);
}

QStringList lockFiles(const Editor& editor)
{
    // QDir leaves hidden entries out unless asked, so without the Hidden filter a lock with a
    // hidden name would be missed and the clean exit test would pass wrongly.
    return QDir(editor.folder.path()).entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden);
}

TEST(AttackFaults, ABackupPlantedAsALinkIsReplacedAndWhatItLedToIsUntouched)
{
    SB_NEEDS_LINKS();
    Editor editor;
    editor.load();
    const sbtest::TempFolder elsewhere;
    const QString outside = elsewhere.write(QStringLiteral("own.txt"), "a file of the user's");
    // The first argument is what the link leads to, the second is where the link is put. The link
    // must stand before SAVE, which writes the backup at that path.
    ASSERT_TRUE(sbtest::plantLink(outside, editor.playerFile + QStringLiteral(".bak")));
    const Saving saving = editThenSaving(editor, Window::Players);
    ASSERT_TRUE(save(editor, saving));
    ASSERT_TRUE(editor.warned().isEmpty()) << editor.warned().join(u'\n').toStdString();
    EXPECT_TRUE(editor.informed().last().contains(QStringLiteral("was a link")));
    EXPECT_EQ(snapshot(outside), QByteArray("a file of the user's"));
    EXPECT_FALSE(QFileInfo(editor.playerFile + QStringLiteral(".bak")).isSymLink());
    // The backup is now a plain file with the game file as it was before this save, so replacing
    // the link did not cost the user the backup itself.
    EXPECT_EQ(snapshot(editor.playerFile + QStringLiteral(".bak")), packedDemoPlayers());
    // Compared unpacked, so the check does not depend on how the stream was compressed.
    EXPECT_EQ(unpackedCopyOf(saving.dataFile), snapshot(saving.workingCopy));
}

TEST(AttackFaults, AWorkingCopyChangedOutsideAfterTheLastWriteIsNotSavedInEitherWindow)
{
    for (Window window : {Window::Players, Window::Teams}) {
        SCOPED_TRACE(window == Window::Players ? "main window" : "team window");
        Editor editor;
        editor.load();
        const Saving saving = editThenSaving(editor, window);
        QByteArray other = *snapshot(saving.workingCopy);
        // XOR with a mask that is not zero changes the byte whatever it held, and the length stays
        // the same, so the size alone does not give the change away.
        other[100] = char(other[100] ^ 0x5A);
        changeOutside(saving.workingCopy, other);
        // Both snapshots belong to the moment before SAVE: the refusal has to leave the game file
        // and the other program's working copy alone.
        const auto dataBefore = snapshot(saving.dataFile);

        ASSERT_TRUE(save(editor, saving));
        ASSERT_FALSE(editor.warned().isEmpty());
        EXPECT_TRUE(editor.warned().last().contains(QStringLiteral("was changed outside the editor")))
            << editor.warned().last().toStdString();
        // On a list, contains matches a whole message, while on the single string above it looks
        // for a part of one.
        EXPECT_FALSE(editor.informed().contains(QStringLiteral("DONE!")));
        EXPECT_EQ(snapshot(saving.dataFile), dataBefore);
        EXPECT_EQ(snapshot(saving.workingCopy), other);
        EXPECT_TRUE(saving.bridge->hasUnpacked());
    }
}

TEST(AttackFaults, AGameFileReplacedBetweenTwoSavesIsOverwrittenOnlyWhenTheUserSaysSo)
{
    Editor editor;
    editor.load();
    const Saving saving = editThenSaving(editor, Window::Players);
    // This first save matters for the end of the test: it moves the demo file to .bak and makes
    // the editor's own output the version it expects to find next time.
    ASSERT_TRUE(save(editor, saving));
    ASSERT_EQ(editor.informed().last(), QStringLiteral("DONE!"));

    // replace works in place, hence the copy of the demo bytes. Six bytes go in for six at offset
    // 82, inside the first record (32 to 259), so nothing after them shifts.
    const QByteArray theirs = packed(QByteArray(demoPlayers()).replace(82, 6, "THEIRS"));
    changeOutside(saving.dataFile, theirs);
    // A second edit, made after the outside change, gives the cancelled save something to lose;
    // the document must still be modified afterwards.
    pasteInto(editor.child<QLineEdit>("nazivigraca"), QStringLiteral("Second Save"));
    editor.child<QPushButton>("promjena_imena")->click();

    // Answers are set before the click, because the question comes up while the save is running.
    editor.recorder.log->choices = {QStringLiteral("Cancel")};
    const qsizetype asked = editor.recorder.log->questions.size();
    ASSERT_TRUE(save(editor, saving));
    ASSERT_EQ(editor.recorder.log->questions.size(), asked + 1);
    EXPECT_TRUE(editor.recorder.log->questions.last().contains(QDir::toNativeSeparators(saving.dataFile)));
    EXPECT_TRUE(editor.warned().last().contains(QStringLiteral("was not overwritten")));
    EXPECT_EQ(snapshot(saving.dataFile), theirs);
    // The file for the replaced version may appear only once the user agrees to overwrite; a
    // cancelled save leaves no trace of it.
    EXPECT_FALSE(QFile::exists(sb::FileInstaller::replacedPathFor(saving.dataFile)));
    EXPECT_TRUE(editor.window->playerDocument().isModified());

    editor.recorder.log->choices = {QStringLiteral("Overwrite it")};
    // Nothing is edited again in between: the edit kept by the cancelled save is the one written
    // now.
    ASSERT_TRUE(save(editor, saving));
    EXPECT_EQ(editor.informed().last(), QStringLiteral("DONE!"));
    EXPECT_EQ(unpackedCopyOf(saving.dataFile), snapshot(saving.workingCopy));
    // Three versions survive: the data file has the second edit, the replaced path has the other
    // program's file, and .bak still has the demo file from the first save. Putting the other
    // program's file into .bak would have destroyed that one.
    EXPECT_EQ(snapshot(sb::FileInstaller::replacedPathFor(saving.dataFile)), theirs);
    EXPECT_EQ(snapshot(saving.dataFile + QStringLiteral(".bak")), packedDemoPlayers());
}

TEST(AttackFaults, ALockFileThatCannotBeReadIsALockOfAnUnknownProgram)
{
    for (const QByteArray& planted : {QByteArray(), QByteArray("\x01\x02 not a lock")}) {
        SCOPED_TRACE(planted.isEmpty() ? "empty" : "garbage");
        Editor editor(false);
        const QString lock = sb::DataFileLock::lockPathFor(editor.playerFile);
        // The lock and the working copy are planted before the game files are opened, since
        // opening is when the lock is looked at and unpacking would overwrite the copy.
        sbtest::writeFile(lock, planted);
        const QByteArray copy = QByteArray(demoPlayers()).replace(82, 5, "OTHER");
        sbtest::writeFile(editor.playerCopy(), copy); // the working copy the unknown holder edits

        // Read-only: nothing is unpacked over that working copy, and SAVE says who holds the file.
        editor.recorder.log->choices = {QStringLiteral("Open read-only")};
        editor.open();
        editor.waitForUnpacks();
        ASSERT_FALSE(editor.recorder.log->questions.isEmpty());
        EXPECT_TRUE(editor.recorder.log->questions.first().contains(QDir::toNativeSeparators(lock)));
        ASSERT_TRUE(editor.window->playerDocument().isReadOnly());
        const auto before = snapshot(editor.playerFile);
        // The braces fill Saving in the order button, bridge, data file, working copy. It is put
        // together by hand because no edit goes before this save.
        ASSERT_TRUE(
            save(editor, {editor.child<QPushButton>("Command1"), &editor.window->playerDocument().bridge(),
                          editor.playerFile, editor.playerCopy()}));
        EXPECT_TRUE(editor.warned().last().contains(QStringLiteral("another editor holds it")))
            << editor.warned().last().toStdString();
        // In read-only mode no unpack has run either, but that is a consequence; the user must be
        // told of the lock, which is the cause.
        EXPECT_FALSE(editor.warned().last().contains(QStringLiteral("no unpack ran")));
        EXPECT_EQ(snapshot(editor.playerFile), before);
        EXPECT_EQ(snapshot(editor.playerCopy()), copy);

        // Taken over: the lock is this editor's.
        editor.recorder.log->choices = {QStringLiteral("Take the lock over"), QStringLiteral("Discard")};
        editor.open();
        editor.waitForUnpacks();
        EXPECT_FALSE(editor.window->playerDocument().isReadOnly());
        EXPECT_TRUE(editor.window->playerDocument().bridge().hasUnpacked());
        // A second lock object on the same file stands in for another editor. It must be refused,
        // and its holder must now be known, which shows that the unreadable content was replaced
        // by a proper lock.
        sb::DataFileLock other(editor.playerFile);
        EXPECT_FALSE(other.acquire().ok());
        EXPECT_FALSE(other.holder()->unknown);
    }
}

// A lock that is no file is never opened (a fifo would hold File, Open for ever): the user is told
// what to delete, and may look read-only, but is not offered to take it over.
TEST(AttackFaults, ALockThatIsNoFileIsNeitherOpenedNorOfferedToBeTakenOver)
{
    struct Case
    {
        const char* name;
        // Returns whether planting worked, so that a failed setup stops the test instead of
        // looking like a fault of the editor.
        std::function<bool(const QString&)> plant;
    };
    // The array takes its size from its rows, as the fifo row exists only where mkfifo does.
    const Case cases[] = {
        {"a folder", [](const QString& lock) { return QDir().mkdir(lock); }},
#ifndef Q_OS_WIN
        {"a fifo",
         [](const QString& lock) { return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0; }},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor editor(false);
        const QString lock = sb::DataFileLock::lockPathFor(editor.playerFile);
        ASSERT_TRUE(c.plant(lock));
        editor.recorder.log->choices = {QStringLiteral("Cancel")};
        const qsizetype asked = editor.recorder.log->questions.size();
        editor.open();
        editor.waitForUnpacks();
        // Guards the index below: asked is the position of the first question raised by this open,
        // and it exists only if the list has grown.
        ASSERT_GT(editor.recorder.log->questions.size(), asked);
        const QString question = editor.recorder.log->questions[asked];
        EXPECT_TRUE(
            question.contains(QStringLiteral("delete %1 by hand").arg(QDir::toNativeSeparators(lock))))
            << question.toStdString();
        EXPECT_FALSE(question.contains(QStringLiteral("take the lock over"))) << question.toStdString();
        EXPECT_FALSE(editor.window->playerDocument().hasDataFile());
    }
}

TEST(AttackFaults, FileExportNeverWritesOverTheGamesFiles)
{
    SB_NEEDS_LINKS();
    Editor editor;
    editor.load();
    const sbtest::TempFolder elsewhere;
    const QString link = elsewhere.file(QStringLiteral("players.csv"));
    // The link has a harmless .csv name but leads to the player file, so a check of the name's
    // ending alone would let the export through.
    ASSERT_TRUE(sbtest::plantLink(editor.playerFile, link));
    // This test does not write old.bak, so for that target the equal snapshots show that the
    // refused export created no file.
    const QString targets[] = {editor.playerFile, editor.playerCopy(), editor.teamCopy(), link,
                               editor.folder.file(QStringLiteral("old.bak"))};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        const auto before = snapshot(target);
        editor.recorder.log->answers[QStringLiteral("players")] = target;
        // Warnings pile up over the targets, so each one is measured against its own count and
        // must add exactly one.
        const qsizetype warned = editor.warned().size();
        editor.window->findChild<QAction*>(QStringLiteral("mnuExportPlayers"))->trigger();
        ASSERT_EQ(editor.warned().size(), warned + 1);
        EXPECT_TRUE(editor.warned().last().contains(QStringLiteral("write the sheet to a .csv file")))
            << editor.warned().last().toStdString();
        EXPECT_EQ(snapshot(target), before);
    }
}

TEST(AttackFaults, TheWorkAStoppedEditorLeftIsOfferedBeforeAnythingIsUnpackedOverIt)
{
    for (const char* answer : {"Cancel", "Discard", "Recover"}) {
        SCOPED_TRACE(answer);
        Editor editor;
        editor.load();
        const Saving saving = editThenSaving(editor, Window::Players);
        // The edit is in the working copy but was never saved to the game file, which makes these
        // bytes the only record of it.
        const auto left = snapshot(saving.workingCopy);
        // The editor stops without a word, as when it is killed: its lock file stays, naming a
        // process that has ended.
        editor.window.reset();
        // Written after the window is gone, because an editor that shuts down removes its own lock
        // and could take the planted one with it.
        sbtest::writeFile(sb::DataFileLock::lockPathFor(editor.playerFile), "999999999\nsquadbench\n\n");

        editor.recorder.log->choices = {QString::fromLatin1(answer)};
        // The button and bridge in saving belonged to the destroyed window and must not be used
        // from here on; only its two paths are still good.
        editor.window = std::make_unique<sb::MainWindow>(editor.recorder.prompts(), editor.tool.path());
        editor.window->show();
        const qsizetype asked = editor.recorder.log->questions.size();
        editor.open();
        editor.waitForUnpacks();
        ASSERT_GT(editor.recorder.log->questions.size(), asked);
        EXPECT_TRUE(editor.recorder.log->questions[asked].contains(QStringLiteral("Recover them")));
        sb::PlayerDocument& players = editor.window->playerDocument();
        if (QByteArray(answer) == "Cancel") {
            EXPECT_FALSE(players.hasDataFile());
            EXPECT_EQ(snapshot(saving.workingCopy), left);
            continue;
        }
        if (QByteArray(answer) == "Discard") {
            // Discard lets the unpack go ahead, and as the game file was never saved over, the
            // copy returns to the demo players.
            EXPECT_EQ(snapshot(saving.workingCopy), demoPlayers());
            EXPECT_FALSE(players.isModified());
            continue;
        }
        EXPECT_TRUE(players.isModified());
        // Recover must keep the copy byte for byte, which also shows that no unpack ran over it.
        EXPECT_EQ(snapshot(saving.workingCopy), left);
        editor.load();
        EXPECT_EQ(players.players()->entry(3).name, QStringLiteral("Fault Matrix"));
        // A fresh Saving is built from the new window's button and bridge.
        ASSERT_TRUE(save(editor, {editor.child<QPushButton>("Command1"), &players.bridge(), editor.playerFile,
                                  editor.playerCopy()}));
        EXPECT_EQ(editor.informed().last(), QStringLiteral("DONE!"))
            << editor.warned().join(u'\n').toStdString();
        EXPECT_EQ(unpackedCopyOf(editor.playerFile), left);
    }
}

// Work left by a stopped editor, then a change to the game file made by another program (an
// import): recovering that work and saving it asks before the change is overwritten.
TEST(AttackFaults, AGameFileChangedAfterTheLeftWorkIsOverwrittenOnlyWhenTheUserSaysSo)
{
    Editor editor;
    editor.load();
    const Saving saving = editThenSaving(editor, Window::Players);
    const auto left = snapshot(saving.workingCopy);
    editor.window.reset();
    sbtest::writeFile(sb::DataFileLock::lockPathFor(editor.playerFile), "999999999\nsquadbench\n\n");
    // Offset 82 + 228 x 5 = 1222 lies in the sixth record, away from the recovered edit in the
    // fourth (entry 3), so the two changes do not touch the same player.
    const QByteArray theirs = packed(QByteArray(demoPlayers()).replace(82 + 228 * 5, 6, "THEIRS"));
    // Comes after the working copy was last written, with a file time 30 seconds ahead, so the
    // game file is plainly the newer of the two.
    changeOutside(editor.playerFile, theirs);

    editor.recorder.log->choices = {QStringLiteral("Recover")};
    editor.window = std::make_unique<sb::MainWindow>(editor.recorder.prompts(), editor.tool.path());
    editor.window->show();
    const qsizetype asked = editor.recorder.log->questions.size();
    editor.open();
    editor.waitForUnpacks();
    ASSERT_GT(editor.recorder.log->questions.size(), asked);
    EXPECT_TRUE(editor.recorder.log->questions[asked].contains(
        QStringLiteral("unnamed_25.bin was changed after these edits were made")))
        << editor.recorder.log->questions[asked].toStdString();
    sb::PlayerDocument& players = editor.window->playerDocument();
    ASSERT_TRUE(players.isModified());
    editor.load();
    const Saving recovered{editor.child<QPushButton>("Command1"), &players.bridge(), editor.playerFile,
                           editor.playerCopy()};

    // Choosing Recover was consent to keep the edits, not to overwrite the game file; the save has
    // to ask for that separately.
    editor.recorder.log->choices = {QStringLiteral("Cancel")};
    ASSERT_TRUE(save(editor, recovered));
    EXPECT_FALSE(editor.informed().contains(QStringLiteral("DONE!")));
    EXPECT_EQ(snapshot(editor.playerFile), theirs);

    editor.recorder.log->choices = {QStringLiteral("Overwrite it")};
    ASSERT_TRUE(save(editor, recovered));
    EXPECT_EQ(editor.informed().last(), QStringLiteral("DONE!")) << editor.warned().join(u'\n').toStdString();
    // The result is the recovered copy whole, not a merge: the other program's change to the sixth
    // record is found only in the replaced file checked next.
    EXPECT_EQ(unpackedCopyOf(editor.playerFile), left);
    EXPECT_EQ(snapshot(sb::FileInstaller::replacedPathFor(editor.playerFile)), theirs);
}

TEST(AttackFaults, APlayerFileChosenAsTheTeamFileIsNotRead)
{
    Editor editor(false);
    // This is a well-formed packed file, so unpacking it gives no reason to refuse; the mistake
    // shows only in what it contains.
    sbtest::writeFile(editor.teamFile, packedDemoPlayers());
    editor.open();
    editor.waitForUnpacks();
    editor.load();
    ASSERT_FALSE(editor.warned().isEmpty());
    // The warnings are joined because the test does not fix whether opening or loading reports the
    // mistake.
    EXPECT_TRUE(editor.warned().join(u'\n').contains(QStringLiteral("team file")))
        << editor.warned().join(u'\n').toStdString();
    EXPECT_EQ(editor.window->teamDocument().lists().teams.size(), 0);
    EXPECT_EQ(snapshot(editor.teamFile), packedDemoPlayers());
}

TEST(AttackFaults, AnImportReadsNoMoreThanASheetCanHold)
{
    Editor editor;
    editor.load();
    const QString huge = editor.folder.file(QStringLiteral("huge.csv"));
    {
        // The inner block closes the file before the import opens it. One byte past the limit is
        // the smallest size that must be refused.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(sb::kMaximumWorkingCopySize + 1)); // sparse: no disk is filled
    }
    editor.recorder.log->answers[QStringLiteral("players")] = huge;
    const auto copy = snapshot(editor.playerCopy());
    editor.window->findChild<QAction*>(QStringLiteral("mnuImportPlayers"))->trigger();
    ASSERT_FALSE(editor.warned().isEmpty());
    EXPECT_TRUE(editor.warned().last().contains(QStringLiteral("holds more than")))
        << editor.warned().last().toStdString();
    EXPECT_EQ(snapshot(editor.playerCopy()), copy);
}

TEST(AttackFaults, ACleanExitLeavesNoLockFile)
{
    Editor editor;
    editor.load();
    const Saving saving = editThenSaving(editor, Window::Players);
    ASSERT_TRUE(save(editor, saving));
    // Counted after a save, so it also shows that saving does not give up either lock.
    EXPECT_EQ(lockFiles(editor).size(), 2) << "both files are locked while open";
    // The edit was saved above, so closing finds no unsaved work to ask about. The window is then
    // destroyed and pending events are run before the folder is checked.
    editor.window->close();
    editor.window.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(lockFiles(editor).isEmpty()) << lockFiles(editor).join(u' ').toStdString();
}

} // namespace
