#pragma once

#include "format/roster_edit.h"
#include "format/roster_table.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// What changes between two states of the squads, player by player: a player who leaves one squad
// and joins another is one move, not the slots that shift for him.
namespace sb::team {

// A squad as the roster view lists it: its slots that hold a loaded player, in slot order.
struct SquadPlace
{
    int slot = 0;
    RosterSlot player;
};
struct Squad
{
    qint32 teamId = 0;
    QList<SquadPlace> places;
};

// The record's squad: its slots holding one of `loadedIds`.
Squad squadOf(const RosterRecord& record, const QSet<qint32>& loadedIds);

// One change about one player: a move from one squad to another, a join, a leave, or for the squad
// he stays in a new number or slot (squadChangeLine() in wording/ words it).
struct SquadChange
{
    qint32 playerId = 0;
    qint32 teamId = 0;     // the squad he joins, or the one the change is in
    qint32 fromTeamId = 0; // the squad he leaves for it in a move; else teamId
    QString field;         // "", "joins", "leaves", "number in SV Žilina", "slot in SV Žilina"
    QString before;
    QString after;
};

// Squads of one team ID are compared; a team in only one of the lists has an empty squad in the
// other. A player who leaves a squad and joins another is one move; the order of the players who
// stay is compared as a whole, so that only those who moved past others are named. In the order of
// the teams in `before`, then the new ones of `after`.
QList<SquadChange> squadChanges(const QList<Squad>& before, const QList<Squad>& after,
                                const RosterNaming& naming);

} // namespace sb::team
