#pragma once

#include "format/roster_edit.h"
#include "format/roster_table.h"
#include "sheets/sheet_rows.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

// What a squads sheet's import says beside its changes and refusals: warnings that stop nothing,
// and the places of no such player that its rows keep where they are.
namespace sb::team {

// Whether the record holds the identifier, which no loaded player has, before its last player:
// a place the sheet lists and an import keeps where it is.
bool keptPlace(const RosterRecord& record, qint32 playerId, const QSet<qint32>& loadedIds);

// Each such place of the record whose row the sheet left out (`listed` holds those it lists).
void warnOfPlacesKept(const RosterRecord& record, const QSet<qint32>& listed, const QSet<qint32>& loadedIds,
                      const RosterNaming& naming, QStringList& warnings);

// A number that two players of the squad as written wear.
void warnSharedNumbers(const QString& team, const QList<RosterSlot>& squad, const RosterNaming& naming,
                       QStringList& warnings);

// Each row that lies among another team's rows but keeps its own Team ID; `rowTeams` holds every
// row's sheet row and Team ID, in sheet order.
void warnOfRowsAmongOthers(const QList<std::pair<int, qint32>>& rowTeams, const RosterNaming& naming,
                           sheet::ImportOutcome& outcome);

} // namespace sb::team
