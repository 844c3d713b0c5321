#pragma once

#include "format/result.h"
#include "format/team_table.h"

#include <QStringList>

// The player file's backup (FILE.bak) against the player document's working copy.
namespace sb {

class PlayerDocument;

namespace backup {

// File, Compare with backup: what differs from the backup to the working copy, one line each, the
// rosters' teams named by `teams`; or why not, a clause the caller words for the action it serves
// (Restore backup asks it first).
Result<QStringList> compare(const PlayerDocument& players, const team::TeamLists& teams);
// File, Restore backup: the backup's content written into the working copy as one step of the
// history, which SAVE then puts in place. Refused, writing nothing, when the backup is not a sound
// player file of the working copy's length (readBackup()). False when the working copy holds what
// the backup holds already (nothing written).
Result<bool> restore(PlayerDocument& players);

} // namespace backup
} // namespace sb
