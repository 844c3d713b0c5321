#pragma once

#include "format/result.h"
#include "format/team_table.h"
#include "sheets/sheet_rows.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <functional>
#include <optional>

// The squads as a sheet: one row per roster slot that holds a loaded player, in file order, and one
// for each place between them that holds an identifier of no loaded player ("(ID 424242, no such
// player)"), which an import keeps where it is.
namespace sb::team {

// Team index, Team ID, Team, Slot, Player ID, Player, Number.
const QStringList& squadSheetHeader();

// Every team's roster in the player file, its teams named and placed by the team file's lists (a
// roster whose team the lists do not name has empty Team index and Team cells).
Result<QByteArray> exportSquads(QByteArrayView playerFile, const TeamLists& teams);

// The rows of one Team ID are that team's whole squad: its players in the order of their rows,
// then the players new to it (in theirs), as Transfer puts them after the squad; a team without
// rows keeps its squad. An empty Number keeps a player's number there, or for one new to the squad
// takes the lowest free of 1 to 99. Every row is checked first (roster record, 32 places, loaded
// player, number 0 to 255, one player once unless the file has him more often there); only when
// all are accepted, the bytes of the rosters that change, as the squad edits would write them.
// Team index, Team, Slot and Player are only compared, for at most one warning a row (none for
// the cells the export wrote for a transferred row): the IDs count.
//
// With `otherPages`, rows whose Team cells disagree under `teams` but agree with the team file as
// another code page reads it are told first, with how to choose that page: the sheet was exported
// with it.
struct TeamPages
{
    CodePage used = CodePage::Ansi;
    // The team lists as another page reads the team file, or none when it cannot be read.
    std::function<std::optional<TeamLists>(CodePage page)> listsIn;
};
Result<sheet::ImportOutcome> importSquads(QByteArrayView playerFile, const TeamLists& teams,
                                          const sheet::RowSource& rows, const TeamPages& otherPages = {});

} // namespace sb::team
