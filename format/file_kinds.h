#pragma once

#include "format/player_layout.h"
#include "format/team_layout.h"

#include <QtGlobal>

// The kinds of data file the editor opens, and the working-copy sizes that make sense for each.
namespace sb {

enum class FileKind
{
    Unknown, // only known to be a data file: its working copy must not be empty
    Player,
    Team
};

// The shortest working copy that holds every table the editor reads of its kind: for the player
// file the whole player table (the roster table, which has no fixed length, begins there), for a
// team file everything the team loader reads.
inline constexpr qint64 minimumWorkingCopySize(FileKind kind)
{
    switch (kind) {
    case FileKind::Player:
        return player::layout::kRosterTableOffset;
    case FileKind::Team:
        return team::layout::kLoaderReadEnd;
    case FileKind::Unknown:
        break;
    }
    return 1;
}

// Far above any real data file (the player file, the largest, unpacks to a few megabytes): a
// working copy beyond this is not a game file and is not loaded or saved.
inline constexpr qint64 kMaximumWorkingCopySize = 64 * 1024 * 1024;

static_assert(minimumWorkingCopySize(FileKind::Player) < kMaximumWorkingCopySize);

} // namespace sb
