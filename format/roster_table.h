#pragma once

#include "format/team_layout.h"

#include <QByteArrayView>
#include <QList>

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace sb::team {

// The field a refused shirt number names, and a player's place in a roster as a change names it.
inline constexpr std::string_view kShirtNumberField = "shirt_number";
inline constexpr std::string_view kRosterSlotField = "roster_slot";

// One roster slot: a player identifier and the shirt number he wears in that team.
struct RosterSlot
{
    qint32 playerId = 0;
    quint8 shirtNumber = 0;

    friend bool operator==(const RosterSlot&, const RosterSlot&) = default;
};

struct RosterRecord
{
    qint64 offset = 0; // where the record begins in the player working copy
    qint32 teamId = 0;
    std::array<RosterSlot, roster_layout::kSlotCount> rosterSlots;

    friend bool operator==(const RosterRecord&, const RosterRecord&) = default;
};

// One record from its 164 bytes, which lie at `offset` in the player file.
RosterRecord decodeRosterRecord(QByteArrayView recordBytes, qint64 offset);
// The 164 bytes of a record.
QByteArray encodeRosterRecord(const RosterRecord& record);

// Every record of the roster table in file order: at most searchLimit records from the start of
// the table, ending at the first that does not lie wholly within the buffer.
QList<RosterRecord> readRosterTable(QByteArrayView playerFile, qint64 searchLimit);

// The record a team's roster is: the first with its identifier. A later record with the same
// identifier is never shown.
const RosterRecord* rosterOf(std::span<const RosterRecord> table, qint32 teamId);

// The first slot of the record holding the player, if any.
std::optional<int> firstSlotOf(const RosterRecord& record, qint32 playerId);

// Where a player is listed: a team's roster, the first slot holding him there and his number.
struct RosterPlace
{
    qint64 recordOffset = 0;
    qint32 teamId = 0;
    int slot = 0;
    quint8 shirtNumber = 0;

    friend bool operator==(const RosterPlace&, const RosterPlace&) = default;
};

// Every team's roster holding the player, in file order, each once (at its first slot holding
// him). Records that are no team's roster (see rosterOf()) are left out.
QList<RosterPlace> rosterPlaces(std::span<const RosterRecord> table, qint32 playerId);

// A shown roster line: the index of the player in the loaded list, the slot's shirt number and
// the slot it comes from.
struct RosterEntry
{
    qsizetype playerIndex = 0;
    quint8 shirtNumber = 0;
    int slot = 0;

    friend bool operator==(const RosterEntry&, const RosterEntry&) = default;
};

// The lines of the roster view, in slot order. Each slot names the first loaded player with its
// identifier; a slot whose identifier no loaded player has gives no line.
QList<RosterEntry> rosterEntries(std::span<const RosterSlot> rosterSlots, std::span<const qint32> playerIds);

} // namespace sb::team
