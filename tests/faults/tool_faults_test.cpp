// The compressor tool and the file system failing under File, Open and SAVE, through the real
// windows: each fault ends in a message instead of "DONE!" or silence, leaves the data file and
// the working copy byte for byte as they were, and the same window then works once the fault
// is gone.
#include "fault_fixture.h"

#include "documents/tool_bridge.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace sbfault;

namespace {

const QFile::Permissions kPrivateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
const QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
const QFile::Permissions kOpenFolder = kReadOnlyFolder | QFile::WriteOwner;
const QFile::Permissions kReadOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions kPlainFile = kReadOnlyFile | QFile::WriteOwner;

QString folderOf(const QString& file)
{
    return QFileInfo(file).absolutePath();
}

// The four files of the game folder, to show that nothing but the intended file changed.
struct GameFiles
{
    std::optional<QByteArray> players, playerCopy, teams, teamCopy;

    static GameFiles of(const Editor& e)
    {
        return {snapshot(e.playerFile), snapshot(e.playerCopy()), snapshot(e.teamFile),
                snapshot(e.teamCopy())};
    }
    qint64 differingFrom(const GameFiles& now) const
    {
        return bytesDiffering(players, now.players) + bytesDiffering(playerCopy, now.playerCopy) +
               bytesDiffering(teams, now.teams) + bytesDiffering(teamCopy, now.teamCopy);
    }
};

QString lastMessages(const Editor& e, qsizetype from)
{
    return e.warned().mid(from).join(QStringLiteral(" | "));
}

// --- File, Open and the unpack ------------------------------------------------------------------

struct OpenFault
{
    const char* name;
    const char* steps; // empty: the tool is missing
};

class OpenFaults : public ::testing::TestWithParam<OpenFault>
{
};

TEST_P(OpenFaults, AreReportedAndLoadReadsNothing)
{
    const OpenFault& fault = GetParam();
    Editor editor(false);
    if (*fault.steps)
        editor.tool.setFault(QString::fromUtf8(fault.steps));
    else
        editor.tool.remove();

    editor.open();
    editor.waitForUnpacks();
    // The data files as shipped; the working copies as the failed run left them (mostly none).
    GameFiles before = GameFiles::of(editor);
    before.players = packedDemoPlayers();
    before.teams = packedDemoTeams();
    editor.load();

    EXPECT_FALSE(editor.warned().isEmpty()) << "a failed unpack went unreported";
    EXPECT_FALSE(editor.informed().contains(QStringLiteral("DONE!")));
    EXPECT_EQ(editor.window->playerDocument().players()->count(), 0);
    EXPECT_EQ(editor.child<QComboBox>("timovi_lista")->count(), 0);
    const qint64 lost = before.differingFrom(GameFiles::of(editor));
    EXPECT_EQ(lost, 0);
    EXPECT_TRUE(QFile::exists(editor.playerFile) && QFile::exists(editor.teamFile));

    // The tool back in place, File, Open and Load of the same window list the players again.
    // (The team file is another matter: FileOpenAgainUnpacksTheTeamFileAgain below.)
    if (*fault.steps)
        editor.tool.clearFault();
    else
        editor.tool.restore();
    editor.open();
    editor.waitForUnpacks();
    const qsizetype warned = editor.warned().size();
    editor.load();
    EXPECT_EQ(editor.window->playerDocument().players()->count(), kPlayerCount)
        << "Load said: " << lastMessages(editor, warned).toStdString() << "; the working copy has "
        << QFileInfo(editor.playerCopy()).size() << " bytes";
    EXPECT_EQ(snapshot(editor.playerCopy()), demoPlayers());
}

TEST(OpenFaultsRecovery, FileOpenAgainUnpacksTheTeamFileAgain)
{
    Editor editor(false);
    editor.tool.setFault(QStringLiteral("on unpack\nexit 2"));
    editor.open();
    editor.waitForUnpacks();
    editor.tool.clearFault();

    editor.open();
    editor.waitForUnpacks();
    const qsizetype warned = editor.warned().size();
    editor.load();
    EXPECT_EQ(editor.warned().size(), warned) << lastMessages(editor, warned).toStdString();
    EXPECT_EQ(editor.child<QComboBox>("timovi_lista")->count(), kListedTeams);
    EXPECT_EQ(snapshot(editor.teamCopy()), demoTeams());
}

INSTANTIATE_TEST_SUITE_P(
    Matrix, OpenFaults,
    ::testing::Values(OpenFault{"tool_missing", ""},
                      OpenFault{"tool_failing", "on unpack\nsay cannot read the file\nexit 2"},
                      OpenFault{"tool_kills_itself", "on unpack\ncrash"},
                      OpenFault{"unpack_cut_short", "on unpack\nrun\ncut .unzlib 1000\nexit 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- SAVE ---------------------------------------------------------------------------------------

enum class Arm
{
    Steps,              // the stand-in runs the fault's steps
    Missing,            // zlib2.dll is gone
    KilledMidRun,       // the steps start a slow pack, which the test kills
    ReadOnlyDataFile,   // the data file has no write permission
    ReadOnlyFolder,     // the whole save runs as a user who cannot write the folder
    ReadOnlyAtCopyBack, // the folder turns read-only for that user between the pack and the copy-back
};

struct SaveFault
{
    const char* name;
    Window window;
    Arm arm;
    const char* steps = "";
    bool backupExists = false; // a FILE.bak from an earlier session lies beside the data file
};

bool needsOtherUser(Arm arm)
{
    return arm == Arm::ReadOnlyFolder || arm == Arm::ReadOnlyAtCopyBack;
}

// Presses SAVE and waits for its outcome.
bool saveAndWait(const Editor& editor, const Saving& saving)
{
    const int messages = editor.messageCount();
    saving.button->click();
    return sbtest::waitUntil([&] { return !saving.bridge->isSaving() && editor.messageCount() > messages; },
                             kSaveWait);
}

class SaveFaults : public ::testing::TestWithParam<SaveFault>
{
};

TEST_P(SaveFaults, LeaveBothFilesAsTheyWereAndSayWhy)
{
    const SaveFault& fault = GetParam();
    if (needsOtherUser(fault.arm))
        if (const auto why = otherUserUnavailable("nobody"))
            GTEST_SKIP() << why->toStdString();

    Editor editor;
    editor.load();
    ASSERT_TRUE(editor.warned().isEmpty()) << editor.warned().join(u'\n').toStdString();
    const Saving saving = editThenSaving(editor, fault.window);
    ASSERT_TRUE(editor.warned().isEmpty()) << editor.warned().join(u'\n').toStdString();
    const QByteArray& shipped = fault.window == Window::Players ? demoPlayers() : demoTeams();
    ASSERT_NE(snapshot(saving.workingCopy), shipped) << "the edit did not reach the working copy";
    const QString backup = saving.dataFile + QStringLiteral(".bak");
    if (fault.backupExists)
        sbtest::writeFile(backup, "the backup of an earlier session");
    const auto backupBefore = snapshot(backup);
    const GameFiles before = GameFiles::of(editor);
    const QString gameFolder = editor.folder.path();
    const QString toolFolder = folderOf(editor.tool.path());

    switch (fault.arm) {
    case Arm::Steps:
    case Arm::KilledMidRun:
    case Arm::ReadOnlyAtCopyBack:
        editor.tool.setFault(QString::fromUtf8(fault.steps));
        break;
    case Arm::Missing:
        editor.tool.remove();
        break;
    case Arm::ReadOnlyDataFile:
        QFile::setPermissions(saving.dataFile, kReadOnlyFile);
        break;
    case Arm::ReadOnlyFolder:
        QFile::setPermissions(toolFolder, kOpenFolder);
        QFile::setPermissions(gameFolder, kReadOnlyFolder);
        break;
    }

    const qsizetype warned = editor.warned().size();
    const int messages = editor.messageCount();
    const auto outcome = [&] { return !saving.bridge->isSaving() && editor.messageCount() > messages; };
    bool finished = false;
    if (fault.arm == Arm::ReadOnlyFolder) {
        const AsUser nobody("nobody");
        ASSERT_TRUE(nobody.active());
        saving.button->click();
        finished = sbtest::waitUntil(outcome, kSaveWait);
    } else if (fault.arm == Arm::ReadOnlyAtCopyBack) {
        saving.button->click();
        ASSERT_TRUE(sbtest::waitUntil(
            [&] { return QFile::exists(editor.tool.marker(QStringLiteral("packed"))); }, kSaveWait));
        QFile::setPermissions(gameFolder, kReadOnlyFolder);
        sbtest::writeFile(editor.tool.marker(QStringLiteral("go")), {});
        const AsUser nobody("nobody");
        ASSERT_TRUE(nobody.active());
        finished = sbtest::waitUntil(outcome, kSaveWait);
    } else if (fault.arm == Arm::KilledMidRun) {
        saving.button->click();
        const QString pidFile = editor.tool.marker(QStringLiteral("pid"));
        ASSERT_TRUE(sbtest::waitUntil([&] { return QFile::exists(pidFile); }, kSaveWait));
        const qint64 pid = snapshot(pidFile).value_or("0").trimmed().toLongLong();
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(saving.bridge->isSaving());
        EXPECT_TRUE(sbtest::killProcess(pid));
        finished = sbtest::waitUntil(outcome, kSaveWait);
    } else {
        saving.button->click();
        finished = sbtest::waitUntil(outcome, kSaveWait);
    }

    QFile::setPermissions(gameFolder, kPrivateFolder);
    QFile::setPermissions(toolFolder, kPrivateFolder);
    QFile::setPermissions(saving.dataFile, kPlainFile);
    if (fault.arm == Arm::Missing)
        editor.tool.restore();
    editor.tool.clearFault();

    ASSERT_TRUE(finished) << "SAVE neither finished nor said why";
    EXPECT_FALSE(editor.informed().contains(QStringLiteral("DONE!")));
    EXPECT_EQ(editor.warned().size(), warned + 1) << lastMessages(editor, warned).toStdString();
    const qint64 lost =
        before.differingFrom(GameFiles::of(editor)) + bytesDiffering(backupBefore, snapshot(backup));
    EXPECT_EQ(lost, 0) << lastMessages(editor, warned).toStdString();
    EXPECT_TRUE(saving.button->isEnabled());

    // The same SAVE, the fault gone, goes through once.
    ASSERT_TRUE(saveAndWait(editor, saving));
    // A backup that is no packed file is replaced by the version before this save, with a note.
    ASSERT_EQ(editor.informed().size(), 1) << lastMessages(editor, warned + 1).toStdString();
    if (fault.backupExists) {
        EXPECT_TRUE(
            editor.informed().first().startsWith(QStringLiteral("DONE!\n\nThe backup %1 ").arg(backup)));
    } else {
        EXPECT_EQ(editor.informed().first(), QStringLiteral("DONE!"));
    }
    EXPECT_EQ(unpackedCopyOf(saving.dataFile),
              fault.window == Window::Players ? before.playerCopy : before.teamCopy);
}

// The pack run is the one without "-d".
constexpr char kFailing[] = "on pack\nsay no space left on the device\nexit 3";
constexpr char kTruncated[] = "on pack\nrun\ncut .zlib 20\nexit 0";
// Leaves a packed file cut short, then waits to be killed.
constexpr char kSlow[] = "on pack\nrun\ncut .zlib 64\nmark-pid pid\nsleep 120000";
// Packs, then holds the run open until the test lets it end.
constexpr char kGated[] = "on pack\nrun\nmark packed\nwait-for go\nexit 0";

INSTANTIATE_TEST_SUITE_P(
    Matrix, SaveFaults,
    ::testing::Values(SaveFault{"tool_missing", Window::Players, Arm::Missing},
                      SaveFault{"tool_failing", Window::Players, Arm::Steps, kFailing},
                      SaveFault{"tool_kills_itself", Window::Players, Arm::Steps, "on pack\ncrash"},
                      SaveFault{"tool_killed_mid_run", Window::Players, Arm::KilledMidRun, kSlow},
                      SaveFault{"packed_file_missing", Window::Players, Arm::Steps, "on pack\nexit 0"},
                      SaveFault{"packed_file_truncated", Window::Players, Arm::Steps, kTruncated},
                      SaveFault{"data_file_read_only", Window::Players, Arm::ReadOnlyDataFile},
                      SaveFault{"folder_read_only", Window::Players, Arm::ReadOnlyFolder},
                      SaveFault{"folder_read_only_at_copy_back", Window::Players, Arm::ReadOnlyAtCopyBack,
                                kGated},
                      SaveFault{"folder_read_only_at_copy_back_with_a_backup", Window::Players,
                                Arm::ReadOnlyAtCopyBack, kGated, true},
                      SaveFault{"team_window_tool_failing", Window::Teams, Arm::Steps, kFailing},
                      SaveFault{"team_window_packed_file_truncated", Window::Teams, Arm::Steps, kTruncated},
                      SaveFault{"team_window_data_file_read_only", Window::Teams, Arm::ReadOnlyDataFile}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
