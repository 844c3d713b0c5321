#pragma once

class QAction;

namespace sb::player {

class CompareWindow;
class PlayerTableWindow;

// Compare… of the player table (`tableCompare`, Ctrl+K, in its row menu too): enabled while two
// players or more are selected, it opens a compare window of them.
QAction* addCompareAction(PlayerTableWindow* window);
// The compare window of the players selected in `window`; none with fewer than two.
CompareWindow* compareSelected(PlayerTableWindow* window);

} // namespace sb::player
