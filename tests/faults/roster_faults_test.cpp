// Squad edits on player files that are not the demo's: rosters at the file's end, records cut
// short, full records, a player twice in one record, a team without a record, bad numbers and a
// working copy changed behind the editor's back. Every edit either writes exactly the expected
// bytes or is refused with a message, and then the working copy is byte for byte as before; it
// never grows.
#include "fault_fixture.h"

#include "roster_fixture.h"
#include "storage/working_copy.h"
#include "windows/transfer_frame.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace sbtest;

namespace {

using sb::team::TransferKind;

// Rosters hold player ids while transfer() takes a player's row, so p(9) in an expected roster is
// the player that transfer(9, ...) picks.
qint32 p(int record)
{
    return idOf(record);
}

// Fills all 32 slots with consecutive players numbered 1 to 32: fullSquad(101) runs from p(101)
// with number 1 to p(132) with number 32, leaving no slot free.
QList<Slot> fullSquad(int firstRecord)
{
    QList<Slot> full;
    for (int j = 0; j < 32; ++j)
        full << Slot{p(firstRecord + j), j + 1};
    return full;
}

struct Editor : RosterEditor
{
    using RosterEditor::RosterEditor;

    // Goes straight to the transfer frame with the number box emptied, so no typed number takes
    // part. The error comes back as a value and is added to the warnings by hand, which lets the
    // case loop count a refused transfer just as it counts a refused button press.
    void transfer(int player, int teamIndex, TransferKind kind) const
    {
        showPlayer(player);
        typeNumber(QString());
        if (auto made = window->transfer().transfer(teamIdAt(teamIndex), kind); !made)
            recorder.log->warned << made.error();
    }
};

struct Case
{
    const char* what;
    QByteArray start;
    std::function<void(Editor&)> act;
    std::optional<QByteArray> after; // none: refused, with a message, nothing written
};

TEST(RosterFaults, OddFilesAreEditedExactlyOrRefused)
{
    const qint32 a = teamIdAt(0);
    const qint32 b = teamIdAt(1);
    // Team A's record is the last whole record of a file that ends right after it, or inside it.
    const RosterRows atEnd = {{3, a, {{p(1), 1}, {p(2), 2}}}, {1, b, {{p(9), 9}}}};
    // Record 3 ends where record 4 would start, so this cut keeps it whole with nothing behind it.
    const QByteArray endsAfter = withRosters(atEnd).left(roster::recordOffset(4));
    // Only the first 100 bytes of team A's record 3 remain, while team B's record 1 is still
    // whole.
    const QByteArray endsInside = withRosters(atEnd).left(roster::recordOffset(3) + 100);
    const RosterRows full = {{0, a, fullSquad(101)}, {1, b, {{p(9), 9}}}};
    const RosterRows twice = {{0, a, {{p(1), 1}, {p(2), 2}, {p(1), 11}}}, {1, b, {{p(9), 9}}}};

    // The inner lambda captures by value because it runs after entry() has returned. The team is
    // chosen first, since the entry index counts within that team's list.
    const auto entry = [](int team, int e, const char* button) {
        return [=](Editor& ed) {
            ed.chooseTeam(team);
            ed.selectEntry(e);
            ed.click(button);
        };
    };
    // Removing the first entry moves the other 31 up one slot, each keeping his number: p(102)
    // with number 2 now leads, and the freed last slot is written as zeros.
    QList<Slot> fullWithout = fullSquad(101).mid(1);
    fullWithout << Slot{0, 0};
    // Expected files built from a shortened start are cut at the same offset, so an edit that
    // lengthened the file would fail the comparison.
    const Case cases[] = {
        {"a record at the file's end, Down", endsAfter, entry(0, 0, "movedown"),
         withRosters({{3, a, {{p(2), 2}, {p(1), 1}}}, {1, b, {{p(9), 9}}}}).left(roster::recordOffset(4))},
        {"a record at the file's end, Remove", endsAfter, entry(0, 1, "removefromteam"),
         withRosters({{3, a, {{p(1), 1}}}, {1, b, {{p(9), 9}}}}).left(roster::recordOffset(4))},
        {"a record at the file's end, transfer into it (his own number is free there)", endsAfter,
         [](Editor& ed) { ed.transfer(9, 0, TransferKind::Move); },
         withRosters({{3, a, {{p(1), 1}, {p(2), 2}, {p(9), 9}}}, {1, b, {}}}).left(roster::recordOffset(4))},
        {"a record cut short is no record", endsInside,
         [](Editor& ed) { ed.transfer(9, 0, TransferKind::Add); }, std::nullopt},
        {"all 32 slots used, transfer into it", withRosters(full),
         [](Editor& ed) { ed.transfer(9, 0, TransferKind::Add); }, std::nullopt},
        {"all 32 slots used, Remove", withRosters(full), entry(0, 0, "removefromteam"),
         withRosters({{0, a, fullWithout}, {1, b, {{p(9), 9}}}})},
        {"one player twice, moved out of both slots", withRosters(twice),
         [](Editor& ed) { ed.transfer(1, 1, TransferKind::Move); },
         withRosters({{0, a, {{p(2), 2}}}, {1, b, {{p(9), 9}, {p(1), 1}}}})},
        {"a team with no record", withRosters(full), [](Editor& ed) { ed.transfer(9, 2, TransferKind::Add); },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Editor editor(c.start);
        // A warning from loading would be counted as the refusal below, so the case must start
        // with none.
        ASSERT_TRUE(editor.recorder.log->warned.isEmpty()) << editor.warnings().toStdString();
        c.act(editor);
        if (c.after) {
            EXPECT_TRUE(editor.recorder.log->warned.isEmpty()) << editor.warnings().toStdString();
            // Compared inside EXPECT_TRUE so that a mismatch does not print two whole player
            // files.
            EXPECT_TRUE(editor.bytes() == *c.after);
        } else {
            EXPECT_EQ(editor.recorder.log->warned.size(), 1);
            EXPECT_TRUE(editor.bytes() == c.start);
        }
    }
}

TEST(RosterFaults, ATeamWithNoRecordOffersNoEdit)
{
    // Only team 0 gets a record, so team 2 can be chosen but has no roster to list.
    Editor editor(withRosters({{0, teamIdAt(0), {{p(1), 1}}}}));
    editor.chooseTeam(2);
    EXPECT_EQ(editor.entries("List2"), QStringList());
    for (const char* button : {"removefromteam", "moveup", "movedown"})
        EXPECT_FALSE(editor.child<QPushButton>(button)->isEnabled()) << button;
}

TEST(RosterFaults, TheNumberBoxTakesZeroTo255AndRefusesTheRest)
{
    const RosterRows rows = {{0, teamIdAt(0), {{p(1), 1}, {p(2), 2}}}};
    const QByteArray start = withRosters(rows);
    Editor editor(start);
    editor.selectEntry(0);
    // -1 and 256 lie just outside the range, 1e400 is too large for a double, nan can parse as a
    // floating-point value, and 12abc starts with valid digits.
    for (const QString& bad :
         {QStringLiteral("-1"), QStringLiteral("256"), QStringLiteral("1e9"), QStringLiteral("1e400"),
          QString(10000, u'9'), QStringLiteral("nan"), QStringLiteral("12abc")}) {
        SCOPED_TRACE(bad.left(10).toStdString());
        // One editor serves all the values and its log keeps growing, so each refusal is measured
        // against the count before it.
        const qsizetype warned = editor.recorder.log->warned.size();
        editor.typeNumber(bad);
        editor.click("promjena_imena");
        ASSERT_EQ(editor.recorder.log->warned.size(), warned + 1);
        EXPECT_TRUE(
            editor.recorder.log->warned.last().contains(QStringLiteral("the box \"Number\" accepts")));
        EXPECT_TRUE(editor.bytes() == start);
    }
    // An empty box leaves his number; a refusal never stops the next value.
    editor.typeNumber(QString());
    editor.click("promjena_imena");
    EXPECT_TRUE(editor.bytes() == start);
    editor.typeNumber(QStringLiteral("255"));
    editor.click("promjena_imena");
    EXPECT_TRUE(editor.bytes() == withRosters({{0, teamIdAt(0), {{p(1), 255}, {p(2), 2}}}}));
}

TEST(RosterFaults, AWorkingCopyChangedOutsideIsNotWrittenOver)
{
    const QByteArray start = withRosters({{0, teamIdAt(0), {{p(1), 1}, {p(2), 2}}}});
    Editor editor(start);
    // Another program rewrites the roster table after Load.
    QByteArray outside = start;
    // Changes one byte, the first slot's shirt number from 1 to 42, and leaves the length alone,
    // so writing from the start replaces the whole file.
    outside[roster::recordOffset(0) + roster::shirtNumberAt(0)] = char(42);
    {
        // The block closes the file, which flushes the new bytes to disk before the editor tries
        // its edit.
        QFile file(editor.copy());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(outside), outside.size());
    }
    editor.selectEntry(0);
    editor.click("movedown");
    ASSERT_EQ(editor.recorder.log->warned.size(), 1);
    EXPECT_TRUE(editor.warnings().contains(QStringLiteral("Nothing was written")))
        << editor.warnings().toStdString();
    // Compared with the other program's bytes, not with start: the 42 must survive the refused
    // move.
    EXPECT_TRUE(editor.bytes() == outside);
}

} // namespace
