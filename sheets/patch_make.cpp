/*
 * Compares two states of a folder's data files and lists the differences as changes with their old
 * and new cell texts. makePatch first checks that both player files reach the last record, then
 * compares players, teams and squads in that order, all of them adding to one Made. Players are
 * matched by record number and teams by team ID. A difference that a patch row cannot express
 * becomes a warning instead of a change. The team comparison needs a team file on both sides;
 * without it the squads are compared with no team names at hand.
 */
#include "sheets/patch_make.h"

#include "format/player_layout.h"
#include "format/team_table.h"
#include "sheets/csv_table.h"
#include "sheets/patch_squads.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"
#include "sheets/team_sheet.h"

namespace sb::patch {

namespace {

// An empty cell keeps its field in every import, so no patch can empty one.
QString emptiedWarning(const QString& who, const QString& field)
{
    return QStringLiteral("%1: its %2 is empty in the new files, and a patch cannot empty a field")
        .arg(who, field);
}

// Dereferences each recordSpan unchecked, so it may run only after makePatch has found the last
// record in both files.
void playerChanges(QByteArrayView base, QByteArrayView now, Made& made)
{
    using namespace player::columns;
    const QStringList& header = player::playerSheetHeader();
    for (qint64 k = 0; k < player::layout::kPlayerCount; ++k) {
        const Record before = decodeRecord(*recordSpan(base, k));
        const Record after = decodeRecord(*recordSpan(now, k));
        if (before.fields.id != after.fields.id) {
            // The imports never write a Player ID, so neither does a patch.
            made.warnings << QStringLiteral(
                                 "record %1 holds player ID %2 in the new files and %3 in the base "
                                 "files: a patch cannot carry a new ID, so its changes are left out")
                                 .arg(k)
                                 .arg(after.fields.id)
                                 .arg(before.fields.id);
            continue;
        }
        for (const player::CellChange& change : cellChanges(before, after)) {
            const qsizetype column = header.indexOf(change.column);
            // Such a row would be refused by readPatch, which needs a new value in a player row,
            // so the change is reported and left out.
            if (change.after.isEmpty()) {
                made.warnings << emptiedWarning(QStringLiteral("player %1 \"%2\" (ID %3)")
                                                    .arg(k)
                                                    .arg(before.fields.name)
                                                    .arg(after.fields.id),
                                                change.column);
                continue;
            }
            // Both texts come from cellOf, which planPlayers also uses for the folder's value, so
            // old, new and held values are compared in the same form. The record number goes in as
            // Index, to tell apart players sharing an ID.
            made.changes.append({Kind::Player, after.fields.id, 0, k, after.fields.name, change.column,
                                 cellOf(before, k, column), cellOf(after, k, column)});
        }
    }
}

// Team k of the lists, as the teams sheet shows it: its name, and the short name and team ID of
// the short-name entry at its place.
struct ListedTeam
{
    qint32 id = 0;
    QString name;
    QString shortName;
};

QList<ListedTeam> listedTeams(const team::TeamLists& lists)
{
    QList<ListedTeam> teams;
    // Stops at the shorter list, since a team needs an entry in both.
    for (qsizetype k = 0; k < std::min(lists.teams.size(), lists.shortNames.size()); ++k)
        teams.append({lists.shortNames[k].teamId, lists.teams[k].name, lists.shortNames[k].shortName});
    return teams;
}

// Goes through the new lists and looks each team up in the base by ID, so a team that only moved
// to another place gives no change.
void teamChanges(const team::TeamLists& base, const team::TeamLists& now, Made& made)
{
    const QList<ListedTeam> was = listedTeams(base);
    for (const ListedTeam& team : listedTeams(now)) {
        const auto before =
            std::find_if(was.cbegin(), was.cend(), [&](const ListedTeam& t) { return t.id == team.id; });
        if (before == was.cend()) {
            made.warnings << QStringLiteral(
                                 "team ID %1 (\"%2\") is listed in the new team file only: a patch "
                                 "cannot carry it")
                                 .arg(team.id)
                                 .arg(team.name);
            continue;
        }
        const QStringList& header = team::teamSheetHeader();
        const QString who = QStringLiteral("team ID %1 (\"%2\")").arg(team.id).arg(before->name);
        // The emptied case is tested first: "Reds" to "" gives a warning, "Reds" to "Blues" a
        // change, and "" to "" neither. The short name is tested on its own below, so one team can
        // give two changes.
        if (team.name.isEmpty() && before->name != team.name)
            made.warnings << emptiedWarning(who, header[2]);
        else if (before->name != team.name)
            made.changes.append({Kind::Team, 0, team.id, std::nullopt, team.name, header[2],
                                 csv::guardText(before->name), csv::guardText(team.name)});
        if (team.shortName.isEmpty() && before->shortName != team.shortName)
            made.warnings << emptiedWarning(who, header[3]);
        else if (before->shortName != team.shortName)
            made.changes.append({Kind::Team, 0, team.id, std::nullopt, team.name, header[3],
                                 csv::guardText(before->shortName), csv::guardText(team.shortName)});
    }
}

} // namespace

Result<Made> makePatch(const FolderFiles& base, const FolderFiles& now)
{
    // The last record stands for all of them: a file too short for it is turned down here, before
    // playerChanges relies on the spans.
    for (const QByteArrayView players : {base.players, now.players})
        if (const auto span = player::columns::recordSpan(players, player::layout::kPlayerCount - 1); !span)
            return span.takeError();
    Made made;
    playerChanges(base.players, now.players, made);
    QHash<qint32, QString> teamNames;
    // With a team file on one side only there is nothing to compare it with, so team changes are
    // skipped without an error.
    if (!base.teams.isEmpty() && !now.teams.isEmpty()) {
        const auto before = team::loadTeamLists(base.teams, base.teamPage);
        if (!before)
            return before.takeError();
        const auto after = team::loadTeamLists(now.teams, now.teamPage);
        if (!after)
            return after.takeError();
        teamChanges(*before, *after, made);
        // The names are those of the new files, as in the player and team rows.
        teamNames = team::teamNamesById(*after);
    }
    // Squads are read from the player files, so they are compared even where there is no team
    // file.
    const auto was = readSquads(base.players);
    if (!was)
        return was.takeError();
    const auto is = readSquads(now.players);
    if (!is)
        return is.takeError();
    // Appended last, which gives the order of players, teams, squads. Squad differences that a
    // patch cannot carry are added to the same warnings.
    made.changes.append(squadChanges(*was, *is, teamNames, made.warnings));
    return made;
}

} // namespace sb::patch
