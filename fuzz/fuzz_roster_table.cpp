// The roster search and the roster lines on arbitrary bytes. The input gives a team identifier,
// a search limit, loaded players' identifiers and a few roster slots, and the rest is either the whole player
// file (short, so the roster table lies past its end) or the bytes of the roster table, placed at the table's
// offset in a buffer that ends right after them, so ASan sees any read past the end.
//
// The search must give the first record within the limit whose identifier matches, lying wholly
// inside the buffer, or none when no such record does; the lines must name, slot by slot, the
// first loaded player of each slot's identifier and leave out the slots no player has.

#include "fuzz_check.h"

#include "format/roster_table.h"
#include "format/team_layout.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QList>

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
    const std::optional<RosterRecord> found = findRoster(file, teamId, limit);
    std::optional<qint64> first;
    for (qint64 k = 0; k < limit && !first; ++k) {
        const qint64 r = recordOffset(k);
        if (r + kRecordSize > file.size())
            break;
        if (i32At(file.data() + r + kTeamIdAt) == teamId)
            first = r;
    }
    FUZZ_REQUIRE(found.has_value() == first.has_value());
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
    return 0;
}
