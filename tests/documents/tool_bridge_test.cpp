#include "documents/tool_bridge.h"
#include "game_folder.h"
#include "small_disk.h"
#include "stand_in_tool.h"
#include "unpack_wait.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <random>

using namespace sbtest;

namespace {

// The text is 34 bytes long, so 500 repeats unpack to 17000 bytes, the number the length refusal
// further down quotes.
const QByteArray kOriginal = QByteArray("player file, as the game ships it ").repeated(500);
// An edit changes bytes, never the length.
const QByteArray kEdited = QByteArray("player file, after a small edit!! ").repeated(500);
// Both sizes count the terminating null, so 35 is compared with 35. If the texts drifted apart,
// every save of kEdited would be refused for its length.
static_assert(sizeof "player file, as the game ships it " == sizeof "player file, after a small edit!! ");

// What a bridge's finish signal carried, plus how often it came. The defaults describe a run that
// never reported, so a timeout reads as a failure.
struct Outcome
{
    int signalCount = 0;
    bool ok = false;
    QString message;
};

// Collects the result of a run whose spy was set up before it started. The wait, in milliseconds,
// applies only when no signal has come yet.
Outcome outcomeOf(QSignalSpy& finished, int wait = 15000)
{
    // A refusal may be signalled before the starting call returns. Waiting then would sit out the
    // whole timeout for a second signal that should not come.
    if (finished.isEmpty()) {
        EXPECT_TRUE(finished.wait(wait));
    }
    finished.wait(300); // a second signal would be a fault
    Outcome outcome;
    outcome.signalCount = int(finished.count());
    if (!finished.isEmpty()) {
        outcome.ok = finished.first().at(0).toBool();
        outcome.message = finished.first().at(1).toString();
    }
    return outcome;
}

// The spy must exist before unpack() is called, or a signal sent during the call would be lost. A
// refused start shows in the returned result, a failed run only in the signal.
Outcome unpackAndWait(sb::ToolBridge& bridge, const QString& dataFile)
{
    QSignalSpy finished(&bridge, &sb::ToolBridge::unpackFinished);
    auto started = bridge.unpack(dataFile);
    EXPECT_TRUE(started.ok()) << (started.ok() ? "" : started.error().toStdString());
    return outcomeOf(finished);
}

// save() gives its caller nothing to check here, so refusals and failures alike are read from the
// signal.
Outcome saveAndWait(sb::ToolBridge& bridge)
{
    QSignalSpy finished(&bridge, &sb::ToolBridge::saveFinished);
    bridge.save();
    return outcomeOf(finished);
}

// Names of the files in a folder, sorted and joined by spaces, so that one string comparison also
// catches leftovers. Hidden files are listed too, but subfolders are not.
QString entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(u' ');
}

// Gives each test a fresh folder with one packed data file. The members depend on their order:
// dataFile is created inside folder, and packedOriginal is read from dataFile.
class ToolBridgeTest : public ::testing::Test
{
protected:
    GameFolder folder;
    QString dataFile = folder.addPacked(QStringLiteral("unnamed_25.bin"), kOriginal);
    // The packed bytes, not kOriginal: untouched data files and backups are compared with these.
    QByteArray packedOriginal = readFile(dataFile);
};

TEST_F(ToolBridgeTest, UnpackLeavesTheWorkingCopyBesideTheDataFile)
{
    sb::ToolBridge bridge(toolPath());
    EXPECT_FALSE(bridge.hasUnpacked());
    const Outcome unpacked = unpackAndWait(bridge, dataFile);
    EXPECT_TRUE(unpacked.ok) << unpacked.message.toStdString();
    EXPECT_EQ(unpacked.signalCount, 1);
    EXPECT_TRUE(bridge.hasUnpacked());
    EXPECT_EQ(bridge.fileTitle(), QStringLiteral("unnamed_25.bin"));
    EXPECT_EQ(bridge.workingCopyPath(), folder.file(QStringLiteral("unnamed_25.bin.unzlib")));
    EXPECT_EQ(folder.read(QStringLiteral("unnamed_25.bin.unzlib")), kOriginal);
}

TEST_F(ToolBridgeTest, SavePutsThePackedFileInPlaceKeepsABackupAndReportsDoneOnce)
{
    sb::ToolBridge bridge(toolPath());
    ASSERT_TRUE(unpackAndWait(bridge, dataFile).ok);
    writeFile(bridge.workingCopyPath(), kEdited);

    const Outcome outcome = saveAndWait(bridge);
    EXPECT_EQ(outcome.signalCount, 1);
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(outcome.message, QStringLiteral("DONE!"));
    EXPECT_EQ(readFile(bridge.workingCopyPath()), kEdited);
    EXPECT_EQ(readFile(dataFile + QStringLiteral(".bak")), packedOriginal);
    EXPECT_EQ(
        entries(folder.path()),
        QStringLiteral("unnamed_25.bin unnamed_25.bin.bak unnamed_25.bin.unzlib")); // no packed file left
    EXPECT_FALSE(bridge.isSaving());

    // The game's file now unpacks to the edited bytes.
    QFile::remove(bridge.workingCopyPath());
    // The working copy has to be removed first, otherwise the read below could find the edited
    // copy instead of what the tool unpacked from the saved file.
    ASSERT_TRUE(runTool(folder.path(), {QStringLiteral("unnamed_25.bin"), QStringLiteral("-d")}));
    EXPECT_EQ(folder.read(QStringLiteral("unnamed_25.bin.unzlib")), kEdited);
}

// The data file holds the first save's result when the second save starts. A backup taken again at
// that point would replace the original bytes with the edited ones, so the shared installer has to
// carry the memory from one bridge to the next.
TEST_F(ToolBridgeTest, BridgesSharingAnInstallerBackUpTheVersionBeforeTheFirstSaveOnly)
{
    const auto installer = std::make_shared<sb::FileInstaller>();
    sb::ToolBridge first(toolPath(), installer);
    ASSERT_TRUE(unpackAndWait(first, dataFile).ok);
    writeFile(first.workingCopyPath(), kEdited);
    ASSERT_TRUE(saveAndWait(first).ok);

    // Opened again (in another window of the same run of the editor) and saved again.
    sb::ToolBridge second(toolPath(), installer);
    ASSERT_TRUE(unpackAndWait(second, dataFile).ok);
    ASSERT_TRUE(saveAndWait(second).ok);
    EXPECT_EQ(readFile(dataFile + QStringLiteral(".bak")), packedOriginal);
}

// The file is called "-d", the very argument that makes the tool unpack, so a bare name on the
// command line could be taken for the switch.
TEST_F(ToolBridgeTest, ANameThatLooksLikeASwitchIsUnpackedAndSavedInItsFolder)
{
    const QString odd = folder.file(QStringLiteral("-d"));
    // A plain copy of the data file, which is why packedOriginal also serves as the expected
    // backup.
    QFile::copy(dataFile, odd);
    sb::ToolBridge bridge(toolPath());
    const Outcome unpacked = unpackAndWait(bridge, odd);
    ASSERT_TRUE(unpacked.ok) << unpacked.message.toStdString();
    EXPECT_EQ(readFile(odd + QStringLiteral(".unzlib")), kOriginal);
    writeFile(bridge.workingCopyPath(), kEdited);
    const Outcome saved = saveAndWait(bridge);
    EXPECT_TRUE(saved.ok) << saved.message.toStdString();
    EXPECT_EQ(readFile(odd + QStringLiteral(".bak")), packedOriginal);
    EXPECT_EQ(entries(folder.path()), QStringLiteral("-d -d.bak -d.unzlib unnamed_25.bin"));
}

TEST_F(ToolBridgeTest, ASecondFileChosenWhileAnUnpackRunsIsUnpackedAfterIt)
{
    // Packed from kEdited, so its unpacked bytes cannot be mistaken for those of the first file.
    const QString other = folder.addPacked(QStringLiteral("unnamed_11.bin"), kEdited);
    sb::ToolBridge bridge(toolPath());
    QSignalSpy finished(&bridge, &sb::ToolBridge::unpackFinished);
    ASSERT_TRUE(bridge.unpack(dataFile).ok());
    // No event loop runs between the two calls, so the bridge has not yet handled the end of the
    // first unpack. Both calls are accepted, but only one finish signal is expected, with the
    // second file as the current one.
    ASSERT_TRUE(bridge.unpack(other).ok());
    const Outcome outcome = outcomeOf(finished);
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(outcome.signalCount, 1);
    EXPECT_EQ(bridge.dataFile(), other);
    EXPECT_TRUE(bridge.hasUnpacked());
    EXPECT_EQ(readFile(other + QStringLiteral(".unzlib")), kEdited);
}

TEST_F(ToolBridgeTest, AFileCannotBeOpenedWhileASaveRuns)
{
    // The steps apply to the pack alone: the unpack goes through as usual and the save stays under
    // way long enough to be interrupted.
    StandInTool slow(QStringLiteral("on pack\nsleep 1000"));
    sb::ToolBridge bridge(slow.path());
    ASSERT_TRUE(unpackAndWait(bridge, dataFile).ok);
    QSignalSpy finished(&bridge, &sb::ToolBridge::saveFinished);
    bridge.save();
    ASSERT_TRUE(bridge.isSaving());
    // The refusal is returned directly instead of being signalled, and the running save must still
    // end well.
    const auto opened = bridge.unpack(dataFile);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error(), QStringLiteral("a save is under way; open a file when it has finished"));
    EXPECT_TRUE(outcomeOf(finished).ok);
}

// A tool that cannot be started is reported by the unpack's end, as any other failed run.
TEST_F(ToolBridgeTest, AToolThatCannotStartFailsTheUnpackAndSaveRefuses)
{
    const TempFolder notAProgram;
    // This file exists but holds plain text, so it gets past a check for existence and fails only
    // when it is started.
    notAProgram.write(QStringLiteral("zlib2.dll"), "not a program");
    const struct
    {
        const char* name;
        QString tool;
        QString reason;
    } cases[] = {
        {"missing", folder.file(QStringLiteral("nowhere/zlib2.dll")), QStringLiteral("was not found at")},
        {"not a program", notAProgram.file(QStringLiteral("zlib2.dll")), QStringLiteral("cannot be started")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sb::ToolBridge bridge(c.tool);
        // The helper expects unpack() itself to succeed even here, because the start failure
        // arrives with the signal.
        const Outcome unpacked = unpackAndWait(bridge, dataFile);
        EXPECT_FALSE(unpacked.ok);
        EXPECT_EQ(unpacked.signalCount, 1);
        EXPECT_TRUE(unpacked.message.contains(c.reason)) << unpacked.message.toStdString();
        EXPECT_TRUE(unpacked.message.contains(QDir::toNativeSeparators(c.tool)));
        EXPECT_EQ(bridge.unpackState(), sb::ToolBridge::RunState::Failed);
        // A failed unpack leaves nothing that may be saved, so this refusal must also leave the
        // folder with its single file.
        EXPECT_FALSE(saveAndWait(bridge).ok);
        EXPECT_EQ(readFile(dataFile), packedOriginal);
        EXPECT_EQ(entries(folder.path()), QStringLiteral("unnamed_25.bin"));
    }
}

TEST_F(ToolBridgeTest, AFailedUnpackIsReportedWithTheToolsReason)
{
    writeFile(dataFile, "this is not a packed file");
    sb::ToolBridge bridge(toolPath());
    const Outcome unpacked = unpackAndWait(bridge, dataFile);
    ASSERT_FALSE(unpacked.ok);
    EXPECT_TRUE(unpacked.message.contains(QStringLiteral("unnamed_25.bin")))
        << unpacked.message.toStdString();
    EXPECT_TRUE(unpacked.message.endsWith(u'.')) << unpacked.message.toStdString();
    // Asking after the run has ended still gives the failure.
    EXPECT_FALSE(sbtest::waitForUnpack(bridge).ok());
    EXPECT_FALSE(QFile::exists(dataFile + QStringLiteral(".unzlib")));
}

// Each refusal happens before any tool runs: the game's file stays byte for byte as it was, and
// nothing is added beside it.
TEST_F(ToolBridgeTest, SaveRefusesAWorkingCopyItDidNotUnpackOrThatChangedLength)
{
    // Unpacks to 0 bytes, one short of the minimum for a file of unknown kind.
    const QString emptyFile = folder.addPacked(QStringLiteral("empty.bin"), QByteArray());
    const struct
    {
        const char* name;
        sb::FileKind kind;
        QString dataFile;
        const char* unpackFault; // the stand-in tool's steps for the unpack, or none
        // Runs between unpack and save with the working copy's path. From 17000 bytes, the cases
        // cut the copy to 100, grow it to 17001, or remove it.
        std::function<void(const QString& copy)> afterUnpack;
        QString reason;
    } cases[] = {
        {"failed unpack, an old copy beside", sb::FileKind::Unknown, dataFile, "exit 1",
         [](const QString&) {}, QStringLiteral("was not unpacked in this session")},
        {"copy cut short", sb::FileKind::Unknown, dataFile, "",
         [](const QString& copy) { QFile::resize(copy, 100); },
         QStringLiteral("100 bytes long, but it had 17000")},
        {"copy grown", sb::FileKind::Unknown, dataFile, "",
         [](const QString& copy) { writeFile(copy, kEdited + 'x'); }, QStringLiteral("changed its length")},
        {"copy removed", sb::FileKind::Unknown, dataFile, "",
         [](const QString& copy) { QFile::remove(copy); }, QStringLiteral("is missing")},
        {"unpacks to nothing", sb::FileKind::Unknown, emptyFile, "", [](const QString&) {},
         QStringLiteral("shorter than the 1 bytes")},
        {"shorter than a team file", sb::FileKind::Team, dataFile, "", [](const QString&) {},
         QStringLiteral("shorter than the %1 bytes").arg(sb::minimumWorkingCopySize(sb::FileKind::Team))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = readFile(c.dataFile);
        const QString copy = c.dataFile + QStringLiteral(".unzlib");
        // In the failed unpack case this copy has the right length and is still in place at the
        // save, so only the bridge's own record of the unpack can tell that it is stale.
        writeFile(copy, kEdited); // left by an earlier session

        // Declared before the bridge so that it is destroyed after it, and the tool's path stays
        // valid for as long as the bridge may use it.
        std::unique_ptr<StandInTool> failing;
        if (c.unpackFault && *c.unpackFault)
            failing = std::make_unique<StandInTool>(QString::fromUtf8(c.unpackFault));
        sb::ToolBridge bridge(failing ? failing->path() : toolPath());
        bridge.setFileKind(c.kind);
        if (c.unpackFault)
            (void)unpackAndWait(bridge, c.dataFile);
        c.afterUnpack(copy);
        // Listed after the case's change, since that may have removed the copy. The save itself
        // must then alter nothing.
        const QString expectedEntries = entries(folder.path());

        const Outcome saved = saveAndWait(bridge);
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.signalCount, 1);
        EXPECT_TRUE(saved.message.contains(c.reason)) << saved.message.toStdString();
        EXPECT_TRUE(saved.message.endsWith(QStringLiteral("was left as it was.")))
            << saved.message.toStdString();
        EXPECT_EQ(readFile(c.dataFile), before);
        EXPECT_EQ(entries(folder.path()), expectedEntries);
        EXPECT_FALSE(bridge.isSaving());
        QFile::remove(copy);
    }
}

TEST_F(ToolBridgeTest, SaveBeforeAnyFileSaysToChooseOne)
{
    sb::ToolBridge bridge(toolPath());
    const Outcome saved = saveAndWait(bridge);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.message.contains(QStringLiteral("File, Open")));
    EXPECT_FALSE(bridge.isSaving());
}

TEST_F(ToolBridgeTest, AWorkingCopyChangedInPlaceByAnotherProgramIsSaved)
{
    sb::ToolBridge bridge(toolPath());
    ASSERT_TRUE(unpackAndWait(bridge, dataFile).ok);
    QFile copy(bridge.workingCopyPath());
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    // ReadWrite opens the file without truncating it, so three bytes are overwritten and the
    // length stays 17000. Offsets 10 to 12 hold "e, ", which turns "file, as" into "filHEXas".
    copy.seek(10);
    copy.write("HEX");
    copy.close();
    ASSERT_TRUE(saveAndWait(bridge).ok);
    QFile::remove(bridge.workingCopyPath());
    ASSERT_TRUE(runTool(folder.path(), {QStringLiteral("unnamed_25.bin"), QStringLiteral("-d")}));
    EXPECT_EQ(folder.read(QStringLiteral("unnamed_25.bin.unzlib")),
              QByteArray(kOriginal).replace(10, 3, "HEX"));
}

TEST(ToolBridgeDiskFull, ASaveThatDoesNotFitLeavesTheDataFileAndSaysWhyInTheSystemsWords)
{
    // Data that does not pack smaller: data file, working copy, backup and the replacement's
    // temporary file together need more than the disk holds.
    SmallDisk disk(200);
    // Mounting depends on the machine, so the test is skipped, not failed, where it cannot be
    // done.
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    // A fixed seed gives the same bytes on each run, and random bytes hardly compress.
    std::mt19937 random(5);
    // At about 60 KiB apiece, the data file, working copy and backup come to some 180 KiB, and the
    // replacement's temporary file would bring that to about 240.
    QByteArray noise(60 * 1024, Qt::Uninitialized);
    for (char& c : noise)
        c = char(random());
    // Packing happens in a folder of its own so that its files take no room on the small disk.
    // Without "-d" the tool packs, adding ".zlib" to the name.
    const TempFolder packer;
    packer.write(QStringLiteral("d.bin.unzlib"), noise);
    ASSERT_TRUE(runTool(packer.path(), {QStringLiteral("d.bin.unzlib")}));
    const QByteArray packed = packer.read(QStringLiteral("d.bin.unzlib.zlib"));
    const QString dataFile = disk.file(QStringLiteral("d.bin"));
    writeFile(dataFile, packed);

    sb::ToolBridge bridge(toolPath());
    ASSERT_TRUE(unpackAndWait(bridge, dataFile).ok);
    QFile copy(bridge.workingCopyPath());
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    copy.write("edited");
    copy.close();
    const Outcome saved = saveAndWait(bridge);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.message.contains(QStringLiteral("No space left on device")))
        << saved.message.toStdString();
    EXPECT_TRUE(saved.message.endsWith(QStringLiteral("was left as it was."))) << saved.message.toStdString();
    EXPECT_EQ(readFile(dataFile), packed);
    // The backup was complete before space ran out, so it stays, while the listing below shows
    // that the temporary file is gone.
    EXPECT_EQ(readFile(dataFile + QStringLiteral(".bak")), packed);
    EXPECT_EQ(entries(disk.path()), QStringLiteral("d.bin d.bin.bak d.bin.unzlib"));
}

// Each fault of the pack or the copy-back leaves the game's file byte for byte as it was, and says why.
struct SaveFault
{
    const char* name;
    const char* steps; // the stand-in tool's steps, or empty: the real tool
    bool readOnlyDataFile;
};

// Adds the parameter to the shared fixture, so each fault starts from its own folder and a newly
// packed file.
class SaveFaultTest : public ToolBridgeTest, public ::testing::WithParamInterface<SaveFault>
{
};

TEST_P(SaveFaultTest, LeavesTheDataFileUntouched)
{
    const SaveFault fault = GetParam();
    std::unique_ptr<StandInTool> standIn;
    if (*fault.steps)
        standIn = std::make_unique<StandInTool>(QString::fromUtf8(fault.steps));
    sb::ToolBridge bridge(standIn ? standIn->path() : toolPath());
    ASSERT_TRUE(unpackAndWait(bridge, dataFile).ok);
    writeFile(bridge.workingCopyPath(), kEdited);
    // Write permission is taken away only after the unpack, so the save is the first step to meet
    // it.
    if (fault.readOnlyDataFile)
        QFile::setPermissions(dataFile, QFile::ReadOwner | QFile::ReadGroup);

    const Outcome saved = saveAndWait(bridge);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.signalCount, 1);
    EXPECT_TRUE(saved.message.endsWith(QStringLiteral("was left as it was."))) << saved.message.toStdString();
    // Makes the file writable again, as Windows does not delete a read-only file and the temporary
    // folder has to be cleared.
    QFile::setPermissions(dataFile, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(readFile(dataFile), packedOriginal) << fault.name;
    // Unlike the full disk case, no backup is expected: none of these faults may leave a ".bak" or
    // a packed file behind.
    EXPECT_EQ(entries(folder.path()), QStringLiteral("unnamed_25.bin unnamed_25.bin.unzlib")) << fault.name;
    EXPECT_FALSE(bridge.isSaving());
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest,
                         ::testing::Values(SaveFault{"tool fails", "on pack\nsay broken\nexit 3", false},
                                           SaveFault{"packed file missing", "on pack\nexit 0", false},
                                           SaveFault{"packed file truncated",
                                                     "on pack\nrun\ncut .zlib 20\nexit 0", false},
                                           SaveFault{"tool killed", "on pack\ncrash", false},
                                           SaveFault{"data file read-only", "", true}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "data file read-only" becomes "data_file_read_only". The
                             // results must also differ from one another.
                             QString name = QString::fromUtf8(info.param.name);
                             name.replace(u' ', u'_').replace(u'-', u'_');
                             return name.toStdString();
                         });

} // namespace
