#pragma once

#include "format/roster_edit.h"
#include "format/roster_table.h"

#include <QList>
#include <QString>

#include <optional>

// Changes of one squad carried from one state of the files onto another that has edits of its
// own: each change is written where the squad still holds its old value, counted where it holds
// the new one already, and a conflict otherwise. Changes about other players of the squad never
// conflict; only the same player, the same shirt number or a squad without room do.
namespace sb::team {

// A player's number in the squad, or none when he is not in it.
using SquadNumber = std::optional<int>;

SquadNumber numberIn(const QList<RosterSlot>& squad, qint32 playerId);
// The squad's player IDs in its order.
QList<qint32> idsOf(const QList<RosterSlot>& squad);

// One player joins (before none), leaves (after none) or changes his number.
struct PlayerSquadChange
{
    qint32 playerId = 0;
    SquadNumber before;
    SquadNumber after;
    bool forced = false; // no old value given: whatever the squad holds
    int row = 0;         // the caller's key for the verdict
};

// The squad's players in a new order; `before` is their order where the change was made.
struct SquadOrderChange
{
    QList<qint32> before;
    QList<qint32> after;
    bool forced = false;
    int row = 0;
};

struct SquadVerdict
{
    enum class State
    {
        Written,
        AlreadyThere,
        Conflict
    };
    int row = 0;
    State state = State::Written;
    SquadNumber held;        // a player change: his number in the squad as found
    QList<qint32> heldOrder; // an order change: the squad's order as found
    QString reason;          // a conflict's, as a clause
};

struct SquadMerge
{
    QList<RosterSlot> squad; // the squad as the changes written leave it
    QList<SquadVerdict> verdicts;
};

// Leaves first, then numbers and joins in their order (a joining player goes after the squad's
// players, as the squads import and Transfer put a newcomer), then the order. `room` is how many
// loaded players the record can hold.
SquadMerge mergeSquad(QList<RosterSlot> squad, const QList<PlayerSquadChange>& players,
                      const std::optional<SquadOrderChange>& order, int room, const RosterNaming& naming);

} // namespace sb::team
