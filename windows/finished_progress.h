#pragma once

class QProgressBar;

namespace sb {

// A Load has finished: its bar stays as it ended for a moment, then empties, so that a full bar
// is never left standing as if work were still under way. A bar that shows something else by
// then (a search, another player) keeps it.
void emptyWhenFinished(QProgressBar* bar);

// How long the finished bar stays as it ended.
inline constexpr int kFinishedProgressMs = 1500;

} // namespace sb
