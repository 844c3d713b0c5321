/*
 * Compares a demo player file with altered copies of it and checks how diffPlayerFiles tells the
 * differences, as lines of words and as CSV. The copies are made in memory by writing single bytes
 * at offsets from the layout headers, so each test knows exactly what differs. The squad test
 * first rewrites two roster records on both sides, which makes its before and after differ in the
 * chosen places alone. Expected names and numbers are mostly read from the demo file rather than
 * written out.
 */
#include "format/little_endian.h"
#include "format/player_layout.h"
#include "format/player_table.h"
#include "format/roster_table.h"
#include "format/team_layout.h"
#include "sheets/player_diff.h"
#include "tools/sample-data/sample_data.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

using namespace sb::player;
namespace L = sb::player::layout;
namespace R = sb::team::roster_layout;

// Built once and shared by all tests as a const reference; a test that alters it works on its own
// copy.
const QByteArray& demo()
{
    static const QByteArray file = sb::sample::playerFile();
    return file;
}

// Uses EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a
// value. A failed diff gives an empty list, so callers check the size before they index it.
QStringList diffLines(const QByteArray& after)
{
    const auto diff = diffPlayerFiles(demo(), after);
    EXPECT_TRUE(diff.ok());
    return diff.ok() ? diff->lines() : QStringList();
}

// Looks the name up in the demo file by ID, so expected lines follow the sample data. Empty if no
// player has the ID.
QString nameOf(qint32 id)
{
    const auto table = readPlayerTable(demo());
    for (const PlayerListEntry& entry : *table)
        if (entry.id == id)
            return entry.name;
    return {};
}

// The demo file with the first two roster records holding these slots, the rest of each empty.
using Slots = QList<sb::team::RosterSlot>;
QByteArray withSquads(const Slots& first, const Slots& second,
                      const QList<std::pair<int, quint8>>& emptyNumbers = {})
{
    QByteArray file = demo();
    for (const auto& [k, squad] : {std::pair{0, first}, std::pair{1, second}})
        for (int j = 0; j < R::kSlotCount; ++j) {
            // Places past the end of the given squad get a default slot, which clears whatever the
            // demo file had there.
            const sb::team::RosterSlot slot = j < squad.size() ? squad[j] : sb::team::RosterSlot{};
            sb::le::putI32(file, R::recordOffset(k) + R::playerIdAt(j), slot.playerId);
            sb::le::putU8(file, R::recordOffset(k) + R::shirtNumberAt(j), slot.shirtNumber);
        }
    // Has to come after the loop, which would overwrite these numbers. They go to the first record
    // alone.
    for (const auto& [j, number] : emptyNumbers)
        sb::le::putU8(file, R::recordOffset(0) + R::shirtNumberAt(j), number);
    return file;
}

// A squad's change is told a player at a time in the squads' names, a move between two squads in
// one line, and a change no squad shows (an empty place's bytes) still counts as a difference.
TEST(PlayerDiff, SquadsChangeAPlayerAtATime)
{
    const QList<sb::team::RosterRecord> records = sb::team::readRosterTable(demo(), 6450);
    // Keyed by the team IDs in the demo's own records. withSquads leaves those IDs as they are, so
    // the names fit both files.
    const TeamNames teams{{records[0].teamId, QStringLiteral("SV Žilina")},
                          {records[1].teamId, QStringLiteral("Atlético Cagliari")}};
    const Slots a{{1000, 1}, {1001, 2}, {1002, 3}};
    const Slots b{{1003, 4}, {1004, 5}};
    const QByteArray before = withSquads(a, b);
    const QString n1000 = nameOf(1000);
    const QString n1001 = nameOf(1001);
    struct Case
    {
        const char* what;
        QByteArray after;
        QStringList lines;
    };
    // Each case expects exactly one line. Taking 1001 out moves 1002 up a place, and moving 1000
    // from slot 0 to 2 shifts both others, yet players who only make way are not told. In the last
    // case place 20 is beyond the three players, so its number 5 belongs to nobody.
    const Case cases[] = {
        {"a move",
         withSquads({{1000, 1}, {1002, 3}}, {{1003, 4}, {1004, 5}, {1001, 9}}),
         {n1001 + ": SV Žilina (No. 2) → Atlético Cagliari (No. 9)"}},
        {"a move into a squad listed first",
         withSquads({{1000, 1}, {1001, 2}, {1002, 3}, {1004, 6}}, {{1003, 4}}),
         {nameOf(1004) + ": Atlético Cagliari (No. 5) → SV Žilina (No. 6)"}},
        {"a player taken out", withSquads({{1000, 1}, {1002, 3}}, b), {n1001 + ": leaves SV Žilina (No. 2)"}},
        {"a player added",
         withSquads(a, {{1003, 4}, {1004, 5}, {1000, 7}}),
         {n1000 + ": joins Atlético Cagliari (No. 7)"}},
        {"a new number",
         withSquads({{1000, 1}, {1001, 8}, {1002, 3}}, b),
         {n1001 + ": number in SV Žilina 2 → 8"}},
        {"one moved past the others",
         withSquads({{1001, 2}, {1002, 3}, {1000, 1}}, b),
         {n1000 + ": slot in SV Žilina 0 → 2"}},
        {"an empty place's bytes",
         withSquads(a, b, {{20, 5}}),
         {"roster 0 SV Žilina: bytes no squad shows: 1 byte differs"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto diff = diffPlayerFiles(before, c.after, teams);
        ASSERT_TRUE(diff.ok());
        EXPECT_EQ(diff->lines(), c.lines) << diff->lines().join(u'\n').toStdString();
    }
    // A player the squad holds twice who loses one of his places: that place is told.
    const auto twice = diffPlayerFiles(withSquads({{1000, 1}, {1001, 2}, {1000, 4}}, b),
                                       withSquads({{1000, 1}, {1001, 2}}, b), teams);
    // Player 1000 stands in slot 0 with No. 1 and in slot 2 with No. 4. He is still in the squad
    // afterwards, so matching by ID alone would miss the loss; the line must name No. 4.
    EXPECT_EQ(twice->lines(), QStringList{n1000 + ": leaves SV Žilina (No. 4)"});

    // The table has the move in one row too.
    const auto moved = diffPlayerFiles(before, cases[0].after, teams);
    EXPECT_TRUE(moved->csv().contains(
        QStringLiteral("squad,1,%1 (ID 1001),squad,SV Žilina (No. 2),Atlético Cagliari (No. 9)\r\n")
            .arg(n1001)
            .toUtf8()))
        << moved->csv().toStdString();
}

TEST(PlayerDiff, EqualFilesHaveNoDifference)
{
    const auto diff = diffPlayerFiles(demo(), demo());
    ASSERT_TRUE(diff.ok());
    EXPECT_FALSE(diff->differs());
    // Equal files still give a table: the UTF-8 byte order mark and the header row, with no rows
    // after it.
    EXPECT_EQ(diff->csv(), QByteArray("\xEF\xBB\xBF"
                                      "Kind,Index,Which,Field,Old,New\r\n"));
}

TEST(PlayerDiff, EachChangeIsOneLineInWords)
{
    QByteArray after = demo();
    const qint64 n = L::nameOffset(5);
    after[n + L::kAgeAt] = char(quint8(after[n + L::kAgeAt]) + 1);
    after[n + L::kNameAt] = 'Z';
    after[R::recordOffset(0) + R::shirtNumberAt(3)] = char(99);
    after[10] = char(0x55);
    // XOR with 1 makes sure the byte differs whatever it was. Player 5 already has lines for his
    // name and age, so this byte adds none, while player 6, changed below in such a byte alone,
    // gets a line for it.
    after[n + 120] = char(after[n + 120] ^ 1); // a byte no column shows, of player 5 as well
    after[L::nameOffset(6) + 130] = char(after[L::nameOffset(6) + 130] ^ 1);

    const QStringList lines = diffLines(after);
    // Six places were altered but five lines come out: name, age, player 6, shirt number, and the
    // byte outside the tables.
    ASSERT_EQ(lines.size(), 5) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith("player 5 \"")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(": Player Name \"") && lines[0].contains("\" → \"Z"))
        << lines[0].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(": Age (\\d+) → (\\d+)$")).match(lines[1]).hasMatch())
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("player 6 ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith("bytes no column shows: 1 byte differs")) << lines[2].toStdString();
    const sb::team::RosterRecord first = sb::team::readRosterTable(demo(), 6450).first();
    // diffLines passes no team names, so the line falls back to the team ID.
    EXPECT_EQ(lines[3], QStringLiteral("%1: number in team ID %2 %3 → 99")
                            .arg(nameOf(first.rosterSlots[3].playerId))
                            .arg(first.teamId)
                            .arg(first.rosterSlots[3].shirtNumber));
    EXPECT_EQ(lines[4], "file: bytes outside the tables: 1 byte differs");

    const auto diff = diffPlayerFiles(demo(), after);
    // One line end for the header and one for each of the five differences.
    EXPECT_EQ(diff->csv().count("\r\n"), 6);
}

TEST(PlayerDiff, NamesWithControlCharactersAreShownOnOneLine)
{
    QByteArray after = demo();
    const qint64 n = L::nameOffset(5);
    after[n + L::kNameAt] = '\x1B'; // an escape, which would drive a terminal
    after[n + L::kNameAt + 1] = '\n';
    const QStringList lines = diffLines(after);
    ASSERT_FALSE(lines.isEmpty());
    const QString all = lines.join(u'|');
    EXPECT_FALSE(all.contains(u'\x1B') || all.contains(u'\n')) << all.toStdString();
    // Control characters are shown as their Unicode pictures, U+2400 plus the code: 0x1B becomes
    // U+241B and 0x0A becomes U+240A.
    EXPECT_TRUE(all.contains(QChar(0x241B)) && all.contains(QChar(0x240A))) << all.toStdString();
}

TEST(PlayerDiff, ShortFileIsAnError)
{
    // One byte short of the player table's end is already an error.
    EXPECT_FALSE(diffPlayerFiles(demo(), demo().left(L::kPlayerTableEnd - 1)).ok());
    // Extra bytes at the end are no error, but the change of size is a difference and is told
    // first.
    const auto longer = diffPlayerFiles(demo(), demo() + QByteArray(3, '\0'));
    ASSERT_TRUE(longer.ok());
    EXPECT_EQ(longer->lines().value(0),
              QStringLiteral("file: size in bytes %1 → %2").arg(demo().size()).arg(demo().size() + 3));
}

} // namespace
