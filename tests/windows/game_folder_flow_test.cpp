// The main window's open flow across game folders: a second folder's team file, the folder in
// the titles, the recent folders, where the dialogs start, Load keeping the history, and the
// prompts after a cancelled question.
#include "documents/player_document.h"
#include "documents/team_document.h"
#include "format/team_layout.h"
#include "opened_editor.h"
#include "storage/data_file_lock.h"
#include "window_action.h"
#include "windows/player_table_window.h"
#include "windows/team_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

// The demo team file with its first team named `name`, so that two folders tell apart.
QByteArray teamsNamed(const QByteArray& name)
{
    QByteArray bytes = demoTeams();
    const qint64 at = sb::team::layout::kFirstNameOffset;
    bytes.replace(at, sb::team::layout::kNameSlotSize,
                  name + QByteArray(sb::team::layout::kNameSlotSize - name.size(), '\0'));
    return bytes;
}

// A second game folder beside the editor's first, its first team named apart.
struct SecondFolder
{
    GameFolder folder;
    QString playerFile = folder.addPacked(QStringLiteral("unnamed_25.bin"), demoPlayers());
    QString teamFile = folder.addPacked(QStringLiteral("unnamed_32.bin"), teamsNamed("Second Folder FC"));
};

QString folderName(const QString& file)
{
    return QFileInfo(file).absoluteDir().dirName();
}

// "squadbench 1.0.0 — Sezóna 2027[*]": the program, its version and the game folder.
bool namesFolder(const QString& title, const QString& file)
{
    return title.startsWith(QStringLiteral("squadbench ")) &&
           title.endsWith(QStringLiteral(" — %1[*]").arg(folderName(file)));
}

void showRow(OpenedEditor& editor, int row)
{
    auto* list = editor.child<QListView>("List1");
    list->selectionModel()->setCurrentIndex(editor.window->playerDocument().players()->index(row),
                                            QItemSelectionModel::ClearAndSelect);
}

QMenu* recentMenu(const OpenedEditor& editor)
{
    return editor.window->findChild<QMenu*>(QStringLiteral("mnuRecentFolders"));
}

QStringList recentEntries(const OpenedEditor& editor)
{
    QStringList entries;
    for (QAction* entry : recentMenu(editor)->actions())
        entries << entry->data().toString();
    return entries;
}

} // namespace

// One run of the editor, two game folders: the second folder's team file is asked for beside its
// player file, the first one's is let go, and everything that names teams names the second's.
TEST(GameFolderFlow, ASecondFolderBringsItsOwnTeamFile)
{
    OpenedEditor editor;
    editor.load();
    sb::MainWindow& window = *editor.window;
    auto& log = *editor.recorder.log;
    EXPECT_TRUE(namesFolder(window.windowTitle(), editor.playerFile)) << window.windowTitle().toStdString();
    // A rename left unsaved in the first folder's team file.
    ASSERT_TRUE(
        window.teamDocument().rename(1, QStringLiteral("Unsaved Rename"), QStringLiteral("UNS")).ok());
    const QString firstLock = sb::DataFileLock::lockPathFor(editor.teamFile);
    ASSERT_TRUE(QFile::exists(firstLock));

    SecondFolder second;
    log.answers[QStringLiteral("unnamed_25.bin")] = second.playerFile;
    log.answers[QStringLiteral("unnamed_32.bin")] = second.teamFile;
    log.replies = {QMessageBox::Discard};
    const qsizetype asked = log.asked.size();
    action(&window, "mnuOpen")->trigger();

    // Its player dialog started in the folder open, the team-file question beside the new player
    // file with its team file preselected, after the question about the rename.
    ASSERT_EQ(log.asked.size(), asked + 2);
    EXPECT_EQ(log.asked.last(), QStringLiteral("Select unnamed_32.bin:"));
    EXPECT_EQ(log.fileStarts.value(asked), QFileInfo(editor.playerFile).absolutePath());
    EXPECT_EQ(log.fileStarts.last(),
              QDir(QFileInfo(second.playerFile).absolutePath()).filePath("unnamed_32.bin"));
    ASSERT_EQ(log.questions.size(), 1);
    EXPECT_TRUE(log.questions.first().contains(QStringLiteral("unnamed_32.bin")))
        << log.questions.first().toStdString();
    EXPECT_FALSE(QFile::exists(firstLock));
    EXPECT_FALSE(QFile::exists(editor.teamFile + QStringLiteral(".unzlib")));
    ASSERT_TRUE(waitForUnpack(window.playerDocument().bridge()).ok());
    ASSERT_TRUE(waitForUnpack(window.teamDocument().bridge()).ok());
    EXPECT_TRUE(QFile::exists(sb::DataFileLock::lockPathFor(second.teamFile)));

    editor.load();
    EXPECT_EQ(editor.child<QComboBox>("timovi_lista")->itemText(0), QStringLiteral("Second Folder FC"));
    EXPECT_EQ(window.teamDocument().dataFile(), QFileInfo(second.teamFile).absoluteFilePath());
    EXPECT_TRUE(namesFolder(window.windowTitle(), second.playerFile)) << window.windowTitle().toStdString();
    EXPECT_EQ(
        window.teamWindow()->windowTitle(),
        QStringLiteral("squadbench Team Editor: unnamed_32.bin — %1[*]").arg(folderName(second.teamFile)));

    const QString sheet = second.folder.file(QStringLiteral("squads.csv"));
    log.answers[QStringLiteral("squads")] = sheet;
    action(&window, "mnuExportSquads")->trigger();
    EXPECT_TRUE(readFile(sheet).contains("Second Folder FC"));
    EXPECT_TRUE(log.warned.isEmpty()) << log.warned.join(u'\n').toStdString();
}

TEST(GameFolderFlow, TheSameFolderAgainKeepsItsTeamFileAndEmptiesThePlayerShown)
{
    OpenedEditor editor;
    editor.load();
    showRow(editor, 3);
    auto* name = editor.child<QLineEdit>("nazivigraca");
    ASSERT_FALSE(name->text().isEmpty());
    const QString teamFile = editor.window->teamDocument().dataFile();

    action(editor.window.get(), "mnuOpen")->trigger();
    EXPECT_EQ(editor.recorder.log->asked.size(), 3); // no team-file question this time
    EXPECT_EQ(editor.window->teamDocument().dataFile(), teamFile);
    for (const char* box : {"nazivigraca", "nazivigraca_dres", "age", "visina", "weight", "plnumber"})
        EXPECT_TRUE(editor.child<QLineEdit>(box)->text().isEmpty()) << box;
    EXPECT_TRUE(editor.child<QLabel>("lblID")->text().isEmpty());
}

// Load rereads the working copy, which holds every step's write: the steps stay, with their
// unsaved mark, and Undo after Load puts the bytes back, in both windows.
TEST(GameFolderFlow, LoadKeepsTheHistoryInBothWindows)
{
    OpenedEditor editor;
    editor.load();
    sb::MainWindow& window = *editor.window;
    const QByteArray players = readFile(editor.copy());
    const QByteArray teams = readFile(editor.teamFile + QStringLiteral(".unzlib"));
    showRow(editor, 2);
    auto* age = editor.child<QLineEdit>("age");
    age->setText(QString::number(age->text().toInt() == 30 ? 31 : 30));
    editor.child<QPushButton>("promjena_imena")->click();
    ASSERT_TRUE(window.teamDocument().rename(1, QStringLiteral("Kept Step"), QStringLiteral("KEP")).ok());

    editor.load();
    sb::TeamWindow* teamWindow = window.teamWindow();
    teamWindow->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    EXPECT_TRUE(editor.recorder.log->questions.isEmpty());
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_TRUE(teamWindow->isWindowModified());
    ASSERT_TRUE(action(&window, "mnuUndo")->isEnabled());
    ASSERT_TRUE(action(teamWindow, "mnuUndo")->isEnabled());
    action(&window, "mnuUndo")->trigger();
    action(teamWindow, "mnuUndo")->trigger();
    EXPECT_EQ(readFile(editor.copy()), players);
    EXPECT_EQ(readFile(editor.teamFile + QStringLiteral(".unzlib")), teams);
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_FALSE(teamWindow->isWindowModified());
    EXPECT_TRUE(editor.recorder.log->warned.isEmpty())
        << editor.recorder.log->warned.join(u'\n').toStdString();
}

// File, Recent game folders: newest first; a folder gone is refused and dropped; choosing one
// opens its player file as File, Open does, without the player dialog.
TEST(GameFolderFlow, RecentFoldersOpenTheirPlayerFile)
{
    OpenedEditor editor;
    auto& log = *editor.recorder.log;
    const QString first = QFileInfo(editor.playerFile).absolutePath();
    QString gone;
    {
        SecondFolder second;
        log.answers[QStringLiteral("unnamed_25.bin")] = second.playerFile;
        log.answers[QStringLiteral("unnamed_32.bin")] = second.teamFile;
        action(editor.window.get(), "mnuOpen")->trigger();
        ASSERT_TRUE(waitForUnpack(editor.window->playerDocument().bridge()).ok());
        ASSERT_TRUE(waitForUnpack(editor.window->teamDocument().bridge()).ok());
        gone = QFileInfo(second.playerFile).absolutePath();
        EXPECT_EQ(recentEntries(editor).mid(0, 2), (QStringList{gone, first}));
        // The first folder again, so that the editor lets the second one go: Windows keeps a
        // folder whose lock file is open.
        log.answers[QStringLiteral("unnamed_25.bin")] = editor.playerFile;
        log.answers[QStringLiteral("unnamed_32.bin")] = editor.teamFile;
        action(editor.window.get(), "mnuOpen")->trigger();
        ASSERT_TRUE(waitForUnpack(editor.window->playerDocument().bridge()).ok());
        ASSERT_TRUE(waitForUnpack(editor.window->teamDocument().bridge()).ok());
        EXPECT_EQ(recentEntries(editor).mid(0, 2), (QStringList{first, gone}));
    }
    ASSERT_FALSE(QFileInfo::exists(gone));

    recentMenu(editor)->actions().at(1)->trigger();
    ASSERT_FALSE(log.warned.isEmpty());
    EXPECT_TRUE(log.warned.last().contains(QDir::toNativeSeparators(gone)))
        << log.warned.last().toStdString();
    EXPECT_TRUE(log.warned.last().contains(QStringLiteral("no longer exists")));
    EXPECT_EQ(recentEntries(editor).value(0), first);

    // Its player file opens without the player dialog; its team file is the one open already.
    log.answers[QStringLiteral("unnamed_25.bin")].clear();
    log.answers[QStringLiteral("unnamed_32.bin")].clear();
    const qsizetype asked = log.asked.size();
    recentMenu(editor)->actions().at(0)->trigger();
    EXPECT_EQ(log.asked.mid(asked), QStringList{});
    EXPECT_EQ(editor.window->playerDocument().dataFile(), QFileInfo(editor.playerFile).absoluteFilePath());
    ASSERT_TRUE(waitForUnpack(editor.window->playerDocument().bridge()).ok());
    ASSERT_TRUE(waitForUnpack(editor.window->teamDocument().bridge()).ok());
    editor.load();
    EXPECT_GT(editor.window->playerDocument().players()->count(), 0);
    EXPECT_NE(editor.child<QComboBox>("timovi_lista")->itemText(0), QStringLiteral("Second Folder FC"));

    // The next start of the editor: File, Open starts in the game folder last used.
    RecordingPrompts later;
    sb::MainWindow again(later.prompts(), toolPath());
    action(&again, "mnuOpen")->trigger();
    EXPECT_EQ(later.log->fileStarts, QStringList{first});
}

// A cancelled question: without a team file the hint and Load say what is missing and where to
// choose it; a cancelled read-only question (another editor has the file) asks nothing more.
TEST(GameFolderFlow, CancelledQuestionsSayWhatIsMissingOrStop)
{
    {
        GameFolder folder;
        RecordingPrompts recorder;
        recorder.log->answers[QStringLiteral("unnamed_25.bin")] =
            folder.addPacked(QStringLiteral("unnamed_25.bin"), demoPlayers());
        sb::MainWindow window(recorder.prompts(), toolPath());
        window.show();
        action(&window, "mnuOpen")->trigger();
        const QString hint = window.findChild<QLabel*>(QStringLiteral("lblOpenHint"))->text();
        EXPECT_TRUE(hint.contains(QStringLiteral("No team file"))) << hint.toStdString();
        EXPECT_TRUE(hint.contains(QStringLiteral("Team Editor, File, Open"))) << hint.toStdString();
        ASSERT_TRUE(waitForUnpack(window.playerDocument().bridge()).ok());
        window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        ASSERT_EQ(recorder.log->warned.size(), 1);
        EXPECT_TRUE(recorder.log->warned.first().contains(QStringLiteral("File, Open in the Team Editor")))
            << recorder.log->warned.first().toStdString();
    }
    {
        OpenedEditor other;
        RecordingPrompts recorder;
        recorder.log->answers = other.recorder.log->answers;
        recorder.log->replies = {QMessageBox::Cancel};
        sb::MainWindow window(recorder.prompts(), toolPath());
        window.show();
        action(&window, "mnuOpen")->trigger();
        EXPECT_EQ(recorder.log->asked, QStringList{QStringLiteral("Select unnamed_25.bin:")});
        EXPECT_EQ(recorder.log->questions.size(), 1);
        EXPECT_FALSE(window.playerDocument().hasDataFile());
    }
}

// A row picked in the player table while the main window's boxes hold typed text: Cancel at the
// question keeps the player shown, and the table's selection goes back to him.
TEST(GameFolderFlow, CancelAfterAPickInTheTableKeepsTheTableOnThePlayerShown)
{
    OpenedEditor editor;
    editor.load();
    showRow(editor, 2);
    editor.child<QLineEdit>("nazivigraca")->setText(QStringLiteral("Typed Not Applied"));
    sb::player::PlayerTableWindow* table = editor.window->showPlayerTable();
    ASSERT_EQ(table->selectedPlayers(), QList<int>{2});

    editor.recorder.log->replies = {QMessageBox::Cancel};
    table->selectPlayers({5});
    QCoreApplication::processEvents();
    ASSERT_EQ(editor.recorder.log->questions.size(), 1);
    EXPECT_EQ(editor.window->playerDocument().shownRow(), 2);
    EXPECT_EQ(table->selectedPlayers(), QList<int>{2});
    EXPECT_EQ(editor.child<QLineEdit>("nazivigraca")->text(), QStringLiteral("Typed Not Applied"));
}
