#pragma once

#include "format/roster_edit.h"
#include "format/squad_changes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// How a squads sheet's import words what it changes and the cells that disagree with their IDs.
namespace sb::team {

// One change about one player: "Ivan Nagy: SV Žilina (No. 14) → Cagliari (No. 2)" for a move,
// "Ivan Nagy: joins Cagliari (No. 2)", "Ivan Nagy: leaves SV Žilina (No. 14)", and for the squad he
// stays in "Ivan Nagy: number in SV Žilina 14 → 7" or "Ivan Nagy: slot in SV Žilina 3 → 5".
QString squadChangeLine(const SquadChange& change, const RosterNaming& naming);

// The lines of an import's changes between the squads as they were and as they are written: a
// player at a time, a move between two squads in one line ("Ivan Nagy: SV Žilina (No. 14) →
// Cagliari (No. 2)"), then each written squad no line names: "Cagliari: the places after its
// players are rewritten".
QStringList squadImportLines(const QList<Squad>& before, const QList<Squad>& after,
                             const RosterNaming& naming);

// A team as a warning names it: by the team list's name and its ID, or as the naming does when
// the list has no name for it.
QString namedTeam(const QString& listed, qint32 teamId, const RosterNaming& naming);

// What a Player, Team or Team index cell says against the row's ID, as a clause.
QString notPlayerNameClause(const QString& cell, qint32 playerId, const QString& name);
QString notTeamNameClause(const QString& cell, qint32 teamId, const QString& listed);
QString notTeamPlaceClause(const QString& cell, qint32 teamId, const QString& place);
// Which ID is taken over such a cell: "the Team ID counts".
QString idCountsClause(const QString& idColumn);

// Cells of one kind that disagree with their IDs, in `rows` rows named from the first, worded by
// `name` (a cell by its row and column):
// row 12, "Player": "X" is not the name of player ID 3 ("Y"); the Player ID counts
// row 12, "Team" and 29 more rows: "X" is not the name of team ID 101 ("Y"); the Team ID counts
QString disagreementText(const QList<std::pair<QString, QString>>& clauses, const QString& counts,
                         int firstRow, qsizetype rows,
                         const std::function<QString(int row, const QString& column)>& name);

} // namespace sb::team
