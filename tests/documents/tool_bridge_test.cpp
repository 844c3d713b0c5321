#include "documents/tool_bridge.h"
#include "game_folder.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

const QByteArray kOriginal = QByteArray("player file, as the game ships it ").repeated(500);
const QByteArray kEdited = QByteArray("player file, after an edit ").repeated(500);

struct SaveOutcome
{
    int signalCount = 0;
    bool ok = false;
    QString message;
};

SaveOutcome saveAndWait(sb::ToolBridge& bridge)
{
    QSignalSpy finished(&bridge, &sb::ToolBridge::saveFinished);
    auto started = bridge.save();
    EXPECT_TRUE(started.ok()) << (started.ok() ? "" : started.error().toStdString());
    SaveOutcome outcome;
    if (!started)
        return outcome;
    EXPECT_TRUE(finished.wait(15000));
    finished.wait(1500); // a second signal would be a fault
    outcome.signalCount = int(finished.count());
    if (!finished.isEmpty()) {
        outcome.ok = finished.first().at(0).toBool();
        outcome.message = finished.first().at(1).toString();
    }
    return outcome;
}

class ToolBridgeTest : public ::testing::Test
{
protected:
    GameFolder folder;
    QString dataFile = folder.addPacked(QStringLiteral("unnamed_25.bin"), kOriginal);
    QByteArray packedOriginal = readFile(dataFile);
};

TEST_F(ToolBridgeTest, UnpackLeavesTheWorkingCopyBesideTheDataFile)
{
    sb::ToolBridge bridge(toolPath());
    ASSERT_TRUE(bridge.unpack(dataFile).ok());
    EXPECT_EQ(bridge.fileTitle(), QStringLiteral("unnamed_25.bin"));
    ASSERT_TRUE(bridge.waitForUnpack().ok());
    EXPECT_EQ(bridge.workingCopyPath(), folder.file(QStringLiteral("unnamed_25.bin.unzlib")));
    EXPECT_EQ(folder.read(QStringLiteral("unnamed_25.bin.unzlib")), kOriginal);
}

TEST_F(ToolBridgeTest, SavePutsThePackedFileInPlaceKeepsABackupAndReportsDoneOnce)
{
    sb::ToolBridge bridge(toolPath());
    ASSERT_TRUE(bridge.unpack(dataFile).ok());
    ASSERT_TRUE(bridge.waitForUnpack().ok());
    writeFile(bridge.workingCopyPath(), kEdited);

    const SaveOutcome outcome = saveAndWait(bridge);
    EXPECT_EQ(outcome.signalCount, 1);
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(outcome.message, QStringLiteral("DONE!"));
    EXPECT_FALSE(QFile::exists(bridge.workingCopyPath() + QStringLiteral(".zlib")));
    EXPECT_EQ(readFile(bridge.workingCopyPath()), kEdited);
    EXPECT_EQ(readFile(dataFile + QStringLiteral(".bak")), packedOriginal);
    EXPECT_FALSE(bridge.isSaving());

    // The game's file now unpacks to the edited bytes.
    QFile::remove(bridge.workingCopyPath());
    ASSERT_TRUE(runTool(folder.path(), {QStringLiteral("unnamed_25.bin"), QStringLiteral("-d")}));
    EXPECT_EQ(folder.read(QStringLiteral("unnamed_25.bin.unzlib")), kEdited);
}

TEST_F(ToolBridgeTest, ASecondSaveKeepsTheFirstBackup)
{
    sb::ToolBridge bridge(toolPath());
    ASSERT_TRUE(bridge.unpack(dataFile).ok());
    ASSERT_TRUE(bridge.waitForUnpack().ok());
    writeFile(bridge.workingCopyPath(), kEdited);
    ASSERT_TRUE(saveAndWait(bridge).ok);
    writeFile(bridge.workingCopyPath(), kEdited + "more");
    ASSERT_TRUE(saveAndWait(bridge).ok);
    EXPECT_EQ(readFile(dataFile + QStringLiteral(".bak")), packedOriginal);
}

TEST_F(ToolBridgeTest, SaveBeforeAnyFileStartsNothing)
{
    sb::ToolBridge bridge(toolPath());
    auto started = bridge.save();
    ASSERT_FALSE(started.ok());
    EXPECT_TRUE(started.error().contains(QStringLiteral("File, Open")));
    EXPECT_FALSE(bridge.isSaving());
}

TEST_F(ToolBridgeTest, AMissingToolIsNamedWithItsPath)
{
    const QString missing = folder.file(QStringLiteral("nowhere/zlib2.dll"));
    sb::ToolBridge bridge(missing);
    auto started = bridge.unpack(dataFile);
    ASSERT_FALSE(started.ok());
    EXPECT_TRUE(started.error().contains(missing));
    EXPECT_FALSE(bridge.waitForUnpack().ok());
    EXPECT_FALSE(bridge.save().ok());
    EXPECT_EQ(readFile(dataFile), packedOriginal);
    EXPECT_FALSE(QFile::exists(dataFile + QStringLiteral(".unzlib")));
}

TEST_F(ToolBridgeTest, AFailedUnpackIsReportedWithTheToolsReason)
{
    writeFile(dataFile, "this is not a packed file");
    sb::ToolBridge bridge(toolPath());
    ASSERT_TRUE(bridge.unpack(dataFile).ok());
    auto unpacked = bridge.waitForUnpack();
    ASSERT_FALSE(unpacked.ok());
    EXPECT_TRUE(unpacked.error().contains(QStringLiteral("unnamed_25.bin")))
        << unpacked.error().toStdString();
    EXPECT_FALSE(QFile::exists(dataFile + QStringLiteral(".unzlib")));
}

// Each fault of the save leaves the game's file byte for byte as it was, and says why.
struct SaveFault
{
    const char* name;
    const char* script; // empty: the real tool
    bool readOnlyDataFile;
    bool removeWorkingCopy;
};

class SaveFaultTest : public ToolBridgeTest, public ::testing::WithParamInterface<SaveFault>
{
};

TEST_P(SaveFaultTest, LeavesTheDataFileUntouched)
{
    const SaveFault fault = GetParam();
    std::unique_ptr<ScriptTool> script;
    if (*fault.script)
        script = std::make_unique<ScriptTool>(QString::fromUtf8(fault.script).arg(toolPath()));
    sb::ToolBridge bridge(script ? script->path() : toolPath());
    ASSERT_TRUE(bridge.unpack(dataFile).ok());
    ASSERT_TRUE(bridge.waitForUnpack().ok());

    if (fault.removeWorkingCopy)
        QFile::remove(bridge.workingCopyPath());
    else
        writeFile(bridge.workingCopyPath(), kEdited);
    if (fault.readOnlyDataFile)
        QFile::setPermissions(dataFile, QFile::ReadOwner | QFile::ReadGroup);

    QSignalSpy finished(&bridge, &sb::ToolBridge::saveFinished);
    auto started = bridge.save();
    if (started.ok()) {
        ASSERT_TRUE(finished.wait(15000));
        EXPECT_FALSE(finished.first().at(0).toBool());
        EXPECT_NE(finished.first().at(1).toString(), QStringLiteral("DONE!"));
    }
    QFile::setPermissions(dataFile, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(readFile(dataFile), packedOriginal) << fault.name;
    EXPECT_FALSE(QFile::exists(dataFile + QStringLiteral(".bak")));
    EXPECT_FALSE(QFile::exists(bridge.workingCopyPath() + QStringLiteral(".zlib"))) << fault.name;
    EXPECT_FALSE(bridge.isSaving());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFaultTest,
    ::testing::Values(
        SaveFault{"tool fails", "[ \"$2\" = -d ] && exit 0; echo broken >&2; exit 3", false, false},
        SaveFault{"packed file missing", "exit 0", false, false},
        SaveFault{"packed file truncated",
                  "[ \"$2\" = -d ] && exit 0; \"%1\" \"$@\" || exit 1; truncate -s 20 \"$1.zlib\"", false,
                  false},
        SaveFault{"tool killed", "[ \"$2\" = -d ] && exit 0; kill -9 $$", false, false},
        SaveFault{"data file read-only", "", true, false},
        SaveFault{"working copy missing", "", false, true}),
    [](const auto& info) {
        QString name = QString::fromUtf8(info.param.name);
        name.replace(u' ', u'_').replace(u'-', u'_');
        return name.toStdString();
    });

} // namespace
