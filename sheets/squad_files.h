#pragma once

#include "format/result.h"
#include "format/roster_edit.h"
#include "format/roster_table.h"
#include "format/team_table.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// What the squads sheet needs of the files, read once for an export or an import.
namespace sb::team {

// The loaded players, the roster table as far as the roster view searches it, and the team
// list's places and names.
struct SquadFiles
{
    QSet<qint32> loadedIds;
    QHash<qint32, QString> playerNames; // the first loaded player with each identifier
    QList<RosterRecord> table;
    QList<qsizetype> shown; // the places in `table` of the records rosters() gives, found once
    QHash<qint32, QList<qsizetype>> holders; // by player ID: those of `shown` that hold him, in order
    QHash<qint32, qsizetype> teamPlace;      // the team list's first place paired with each team ID
    const TeamLists* teams = nullptr;

    // The name in the team list, or nothing when the list does not name the team.
    QString listedName(qint32 teamId) const;
    // The team's place in the team list as the sheet writes it, or an empty text when it has none.
    QString placeText(qint32 teamId) const;
    RosterNaming naming() const;
    // The teams' rosters in file order: a later record with a team's identifier is never shown.
    QList<const RosterRecord*> rosters() const;
};

// `teams` is kept by reference: it must outlive the files read.
Result<SquadFiles> readSquadFiles(QByteArrayView playerFile, const TeamLists& teams);

} // namespace sb::team
