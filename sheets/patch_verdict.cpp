/*
 * Words the verdicts of a patch for a person and tallies them. Both line makers put a common
 * heading in front and quote values through shown(), so a value looks the same in a conflict as in
 * a forced change.
 */
#include "sheets/patch_verdict.h"

#include "sheets/csv_table.h"
#include "wording/change_wording.h"

#include <QRegularExpression>

namespace sb::patch {

namespace {

// A value as a listing quotes it: texts in quotes, so that blanks at their ends stay visible; numbers
// and lists of them as they are.
QString shown(const QString& value)
{
    // Matches "68" and "4 -1 12", but not "68 " or an empty text, which are put in quotes.
    static const QRegularExpression numbers(QStringLiteral("^-?[0-9]+( -?[0-9]+)*$"));
    const QString text = csv::readText(value);
    return numbers.match(text).hasMatch() ? text : QStringLiteral("\"%1\"").arg(text);
}

QString heading(const Verdict& verdict)
{
    // The row number goes in first and the two texts together, so a percent sign and digit within
    // a name are not taken for a place to fill.
    return QStringLiteral("row %1, %2, %3").arg(verdict.sheetRow).arg(verdict.who, verdict.field);
}

} // namespace

QString conflictLine(const Verdict& verdict)
{
    const QString change =
        verdict.old.trimmed().isEmpty()
            ? QStringLiteral("the patch sets %1").arg(shown(verdict.now))
            : QStringLiteral("the patch changes %1 to %2").arg(shown(verdict.old), shown(verdict.now));
    // Without a held value there is nothing to compare, as when the team is missing, so the reason
    // takes its place. An empty held value without a reason is still told, as "".
    if (verdict.held.isEmpty() && !verdict.reason.isEmpty())
        return QStringLiteral("%1: %2; %3").arg(heading(verdict), verdict.reason, change);
    const QString reason = verdict.reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(verdict.reason);
    return QStringLiteral("%1: the folder holds %2%3; %4")
        .arg(heading(verdict), shown(verdict.held), reason, change);
}

QString forcedLine(const Verdict& verdict)
{
    return QStringLiteral("%1: forced (the patch gives no old value): %2")
        .arg(heading(verdict), arrowed(shown(verdict.held), shown(verdict.now)));
}

VerdictCounts countVerdicts(const QList<Verdict>& verdicts)
{
    VerdictCounts counts;
    for (const Verdict& verdict : verdicts) {
        // Forced changes count as written, so the three counts add up to the number of verdicts.
        if (verdict.writes())
            ++counts.written;
        else if (verdict.state == Verdict::State::AlreadyThere)
            ++counts.already;
        else
            ++counts.conflicts;
    }
    return counts;
}

} // namespace sb::patch
