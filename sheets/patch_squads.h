#pragma once

#include "format/result.h"
#include "format/roster_table.h"
#include "sheets/patch_verdict.h"
#include "sheets/sheet_rows.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

// The squads' part of a patch: made from two player files, and applied to a third.
namespace sb::patch {

// A player file's squads as the roster view lists them: the first record of each team ID, its
// slots that hold a loaded player.
struct SquadFiles
{
    QSet<qint32> loadedIds;
    QHash<qint32, QString> playerNames; // the first loaded player with each ID
    QList<team::RosterRecord> table;
    QHash<qint32, qsizetype> shown; // by team ID: its record's place in `table`
    QList<qint32> teamOrder;        // the team IDs of the shown records, in file order

    const team::RosterRecord* roster(qint32 teamId) const;
    QList<team::RosterSlot> squad(const team::RosterRecord& record) const;
};
Result<SquadFiles> readSquads(QByteArrayView playerFile);

// Per team: each player who joins, leaves or changes his number (a Number row), then the new order
// where the players do not stand as the changes alone would put them (an Order row).
QList<Change> squadChanges(const SquadFiles& base, const SquadFiles& now,
                           const QHash<qint32, QString>& teamNames, QStringList& warnings);

// The squad rows of a patch against the player file: each one's verdict, and into `outcome` the
// bytes the rows written change, as the squads import would write those squads, and a line for
// each player whose place changes.
void applySquadChanges(const SquadFiles& files, QByteArrayView playerFile, const QList<Change>& changes,
                       const QHash<qint32, QString>& teamNames, QList<Verdict>& verdicts,
                       sheet::ImportOutcome& outcome);

} // namespace sb::patch
