#pragma once

#include "format/byte_change.h"
#include "format/field_change.h"
#include "format/result.h"
#include "format/roster_table.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <span>

// Squad edits on the roster table. Each takes the records as read from the player working copy
// and the identifiers of the loaded players, checks everything first and gives only the bytes it
// changes; a refusal is an error saying why, and then nothing is to be written.
//
// A slot is used when its identifier is a loaded player's. The slots after a record's last used
// one are its unused slots: a used slot is never overwritten, and a slot in the middle whose
// player is not loaded (one from another edition of the file, say) keeps its bytes and only moves
// with the others.
namespace sb::team {

// How messages name players and teams; by their identifiers when a function is not given.
struct RosterNaming
{
    std::function<QString(qint32 playerId)> player;
    std::function<QString(qint32 teamId)> team;

    QString playerName(qint32 playerId) const;
    QString teamName(qint32 teamId) const;
};

enum class RosterDirection
{
    Up,
    Down
};

enum class TransferKind
{
    Move, // also take him out of the team's roster he is listed in first
    Add   // play for this team too, as for a national team
};

// What a squad edit does: the bytes it changes and the places it changes, which name its step in
// the history.
struct RosterEdit
{
    enum class Kind
    {
        Number,
        Move,
        Remove,
        Transfer
    };

    Kind kind = Kind::Number;
    // Only the bytes that differ; none when the edit changes nothing.
    ByteChanges changes;
    // The roster edited (for a transfer, the one he goes into) and the player it is about.
    qint32 teamId = 0;
    qint32 playerId = 0;
    // The slot renumbered, moved, emptied or filled.
    int slot = 0;
    // A move: the slot swapped with.
    int otherSlot = 0;
    // A number or a transfer: the number he wears there now, and a number's before.
    int shirtNumber = 0;
    int oldShirtNumber = 0;
    TransferKind transferKind = TransferKind::Add;
    // A transfer that is a move: the roster he left; none when he was in none.
    std::optional<qint32> teamLeft;

    // What changes for him in the roster edited: his slot (none once removed, none before a
    // transfer into it) and number.
    FieldChanges fieldChanges() const;
};

// The slot after the record's last used slot, or none when the last slot is used. An unused
// slot is where a player put into the roster goes.
std::optional<int> firstUnusedSlot(const RosterRecord& record, const QSet<qint32>& loadedIds);

// What an unused slot holds, as the file shows it: the record's own last slot when unused, or
// else the content most common among the unused slots of the whole table (the first seen of
// equally common ones). None when no record has an unused slot.
std::optional<RosterSlot> unusedSlotContent(const RosterRecord& record, std::span<const RosterRecord> table,
                                            const QSet<qint32>& loadedIds);
// The content most common among the unused slots of the whole table: what unusedSlotContent()
// gives for a record whose last slot is used.
std::optional<RosterSlot> commonUnusedSlot(std::span<const RosterRecord> table,
                                           const QSet<qint32>& loadedIds);

// Writes a shirt number (0 to 255) into a slot. Refused when another player of the roster
// already wears it, unless it is the slot's number already (then nothing changes).
Result<RosterEdit> setShirtNumber(const RosterRecord& record, int slot, int shirtNumber,
                                  const QSet<qint32>& loadedIds, const RosterNaming& naming = {});

// The same for the first slot holding the player, as the player details write it. Refused when
// he is not in the roster.
Result<RosterEdit> setShirtNumberOf(const RosterRecord& record, qint32 playerId, int shirtNumber,
                                    const QSet<qint32>& loadedIds, const RosterNaming& naming = {});

// Swaps a slot holding a loaded player, identifier and number together, with the nearest slot
// above or below that holds one too, so the two lines of the roster view change places. Refused
// when there is none.
Result<RosterEdit> moveInRoster(const RosterRecord& record, int slot, RosterDirection direction,
                                const QSet<qint32>& loadedIds, const RosterNaming& naming = {});

// Takes the player of a slot out of the roster: the later slots move up one place and the last
// slot gets unusedSlotContent(). Refused when the slot holds no loaded player or when the table
// shows no unused slot anywhere.
Result<RosterEdit> removeFromRoster(const RosterRecord& record, int slot, std::span<const RosterRecord> table,
                                    const QSet<qint32>& loadedIds, const RosterNaming& naming = {});

// Puts a player into the first unused slot of a team's roster, with the given shirt number or,
// without one, the number he wears in the first roster listing him when no player there wears it,
// else the lowest of 1 to 99 that no player there wears. A move also takes him out of
// every slot of the first other roster listing him; both records change in one set of changes.
// Refused when the team has no roster record, he is already in it, it has no unused slot, or the
// number is taken.
Result<RosterEdit> transferToTeam(std::span<const RosterRecord> table, qint32 playerId, qint32 teamId,
                                  std::optional<int> shirtNumber, TransferKind kind,
                                  const QSet<qint32>& loadedIds, const RosterNaming& naming = {});

// Makes the used slots of a record hold `squad`, in order, as the same Remove, Move, Number and
// Transfer edits would: a player the squad lists fewer times than the record loses his later
// slots (the slots after move up and the freed ones at the end get the unused-slot content), the
// remaining used slots take the squad's first entries in order, and the rest go into the unused
// slots after the last used one. Slots of players not loaded keep their bytes and move only with
// the others. A squad equal to the record's used slots changes nothing. `commonUnused` gives
// commonUnusedSlot() of the table, asked for only when a freed slot needs it. Refused when the
// squad does not fit or no unused-slot content is known.
Result<ByteChanges> setSquad(const RosterRecord& record, std::span<const RosterSlot> squad,
                             const std::function<std::optional<RosterSlot>()>& commonUnused,
                             const QSet<qint32>& loadedIds, const RosterNaming& naming = {});

} // namespace sb::team
