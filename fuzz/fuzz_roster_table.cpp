// The roster search and the roster lines on arbitrary bytes. The input gives a team identifier,
// a search limit, loaded players' identifiers and a few roster slots, and the rest is either the whole player
// file (short, so the roster table lies past its end) or the bytes of the roster table, placed at the table's
// offset in a buffer that ends right after them, so ASan sees any read past the end.
//
// The search must give the first record within the limit whose identifier matches, lying wholly
// inside the buffer, or none when no such record does; the lines must name, slot by slot, the
// first loaded player of each slot's identifier and leave out the slots no player has.
//
// Then one drawn squad edit runs on the table read from the buffer: its changes must lie within
// the records of the table and the buffer, change only bytes that differ and never a team
// identifier, and leave the records as the edit says.

#include "fuzz_check.h"

#include "format/roster_edit.h"
#include "format/roster_table.h"
#include "format/team_layout.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QList>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace sb::team;
using namespace sb::team::roster_layout;

qint32 i32At(const char* bytes)
{
    qint32 v = 0;
    std::memcpy(&v, bytes, sizeof v); // little-endian host
    return v;
}

// Identifiers from a small set now and then, so slots and players share them often.
qint32 identifier(FuzzedDataProvider& in)
{
    return in.ConsumeBool() ? in.ConsumeIntegralInRange<qint32>(-2, 5) : in.ConsumeIntegral<qint32>();
}

void checkSearch(QByteArrayView file, qint32 teamId, qint64 limit)
{
    // The record the editor shows for the team: the first with its identifier in the table read.
    const QList<RosterRecord> table = readRosterTable(file, limit);
    const RosterRecord* found = rosterOf(table, teamId);
    std::optional<qint64> first;
    for (qint64 k = 0; k < limit && !first; ++k) {
        const qint64 r = recordOffset(k);
        if (r + kRecordSize > file.size())
            break;
        if (i32At(file.data() + r + kTeamIdAt) == teamId)
            first = r;
    }
    FUZZ_REQUIRE((found != nullptr) == first.has_value());
    if (!found)
        return;
    FUZZ_REQUIRE(found->offset == *first && found->offset >= kTableOffset &&
                 found->offset + kRecordSize <= file.size());
    for (int j = 0; j < kSlotCount; ++j) {
        const RosterSlot& slot = found->rosterSlots[std::size_t(j)];
        FUZZ_REQUIRE(slot.playerId == i32At(file.data() + found->offset + playerIdAt(j)));
        FUZZ_REQUIRE(slot.shirtNumber == quint8(file[found->offset + shirtNumberAt(j)]));
    }
}

void checkEntries(const std::vector<RosterSlot>& rosterSlots, const std::vector<qint32>& players)
{
    const QList<RosterEntry> entries = rosterEntries(rosterSlots, players);
    qsizetype next = 0;
    for (const RosterSlot& slot : rosterSlots) {
        qsizetype firstPlayer = -1;
        for (qsizetype i = 0; i < qsizetype(players.size()) && firstPlayer < 0; ++i)
            if (players[std::size_t(i)] == slot.playerId)
                firstPlayer = i;
        if (firstPlayer < 0)
            continue;
        FUZZ_REQUIRE(next < entries.size());
        FUZZ_REQUIRE(entries[next].playerIndex == firstPlayer &&
                     entries[next].shirtNumber == slot.shirtNumber);
        ++next;
    }
    FUZZ_REQUIRE(next == entries.size());
}

void checkTable(QByteArrayView file, qint64 limit, const QList<RosterRecord>& table)
{
    qint64 whole = 0;
    while (whole < limit && recordOffset(whole) + kRecordSize <= file.size())
        ++whole;
    FUZZ_REQUIRE(table.size() == whole);
    for (qsizetype k = 0; k < table.size(); ++k) {
        FUZZ_REQUIRE(table[k].offset == recordOffset(k));
        FUZZ_REQUIRE(table[k].teamId == i32At(file.data() + table[k].offset + kTeamIdAt));
    }
}

int usedCount(const RosterRecord& record, const QSet<qint32>& loaded)
{
    return int(std::count_if(record.rosterSlots.begin(), record.rosterSlots.end(),
                             [&](const RosterSlot& s) { return loaded.contains(s.playerId); }));
}

int countOf(const RosterRecord& record, qint32 playerId)
{
    return int(std::count_if(record.rosterSlots.begin(), record.rosterSlots.end(),
                             [&](const RosterSlot& s) { return s.playerId == playerId; }));
}

// Writes the changes into a copy, checking each lies in a record's slots and changes every byte
// it names, and reads the table back.
QList<RosterRecord> afterChanges(QByteArrayView file, const QList<RosterRecord>& table,
                                 const sb::ByteChanges& changes)
{
    QByteArray edited(file.data(), file.size());
    const qint64 tableEnd = recordOffset(table.size());
    for (const sb::ByteChange& c : changes) {
        FUZZ_REQUIRE(!c.bytes.isEmpty());
        FUZZ_REQUIRE(c.offset >= kTableOffset && c.offset + c.bytes.size() <= tableEnd);
        FUZZ_REQUIRE(c.offset + c.bytes.size() <= file.size());
        const qint64 within = (c.offset - kTableOffset) % kRecordSize;
        FUZZ_REQUIRE(within >= kPlayerIdsAt && within + c.bytes.size() <= kRecordSize);
        for (qsizetype i = 0; i < c.bytes.size(); ++i)
            FUZZ_REQUIRE(c.bytes[i] != file[c.offset + i]);
        edited.replace(c.offset, c.bytes.size(), c.bytes);
    }
    return readRosterTable(edited, table.size());
}

// Records other than the ones named are as they were.
void requireOthersKept(const QList<RosterRecord>& before, const QList<RosterRecord>& after, qint64 a,
                       qint64 b = -1)
{
    FUZZ_REQUIRE(before.size() == after.size());
    for (qsizetype k = 0; k < before.size(); ++k)
        if (before[k].offset != a && before[k].offset != b)
            FUZZ_REQUIRE(before[k] == after[k]);
}

// An edit drawn before the buffer's bytes, which take the rest of the input.
struct EditDraw
{
    int kind = 0;
    std::size_t record = 0; // taken modulo the table's size
    int slot = 0;
    int number = 0;
    bool up = false;
    qint32 playerId = 0;
    bool withNumber = false;
    bool move = false;
};

EditDraw drawEdit(FuzzedDataProvider& in, const std::vector<qint32>& players)
{
    EditDraw d;
    d.kind = in.ConsumeIntegralInRange<int>(0, 3);
    d.record = in.ConsumeIntegral<std::uint16_t>();
    d.slot = in.ConsumeIntegralInRange<int>(-1, kSlotCount);
    d.number = in.ConsumeIntegralInRange<int>(-1, 256);
    d.up = in.ConsumeBool();
    d.playerId = players.empty() || in.ConsumeBool()
                     ? identifier(in)
                     : players[in.ConsumeIntegralInRange<std::size_t>(0, players.size() - 1)];
    d.withNumber = in.ConsumeBool();
    d.move = in.ConsumeBool();
    return d;
}

qsizetype indexOf(qint64 offset)
{
    return qsizetype((offset - kTableOffset) / kRecordSize);
}

void checkEdit(const EditDraw& d, QByteArrayView file, qint64 limit, const std::vector<qint32>& players)
{
    const QList<RosterRecord> table = readRosterTable(file, limit);
    checkTable(file, limit, table);
    if (table.isEmpty())
        return;
    const QSet<qint32> loaded(players.begin(), players.end());
    const qsizetype k = qsizetype(d.record % std::size_t(table.size()));
    const RosterRecord& record = table[k];
    // The editor takes an edit's old bytes from the record as it holds it: they must be the file's.
    const QByteArray bytes = encodeRosterRecord(record);
    FUZZ_REQUIRE(bytes == file.sliced(record.offset, kRecordSize));
    FUZZ_REQUIRE(decodeRosterRecord(bytes, record.offset) == record);
    const bool inSlot = d.slot >= 0 && d.slot < kSlotCount;
    const bool slotUsed = inSlot && loaded.contains(record.rosterSlots[std::size_t(d.slot)].playerId);

    switch (d.kind) {
    case 0: {
        const auto changes = setShirtNumber(record, d.slot, d.number, loaded);
        if (!changes)
            return;
        FUZZ_REQUIRE(inSlot && d.number >= 0 && d.number <= 255);
        const QList<RosterRecord> after = afterChanges(file, table, changes->changes);
        requireOthersKept(table, after, record.offset);
        RosterRecord expected = record;
        expected.rosterSlots.set(std::size_t(d.slot),
                                 {record.rosterSlots[std::size_t(d.slot)].playerId, quint8(d.number)});
        FUZZ_REQUIRE(after[k] == expected);
        return;
    }
    case 1: {
        const auto changes =
            moveInRoster(record, d.slot, d.up ? RosterDirection::Up : RosterDirection::Down, loaded);
        if (!changes)
            return;
        FUZZ_REQUIRE(slotUsed);
        const QList<RosterRecord> after = afterChanges(file, table, changes->changes);
        requireOthersKept(table, after, record.offset);
        // Two used slots swapped (or equal ones), the rest in place.
        std::vector<int> moved;
        for (int j = 0; j < kSlotCount; ++j)
            if (!(after[k].rosterSlots[std::size_t(j)] == record.rosterSlots[std::size_t(j)]))
                moved.push_back(j);
        FUZZ_REQUIRE(moved.empty() || moved.size() == 2);
        for (int j : moved)
            FUZZ_REQUIRE(loaded.contains(record.rosterSlots[std::size_t(j)].playerId));
        if (moved.size() == 2) {
            FUZZ_REQUIRE(moved[0] == d.slot || moved[1] == d.slot);
            FUZZ_REQUIRE(after[k].rosterSlots[std::size_t(moved[0])] ==
                         record.rosterSlots[std::size_t(moved[1])]);
        }
        return;
    }
    case 2: {
        const auto changes = removeFromRoster(record, d.slot, table, loaded);
        if (!changes)
            return;
        FUZZ_REQUIRE(slotUsed);
        const QList<RosterRecord> after = afterChanges(file, table, changes->changes);
        requireOthersKept(table, after, record.offset);
        for (int j = 0; j < kSlotCount - 1; ++j)
            FUZZ_REQUIRE(after[k].rosterSlots[std::size_t(j)] ==
                         record.rosterSlots[std::size_t(j < d.slot ? j : j + 1)]);
        FUZZ_REQUIRE(!loaded.contains(after[k].rosterSlots[kSlotCount - 1].playerId));
        FUZZ_REQUIRE(usedCount(after[k], loaded) == usedCount(record, loaded) - 1);
        return;
    }
    default: {
        const TransferKind kind = d.move ? TransferKind::Move : TransferKind::Add;
        const QList<RosterPlace> placesBefore = rosterPlaces(table, d.playerId);
        const auto changes =
            transferToTeam(table, d.playerId, record.teamId,
                           d.withNumber ? std::optional<int>(d.number) : std::nullopt, kind, loaded);
        if (!changes)
            return;
        const RosterRecord& target = *rosterOf(table, record.teamId);
        FUZZ_REQUIRE(loaded.contains(d.playerId) && countOf(target, d.playerId) == 0);
        const qint64 source =
            kind == TransferKind::Move && !placesBefore.isEmpty() ? placesBefore.first().recordOffset : -1;
        const QList<RosterRecord> after = afterChanges(file, table, changes->changes);
        requireOthersKept(table, after, target.offset, source);
        const RosterRecord& placed = after[indexOf(target.offset)];
        FUZZ_REQUIRE(countOf(placed, d.playerId) == 1);
        FUZZ_REQUIRE(usedCount(placed, loaded) == usedCount(target, loaded) + 1);
        if (source >= 0)
            FUZZ_REQUIRE(countOf(after[indexOf(source)], d.playerId) == 0);
        return;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const qint32 teamId = identifier(in);
    const qint64 limit = in.ConsumeIntegralInRange<qint64>(-1, 7000);
    const bool placed = in.ConsumeBool();
    std::vector<qint32> players(in.ConsumeIntegralInRange<std::size_t>(0, 40));
    for (qint32& id : players)
        id = identifier(in);
    std::vector<RosterSlot> drawnSlots(in.ConsumeIntegralInRange<std::size_t>(0, 40));
    for (RosterSlot& slot : drawnSlots)
        slot = {identifier(in), in.ConsumeIntegral<quint8>()};
    const EditDraw edit = drawEdit(in, players);
    const std::vector<char> rest = in.ConsumeRemainingBytes<char>();

    const qsizetype length = placed ? kTableOffset + qsizetype(rest.size()) : qsizetype(rest.size());
    const std::unique_ptr<char[]> file(new char[std::size_t(std::max<qsizetype>(length, 1))]);
    if (placed)
        std::memset(file.get(), 0, std::size_t(kTableOffset));
    if (!rest.empty())
        std::memcpy(file.get() + (placed ? kTableOffset : 0), rest.data(), rest.size());
    const QByteArrayView view(file.get(), length);
    checkSearch(view, teamId, limit);

    // The lines of the drawn slots and of every record the bytes hold, against the drawn players.
    checkEntries(drawnSlots, players);
    for (qsizetype r = placed ? kTableOffset : 0; r + kRecordSize <= length; r += kRecordSize) {
        std::vector<RosterSlot> recordSlots(kSlotCount);
        for (int j = 0; j < kSlotCount; ++j)
            recordSlots[std::size_t(j)] = {i32At(file.get() + r + playerIdAt(j)),
                                           quint8(file[std::size_t(r + shirtNumberAt(j))])};
        checkEntries(recordSlots, players);
    }
    checkEdit(edit, view, limit, players);
    return 0;
}
