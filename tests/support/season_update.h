#pragma once

// A season's update made in the test: the demo's files edited as users edit them (sheets, squad
// edits), and the patch between two states of them.
#include "format/player_table.h"
#include "format/roster_edit.h"
#include "format/roster_table.h"
#include "sheets/patch_apply.h"
#include "sheets/patch_make.h"
#include "sheets/patch_squads.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"
#include "sheets/team_sheet.h"
#include "tools/sample-data/sample_data.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

namespace sbtest {

using sb::patch::Change;
using sb::team::RosterRecord;

constexpr sb::CodePage kPage = sb::CodePage::CentralEuropean;
constexpr qint32 kCagliari = 101; // players 1000 to 1031, its place of 1007 an ID of no player
constexpr qint32 kZilina = 102;   // players 1032 to 1063
constexpr qint32 kInnsbruck = 103;

struct Files
{
    QByteArray players;
    QByteArray teams;

    sb::patch::FolderFiles folder() const { return {players, teams, kPage}; }
};

inline Files demo(sb::sample::PlayerIds ids = sb::sample::PlayerIds::Unique)
{
    return {sb::sample::playerFile(ids), sb::sample::teamFile(sb::sample::TeamVariant::Clubs)};
}

inline void apply(QByteArray& bytes, const sb::Result<sb::sheet::ImportOutcome>& outcome)
{
    ASSERT_TRUE(outcome) << outcome.error().toStdString();
    ASSERT_TRUE(outcome->ok()) << sb::sheet::refusalLine(outcome->refusals.front()).toStdString();
    sb::applyChanges(bytes, outcome->changes);
}

// Edits as a user makes them: a players sheet, a teams sheet.
inline void editPlayers(Files& files, const QByteArray& csv)
{
    apply(files.players, sb::player::importPlayers(files.players, sb::sheet::RowSource(csv)));
}
inline void editTeams(Files& files, const QByteArray& csv)
{
    apply(files.teams, sb::team::importTeams(files.teams, sb::sheet::RowSource(csv), kPage));
}

// A squad edit as the roster view makes it.
using SquadEdit = std::function<sb::Result<sb::team::RosterEdit>(const QList<RosterRecord>& table,
                                                                 const QSet<qint32>& loaded)>;
inline void editSquads(Files& files, const SquadEdit& edit)
{
    const auto players = sb::player::readPlayerTable(files.players);
    QSet<qint32> loaded;
    for (const auto& entry : *players)
        loaded.insert(entry.id);
    const auto table = sb::team::readRosterTable(files.players, sb::player::layout::kPlayerCount);
    const auto done = edit(table, loaded);
    ASSERT_TRUE(done) << done.error().toStdString();
    sb::applyChanges(files.players, done->changes);
}
inline void removeFrom(Files& files, qint32 teamId, qint32 playerId)
{
    editSquads(files, [&](const QList<RosterRecord>& table, const QSet<qint32>& loaded) {
        const RosterRecord* record = sb::team::rosterOf(table, teamId);
        return sb::team::removeFromRoster(*record, *sb::team::firstSlotOf(*record, playerId), table, loaded);
    });
}
// Into `teamId` after leaving `from` (none: he stays where he is).
inline void transfer(Files& files, qint32 playerId, qint32 from, qint32 teamId, int number)
{
    if (from != 0)
        removeFrom(files, from, playerId);
    editSquads(files, [&](const QList<RosterRecord>& table, const QSet<qint32>& loaded) {
        return sb::team::transferToTeam(table, playerId, teamId, number, sb::team::TransferKind::Add, loaded);
    });
}
inline void renumber(Files& files, qint32 teamId, qint32 playerId, int number)
{
    editSquads(files, [&](const QList<RosterRecord>& table, const QSet<qint32>& loaded) {
        return sb::team::setShirtNumberOf(*sb::team::rosterOf(table, teamId), playerId, number, loaded);
    });
}
inline void moveUp(Files& files, qint32 teamId, qint32 playerId)
{
    editSquads(files, [&](const QList<RosterRecord>& table, const QSet<qint32>& loaded) {
        const RosterRecord* record = sb::team::rosterOf(table, teamId);
        return sb::team::moveInRoster(*record, *sb::team::firstSlotOf(*record, playerId),
                                      sb::team::RosterDirection::Up, loaded);
    });
}

// The patch from `base` to `now`, written as a sheet and read back, as a user gets it.
inline QList<Change> patchOf(const Files& base, const Files& now)
{
    const auto made = sb::patch::makePatch(base.folder(), now.folder());
    EXPECT_TRUE(made) << made.error().toStdString();
    const auto read = sb::patch::readPatch(sb::sheet::RowSource(sb::patch::writePatch(made->changes)));
    EXPECT_TRUE(read && read->checked.ok());
    return read->changes;
}

inline sb::patch::Plan planOf(const QList<Change>& changes, const Files& folder)
{
    auto plan = sb::patch::planPatch(changes, folder.folder());
    EXPECT_TRUE(plan) << plan.error().toStdString();
    return std::move(plan).value();
}

// The folder as the plan leaves it, conflicts skipped.
inline Files applied(const Files& folder, const sb::patch::Plan& plan)
{
    Files result = folder;
    sb::applyChanges(result.players, plan.players.changes);
    sb::applyChanges(result.teams, plan.teams.changes);
    return result;
}

inline QString cell(const Files& files, qint64 record, const QString& column)
{
    using namespace sb::player::columns;
    return cellOf(decodeRecord(*recordSpan(files.players, record)), record,
                  sb::player::playerSheetHeader().indexOf(column));
}

QList<sb::team::RosterSlot> squad(const Files& files, qint32 teamId)
{
    const auto squads = sb::patch::readSquads(files.players);
    return squads->squad(*squads->roster(teamId));
}

inline std::optional<int> numberIn(const Files& files, qint32 teamId, qint32 playerId)
{
    for (const auto& slot : squad(files, teamId))
        if (slot.playerId == playerId)
            return slot.shirtNumber;
    return std::nullopt;
}

// The season's update every case starts from: a player's rating and name, a renamed team, and a
// transfer (Szymon Żurawski from Cagliari to Žilina, for whom Andrei Kaya leaves), a new number and
// a new order in Cagliari.
inline Files season(const Files& base)
{
    Files now = base;
    editPlayers(now, "Index,Player ID,Attack,Player Name\n0,1000,80,Kamil Nowak\n");
    editTeams(now, "Index,Team ID,Team Name,Short Name\n1,102,MŠK Žilina,MSK\n");
    removeFrom(now, kZilina, 1035);
    transfer(now, 1004, kCagliari, kZilina, 99);
    renumber(now, kCagliari, 1003, 7);
    moveUp(now, kCagliari, 1001);
    return now;
}

} // namespace sbtest
