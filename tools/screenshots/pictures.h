#pragma once

#include <QDir>

namespace sb {
class MainWindow;
namespace player {
class PlayerTableWindow;
}
} // namespace sb

// The pictures of a player's ratings: his player card, as Players, Copy player card puts it on the
// clipboard (OUTDIR/player-card.png), and the comparisons of the player table: its first three
// rows (compare-players.png) and a whole squad's average beside its first players
// (compare-squad.png). Each returns whether its pictures were written.
bool savePlayerCardPicture(sb::MainWindow& window, const QDir& out);
bool saveComparePictures(sb::player::PlayerTableWindow& table, const QDir& out);
