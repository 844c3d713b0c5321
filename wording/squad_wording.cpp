/*
 * Words a squads import: what changes for each player, and which cells contradict the IDs in their
 * rows. squadImportLines takes the changes from squadChanges, turns each into a line and then adds
 * the squads that no change touched. The clause functions supply the parts that disagreementText
 * joins into one warning.
 */
#include "wording/squad_wording.h"

#include "wording/change_wording.h"

#include <QSet>

namespace sb::team {

QString squadChangeLine(const SquadChange& change, const RosterNaming& naming)
{
    const QString player = naming.playerName(change.playerId);
    // An empty field marks a move between squads, and this test has to come first, as the lines
    // below put the field into the text.
    if (change.field.isEmpty())
        return QStringLiteral("%1: %2").arg(player, arrowed(change.before, change.after));
    // With nothing before, the field serves as the verb: "joins" and "Cagliari (No. 2)" give "Ivan
    // Nagy: joins Cagliari (No. 2)". Leaving is the mirror case below, with nothing after.
    if (change.before.isEmpty())
        return QStringLiteral("%1: %2 %3").arg(player, change.field, change.after);
    if (change.after.isEmpty())
        return QStringLiteral("%1: %2 %3").arg(player, change.field, change.before);
    return QStringLiteral("%1: %2").arg(player, changeWording(change.field, change.before, change.after));
}

QStringList squadImportLines(const QList<Squad>& before, const QList<Squad>& after,
                             const RosterNaming& naming)
{
    QStringList lines;
    // Teams already covered by a line. A move covers both the squad entered and the squad left, so
    // neither gets the closing line as well.
    QSet<qint32> told;
    for (const SquadChange& change : squadChanges(before, after, naming)) {
        lines << squadChangeLine(change, naming);
        told.insert(change.teamId);
        told.insert(change.fromTeamId);
    }
    // Runs over the squads as written, in their order, so a squad without a change of its own is
    // still reported.
    for (const Squad& squad : after)
        if (!told.contains(squad.teamId))
            lines << QStringLiteral("%1: the places after its players are rewritten")
                         .arg(naming.teamName(squad.teamId));
    return lines;
}

QString namedTeam(const QString& listed, qint32 teamId, const RosterNaming& naming)
{
    return listed.isEmpty() ? naming.teamName(teamId)
                            : QStringLiteral("%1 (team ID %2)").arg(listed, QString::number(teamId));
}

QString notPlayerNameClause(const QString& cell, qint32 playerId, const QString& name)
{
    return QStringLiteral("\"%1\" is not the name of player ID %2 (\"%3\")")
        .arg(cell)
        .arg(playerId)
        .arg(name);
}

QString notTeamNameClause(const QString& cell, qint32 teamId, const QString& listed)
{
    // The listed name is quoted only when there is one, so the remark "not in the team list" can't
    // be read as a name.
    return QStringLiteral("\"%1\" is not the name of team ID %2 (%3)")
        .arg(cell)
        .arg(teamId)
        .arg(listed.isEmpty() ? QStringLiteral("not in the team list")
                              : QStringLiteral("\"%1\"").arg(listed));
}

QString notTeamPlaceClause(const QString& cell, qint32 teamId, const QString& place)
{
    return QStringLiteral("\"%1\" is not the place of team ID %2 in the team list (%3)")
        .arg(cell)
        .arg(teamId)
        .arg(place.isEmpty() ? QStringLiteral("it has none") : place);
}

QString idCountsClause(const QString& idColumn)
{
    return QStringLiteral("the %1 counts").arg(idColumn);
}

QString disagreementText(const QList<std::pair<QString, QString>>& clauses, const QString& counts,
                         int firstRow, qsizetype rows,
                         const std::function<QString(int row, const QString& column)>& name)
{
    // The first row is named by itself and so is taken off the count: 30 rows give "and 29 more
    // rows", 2 give "and 1 more row", 1 gives nothing.
    const QString more = rows > 1 ? QStringLiteral(" and %1 more %2")
                                        .arg(rows - 1)
                                        .arg(rows == 2 ? QStringLiteral("row") : QStringLiteral("rows"))
                                  : QString();
    QStringList said;
    // Each clause repeats the first row with its own column and the same row count; the closing
    // words on which ID counts come once, after the last clause.
    for (const auto& [column, clause] : clauses)
        said << QStringLiteral("%1%2: %3").arg(name(firstRow, column), more, clause);
    return QStringLiteral("%1; %2").arg(said.join(QStringLiteral("; ")), counts);
}

} // namespace sb::team
