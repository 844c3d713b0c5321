/*
 * Words counts and shortens long lists to their first entries and a count of the rest.
 */
#include "wording/counted_text.h"

namespace sb {

QString counted(qsizetype count, const QString& plural)
{
    // The singular is the plural without its last letter: "teams" gives "1 team" but "0 teams".
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? plural.chopped(1) : plural);
}

QString counted(qsizetype count, const QString& plural, const QString& verbForOne, const QString& verbForMore)
{
    return QStringLiteral("%1 %2").arg(counted(count, plural), count == 1 ? verbForOne : verbForMore);
}

QStringList firstLines(const QStringList& lines, qsizetype shown)
{
    if (lines.size() <= shown)
        return lines;
    // Five lines with two shown give three entries, the last being "and 3 more".
    return lines.first(shown) << andMore(lines.size() - shown);
}

QString firstNamed(const QStringList& names, qsizetype shown)
{
    if (names.size() <= shown)
        return names.join(QStringLiteral(", "));
    QStringList cut = firstLines(names, shown);
    // The closing entry is taken off so that no comma precedes it: "A, B and 3 more".
    const QString more = cut.takeLast();
    return cut.join(QStringLiteral(", ")) + u' ' + more;
}

QString andMore(qsizetype more)
{
    return QStringLiteral("and %1 more").arg(more);
}

} // namespace sb
