/*
 * Drives the team editor through its own widgets and checks its lists, title, recorded prompts and
 * files on disk. The team files are built in memory with known names and dummies; openLoaded()
 * packs one, lets the window unpack it to a working copy and loads that copy. Load and renaming
 * then work on the copy, and Save packs it again. Choosing a file and loading it are separate
 * steps, so the list shown can belong to a file other than the one chosen last.
 */
#include "team_window_fixture.h"
#include "unpack_wait.h"

#include <QDir>
#include <QFileInfo>

using namespace sbtest;

namespace {

// A null text means that only the control's presence is checked.
TEST_F(TeamWindowTest, ControlsHaveTheirNamesAndCaptions)
{
    window = std::make_unique<sb::TeamWindow>(recorder.prompts(), toolPath());
    const std::pair<const char*, const char*> controls[] = {
        {"List1", nullptr},
        {"Command2", "Load"},
        {"Label1", "Team Name:"},
        {"nazivigraca", ""},
        {"Label2", "Short Name:"},
        {"nazivigraca_dres", ""},
        {"promjena_imena", "Change name"},
        {"trazi_tim", ""},
        {"Command9", "Search "},
        {"Command1", "SAVE"},
        {"credits", nullptr},
        {"puni", nullptr},
    };
    for (const auto& [name, text] : controls) {
        QWidget* widget = get(name);
        ASSERT_NE(widget, nullptr) << name;
        if (text) {
            // Labels, buttons and line edits all have a "text" property, so one read through
            // QWidget serves them all.
            EXPECT_EQ(widget->property("text").toString(), QString::fromUtf8(text)) << name;
        }
    }
    // Qt puts the mark of unsaved changes at [*]; windowTitle() returns the placeholder as it was
    // set.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("squadbench Team Editor: no team file loaded[*]"));
    EXPECT_EQ(window->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    EXPECT_FALSE(get("Command2")->isEnabled());
    EXPECT_NE(window->findChild<QAction*>(QStringLiteral("mnuOpen")), nullptr);

    // Longer texts cannot even be typed into the boxes.
    auto* name = get<QLineEdit>("nazivigraca");
    auto* shortName = get<QLineEdit>("nazivigraca_dres");
    // Of 75 typed characters 70 stay, the width of a name slot in the file, and of ABCD the 3 that
    // fit the short-name field.
    QTest::keyClicks(name, QString(75, u'n'));
    QTest::keyClicks(shortName, QStringLiteral("ABCD"));
    EXPECT_EQ(name->text().size(), 70);
    EXPECT_EQ(shortName->text(), QStringLiteral("ABC"));
}

TEST_F(TeamWindowTest, LoadListsTheTeamsWithoutDummiesAndSelectsNothing)
{
    // Three dummy teams leave 200 - 3 = 197 rows, two dummy short names 201 - 2 = 199 entries.
    const TeamFile teamFile{{3, 50, 120}, {5, 100}, {}};
    openLoaded(teamFile.bytes());
    EXPECT_EQ(listTexts(), teamFile.listed());
    EXPECT_EQ(window->document().teamCount(), 197);
    EXPECT_EQ(window->document().teamName(0), QStringLiteral("Team 0"));
    // Record 3 is a dummy, so row 3 shows record 4: row and record numbers differ after the first
    // dummy.
    EXPECT_EQ(window->document().teamName(3), QStringLiteral("Team 4"));
    EXPECT_EQ(window->document().lists().teams[0].nameOffset, 80);
    EXPECT_EQ(window->document().lists().teams[1].nameOffset, 1468);
    EXPECT_EQ(window->document().lists().shortNames.size(), 199);
    EXPECT_EQ(window->document().teamIdAt(0), qint16(-1));
    EXPECT_EQ(window->document().teamIdAt(1), qint16(10000));
    // IDs go by position among the kept short names, not by team. With entries 5 and 100 skipped,
    // index 198 is entry 200, the last one, and it has an ID although there are only 197 teams.
    EXPECT_EQ(window->document().teamIdAt(198), qint16(100 + 200));
    EXPECT_EQ(window->document().teamIdAt(199), std::nullopt);
    EXPECT_EQ(window->document().teamIdAt(-1), std::nullopt);
    // Checked straight after the load, because the bar falls back to 0 a little later.
    EXPECT_EQ(get<QProgressBar>("puni")->value(), 200);
    EXPECT_EQ(get<QProgressBar>("puni")->maximum(), 201);
    EXPECT_EQ(list()->currentRow(), -1);
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_TRUE(get<QLineEdit>("nazivigraca")->text().isEmpty());

    // A second Load must replace the lists, not add to them.
    get<QPushButton>("Command2")->click();
    EXPECT_EQ(listTexts(), teamFile.listed());
    EXPECT_EQ(window->document().lists().shortNames.size(), 199);
    EXPECT_EQ(get<QProgressBar>("puni")->value(), 200);
    // Then the finished bar empties: it is not left standing as if Load were still at work.
    EXPECT_TRUE(waitUntil([this] { return get<QProgressBar>("puni")->value() == 0; }));
    EXPECT_TRUE(recorder.log->warned.isEmpty());
}

TEST_F(TeamWindowTest, SelectingATeamShowsItsNameAndThePartnerShortName)
{
    // Twenty dummy short names leave the last teams without a partner. (Entry 19 lies in record
    // 18's slot 0, whose name overwrites it.)
    QList<int> dummyShorts;
    for (int i = 0; i <= 20; ++i)
        if (i != 19)
            dummyShorts << i;
    openLoaded(TeamFile{{}, dummyShorts, {}}.bytes());
    ASSERT_EQ(window->document().lists().shortNames.size(), 181);
    auto* name = get<QLineEdit>("nazivigraca");
    auto* shortName = get<QLineEdit>("nazivigraca_dres");

    list()->setCurrentRow(2);
    EXPECT_EQ(name->text(), QStringLiteral("Team 2"));
    // The kept entries start 19, 21, 22, so row 2 gets entry 22, "XAW": partners go by position in
    // the two lists.
    EXPECT_EQ(shortName->text(), QString::fromLatin1(TeamFile::shortName(22)));
    EXPECT_TRUE(list()->item(2)->isSelected());

    // Row 190 lies beyond the 181 short names, so the box must lose the text of row 2, without a
    // warning.
    list()->setCurrentRow(190);
    EXPECT_EQ(name->text(), QStringLiteral("Team 190"));
    EXPECT_TRUE(shortName->text().isEmpty());
    EXPECT_TRUE(recorder.log->warned.isEmpty());
}

TEST_F(TeamWindowTest, AMissingOrShortWorkingCopyIsReportedAndLeavesTheListsEmpty)
{
    openLoaded(TeamFile{}.bytes());
    ASSERT_EQ(window->document().teamCount(), 200);

    // Load reads the working copy, so it fails without it even though the packed file is still
    // there.
    QFile::remove(workingCopy());
    get<QPushButton>("Command2")->click();
    ASSERT_EQ(recorder.log->warned.size(), 1);
    EXPECT_TRUE(recorder.log->warned.last().contains(QDir::toNativeSeparators(workingCopy())));
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("does not exist")));
    EXPECT_EQ(window->document().teamCount(), 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("squadbench Team Editor: no team file loaded[*]"));
    EXPECT_EQ(window->document().teamIdAt(0), std::nullopt);
    EXPECT_EQ(list()->count(), 0);
    EXPECT_FALSE(QFile::exists(workingCopy()));

    // A full file has 80 + 1388 * 200 = 277680 bytes. Cut at 276000 it still holds every short
    // name but not record 199, which starts at 276292; even so, neither list may be partly filled.
    writeFile(workingCopy(), TeamFile{}.bytes().left(276000));
    get<QPushButton>("Command2")->click();
    ASSERT_EQ(recorder.log->warned.size(), 2);
    EXPECT_TRUE(recorder.log->warned.last().contains(QDir::toNativeSeparators(workingCopy())));
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("276000")));
    EXPECT_EQ(window->document().teamCount(), 0);
    EXPECT_EQ(window->document().lists().shortNames.size(), 0);
    EXPECT_EQ(list()->count(), 0);
    EXPECT_EQ(get<QProgressBar>("puni")->value(), 0);
    EXPECT_EQ(QFile(workingCopy()).size(), 276000);
}

TEST_F(TeamWindowTest, LoadWithoutAChosenFileSaysToChooseOne)
{
    window = std::make_unique<sb::TeamWindow>(recorder.prompts(), toolPath());
    // The recorder was given no answer, so no file is chosen, yet Load becomes available and says
    // what to do.
    window->askForTeamFile();
    EXPECT_EQ(recorder.log->asked, QStringList{QStringLiteral("Select unnamed_32.bin:")});
    ASSERT_TRUE(get("Command2")->isEnabled());
    get<QPushButton>("Command2")->click();
    ASSERT_EQ(recorder.log->warned.size(), 1);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("File, Open")));
    EXPECT_EQ(window->document().teamCount(), 0);
}

TEST_F(TeamWindowTest, FileOpenSwitchesToUnnamed11AndLoadReadsIt)
{
    openLoaded(TeamFile{}.bytes());
    TeamFile nations;
    // No name matches the default "Team n", so a list left over from the first file cannot pass
    // for this one.
    for (int j = 0; j < 200; ++j)
        nations.names[j] = "Nation " + QByteArray::number(j);
    const QString other = folder.addPacked(QStringLiteral("unnamed_11.bin"), nations.bytes());
    recorder.log->answers[QStringLiteral("unnamed_11.bin")] = other;
    // The title names the file and its game folder.
    const QString gameFolder = QDir(folder.path()).dirName();
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("squadbench Team Editor: unnamed_32.bin — %1[*]").arg(gameFolder));

    // With a row selected, the warning below cannot come from a missing selection.
    list()->setCurrentRow(0);
    window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    EXPECT_EQ(recorder.log->asked, (QStringList{QStringLiteral("Select unnamed_32.bin:"),
                                                QStringLiteral("Select unnamed_11.bin or unnamed_32.bin:")}));
    EXPECT_EQ(recorder.log->offered.last(),
              (QStringList{QStringLiteral("unnamed_11.bin"), QStringLiteral("unnamed_32.bin")}));
    ASSERT_TRUE(sbtest::waitForUnpack(window->document().bridge()).ok());

    // The list still shows the clubs: renaming now would write into the other file's records.
    get<QPushButton>("promjena_imena")->click();
    ASSERT_EQ(recorder.log->warned.size(), 1);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("Load")));
    EXPECT_EQ(readFile(other + QStringLiteral(".unzlib")), nations.bytes());

    // The title names the file the list shows, not the one chosen since.
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("squadbench Team Editor: unnamed_32.bin — %1[*]").arg(gameFolder));
    get<QPushButton>("Command2")->click();
    EXPECT_EQ(window->document().teamName(0), QStringLiteral("Nation 0"));
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("squadbench Team Editor: unnamed_11.bin — %1[*]").arg(gameFolder));
    rename(1, QStringLiteral("Renamed"), QStringLiteral("REN"));
    EXPECT_EQ(recorder.log->warned.size(), 1);
    // Length 8 takes in the zero byte. "Nation 1" has 8 characters, so if the rest of the field
    // were not cleared it would read "Renamed1".
    EXPECT_EQ(readFile(other + QStringLiteral(".unzlib")).mid(nameOffset(1), 8), QByteArray("Renamed\0", 8));
    // The clubs' working copy, unchanged since its unpack, went when the other file was opened.
    EXPECT_FALSE(QFileInfo::exists(workingCopy()));
}

TEST_F(TeamWindowTest, SaveWritesTheRenamedTeamFileAndLeavesThePlayerFile)
{
    const QString playerFile = folder.addPacked(QStringLiteral("unnamed_25.bin"), QByteArray(5000, 'p'));
    const QByteArray playerBefore = readFile(playerFile);
    openLoaded(TeamFile{}.bytes());
    const QByteArray teamBefore = readFile(teamFile);
    rename(0, QStringLiteral("Renamed FC"), QStringLiteral("RFC"));
    const QByteArray renamed = readFile(workingCopy());

    // Set up before the click so that the signal cannot be missed.
    QSignalSpy finished(&window->document().bridge(), &sb::ToolBridge::saveFinished);
    get<QPushButton>("Command1")->click();
    ASSERT_TRUE(finished.wait(15000));
    EXPECT_EQ(recorder.log->informed, QStringList{QStringLiteral("DONE!")});
    EXPECT_TRUE(recorder.log->warned.isEmpty());
    EXPECT_NE(readFile(teamFile), teamBefore);
    EXPECT_EQ(readFile(playerFile), playerBefore);
    EXPECT_FALSE(QFile::exists(workingCopy() + QStringLiteral(".zlib")));

    // The copy has to go first, or the one left from the rename could satisfy the comparison
    // without the packed file being right.
    QFile::remove(workingCopy());
    ASSERT_TRUE(runTool(folder.path(), {QStringLiteral("unnamed_32.bin"), QStringLiteral("-d")}));
    EXPECT_EQ(readFile(workingCopy()), renamed);
}

} // namespace
