#pragma once

#include "documents/tool_bridge.h"
#include "game_folder.h"

namespace sbtest {

// Runs the event loop until the bridge's unpack has ended (or the time is up), then its outcome,
// the way the windows go on from the run's finished signal.
inline sb::Result<void> waitForUnpack(const sb::ToolBridge& bridge, int milliseconds = 10000)
{
    if (!waitUntil([&] { return bridge.unpackState() != sb::ToolBridge::RunState::Running; }, milliseconds))
        return sb::fail(QStringLiteral("the unpack did not end in time"));
    return bridge.unpackOutcome();
}

} // namespace sbtest
