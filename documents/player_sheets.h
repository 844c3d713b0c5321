#pragma once

#include "format/result.h"
#include "format/team_table.h"
#include "sheets/sheet_rows.h"
#include "sheets/squad_sheet.h"

#include <QByteArray>
#include <QString>

// The sheets of the player file, the players sheet and the squads sheet, read from and written
// into the player document's working copy: an export reads it whole, a check compares a sheet
// with it, and an accepted import is one write of what changed, one step of the history.
namespace sb {

class PlayerDocument;

namespace player_sheets {

// The players as a sheet (CSV), with the teams of `teams` naming the rosters they are in.
Result<QByteArray> exportPlayers(const PlayerDocument& players, const team::TeamLists& teams);
// A sheet checked against the working copy: its refusals, or the bytes it changes. `teams` name
// the rosters in the Teams column, to warn of an edit there; `otherPages` tell of a sheet that
// names them as another code page reads the team file.
Result<sheet::ImportOutcome> checkPlayerImport(const PlayerDocument& players, const sheet::RowSource& rows,
                                               const sheet::ImportOptions& options = {},
                                               const team::TeamLists* teams = nullptr,
                                               const team::TeamPages* otherPages = nullptr);
// An accepted import, named as an import unless `stepName` names it (and `detail`, when given,
// tells its changes).
Result<void> applyPlayerImport(PlayerDocument& players, const sheet::ImportOutcome& import,
                               const QString& stepName = {}, const QString& detail = {});

// The squads as a sheet (CSV), the teams named and placed by `teams`.
Result<QByteArray> exportSquads(const PlayerDocument& players, const team::TeamLists& teams);
// A squads sheet checked against the working copy: its refusals, or the bytes it changes.
// `otherPages` reads the team file in another code page, to tell when that page explains Team
// cells that disagree.
Result<sheet::ImportOutcome> checkSquadImport(const PlayerDocument& players, const sheet::RowSource& rows,
                                              const team::TeamLists& teams,
                                              const team::TeamPages& otherPages = {});
// An accepted squads import, one step naming every changed team.
Result<void> applySquadImport(PlayerDocument& players, const sheet::ImportOutcome& import);

} // namespace player_sheets
} // namespace sb
