/*
 * Turns the squad differences between two player files into patch rows, and turns such rows back
 * into byte changes for a third file. readSquads builds the lookup both directions share, in which
 * `shown` holds places in `table`, so the table must not be reordered afterwards. squadChanges
 * compares two lookups team by team. applySquadChanges groups the rows by team, merges each team,
 * holds back joins whose matching leave did not go through, merges those teams again, and only
 * then makes bytes and listing lines. Merging comes before writing because a row in one team can
 * decide a row in another.
 */
#include "sheets/patch_squads.h"

#include "format/player_table.h"
#include "format/roster_edit.h"
#include "format/squad_changes.h"
#include "format/squad_merge.h"
#include "wording/squad_wording.h"

#include <map>

namespace sb::patch {

namespace {

using team::RosterSlot;

using team::idsOf;
using team::numberIn;

QString teamNamed(const QHash<qint32, QString>& teamNames, qint32 teamId)
{
    // A missing team and a team with an empty name both come back as an empty string, so both are
    // told by ID alone.
    const QString name = teamNames.value(teamId);
    return name.isEmpty() ? QStringLiteral("team ID %1").arg(teamId)
                          : QStringLiteral("%1 (team ID %2)").arg(name, QString::number(teamId));
}

// One team's rows, as the merge takes them.
struct TeamRows
{
    // Kept in the order of the patch rows, unlike the order below, of which a later row for the
    // same team replaces an earlier one.
    QList<team::PlayerSquadChange> players;
    std::optional<team::SquadOrderChange> order;
};

// Copies only what the patch row itself says. State, held and reason are left at their defaults,
// and the default state is Written, so a caller with a conflict must set it.
Verdict verdictOf(const Change& change, const QString& who)
{
    Verdict verdict;
    verdict.sheetRow = change.sheetRow;
    verdict.kind = Kind::Squad;
    verdict.who = who;
    verdict.field = change.field;
    verdict.old = change.old;
    verdict.now = change.now;
    return verdict;
}

// The player in the team, or the team for its order.
QString whoOf(const Change& change, const team::RosterNaming& naming, const QHash<qint32, QString>& teamNames)
{
    // An Order row carries player ID 0, so it must be named by its team and never looked up as a
    // player.
    if (change.field != kNumberField)
        return teamNamed(teamNames, change.teamId);
    return QStringLiteral("%1 (ID %2) in %3")
        .arg(naming.playerName(change.playerId))
        .arg(change.playerId)
        .arg(teamNamed(teamNames, change.teamId));
}

// Forcing only alters the outcome of a row that is written: a forced row whose value is in the
// squad already still counts as AlreadyThere, and one that conflicts stays a conflict.
Verdict::State stateOf(team::SquadVerdict::State state, bool forced)
{
    using S = team::SquadVerdict::State;
    if (state == S::Conflict)
        return Verdict::State::Conflict;
    if (state == S::AlreadyThere)
        return Verdict::State::AlreadyThere;
    return forced ? Verdict::State::Forced : Verdict::State::Written;
}

} // namespace

// The pointer leads into `table` and lasts only as long as that list is unchanged. A team without
// a shown record gives null, which the callers use as the test for having a squad.
const team::RosterRecord* SquadFiles::roster(qint32 teamId) const
{
    const auto k = shown.constFind(teamId);
    return k == shown.cend() ? nullptr : &table[*k];
}

// Gives the loaded players only, in the order team::squadOf lists their places, so its size can be
// smaller than the number of slots in use.
QList<RosterSlot> SquadFiles::squad(const team::RosterRecord& record) const
{
    QList<RosterSlot> places;
    for (const team::SquadPlace& place : team::squadOf(record, loadedIds).places)
        places.append(place.player);
    return places;
}

Result<SquadFiles> readSquads(QByteArrayView playerFile)
{
    auto players = player::readPlayerTable(playerFile);
    if (!players)
        return players.takeError();
    SquadFiles files;
    // Goes backwards because insert overwrites: with two entries of the same ID, the earlier one
    // is inserted last and its name stays.
    for (qsizetype i = players->size() - 1; i >= 0; --i) {
        files.loadedIds.insert((*players)[i].id);
        files.playerNames.insert((*players)[i].id, (*players)[i].name);
    }
    // As far as the roster view searches: as many records as the player list has entries.
    files.table = team::readRosterTable(playerFile, qint64(players->size()));
    // Only the first record of a team ID gets into `shown` and `teamOrder`. Both are filled
    // together, so each ID in `teamOrder` is sure to be found by roster().
    for (qsizetype k = 0; k < files.table.size(); ++k)
        if (!files.shown.contains(files.table[k].teamId)) {
            files.shown.insert(files.table[k].teamId, k);
            files.teamOrder.append(files.table[k].teamId);
        }
    return files;
}

QList<Change> squadChanges(const SquadFiles& base, const SquadFiles& now,
                           const QHash<qint32, QString>& teamNames, QStringList& warnings)
{
    QList<Change> changes;
    for (const qint32 teamId : base.teamOrder)
        if (!now.roster(teamId))
            warnings << QStringLiteral("%1 has a squad in the base files only: a patch cannot carry it")
                            .arg(teamNamed(teamNames, teamId));
    // Walks the new file's teams, so the changes follow its order. The loop above has reported the
    // teams that only the base has.
    for (const qint32 teamId : now.teamOrder) {
        const team::RosterRecord* before = base.roster(teamId);
        if (!before) {
            warnings << QStringLiteral("%1 has a squad in the new files only: a patch cannot carry it")
                            .arg(teamNamed(teamNames, teamId));
            continue;
        }
        const QList<RosterSlot> was = base.squad(*before);
        // The ID comes from now.teamOrder, so roster() cannot return null here.
        const QList<RosterSlot> is = now.squad(*now.roster(teamId));
        QList<qint32> players;
        // Collects the old squad's players first and then those found only in the new one, each
        // once. This is the order of the Number rows.
        for (const QList<qint32>& ids : {idsOf(was), idsOf(is)})
            for (const qint32 id : ids)
                if (!players.contains(id))
                    players.append(id);
        // Prefers the new file's name and falls back to the base's for a player who is no longer
        // loaded there.
        const auto nameOf = [&](qint32 id) { return now.playerNames.value(id, base.playerNames.value(id)); };
        for (const qint32 id : std::as_const(players)) {
            const auto old = numberIn(was, id);
            const auto number = numberIn(is, id);
            // An empty number means the player is not in that squad, so one comparison covers
            // three cases: none to 9 is a join, 9 to none a leave, and 9 to 10 a new number.
            if (old != number)
                changes.append({Kind::Squad, id, teamId, std::nullopt, nameOf(id), kNumberField,
                                squadNumberText(old), squadNumberText(number)});
        }
        // Where the players would stand after the Number rows alone: those who stay in their old
        // order, then those who join, as a newcomer is put after the squad.
        QList<qint32> expected;
        for (const qint32 id : idsOf(was))
            if (numberIn(is, id))
                expected.append(id);
        for (const qint32 id : idsOf(is))
            if (!numberIn(was, id) && !expected.contains(id))
                expected.append(id);
        // With old squad 1 2 3 and new squad 1 3 4, the expected order is 1 3 4 and no Order row
        // is needed. With new squad 3 1 4 the expected order is 1 3 4, which differs, so the full
        // old and new orders are recorded.
        if (expected != idsOf(is))
            changes.append({Kind::Squad, 0, teamId, std::nullopt, teamNames.value(teamId), kOrderField,
                            squadOrderText(idsOf(was)), squadOrderText(idsOf(is))});
    }
    return changes;
}

void applySquadChanges(const SquadFiles& files, QByteArrayView playerFile, const QList<Change>& changes,
                       const QHash<qint32, QString>& teamNames, QList<Verdict>& verdicts,
                       sheet::ImportOutcome& outcome)
{
    const team::RosterNaming naming{
        [&](qint32 id) { return files.playerNames.value(id, QStringLiteral("player ID %1").arg(id)); },
        [&](qint32 id) { return teamNames.value(id, QStringLiteral("team ID %1").arg(id)); }};
    // The teams in file order, so that the changes and their lines follow the file.
    std::map<qsizetype, TeamRows> teams;
    // Leads from a verdict's row back to its change. The pointers go into `changes`, and the sheet
    // row is the key, so two changes with the same row would share one entry.
    QHash<int, const Change*> changeAt;
    for (const Change& change : changes) {
        if (change.kind != Kind::Squad)
            continue;
        changeAt.insert(change.sheetRow, &change);
        const team::RosterRecord* record = files.roster(change.teamId);
        // A join, or a new number, has a number in the new value; a leave has none. The result is
        // unwrapped unchecked, so the texts must have parsed before they get here.
        const bool joins = change.field == kNumberField && squadNumber(change.now).value().has_value();
        QString problem;
        if (!record)
            problem =
                QStringLiteral("%1 has no squad in the player file").arg(teamNamed(teamNames, change.teamId));
        else if (joins && !files.loadedIds.contains(change.playerId))
            problem = QStringLiteral("no player with ID %1 in the player file").arg(change.playerId);
        // These rows never reach a merge, so their verdict is made here. `held` stays empty, which
        // makes conflictLine tell the reason alone instead of a held value.
        if (!problem.isEmpty()) {
            Verdict verdict = verdictOf(change, teamNamed(teamNames, change.teamId));
            verdict.state = Verdict::State::Conflict;
            verdict.reason = problem;
            verdicts.append(verdict);
            continue;
        }
        // The record was found, so its place is in `shown`. Indexing the map creates the team's
        // entry at its first accepted row, and teams without one are never merged.
        TeamRows& rows = teams[files.shown.value(change.teamId)];
        if (change.field == kNumberField)
            rows.players.append({change.playerId,
                                 change.forced() ? std::nullopt : squadNumber(change.old).value(),
                                 squadNumber(change.now).value(), change.forced(), change.sheetRow});
        else
            rows.order =
                team::SquadOrderChange{change.forced() ? QList<qint32>() : squadOrder(change.old).value(),
                                       squadOrder(change.now).value(), change.forced(), change.sheetRow};
    }
    // The outer optional says whether the search has been made, the inner one is its answer. A
    // search that finds nothing is thus remembered too and not repeated for the next team.
    std::optional<std::optional<RosterSlot>> common;
    const auto commonUnused = [&] {
        if (!common)
            common = team::commonUnusedSlot(files.table, files.loadedIds);
        return *common;
    };
    const auto squadOf = [&](qsizetype place) { return files.squad(files.table[place]); };
    const auto merged = [&](qsizetype place, const TeamRows& rows) {
        const team::RosterRecord& record = files.table[place];
        const QList<RosterSlot> squad = squadOf(place);
        // Places of players not loaded keep theirs, and so take room from the loaded ones.
        const int used =
            team::firstUnusedSlot(record, files.loadedIds).value_or(team::roster_layout::kSlotCount);
        // If 20 slots are used and the squad lists 18 loaded players, two slots belong to players
        // not loaded, and room is kSlotCount less 2.
        const int room = team::roster_layout::kSlotCount - (used - int(squad.size()));
        return team::mergeSquad(squad, rows.players, rows.order, room, naming);
    };
    std::map<qsizetype, team::SquadMerge> merges;
    // All teams are merged before any result is judged, because a move is a leave in one team and
    // a join in another, and either may come first in the file.
    for (const auto& [place, rows] : teams)
        merges.emplace(place, merged(place, rows));
    // A player whose leaving a squad is not written (he left it there already, or is there still
    // with another number) is not put into another by the same move: that would put him in two.
    QHash<qint32, QString> leftAlready;
    for (const auto& [place, merge] : merges)
        for (const team::SquadVerdict& found : merge.verdicts) {
            const Change& change = *changeAt.value(found.row);
            // Picks unforced leaves that were not written. Forced leaves are passed over, so they
            // do not hold back a join elsewhere.
            if (change.field == kNumberField && !change.forced() && !squadNumber(change.now).value() &&
                found.state != team::SquadVerdict::State::Written)
                leftAlready.insert(change.playerId,
                                   QStringLiteral("his leaving %1 (row %2) is not written there")
                                       .arg(teamNamed(teamNames, files.table[place].teamId))
                                       .arg(change.sheetRow));
        }
    for (auto& [place, merge] : merges) {
        TeamRows& rows = teams[place];
        const qsizetype joins = rows.players.size();
        QSet<int> written;
        // Taken from the first merge: a join that was a conflict or already there keeps that
        // verdict and is not held back a second time.
        for (const team::SquadVerdict& found : merge.verdicts)
            if (found.state == team::SquadVerdict::State::Written)
                written.insert(found.row);
        // Drops the joins that must not happen. If row 5 takes a player out of one team but is not
        // written, and row 6 would put him into another, row 6 leaves the team's rows and gets its
        // conflict here. Only an unforced row without an old number counts as a join, so a number
        // change within a squad is not affected.
        rows.players.removeIf([&](const team::PlayerSquadChange& change) {
            const bool stuck = !change.before && change.after && !change.forced &&
                               written.contains(change.row) && leftAlready.contains(change.playerId);
            if (stuck) {
                const Change& joining = *changeAt.value(change.row);
                Verdict verdict = verdictOf(joining, whoOf(joining, naming, teamNames));
                verdict.state = Verdict::State::Conflict;
                verdict.held = squadNumberText(std::nullopt);
                verdict.reason = leftAlready.value(change.playerId);
                verdicts.append(verdict);
            }
            return stuck;
        });
        // The first merge still has the dropped player in its squad and verdicts, so it is
        // replaced as a whole. The team's remaining rows, its order included, are then judged
        // without him. The dropped row has its verdict already and does not get a second one.
        if (rows.players.size() != joins)
            merge = merged(place, rows);
    }
    QList<team::Squad> before;
    QList<team::Squad> after;
    // The records as the squads written leave them, for the lines that name each player's place.
    QByteArray changedFile;
    for (const auto& [place, merge] : merges) {
        const team::RosterRecord& record = files.table[place];
        const QList<RosterSlot> squad = squadOf(place);
        for (const team::SquadVerdict& found : merge.verdicts) {
            const Change& change = *changeAt.value(found.row);
            Verdict verdict = verdictOf(change, whoOf(change, naming, teamNames));
            verdict.state = stateOf(found.state, change.forced());
            verdict.held =
                change.field == kNumberField ? squadNumberText(found.held) : squadOrderText(found.heldOrder);
            verdict.reason = found.reason;
            verdicts.append(verdict);
        }
        // Verdicts are listed even when the squad comes out as it was, but then there are no bytes
        // to change and the record is not counted.
        if (merge.squad == squad)
            continue;
        const auto written = team::setSquad(record, merge.squad, commonUnused, files.loadedIds, naming);
        if (!written) {
            // The refusal concerns the team's squad as a whole; it is reported at the row of the
            // team's last verdict.
            outcome.refuse({merge.verdicts.constLast().row, QStringLiteral("New"), QString(),
                            QStringLiteral("cannot be written: %1").arg(written.error())});
            continue;
        }
        outcome.changes.append(*written);
        ++outcome.changedRecords;
        // The file is copied once, at the first squad written, so a patch that changes no squad
        // costs no copy. Later squads are applied on top of the same copy.
        if (changedFile.isEmpty())
            changedFile = playerFile.toByteArray();
        applyChanges(changedFile, *written);
        before.append(team::squadOf(record, files.loadedIds));
        // Reads the new squad back from the changed bytes rather than from the merge, so the
        // listing tells the places as they are stored. `before` and `after` get one entry per
        // written team, in the same order.
        after.append(team::squadOf(
            team::decodeRosterRecord(
                QByteArrayView(changedFile).sliced(record.offset, team::roster_layout::kRecordSize),
                record.offset),
            files.loadedIds));
    }
    // Compared once over all written teams, after the loop, because a player's old and new places
    // may lie in different teams.
    for (const team::SquadChange& change : team::squadChanges(before, after, naming))
        outcome.changed.append({team::squadChangeLine(change, naming), {}});
}

} // namespace sb::patch
