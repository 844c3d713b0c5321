#pragma once

#include "format/result.h"
#include "format/roster_edit.h"

#include <QtGlobal>

#include <optional>

// The squad edits of the roster view and of Transfer to…, on the roster table the player document
// holds. Each checks everything first, writes only the changed bytes in one write, and is one step
// of the document's history named by the action, the player and the team. A refusal says why, and
// then nothing is written.
namespace sb {

class PlayerDocument;

namespace squad {

// Move up, Move down: the player of `slot` changes places with the nearest player above or below.
Result<void> move(PlayerDocument& players, qint32 teamId, int slot, team::RosterDirection direction);
// Whether move() would be accepted, for the buttons.
bool canMove(const PlayerDocument& players, qint32 teamId, int slot, team::RosterDirection direction);
// Remove: the player of `slot` leaves the team's roster.
Result<void> remove(PlayerDocument& players, qint32 teamId, int slot);
// Transfer to…: the player goes into the team's roster, with `shirtNumber` or one he keeps or is
// given; a move also takes him out of the first roster listing him.
Result<void> transfer(PlayerDocument& players, qint32 playerId, qint32 teamId, std::optional<int> shirtNumber,
                      team::TransferKind kind);

} // namespace squad
} // namespace sb
