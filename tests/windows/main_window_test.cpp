#include "documents/player_document.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "format/file_kinds.h"
#include "unpack_wait.h"
#include "window_action.h"
#include "windows/main_window.h"

#include "documents/tool_bridge.h"
#include "game_folder.h"
#include "recording_prompts.h"
#include "windows/team_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

// The smallest files of each kind the editor takes: SAVE refuses a shorter working copy.
constexpr qint64 kPlayerSize = sb::minimumWorkingCopySize(sb::FileKind::Player);
constexpr qint64 kTeamSize = sb::minimumWorkingCopySize(sb::FileKind::Team);

template <class T> T* child(QWidget* window, const char* name)
{
    T* widget = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

class MainWindowTest : public ::testing::Test
{
protected:
    GameFolder folder;
    QString playerFile = folder.addPacked(QStringLiteral("unnamed_25.bin"), QByteArray(kPlayerSize, 'p'));
    QString teamFile = folder.addPacked(QStringLiteral("unnamed_32.bin"), QByteArray(kTeamSize, 't'));
    RecordingPrompts recorder;

    void answerBoth()
    {
        recorder.log->answers[QStringLiteral("unnamed_25.bin")] = playerFile;
        recorder.log->answers[QStringLiteral("unnamed_32.bin")] = teamFile;
    }
};

TEST_F(MainWindowTest, StartsWithTheLetterListsAndNothingElse)
{
    sb::MainWindow window(recorder.prompts(), toolPath());
    auto* upper = child<QListWidget>(&window, "List6");
    auto* lower = child<QListWidget>(&window, "List7");
    ASSERT_EQ(upper->count(), 26);
    ASSERT_EQ(lower->count(), 26);
    EXPECT_EQ(upper->item(0)->text(), QStringLiteral("A"));
    EXPECT_EQ(lower->item(0)->text(), QStringLiteral("a"));
    EXPECT_EQ(upper->item(25)->text(), QStringLiteral("Z"));
    EXPECT_EQ(lower->item(25)->text(), QStringLiteral("z"));
    EXPECT_FALSE(child<QPushButton>(&window, "Command2")->isEnabled());
    window.show();
    EXPECT_FALSE(child<QWidget>(&window, "Frame1")->isVisible());
    EXPECT_TRUE(child<QWidget>(&window, "Frame3")->isVisible());
    // Frame3 covers the lower right from 7560, 2250 twips past the window's edges, and says what to do.
    auto* frame3 = child<QWidget>(&window, "Frame3");
    EXPECT_EQ(frame3->geometry(), QRect(7560 / 15, 2250 / 15, 12090 / 15, 8715 / 15));
    auto* hint = child<QLabel>(&window, "lblOpenHint");
    EXPECT_EQ(hint->text(), QStringLiteral("Open the game's player file with File, Open (Ctrl+O)"));
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(
        window.centralWidget()->rect().contains(hint->mapTo(window.centralWidget(), hint->rect().center())));
    // The banner names both buttons that write, and shows whole.
    auto* banner = child<QLabel>(&window, "Label12");
    EXPECT_TRUE(banner->text().contains(QStringLiteral("Apply Changes")));
    EXPECT_TRUE(banner->text().contains(QStringLiteral("Apply Abilities")));
    EXPECT_LE(banner->fontMetrics().horizontalAdvance(banner->text()), banner->width());
    EXPECT_LE(banner->geometry().right(), window.centralWidget()->width());
    EXPECT_EQ(child<QPushButton>(&window, "Command2")->text(), QStringLiteral("Load"));
    EXPECT_EQ(child<QLineEdit>(&window, "trazi_tim")->placeholderText(),
              QStringLiteral("Search Player....."));
    EXPECT_TRUE(recorder.log->asked.isEmpty());
}

TEST_F(MainWindowTest, CancelledOpenStartsNothing)
{
    sb::MainWindow window(recorder.prompts(), toolPath());
    window.show();
    action(&window, "mnuOpen")->trigger();
    EXPECT_EQ(recorder.log->asked, QStringList{QStringLiteral("Select unnamed_25.bin:")});
    EXPECT_FALSE(child<QPushButton>(&window, "Command2")->isEnabled());
    EXPECT_TRUE(child<QWidget>(&window, "Frame3")->isVisible());
    EXPECT_FALSE(QFile::exists(playerFile + QStringLiteral(".unzlib")));
    EXPECT_TRUE(recorder.log->warned.isEmpty());
}

TEST_F(MainWindowTest, OpenUnpacksBothFilesAndAsksForTheTeamFileOnlyOnce)
{
    answerBoth();
    sb::MainWindow window(recorder.prompts(), toolPath());
    window.show();
    action(&window, "mnuOpen")->trigger();
    EXPECT_EQ(recorder.log->asked, (QStringList{QStringLiteral("Select unnamed_25.bin:"),
                                                QStringLiteral("Select unnamed_32.bin:")}));
    // Load waits for the unpack: disabled while it runs.
    EXPECT_FALSE(child<QPushButton>(&window, "Command2")->isEnabled());
    EXPECT_FALSE(child<QWidget>(&window, "Frame3")->isVisible());
    ASSERT_TRUE(sbtest::waitForUnpack(window.playerDocument().bridge()).ok());
    EXPECT_TRUE(child<QPushButton>(&window, "Command2")->isEnabled());
    ASSERT_TRUE(sbtest::waitForUnpack(window.teamWindow()->document().bridge()).ok());
    EXPECT_EQ(readFile(playerFile + QStringLiteral(".unzlib")), QByteArray(kPlayerSize, 'p'));
    EXPECT_EQ(readFile(teamFile + QStringLiteral(".unzlib")), QByteArray(kTeamSize, 't'));
    EXPECT_FALSE(window.teamWindow()->isVisible());

    action(&window, "mnuOpen")->trigger();
    EXPECT_EQ(recorder.log->asked.size(), 3);
    EXPECT_EQ(recorder.log->asked.last(), QStringLiteral("Select unnamed_25.bin:"));
    EXPECT_FALSE(child<QWidget>(&window, "Frame3")->isVisible());
}

TEST_F(MainWindowTest, AClosedTeamWindowAsksForTheTeamFileAgain)
{
    answerBoth();
    sb::MainWindow window(recorder.prompts(), toolPath());
    window.show();
    action(&window, "mnuOpen")->trigger();
    ASSERT_EQ(recorder.log->asked.size(), 2);
    action(&window, "mnuTeamEdit")->trigger();
    EXPECT_TRUE(window.teamWindow()->isVisible());
    EXPECT_EQ(recorder.log->asked.size(), 2);
    window.teamWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    action(&window, "mnuTeamEdit")->trigger();
    EXPECT_EQ(recorder.log->asked.size(), 3);
    EXPECT_EQ(recorder.log->asked.last(), QStringLiteral("Select unnamed_32.bin:"));
}

TEST_F(MainWindowTest, SaveInEachWindowPutsBackOnlyItsOwnFile)
{
    answerBoth();
    sb::MainWindow window(recorder.prompts(), toolPath());
    window.show();
    action(&window, "mnuOpen")->trigger();
    ASSERT_TRUE(sbtest::waitForUnpack(window.playerDocument().bridge()).ok());
    sb::TeamWindow* teams = window.teamWindow();
    ASSERT_TRUE(sbtest::waitForUnpack(teams->document().bridge()).ok());
    const QByteArray playerBefore = readFile(playerFile);
    writeFile(teamFile + QStringLiteral(".unzlib"), QByteArray(kTeamSize, 'T'));

    QSignalSpy finished(&teams->document().bridge(), &sb::ToolBridge::saveFinished);
    child<QPushButton>(teams, "Command1")->click();
    EXPECT_FALSE(child<QPushButton>(teams, "Command1")->isEnabled());
    ASSERT_TRUE(finished.wait(15000));
    EXPECT_TRUE(child<QPushButton>(teams, "Command1")->isEnabled());
    EXPECT_EQ(recorder.log->informed, QStringList{QStringLiteral("DONE!")});
    EXPECT_EQ(readFile(playerFile), playerBefore);
    EXPECT_FALSE(QFile::exists(teamFile + QStringLiteral(".unzlib.zlib")));
    QFile::remove(teamFile + QStringLiteral(".unzlib"));
    ASSERT_TRUE(runTool(folder.path(), {QStringLiteral("unnamed_32.bin"), QStringLiteral("-d")}));
    EXPECT_EQ(readFile(teamFile + QStringLiteral(".unzlib")), QByteArray(kTeamSize, 'T'));
}

TEST_F(MainWindowTest, SaveBeforeOpenSaysSo)
{
    sb::MainWindow window(recorder.prompts(), toolPath());
    child<QPushButton>(&window, "Command1")->click();
    ASSERT_EQ(recorder.log->warned.size(), 1);
    EXPECT_TRUE(recorder.log->warned.first().contains(QStringLiteral("File, Open")));
}

TEST_F(MainWindowTest, AMissingToolIsReportedAndLoadLoadsNothing)
{
    recorder.log->answers[QStringLiteral("unnamed_25.bin")] = playerFile;
    const QString missing = folder.file(QStringLiteral("bin/zlib2.dll"));
    sb::MainWindow window(recorder.prompts(), missing);
    window.show();
    action(&window, "mnuOpen")->trigger();
    ASSERT_FALSE(recorder.log->warned.isEmpty());
    EXPECT_TRUE(recorder.log->warned.first().contains(QDir::toNativeSeparators(missing)));
    child<QPushButton>(&window, "Command2")->click();
    EXPECT_FALSE(child<QWidget>(&window, "Frame1")->isVisible());
    EXPECT_FALSE(QFile::exists(playerFile + QStringLiteral(".unzlib")));
}

// The real file dialog, driven as a user would: pick the file it offers and accept.
TEST_F(MainWindowTest, TheFileDialogOpensTheChosenFile)
{
    sb::Prompts prompts = recorder.prompts();
    prompts.chooseFile = &sb::chooseFileWithDialog;
    sb::MainWindow window(prompts, toolPath());
    window.show();
    QStringList titles;
    QStringList filters;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        QFileDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                dialog = d;
        if (!dialog || !dialog->isVisible())
            return;
        titles << dialog->windowTitle();
        filters << dialog->nameFilters();
        const QString wanted = dialog->nameFilters().value(0).section(u' ', 0, 0);
        // Go to the game folder and type the name, as a user would, then press Enter.
        dialog->setDirectory(folder.path());
        auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameBox, nullptr);
        nameBox->clear();
        QTest::keyClicks(nameBox, wanted);
        QTest::keyClick(nameBox, Qt::Key_Return);
    });
    answering.start(50);
    action(&window, "mnuOpen")->trigger();
    answering.stop();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Select unnamed_25.bin:"),
                                   QStringLiteral("Select unnamed_32.bin:")}));
    EXPECT_EQ(filters, (QStringList{QStringLiteral("unnamed_25.bin (unnamed_25.bin)"),
                                    QStringLiteral("unnamed_32.bin (unnamed_32.bin)")}));
    ASSERT_TRUE(sbtest::waitForUnpack(window.playerDocument().bridge()).ok());
    EXPECT_EQ(window.playerDocument().bridge().dataFile(), playerFile);
    EXPECT_TRUE(QFile::exists(playerFile + QStringLiteral(".unzlib")));
    ASSERT_TRUE(sbtest::waitForUnpack(window.teamWindow()->document().bridge()).ok());
    EXPECT_TRUE(QFile::exists(teamFile + QStringLiteral(".unzlib")));
}

} // namespace
