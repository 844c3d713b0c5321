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

// The longest working copy of its kind. Nothing fixes where a team file ends, only where its
// tables lie, so a team file may be any length short of the shortest player file; a player file's
// roster table has no fixed length.
inline constexpr qint64 maximumWorkingCopySize(FileKind kind)
{
    return kind == FileKind::Team ? minimumWorkingCopySize(FileKind::Player) - 1 : kMaximumWorkingCopySize;
}

// Whether a working copy of `size` bytes can be a data file of `kind`. The ranges of the two kinds
// do not meet, so a player file given as a team file (or the other way round) is never read as one.
inline constexpr bool fitsKind(FileKind kind, qint64 size)
{
    return size >= minimumWorkingCopySize(kind) && size <= maximumWorkingCopySize(kind);
}

static_assert(maximumWorkingCopySize(FileKind::Team) < minimumWorkingCopySize(FileKind::Player));

} // namespace sb
