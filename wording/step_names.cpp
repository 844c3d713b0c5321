/*
 * Composes the names of history steps from an action and what it acted on. named sets the colon
 * between the two, and imported and rosterEdit build their subject and pass it there, so the form
 * is decided in one place.
 */
#include "wording/step_names.h"

#include "wording/counted_text.h"

namespace sb::step {

QString named(const QString& action, const QString& subject)
{
    return QStringLiteral("%1: %2").arg(action, subject);
}

QString editCell(const QString& caption)
{
    return QStringLiteral("Edit %1").arg(caption);
}

QString counting(const QString& verb, qsizetype count, const QString& plural)
{
    return QStringLiteral("%1 %2").arg(verb, counted(count, plural));
}

QString imported(const QString& sheet, const QString& changedCount)
{
    // The count arrives already worded: "players" and "3 players" give "Import players: 3 players
    // changed".
    return named(QStringLiteral("Import %1").arg(sheet), QStringLiteral("%1 changed").arg(changedCount));
}

QString rosterEdit(const QString& action, const team::RosterEdit& edit, const team::RosterNaming& naming)
{
    using Kind = team::RosterEdit::Kind;
    const QString player = naming.playerName(edit.playerId);
    const QString team = naming.teamName(edit.teamId);
    switch (edit.kind) {
    case Kind::Remove:
        return named(action, QStringLiteral("%1 from %2").arg(player, team));
    case Kind::Transfer:
        // A transfer names the team left only when the edit holds one; otherwise the player just
        // goes "to" the new team.
        if (edit.teamLeft)
            return named(
                action,
                QStringLiteral("%1 from %2 to %3").arg(player, naming.teamName(*edit.teamLeft), team));
        return named(action, QStringLiteral("%1 to %2").arg(player, team));
    // Both kinds stay within one team and share the "in" wording after the switch.
    case Kind::Number:
    case Kind::Move:
        break;
    }
    return named(action, QStringLiteral("%1 in %2").arg(player, team));
}

} // namespace sb::step
