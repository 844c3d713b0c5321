#pragma once

#include "format/result.h"
#include "format/team_table.h"
#include "sheets/sheet_rows.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QStringList>

// The player table as a sheet: one row per listed player, one column per field the windows show.
namespace sb::team {
struct TeamPages;
}

namespace sb::player {

// Where a player stands in the rosters: the teams and his shirt numbers there, in roster order.
struct RosterPlaces
{
    QStringList teams;
    QList<int> numbers;
};
// By player identifier.
using RosterIndex = QHash<qint32, RosterPlaces>;

// Every team's roster in the player file, each player listed once per team, named by the team
// file's lists (the identifier list pairs with the team list by position). A team the lists do
// not name is given as its identifier.
RosterIndex rosterIndex(QByteArrayView playerFile, const team::TeamLists& teams);

// The column names, in the order export writes them.
const QStringList& playerSheetHeader();
// The columns that say which record a row is, and the ones import leaves alone.
extern const QString kIndexColumn;
extern const QString& kIdColumn;
extern const QString kTeamsColumn;
extern const QString kNumbersColumn;

// Every listed player of a whole player working copy, as CSV.
Result<QByteArray> exportPlayers(QByteArrayView playerFile, const RosterIndex& rosters = {});

// Checks every cell of every row against the fields' rules; only when all are accepted, the bytes
// that change. A row equal to the file changes nothing; an empty cell, or a column the sheet does
// not have, leaves its field (only Index and Player ID must stand in it). The roster columns are
// never read: cells of theirs that differ from what export would write (teams named by `teams`;
// the Teams cells are not compared without them) give a warning. With `otherPages`, Teams cells
// that name the teams as another code page reads the team file are told first, with how to choose
// that page. The error is for a sheet or a file that cannot be read at all.
Result<sheet::ImportOutcome> importPlayers(QByteArrayView playerFile, const sheet::RowSource& rows,
                                           const sheet::ImportOptions& options = {},
                                           const team::TeamLists* teams = nullptr,
                                           const team::TeamPages* otherPages = nullptr);

// A column whose cell differs between two versions of a record, with both texts.
struct CellChange
{
    QString column;
    QString before;
    QString after;
};
// Every column whose cell differs between two spans of one record (Index aside), in sheet order.
// Nothing when either is shorter than a record.
QList<CellChange> cellChanges(QByteArrayView spanBefore, QByteArrayView spanAfter);

} // namespace sb::player
