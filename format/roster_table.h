#pragma once

#include "format/team_layout.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <cstddef>
#include <iterator>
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

// The 32 slots of a record as the edits take them apart and put them back.
using SlotArray = std::array<RosterSlot, roster_layout::kSlotCount>;

// The 32 slots of a record as the roster table holds them: the identifiers in one array and the
// numbers in another, 160 bytes where slots side by side would be padded to 256 (the table has
// a record for each loaded player). A slot is read as a value; it is changed with set().
class RosterSlots
{
public:
    class Iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = RosterSlot;
        using difference_type = std::ptrdiff_t;
        using reference = RosterSlot;
        using pointer = void;
        Iterator() = default;
        Iterator(const RosterSlots* of, int j) : m_slots(of), m_j(j) {}
        RosterSlot operator*() const { return (*m_slots)[std::size_t(m_j)]; }
        Iterator& operator++()
        {
            ++m_j;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator was = *this;
            ++m_j;
            return was;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const RosterSlots* m_slots = nullptr;
        int m_j = 0;
    };

    RosterSlots() = default;
    RosterSlots(const SlotArray& edited) // NOLINT(google-explicit-constructor): an edit's result
    {
        for (std::size_t j = 0; j < edited.size(); ++j)
            set(j, edited[j]);
    }

    // Const, so that assigning to it is refused rather than lost.
    const RosterSlot operator[](std::size_t j) const { return {m_playerIds[j], m_shirtNumbers[j]}; }
    void set(std::size_t j, const RosterSlot& slot)
    {
        m_playerIds[j] = slot.playerId;
        m_shirtNumbers[j] = slot.shirtNumber;
    }
    SlotArray array() const
    {
        SlotArray all;
        for (std::size_t j = 0; j < all.size(); ++j)
            all[j] = (*this)[j];
        return all;
    }
    static constexpr std::size_t size() { return roster_layout::kSlotCount; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, int(size())}; }

    friend bool operator==(const RosterSlots&, const RosterSlots&) = default;

private:
    std::array<qint32, roster_layout::kSlotCount> m_playerIds{};
    std::array<quint8, roster_layout::kSlotCount> m_shirtNumbers{};
};

struct RosterRecord
{
    qint64 offset = 0; // where the record begins in the player working copy
    qint32 teamId = 0;
    RosterSlots rosterSlots;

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

// The playerIndex of a line for a place whose identifier no loaded player has.
inline constexpr qsizetype kNoSuchPlayer = -1;
// The same with a line (playerIndex kNoSuchPlayer) for each place before the last of them whose
// identifier no loaded player has: a place the squad keeps is shown, not hidden. The places after
// the last player are the squad's empty ones.
QList<RosterEntry> rosterLines(std::span<const RosterSlot> rosterSlots, std::span<const qint32> playerIds);
// The same of a record's slots.
inline QList<RosterEntry> rosterEntries(const RosterSlots& rosterSlots, std::span<const qint32> playerIds)
{
    const SlotArray all = rosterSlots.array();
    return rosterEntries(std::span<const RosterSlot>(all), playerIds);
}
inline QList<RosterEntry> rosterLines(const RosterSlots& rosterSlots, std::span<const qint32> playerIds)
{
    const SlotArray all = rosterSlots.array();
    return rosterLines(std::span<const RosterSlot>(all), playerIds);
}
// How such a place is named: "(ID 424242, no such player)".
QString noSuchPlayerText(qint32 playerId);

} // namespace sb::team
