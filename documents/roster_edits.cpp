/*
 * Carries out roster edits in two steps: a function in sb::team works out the edit, and the player
 * document's writeRosterEdit takes the result under the action's name. Moving and removing start
 * from the team's own record and are refused if it has none.
 */
#include "documents/roster_edits.h"

#include "documents/player_document.h"
#include "wording/action_names.h"
#include "wording/message_text.h"

namespace sb::squad {

namespace {

using namespace sb::team;

// Why a team's roster cannot be edited when the player file has no record for it.
Result<void> noRosterRecord(const PlayerDocument& players, const QString& action, qint32 teamId)
{
    return fail(notWrittenText(
        action, QStringLiteral("%1 has no roster record in the player file").arg(players.teamName(teamId))));
}

} // namespace

Result<void> move(PlayerDocument& players, qint32 teamId, int slot, RosterDirection direction)
{
    const QString action = direction == RosterDirection::Up ? action::kMoveUp : action::kMoveDown;
    const RosterRecord* record = players.rosterRecordOf(teamId);
    if (!record)
        return noRosterRecord(players, action, teamId);
    // The result is passed on unchecked, so a refusal from moveInRoster also goes through
    // writeRosterEdit.
    return players.writeRosterEdit(
        action, team::moveInRoster(*record, slot, direction, players.loadedIds(), players.naming()));
}

// Tries the same moveInRoster as move() and keeps only whether it succeeded, so the two follow one
// rule. A team without a record gives false.
bool canMove(const PlayerDocument& players, qint32 teamId, int slot, RosterDirection direction)
{
    const RosterRecord* record = players.rosterRecordOf(teamId);
    return record && team::moveInRoster(*record, slot, direction, players.loadedIds()).ok();
}

Result<void> remove(PlayerDocument& players, qint32 teamId, int slot)
{
    const RosterRecord* record = players.rosterRecordOf(teamId);
    if (!record)
        return noRosterRecord(players, action::kRemove, teamId);
    return players.writeRosterEdit(
        action::kRemove,
        team::removeFromRoster(*record, slot, players.rosterTable(), players.loadedIds(), players.naming()));
}

// No record is looked up first: a transfer can touch two rosters, so the whole table is passed.
Result<void> transfer(PlayerDocument& players, qint32 playerId, qint32 teamId, std::optional<int> shirtNumber,
                      TransferKind kind)
{
    return players.writeRosterEdit(action::kTransfer,
                                   team::transferToTeam(players.rosterTable(), playerId, teamId, shirtNumber,
                                                        kind, players.loadedIds(), players.naming()));
}

} // namespace sb::squad
