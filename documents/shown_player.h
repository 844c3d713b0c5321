#pragma once

#include <QString>

namespace sb::player {

// The player the main window shows: which working copy holds his record, and where it starts.
struct ShownPlayer
{
    QString workingCopyPath;
    qint64 nameOffset = 0;
};

} // namespace sb::player
