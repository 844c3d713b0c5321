#pragma once

#include "format/roster_table.h"

#include <optional>

namespace sbtest {

// A team's roster as the editor finds it: the first record with the team's identifier among at
// most `searchLimit` records of the roster table, read as Load reads it.
inline std::optional<sb::team::RosterRecord> findRoster(QByteArrayView playerFile, qint32 teamId,
                                                        qint64 searchLimit)
{
    const QList<sb::team::RosterRecord> table = sb::team::readRosterTable(playerFile, searchLimit);
    if (const sb::team::RosterRecord* record = sb::team::rosterOf(table, teamId))
        return *record;
    return std::nullopt;
}

} // namespace sbtest
