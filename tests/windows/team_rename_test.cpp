/*
 * Drives the "Change name" button over team files on disk and checks the working copy byte for
 * byte. The fixture packs a file, opens the window on it and loads the list; rename() then selects
 * a row, fills both boxes and clicks. Accepted names are compared with the file as it was before
 * the click, patched by hand, so a stray write anywhere shows up. Refused names must leave the
 * file as it was and add one warning that says why. Warnings pile up in the recorder during a
 * test, so the expected counts run on from one refusal to the next.
 */
#include "team_window_fixture.h"

#include "format/team_layout.h"
#include "format/team_table.h"
#include "tools/sample-data/sample_data.h"

#include <QUndoStack>

#include <algorithm>

using namespace sbtest;

namespace {

// Which bytes a rename writes is the team table's rule, tested there; here the button's wiring.
TEST_F(TeamWindowTest, ChangeNameWritesTheTwelveSlotsTheShortNameFieldAndThePairedEntryOnly)
{
    openLoaded(TeamFile{}.bytes());
    // Taken before the rename and patched below, so the bytes that must not change are covered
    // too. With no dummy teams, list row and record number are the same.
    QByteArray expected = readFile(workingCopy());
    // field() pads with zeros to the full 70 bytes, so nothing of a longer old name may remain
    // behind the new one. Slots 5, 6, 12 and 13 are left out and must keep their bytes.
    for (int slot : kWrittenSlots)
        expected.replace(80 + 70 * slot, 70, field("Arsenal", 70));
    // 1120 is 16 slots of 70 bytes, so the field starts at byte 1200. Three letters fill it, with
    // no terminator.
    expected.replace(80 + 1120, 3, field("ARS", 3));
    // The short name the box showed is the paired entry's: it is written there too.
    expected.replace(sb::team::layout::shortNameEntryOffset(0), 3, field("ARS", 3));

    rename(0, QStringLiteral("Arsenal"), QStringLiteral("ARS"));
    EXPECT_EQ(readFile(workingCopy()), expected);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("Arsenal"));
    EXPECT_EQ(window->document().teamName(0), QStringLiteral("Arsenal"));
    EXPECT_EQ(window->document().lists().shortNames[0].shortName, QStringLiteral("ARS"));
    EXPECT_TRUE(recorder.log->warned.isEmpty());

    // Undo puts both places back, and the boxes show the old names again.
    window->document().undoStack()->undo();
    EXPECT_EQ(window->document().shortNameAt(0), QString::fromLatin1(TeamFile::shortName(0)));
    // The box follows the undo without a new selection; the old short name of entry 0 is "XAA".
    EXPECT_EQ(get<QLineEdit>("nazivigraca_dres")->text(), QString::fromLatin1(TeamFile::shortName(0)));
    EXPECT_EQ(window->document().teamName(0), QStringLiteral("Team 0"));
    window->document().undoStack()->redo();
    EXPECT_EQ(readFile(workingCopy()), expected);

    // A new load reads the names back from slot 0 and the short names from their own table.
    ASSERT_TRUE(window->document().load().ok());
    EXPECT_EQ(window->document().teamName(0), QStringLiteral("Arsenal"));
    EXPECT_EQ(window->document().shortNameAt(0), QStringLiteral("ARS"));
}

TEST_F(TeamWindowTest, ChangeNameRefusesNamesThatWouldMarkTheTeamUnused)
{
    openLoaded(TeamFile{}.bytes());
    const QByteArray before = readFile(workingCopy());
    // "DMY" is how an unused short-name entry is marked. Accepting it would drop the entry at the
    // next load and shift the pairing of the teams after it.
    rename(2, QStringLiteral("Dynamo"), QStringLiteral("DMY"));
    ASSERT_EQ(recorder.log->warned.size(), 1);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("\"Short Name\"")))
        << recorder.log->warned.last().toStdString();
    // Here the short name is fine and the team name is at fault: records whose name begins with
    // DUMMY are left out of the list.
    rename(2, QStringLiteral("DUMMY Dynamo"), QStringLiteral("DYN"));
    ASSERT_EQ(recorder.log->warned.size(), 2);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("\"Team Name\"")))
        << recorder.log->warned.last().toStdString();
    EXPECT_EQ(readFile(workingCopy()), before);
}

TEST_F(TeamWindowTest, ChangeNameOfATeamWithoutShortNamePartnerKeepsTheShortNameList)
{
    openLoaded(TeamFile{{}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}}.bytes());
    const auto shortNames = window->document().lists().shortNames;
    // Ten dummies out of 201 entries leave 191, so rows 0 to 190 have a partner and row 195 has
    // none.
    ASSERT_EQ(shortNames.size(), 191);
    QByteArray expected = readFile(workingCopy());
    for (int slot : kWrittenSlots)
        expected.replace(nameOffset(195) + 70 * slot, 70, field("Rovers", 70));
    // The record's own short-name field is still written; just the separate table has nothing to
    // update.
    expected.replace(nameOffset(195) + 1120, 3, field("ROV", 3));

    rename(195, QStringLiteral("Rovers"), QStringLiteral("ROV"));
    EXPECT_EQ(readFile(workingCopy()), expected);
    EXPECT_EQ(list()->item(195)->text(), QStringLiteral("Rovers"));
    EXPECT_EQ(window->document().lists().shortNames, shortNames);
    EXPECT_TRUE(recorder.log->warned.isEmpty());
}

TEST_F(TeamWindowTest, ChangeNameOnTheDemoFileKeepsTheShortNameTableThatLiesInTheSlots)
{
    // The short-name entries lie across the team records; renaming every listed team, each with
    // a name as long as its record allows, leaves every short name and identifier as it was.
    const QByteArray demo = sb::sample::teamFile(sb::sample::TeamVariant::Clubs);
    openLoaded(demo);
    const auto shortNames = window->document().lists().shortNames;
    // A copy, because the renames change the document's own list while the loop still needs the
    // original offsets.
    const auto teams = window->document().lists().teams;
    for (int row = 0; row < int(teams.size()); ++row) {
        // The room counts one byte more than the longest name: with a room of 20, 19 letters are
        // accepted and 20 are refused. Without a limit the name may fill all 70 bytes. The short
        // name is passed back as shown, so its entry should keep its value.
        const auto room = sb::team::nameRoom(demo, teams[row].nameOffset);
        rename(row, QString(int(room ? *room - 1 : 70), u'n'), window->document().shortNameAt(row));
    }
    EXPECT_TRUE(recorder.log->warned.isEmpty()) << recorder.log->warned.join(u'\n').toStdString();
    ASSERT_TRUE(window->document().load().ok());
    EXPECT_EQ(window->document().lists().shortNames, shortNames);
    EXPECT_EQ(window->document().lists().teams.size(), teams.size());

    // One character more than the room is refused, by the caption of the box.
    const int row = int(std::find_if(teams.begin(), teams.end(),
                                     [&](const sb::team::TeamEntry& t) {
                                         return sb::team::nameRoom(demo, t.nameOffset).has_value();
                                     }) -
                        teams.begin());
    ASSERT_LT(row, int(teams.size()));
    const QByteArray before = readFile(workingCopy());
    rename(row, QString(int(*sb::team::nameRoom(demo, teams[row].nameOffset)), u'n'), QStringLiteral("NNN"));
    ASSERT_EQ(recorder.log->warned.size(), 1);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("\"Team Name\" takes at most")))
        << recorder.log->warned.last().toStdString();
    EXPECT_EQ(readFile(workingCopy()), before);
}

TEST_F(TeamWindowTest, ChangeNameRefusesWithoutSelectionOrWithACharacterOutsideTheCodePage)
{
    openLoaded(TeamFile{}.bytes());
    const QByteArray before = readFile(workingCopy());

    // Set by hand, since rename() would select a row first and the missing selection is what is
    // tested.
    get<QLineEdit>("nazivigraca")->setText(QStringLiteral("Nobody"));
    get<QPushButton>("promjena_imena")->click();
    ASSERT_EQ(recorder.log->warned.size(), 1);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("Select a team")));

    // The warning has to name both the box and the character that cannot be stored.
    rename(4, QStringLiteral("Čukarički"), QStringLiteral("CUK"));
    ASSERT_EQ(recorder.log->warned.size(), 2);
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("\"Team Name\"")));
    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("Č")));

    EXPECT_TRUE(recorder.log->warned.last().contains(QStringLiteral("Nothing was written")));

    // Covers both refusals, as the file was read before the first.
    EXPECT_EQ(readFile(workingCopy()), before);
    EXPECT_EQ(list()->item(4)->text(), QStringLiteral("Team 4"));
}

} // namespace
