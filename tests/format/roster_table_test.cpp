/*
 * Checks how roster records are found in and read from a player file's bytes, and how a record's
 * slots are matched with a list of players. The tests build a zero-filled file, write records or
 * single bytes into it, and read them back through findRoster for one team or readRosterTable for
 * all. rosterEntries then turns the slots into entries that point into the player list. Cut files,
 * search limits and duplicate ids have cases of their own.
 */
#include "format/roster_table.h"
#include "format/team_layout.h"
#include "found_roster.h"

#include "format/little_endian.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <utility>
#include <vector>

namespace {

using namespace sb::team;
namespace R = sb::team::roster_layout;

// A player file that ends after `records` roster records, all of team 0 with empty slots.
QByteArray playerFileWithRecords(qint64 records)
{
    return QByteArray(R::recordOffset(records), '\0');
}

// Record k: team teamId, slot j holding player firstPlayer + j with shirt number j + 1.
void putRecord(QByteArray& file, qint64 k, qint32 teamId, qint32 firstPlayer)
{
    // Ids and numbers follow from the slot, so a value read from the wrong one shows: with
    // firstPlayer 300, slot 31 must hold player 331 with number 32.
    const qint64 r = R::recordOffset(k);
    sb::le::putI32(file, r, teamId);
    for (int j = 0; j < R::kSlotCount; ++j) {
        sb::le::putI32(file, r + R::playerIdAt(j), firstPlayer + j);
        sb::le::putU8(file, r + R::shirtNumberAt(j), quint8(j + 1));
    }
}

TEST(RosterSearch, FindsTheRecordAtK2AndReadsItsSlotsAtTheirOffsets)
{
    QByteArray file = playerFileWithRecords(4);
    putRecord(file, 0, 11, 100);
    putRecord(file, 1, 12, 200);
    putRecord(file, 2, 13, 300);
    // Written at literal offsets and not through the layout helpers, so that a wrong layout
    // constant cannot cancel itself out. Record 2 starts at 1,471,004, its first player id 4 bytes
    // later, and its first shirt number 132 bytes later, behind 32 ids of four bytes.
    sb::le::putI32(file, 1'471'008, 4242);
    sb::le::putU8(file, 1'471'136, 77);

    const auto record = sbtest::findRoster(file, 13, 6450);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->offset, 1'471'004);
    EXPECT_EQ(record->rosterSlots[0], (RosterSlot{4242, 77}));
    EXPECT_EQ(record->rosterSlots[1], (RosterSlot{301, 2}));
    EXPECT_EQ(record->rosterSlots[31], (RosterSlot{331, 32}));
}

TEST(RosterSearch, TakesTheFirstMatchAndComparesSignedNumbers)
{
    QByteArray file = playerFileWithRecords(4);
    putRecord(file, 0, 5, 100);
    putRecord(file, 1, -1, 200);
    putRecord(file, 2, -1, 300);
    putRecord(file, 3, 10000, 400);
    EXPECT_EQ(sbtest::findRoster(file, -1, 6450)->offset, R::recordOffset(1));
    EXPECT_EQ(sbtest::findRoster(file, qint16(10000), 6450)->offset, R::recordOffset(3));
    // 65535 is stored as FF FF 00 00 and -1 as FF FF FF FF, so comparing only the low 16 bits
    // would find record 1 here.
    EXPECT_FALSE(sbtest::findRoster(file, 65535, 6450).has_value());
}

TEST(RosterSearch, KeepsShirtBytes0And255)
{
    QByteArray file = playerFileWithRecords(1);
    putRecord(file, 0, 7, 100);
    sb::le::putU8(file, R::recordOffset(0) + R::shirtNumberAt(0), 0);
    // A shirt number is an unsigned byte; read as a signed one, 255 would come out as -1.
    sb::le::putU8(file, R::recordOffset(0) + R::shirtNumberAt(31), 255);
    const auto record = sbtest::findRoster(file, 7, 1);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->rosterSlots[0].shirtNumber, 0);
    EXPECT_EQ(record->rosterSlots[31].shirtNumber, 255);
}

TEST(RosterSearch, LooksAtNoMoreThanTheGivenNumberOfRecords)
{
    QByteArray file = playerFileWithRecords(5);
    putRecord(file, 3, 9, 100);
    // Record 3 is the fourth, so a limit of 3 ends the search just before it and 4 is the smallest
    // that finds it.
    EXPECT_FALSE(sbtest::findRoster(file, 9, 3).has_value());
    EXPECT_FALSE(sbtest::findRoster(file, 9, 0).has_value());
    EXPECT_EQ(sbtest::findRoster(file, 9, 4)->offset, R::recordOffset(3));
}

TEST(RosterSearch, EndsWithoutARecordAtTheEndOfTheBuffer)
{
    QByteArray whole = playerFileWithRecords(3);
    putRecord(whole, 0, 5, 100);
    putRecord(whole, 1, 6, 200);
    putRecord(whole, 2, 9, 300);
    // Cut inside the wanted record's slots, inside its team identifier, and before the table.
    for (qint64 size : {R::recordOffset(2) + 100, R::recordOffset(2) + 2, R::recordOffset(2),
                        R::kTableOffset - 1, qint64(0)}) {
        const QByteArray cut = whole.left(size);
        EXPECT_FALSE(sbtest::findRoster(cut, 9, 6450).has_value()) << size;
        EXPECT_FALSE(sbtest::findRoster(cut, 77, 6450).has_value()) << size;
        // Record 1 is whole once the file reaches the offset of record 2, so team 6 is found in
        // the first three cuts and in neither of the last two.
        EXPECT_EQ(sbtest::findRoster(cut, 6, 6450).has_value(), size >= R::recordOffset(2)) << size;
    }
    EXPECT_TRUE(sbtest::findRoster(whole, 9, 6450).has_value());
}

TEST(RosterTable, ReadsEveryWholeRecordInFileOrderUpToTheLimit)
{
    QByteArray file = playerFileWithRecords(3);
    putRecord(file, 0, 5, 100);
    putRecord(file, 1, -7, 200);
    putRecord(file, 2, 5, 300);
    file.append(100, '\0'); // a fourth record cut short

    const QList<RosterRecord> all = readRosterTable(file, 6450);
    ASSERT_EQ(all.size(), 3);
    // Records 0 and 2 both carry team 5, and the search agrees with the earlier one.
    EXPECT_EQ(all[0], *sbtest::findRoster(file, 5, 6450));
    EXPECT_EQ(all[1].teamId, -7);
    EXPECT_EQ(all[1].offset, R::recordOffset(1));
    EXPECT_EQ(all[2].rosterSlots[31], (RosterSlot{331, 32}));

    EXPECT_EQ(readRosterTable(file, 2).size(), 2);
    for (qint64 limit : {qint64(0), qint64(-1)})
        EXPECT_TRUE(readRosterTable(file, limit).isEmpty()) << limit;
    // Pairs a file length with the number of whole records in it: ending one byte before record 2
    // spoils record 1 and leaves one.
    const std::pair<qint64, qsizetype> cuts[] = {{R::recordOffset(2) - 1, 1},
                                                 {R::recordOffset(1), 1},
                                                 {R::recordOffset(1) - 1, 0},
                                                 {R::kTableOffset, 0},
                                                 {0, 0}};
    for (const auto& [size, records] : cuts)
        EXPECT_EQ(readRosterTable(file.left(size), 6450).size(), records) << size;
}

std::vector<RosterSlot> slotList(std::initializer_list<RosterSlot> list)
{
    return list;
}

TEST(RosterEntries, ListsTheFirstPlayerOfEachKnownSlotInSlotOrder)
{
    // Id 20 stands at index 1 and again at 3; a slot with it must point to 1.
    const std::vector<qint32> players = {10, 20, 30, 20, 40};
    // An entry holds the index into players, the shirt number and the slot, so player 30 with
    // number 9 in slot 0 gives {2, 9, 0}. An unknown player gives no entry, and the slots after
    // him keep their own slot numbers.
    const struct
    {
        const char* what;
        std::vector<RosterSlot> rosterSlots;
        QList<RosterEntry> entries;
    } cases[] = {
        {"known slots", slotList({{30, 9}, {10, 1}, {40, 11}}), {{2, 9, 0}, {0, 1, 1}, {4, 11, 2}}},
        {"unknown id between known ones", slotList({{10, 1}, {99, 5}, {30, 7}}), {{0, 1, 0}, {2, 7, 2}}},
        {"same id in two slots", slotList({{30, 3}, {30, 4}}), {{2, 3, 0}, {2, 4, 1}}},
        {"two players with one id: the earlier wins", slotList({{20, 8}}), {{1, 8, 0}}},
        {"shirt bytes 0 and 255", slotList({{10, 0}, {40, 255}}), {{0, 0, 0}, {4, 255, 1}}},
        {"no known slot", slotList({{0, 1}, {-1, 2}}), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rosterEntries(c.rosterSlots, players), c.entries) << c.what;
    EXPECT_TRUE(rosterEntries(slotList({{10, 1}}), {}).isEmpty());
}

TEST(RosterEntries, AllThirtyTwoSlotsKnownGiveThirtyTwoEntries)
{
    QByteArray file = playerFileWithRecords(1);
    putRecord(file, 0, 3, 1000);
    std::vector<qint32> players;
    // Player 1031 gets index 0 and player 1000 index 31, while 990 to 999 are in no slot, so
    // mixing up index and slot would show.
    for (qint32 id = 1031; id >= 990; --id) // listed in another order than the slots
        players.push_back(id);
    const auto record = sbtest::findRoster(file, 3, 1);
    ASSERT_TRUE(record.has_value());
    const QList<RosterEntry> entries = rosterEntries(record->rosterSlots, players);
    ASSERT_EQ(entries.size(), 32);
    for (int j = 0; j < 32; ++j) {
        EXPECT_EQ(players[entries[j].playerIndex], 1000 + j);
        EXPECT_EQ(entries[j].shirtNumber, j + 1);
        EXPECT_EQ(entries[j].slot, j);
    }
}

} // namespace
