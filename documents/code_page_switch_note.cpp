/*
 * Compares two readings of the team file's names, full names and then short names, and words the
 * differences as a one-line note.
 */
#include "documents/code_page_switch_note.h"

#include "wording/change_wording.h"

namespace sb {

QString namesReadDifferentlyNote(const team::TeamLists& before, const team::TeamLists& after, CodePage page)
{
    qsizetype differing = 0;
    QString first;
    // Counts each difference but keeps the text of the first one only, as the example for the
    // note.
    const auto compare = [&](const QString& was, const QString& now) {
        if (was == now)
            return;
        if (differing++ == 0)
            first = arrowed(QStringLiteral("\"%1\"").arg(was), QStringLiteral("\"%1\"").arg(now));
    };
    // Names are paired by position, and entries beyond the shorter list are not compared.
    for (qsizetype k = 0; k < std::min(before.teams.size(), after.teams.size()); ++k)
        compare(before.teams[k].name, after.teams[k].name);
    for (qsizetype k = 0; k < std::min(before.shortNames.size(), after.shortNames.size()); ++k)
        compare(before.shortNames[k].shortName, after.shortNames[k].shortName);
    if (differing == 0)
        return {};
    if (differing == 1)
        return QStringLiteral("1 name of the team file reads differently in the %1: %2.")
            .arg(codePageName(page), first);
    // The page and the example go in with one arg call, so a "%1" inside a team name is not taken
    // for a placeholder.
    return QStringLiteral("%1 names of the team file read differently in the %2, such as %3.")
        .arg(differing)
        .arg(codePageName(page), first);
}

} // namespace sb
