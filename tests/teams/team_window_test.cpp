/*
 * Drives the team window through its own widgets on made-up team files and checks what it shows,
 * what it warns of and which bytes it leaves on disk. TeamFile builds the unpacked bytes; the
 * fixture packs them into a folder, answers the window's file question through recorded prompts
 * and loads the list. Tests then select, type and click, and compare the working copy beside the
 * packed file with bytes worked out here. Renames land in that working copy, and the last test
 * follows them through a save back into the packed file.
 */
#include "teams/team_window.h"

#include "game_folder.h"
#include "recording_prompts.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace sbtest;

namespace {

// The team file as the game lays it out: 200 records of 1388 bytes from 80 (sixteen 70-byte name
// slots, then the 3-byte short-name field) and 201 short-name entries of 1244 bytes from 1448
// (short name, a gap byte, a 16-bit identifier). Offsets are spelled out here on purpose.
constexpr qint64 kFileSize = 80 + 1388 * 200;
// Start of a record, which is also its name slot 0: record 1 is at 1468, record 199 at 276292.
constexpr qint64 nameOffset(int record)
{
    return 80 + 1388 * qint64(record);
}
// Entries are 144 bytes shorter than records, so each one sits 144 bytes earlier in its record
// than the entry before, wrapping into the previous record. Entry 0 is 1368 bytes into record 0,
// entry 19 (at 25084) only 20 bytes into record 18.
constexpr qint64 shortEntry(int entry)
{
    return 1448 + 1244 * qint64(entry);
}
// The slots a rename fills with the new name; together with kKeptSlots they make up all sixteen of
// a record.
constexpr int kWrittenSlots[] = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 14, 15};
constexpr int kKeptSlots[] = {5, 6, 12, 13};

// Pads with zero bytes to exactly width. The text must not be longer than that, or a replace with
// the result would shift everything behind it in the file.
QByteArray field(const QByteArray& text, int width)
{
    return text + QByteArray(width - text.size(), '\0');
}

struct TeamFile
{
    // Record numbers whose name starts with DUMMY, which the window leaves out of its list.
    QList<int> dummyTeams;
    // Entry numbers written as DMY, which the window leaves out of its short names.
    QList<int> dummyShorts;
    QMap<int, QByteArray> names; // record -> name instead of "Team <record>"

    // A different name for each entry, so a wrong pairing shows: 0 gives XAA, 22 gives XAW, 200
    // gives XHS. The leading X keeps them all apart from DMY.
    static QByteArray shortName(int entry)
    {
        return QByteArray("X") + char('A' + entry / 26) + char('A' + entry % 26);
    }

    QByteArray bytes() const
    {
        // No zero bytes in between, so a byte written by mistake shows up anywhere.
        QByteArray file(kFileSize, '\0');
        // The filler runs from 1 to 250 and is never zero, so zero padding written to a wrong
        // place differs from what was there.
        for (qint64 i = 0; i < file.size(); ++i)
            file[i] = char(1 + (i * 37) % 250);
        for (int i = 0; i < 201; ++i) {
            const qint64 s = shortEntry(i);
            file.replace(s, 3, dummyShorts.contains(i) ? QByteArray("DMY") : shortName(i));
            // The first two identifiers are a negative and a large one, to show that both bytes
            // and the sign are read; the others are 100 plus the entry number.
            const qint16 id = i == 0 ? -1 : i == 1 ? 10000 : qint16(100 + i);
            // Low byte first: 10000 is stored as 0x10, 0x27.
            file[s + 4] = char(id & 0xff);
            file[s + 5] = char((id >> 8) & 0xff);
        }
        // Some short-name entries lie inside a record's slot 0; the names written last win there.
        for (int j = 0; j < 200; ++j) {
            // The record number follows DUMMY, so a dummy is known by the start of its name and
            // not by the whole of it.
            const QByteArray name = dummyTeams.contains(j) ? "DUMMY" + QByteArray::number(j)
                                                           : names.value(j, "Team " + QByteArray::number(j));
            file.replace(nameOffset(j), 70, field(name, 70));
        }
        return file;
    }

    // List1 as the window should show it: the non-dummy records in order.
    QStringList listed() const
    {
        // A row is the record number less the dummies before it: with record 3 a dummy, record 4
        // is in row 3.
        QStringList out;
        for (int j = 0; j < 200; ++j)
            if (!dummyTeams.contains(j))
                out << QString::fromLatin1(names.value(j, "Team " + QByteArray::number(j)));
        return out;
    }
};

// A missing widget is recorded as a failure but still returned as null, so a caller that uses it
// without a check crashes.
template <class T> T* child(QWidget* window, const QString& name)
{
    T* widget = window->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

class TeamWindowTest : public ::testing::Test
{
protected:
    GameFolder folder;
    RecordingPrompts recorder;
    QString teamFile;
    // Declared last so that it is destroyed first, while the prompts' recorder and the folder are
    // still there.
    std::unique_ptr<TeamWindow> window;

    // Follows teamFile, so it means something only after openLoaded, and it stays with
    // unnamed_32.bin when a test opens another file.
    QString workingCopy() const { return teamFile + QStringLiteral(".unzlib"); }

    // Packs the bytes as unnamed_32.bin, opens the window on it and loads the list.
    void openLoaded(const QByteArray& unpacked)
    {
        teamFile = folder.addPacked(QStringLiteral("unnamed_32.bin"), unpacked);
        // The answer is filed under the name the window asks for; it must be there before
        // askForTeamFile runs.
        recorder.log->answers[QStringLiteral("unnamed_32.bin")] = teamFile;
        window = std::make_unique<TeamWindow>(recorder.prompts(), toolPath());
        window->askForTeamFile();
        const auto loaded = window->loadTeamList();
        // A failed assertion here leaves only this helper; the calling test still goes on.
        ASSERT_TRUE(loaded.ok()) << loaded.error().toStdString();
    }

    template <class T = QWidget> T* get(const char* name)
    {
        return child<T>(window.get(), QString::fromLatin1(name));
    }
    QListWidget* list() { return get<QListWidget>("List1"); }
    QStringList listTexts()
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->item(i)->text();
        return out;
    }

    // The row has to be selected first: selecting fills both boxes from the list and would
    // overwrite texts set earlier.
    void rename(int row, const QString& name, const QString& shortName)
    {
        list()->setCurrentRow(row);
        get<QLineEdit>("nazivigraca")->setText(name);
        get<QLineEdit>("nazivigraca_dres")->setText(shortName);
        get<QPushButton>("promjena_imena")->click();
    }
    void search(const QString& text)
    {
        get<QLineEdit>("trazi_tim")->setText(text);
        get<QPushButton>("Command9")->click();
    }
};

struct Place
{
    const char* name;
    const char* text;
    // Fifteen twips make a pixel, and every number in the table divides evenly: List1 at -15, 45
    // belongs at pixel -1, 3.
    QRect twips; // left, top, width, height
};

TEST_F(TeamWindowTest, ControlsHaveTheirNamesCaptionsAndPlaces)
{
    window = std::make_unique<TeamWindow>(recorder.prompts(), toolPath());
    const Place places[] = {
        {"List1", nullptr, {-15, 45, 3240, 6105}},
        {"Command2", "Load", {3300, 75, 1020, 555}},
        {"Label1", "Team Name:", {3390, 900, 1335, 240}},
        {"nazivigraca", "", {4740, 840, 2310, 330}},
        {"Label2", "Short Name:", {3405, 1305, 1335, 240}},
        {"nazivigraca_dres", "", {4755, 1260, 2310, 330}},
        {"promjena_imena", "Change name", {5850, 1725, 1215, 390}},
        {"trazi_tim", "Search Team.....", {45, 6240, 2160, 285}},
        {"Command9", "Search ", {2235, 6225, 1005, 300}},
        {"Command1", "SAVE", {8850, 6015, 945, 660}},
        {"credits", nullptr, {3570, 6405, 4485, 480}},
        {"puni", nullptr, {0, 6855, 9825, 420}},
    };
    for (const Place& place : places) {
        QWidget* widget = get(place.name);
        ASSERT_NE(widget, nullptr);
        const QRect& t = place.twips;
        EXPECT_EQ(widget->geometry(), QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15))
            << place.name;
        // A null text means the caption is not checked; an empty one means the widget must start
        // out empty.
        if (place.text) {
            EXPECT_EQ(widget->property("text").toString(), QString::fromUtf8(place.text)) << place.name;
        }
    }
    EXPECT_EQ(window->centralWidget()->size(), QSize(9930 / 15, 7290 / 15));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Team Editor")));
    EXPECT_EQ(window->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    // Nothing can be loaded before a file has been asked for.
    EXPECT_FALSE(get("Command2")->isEnabled());
    EXPECT_NE(window->findChild<QAction*>(QStringLiteral("mnuOpen")), nullptr);

    // Longer texts cannot even be typed into the boxes.
    auto* name = get<QLineEdit>("nazivigraca");
    auto* shortName = get<QLineEdit>("nazivigraca_dres");
    QTest::keyClicks(name, QString(75, u'n'));
    QTest::keyClicks(shortName, QStringLiteral("ABCD"));
    // The limits are the widths in the file: 70 bytes for a name slot, 3 for the short-name field.
    EXPECT_EQ(name->text().size(), 70);
    EXPECT_EQ(shortName->text(), QStringLiteral("ABC"));
}

TEST_F(TeamWindowTest, LoadListsTheTeamsWithoutDummiesAndSelectsNothing)
{
    // This local hides the fixture's path of the same name; openLoaded still sets the fixture's
    // one, which workingCopy uses.
    const TeamFile teamFile{{3, 50, 120}, {5, 100}, {}};
    openLoaded(teamFile.bytes());
    EXPECT_EQ(listTexts(), teamFile.listed());
    // 200 records less three dummies; below, 201 short names less two leave 199.
    EXPECT_EQ(window->teamCount(), 197);
    EXPECT_EQ(window->teamName(0), QStringLiteral("Team 0"));
    EXPECT_EQ(window->teamName(3), QStringLiteral("Team 4"));
    EXPECT_EQ(window->lists().teams[0].nameOffset, 80);
    EXPECT_EQ(window->lists().teams[1].nameOffset, 1468);
    EXPECT_EQ(window->lists().shortNames.size(), 199);
    EXPECT_EQ(window->teamIdAt(0), qint16(-1));
    EXPECT_EQ(window->teamIdAt(1), qint16(10000));
    // With entries 5 and 100 dropped, the last entry, 200, moves to index 198; its identifier is
    // 300.
    EXPECT_EQ(window->teamIdAt(198), qint16(100 + 200));
    EXPECT_EQ(window->teamIdAt(199), std::nullopt);
    EXPECT_EQ(window->teamIdAt(-1), std::nullopt);
    EXPECT_EQ(get<QProgressBar>("puni")->value(), 200);
    EXPECT_EQ(get<QProgressBar>("puni")->maximum(), 201);
    EXPECT_EQ(list()->currentRow(), -1);
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_TRUE(get<QLineEdit>("nazivigraca")->text().isEmpty());

    // A second load must replace the lists, not add to them.
    get<QPushButton>("Command2")->click();
    EXPECT_EQ(listTexts(), teamFile.listed());
    EXPECT_EQ(window->lists().shortNames.size(), 199);
    EXPECT_EQ(get<QProgressBar>("puni")->value(), 200);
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
    // No team is a dummy here, so rows and record numbers agree.
    openLoaded(TeamFile{{}, dummyShorts, {}}.bytes());
    ASSERT_EQ(window->lists().shortNames.size(), 181);
    auto* name = get<QLineEdit>("nazivigraca");
    auto* shortName = get<QLineEdit>("nazivigraca_dres");

    list()->setCurrentRow(2);
    EXPECT_EQ(name->text(), QStringLiteral("Team 2"));
    // Rows pair with the short names that are left, by position. Entries 0 to 20 are gone except
    // 19, so the list begins 19, 21, 22 and row 2 gets entry 22.
    EXPECT_EQ(shortName->text(), QString::fromLatin1(TeamFile::shortName(22)));
    EXPECT_TRUE(list()->item(2)->isSelected());

    // Only 181 short names are left, so row 190 has no partner: the box is emptied, without a
    // warning.
    list()->setCurrentRow(190);
    EXPECT_EQ(name->text(), QStringLiteral("Team 190"));
    EXPECT_TRUE(shortName->text().isEmpty());
    EXPECT_TRUE(recorder.log->warned.isEmpty());
}

struct RenameCase
{
    const char* label;
    int row;
    qint64 nameOffset;
    QString name;
    QString shortName;
    QByteArray nameBytes;
    QByteArray shortBytes;
};

TEST_F(TeamWindowTest, ChangeNameWritesTheTwelveSlotsAndTheShortNameFieldOnly)
{
    openLoaded(TeamFile{}.bytes());
    const QByteArray seventy = QByteArray("ABCDEFGHIJ").repeated(7);
    // The file has no dummies, so each row is also the record number, and the offsets follow from
    // it: row 199 is at 80 + 1388 * 199 = 276292.
    const RenameCase cases[] = {
        {"7 and 3 characters", 0, 80, QStringLiteral("Arsenal"), QStringLiteral("ARS"), "Arsenal", "ARS"},
        {"empty name, 2-character short name", 1, 1468, QString(), QStringLiteral("AB"), "", "AB"},
        {"70 characters, empty short name", 199, 276292, QString::fromLatin1(seventy), QString(), seventy,
         ""},
        {"ANSI letters", 5, nameOffset(5), QStringLiteral("Atlético"), QStringLiteral("ATÉ"), "Atl\xe9tico",
         "AT\xc9"},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Read anew for each case, so the renames before it are part of what is expected and the
        // whole file can be compared at once.
        QByteArray expected = readFile(workingCopy());
        for (int slot : kWrittenSlots)
            expected.replace(c.nameOffset + 70 * slot, 70, field(c.nameBytes, 70));
        // The short-name field comes right after the sixteen slots: 16 * 70 = 1120.
        expected.replace(c.nameOffset + 1120, 3, field(c.shortBytes, 3));
        const QByteArray before = readFile(workingCopy());

        rename(c.row, c.name, c.shortName);
        const QByteArray after = readFile(workingCopy());
        EXPECT_EQ(after, expected);
        // The comparison above covers these slots too; checking them one by one says which of them
        // changed.
        for (int slot : kKeptSlots)
            EXPECT_EQ(after.mid(c.nameOffset + 70 * slot, 70), before.mid(c.nameOffset + 70 * slot, 70));
        EXPECT_EQ(list()->item(c.row)->text(), c.name);
        EXPECT_EQ(window->teamName(c.row), c.name);
        // The list in memory takes the new short name although the table entry in the file is not
        // rewritten as such.
        EXPECT_EQ(window->lists().shortNames[c.row].shortName, c.shortName);
    }
    EXPECT_TRUE(recorder.log->warned.isEmpty());

    // A new load reads the names back from slot 0 and the short names from their own table.
    ASSERT_TRUE(window->loadTeamList().ok());
    EXPECT_EQ(window->teamName(0), QStringLiteral("Arsenal"));
    EXPECT_EQ(window->teamName(5), QStringLiteral("Atlético"));
    // Entry 0 lies 1368 bytes into record 0, behind the field at 1120, so the rename to ARS did
    // not touch it and it reads XAA again. Entry 5 would not do for this check: it lies in slot 9
    // of record 5, which the last rename overwrote.
    EXPECT_EQ(window->lists().shortNames[0].shortName, QString::fromLatin1(TeamFile::shortName(0)));
}

TEST_F(TeamWindowTest, ChangeNameOfATeamWithoutShortNamePartnerKeepsTheShortNameList)
{
    openLoaded(TeamFile{{}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}}.bytes());
    const auto shortNames = window->lists().shortNames;
    // Ten of the 201 entries are dummies, so rows from 191 on have no partner.
    ASSERT_EQ(shortNames.size(), 191);
    QByteArray expected = readFile(workingCopy());
    for (int slot : kWrittenSlots)
        expected.replace(nameOffset(195) + 70 * slot, 70, field("Rovers", 70));
    // The record's own field is written even when no entry in the short-name list belongs to the
    // team.
    expected.replace(nameOffset(195) + 1120, 3, field("ROV", 3));

    rename(195, QStringLiteral("Rovers"), QStringLiteral("ROV"));
    EXPECT_EQ(readFile(workingCopy()), expected);
    EXPECT_EQ(list()->item(195)->text(), QStringLiteral("Rovers"));
    // With no partner at row 195, nothing in the list may be changed or added.
    EXPECT_EQ(window->lists().shortNames, shortNames);
    EXPECT_TRUE(recorder.log->warned.isEmpty());
}

TEST_F(TeamWindowTest, ChangeNameRefusesWithoutSelectionOrWithACharacterOutsideTheCodePage)
{
    openLoaded(TeamFile{}.bytes());
    const QByteArray before = readFile(workingCopy());

    // Nothing is selected after a load, so the typed name has no record to go to.
    get<QLineEdit>("nazivigraca")->setText(QStringLiteral("Nobody"));
    get<QPushButton>("promjena_imena")->click();
    ASSERT_EQ(recorder.log->warned.size(), 1);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("Select a team")));

    // Č has no place in the Western code page, while the é of the renames above has one.
    rename(4, QStringLiteral("Čukarički"), QStringLiteral("CUK"));
    ASSERT_EQ(recorder.log->warned.size(), 2);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("Team Name:")));
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("Č")));

    // The name is fine this time and only the short name is not, so both must be checked before
    // the first byte is written.
    rename(4, QStringLiteral("Cukaricki"), QStringLiteral("ČUK"));
    ASSERT_EQ(recorder.log->warned.size(), 3);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("Short Name:")));
    // Skips the first message, which is about the missing selection.
    for (const QString& message : recorder.log->warned.mid(1))
        EXPECT_TRUE(message.contains(QStringLiteral("Nothing was written"))) << message.toStdString();

    // One comparison for all three refusals: none of them may have left a trace.
    EXPECT_EQ(readFile(workingCopy()), before);
    EXPECT_EQ(list()->item(4)->text(), QStringLiteral("Team 4"));
}

TEST_F(TeamWindowTest, SearchFindsTheWholeExactTextAnywhereInTheList)
{
    TeamFile teamFile{{3, 50, 120}, {}, {}};
    // Twin is there twice to show which one is found; record 100 holds the very text the search
    // box starts with.
    teamFile.names = {{0, "Alpha"}, {10, "Twin"}, {20, "Twin"}, {100, "Search Team....."}, {180, "Zenith"}};
    openLoaded(teamFile.bytes());
    // Record 180 is in row 177, after three dummies.
    const int zenith = int(teamFile.listed().indexOf(QStringLiteral("Zenith")));
    ASSERT_GE(zenith, 157);

    // The text as the window starts with it is searched for too.
    get<QPushButton>("Command9")->click();
    // That is record 100, in row 98, as records 3 and 50 are left out before it.
    EXPECT_EQ(list()->item(list()->currentRow())->text(), QStringLiteral("Search Team....."));

    struct
    {
        QString text;
        int row;
    } const cases[] = {
        {QStringLiteral("Alpha"), 0}, {QStringLiteral("Zenith"), zenith}, {QStringLiteral("Twin"), 9},
        {QStringLiteral("Zen"), -1},  {QStringLiteral("zenith"), -1},     {QStringLiteral("Alpha "), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Starts each search from the same row, so a search that finds nothing shows as a
        // selection still at 5.
        list()->setCurrentRow(5);
        search(c.text);
        EXPECT_EQ(list()->currentRow(), c.row < 0 ? 5 : c.row);
        // The name box follows the selection, found or not.
        EXPECT_EQ(get<QLineEdit>("nazivigraca")->text(), list()->currentItem()->text());
    }
}

TEST_F(TeamWindowTest, AClickIntoTheSearchBoxEmptiesIt)
{
    window = std::make_unique<TeamWindow>(recorder.prompts(), toolPath());
    window->show();
    auto* box = get<QLineEdit>("trazi_tim");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->text().isEmpty());
    QTest::keyClicks(box, QStringLiteral("Rovers"));
    EXPECT_EQ(box->text(), QStringLiteral("Rovers"));
    // Typed text goes as well, not only the text the box starts with.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->text().isEmpty());
}

TEST_F(TeamWindowTest, AMissingOrShortWorkingCopyIsReportedAndLeavesTheListsEmpty)
{
    openLoaded(TeamFile{}.bytes());
    ASSERT_EQ(window->teamCount(), 200);

    // The list is already filled, so this shows that a failed load empties it instead of leaving
    // the old teams.
    QFile::remove(workingCopy());
    get<QPushButton>("Command2")->click();
    ASSERT_EQ(recorder.log->warned.size(), 1);
    EXPECT_TRUE(recorder.log->warned.last().contains(workingCopy()));
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("does not exist")));
    EXPECT_EQ(window->teamCount(), 0);
    EXPECT_EQ(window->teamIdAt(0), std::nullopt);
    EXPECT_EQ(list()->count(), 0);
    // A failed load must not create the file it was looking for.
    EXPECT_FALSE(QFile::exists(workingCopy()));

    // A full file has 277680 bytes. Cut to 276000 it ends inside record 198, yet the whole
    // short-name table, which ends before 250300, is still there; the load must refuse all of it
    // and not keep that part.
    writeFile(workingCopy(), TeamFile{}.bytes().left(276000));
    get<QPushButton>("Command2")->click();
    ASSERT_EQ(recorder.log->warned.size(), 2);
    EXPECT_TRUE(recorder.log->warned.last().contains(workingCopy()));
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("276000")));
    EXPECT_EQ(window->teamCount(), 0);
    EXPECT_EQ(window->lists().shortNames.size(), 0);
    EXPECT_EQ(list()->count(), 0);
    EXPECT_EQ(get<QProgressBar>("puni")->value(), 0);
    // The short file is left as it was, neither filled up nor cut.
    EXPECT_EQ(QFile(workingCopy()).size(), 276000);
}

TEST_F(TeamWindowTest, LoadWithoutAChosenFileSaysToChooseOne)
{
    window = std::make_unique<TeamWindow>(recorder.prompts(), toolPath());
    window->askForTeamFile();
    EXPECT_EQ(recorder.log->asked, QStringList{QStringLiteral("Select unnamed_32.bin:")});
    // Asking is enough to enable the button, even though no answer was set up for this file; the
    // click then explains what to do.
    ASSERT_TRUE(get("Command2")->isEnabled());
    get<QPushButton>("Command2")->click();
    ASSERT_EQ(recorder.log->warned.size(), 1);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("File, Open")));
    EXPECT_EQ(window->teamCount(), 0);
}

TEST_F(TeamWindowTest, FileOpenSwitchesToUnnamed11AndLoadReadsIt)
{
    openLoaded(TeamFile{}.bytes());
    TeamFile nations;
    // Every name differs from the clubs', so it is plain which file a list came from.
    for (int j = 0; j < 200; ++j)
        nations.names[j] = "Nation " + QByteArray::number(j);
    const QString other = folder.addPacked(QStringLiteral("unnamed_11.bin"), nations.bytes());
    recorder.log->answers[QStringLiteral("unnamed_11.bin")] = other;
    const QByteArray clubsBefore = readFile(workingCopy());

    // A row is selected so that the rename below cannot be refused for want of a selection.
    list()->setCurrentRow(0);
    window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    EXPECT_EQ(recorder.log->asked, (QStringList{QStringLiteral("Select unnamed_32.bin:"),
                                                QStringLiteral("Select unnamed_11.bin:")}));
    // The other file's working copy must be complete before the rename, as its bytes are compared
    // afterwards.
    ASSERT_TRUE(window->bridge().waitForUnpack().ok());

    // The list still shows the clubs: renaming now would write into the other file's records.
    get<QPushButton>("promjena_imena")->click();
    ASSERT_EQ(recorder.log->warned.size(), 1);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("Load")));
    EXPECT_EQ(readFile(other + QStringLiteral(".unzlib")), nations.bytes());

    // Loading brings the list and the open file together again, and renaming is allowed from here
    // on.
    get<QPushButton>("Command2")->click();
    EXPECT_EQ(window->teamName(0), QStringLiteral("Nation 0"));
    rename(1, QStringLiteral("Renamed"), QStringLiteral("REN"));
    // Still the one warning from before the load.
    EXPECT_EQ(recorder.log->warned.size(), 1);
    // Eight bytes on purpose: "Nation 1" is one longer than "Renamed", so the old last character
    // must have become zero.
    EXPECT_EQ(readFile(other + QStringLiteral(".unzlib")).mid(nameOffset(1), 8), QByteArray("Renamed\0", 8));
    // The first file's working copy stays as it was through the switch and both rename attempts.
    EXPECT_EQ(readFile(workingCopy()), clubsBefore);
}

TEST_F(TeamWindowTest, SaveWritesTheRenamedTeamFileAndLeavesThePlayerFile)
{
    // A second packed file in the same folder, which the save must not touch.
    const QString playerFile = folder.addPacked(QStringLiteral("unnamed_25.bin"), QByteArray(5000, 'p'));
    const QByteArray playerBefore = readFile(playerFile);
    openLoaded(TeamFile{}.bytes());
    const QByteArray teamBefore = readFile(teamFile);
    rename(0, QStringLiteral("Renamed FC"), QStringLiteral("RFC"));
    const QByteArray renamed = readFile(workingCopy());

    // Set up before the click so that the signal cannot be missed.
    QSignalSpy finished(&window->bridge(), &sb::ToolBridge::saveFinished);
    get<QPushButton>("Command1")->click();
    ASSERT_TRUE(finished.wait(15000));
    EXPECT_EQ(recorder.log->informed, QStringList{QStringLiteral("DONE!")});
    EXPECT_TRUE(recorder.log->warned.isEmpty());
    EXPECT_NE(readFile(teamFile), teamBefore);
    EXPECT_EQ(readFile(playerFile), playerBefore);
    // The packed result must not be left lying beside the working copy once the save is done.
    EXPECT_FALSE(QFile::exists(workingCopy() + QStringLiteral(".zlib")));

    // Without this, the comparison could pass on the old working copy; now the bytes can only come
    // from unpacking the saved file.
    QFile::remove(workingCopy());
    ASSERT_TRUE(runTool(folder.path(), {QStringLiteral("unnamed_32.bin"), QStringLiteral("-d")}));
    EXPECT_EQ(readFile(workingCopy()), renamed);
}

} // namespace
