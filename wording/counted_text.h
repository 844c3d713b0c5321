#pragma once

#include <QString>
#include <QStringList>

// Counts and cut lists in the words of the messages.
namespace sb {

// "1 player", "3 players": `plural` ends in the "s" that one drops.
QString counted(qsizetype count, const QString& plural);
// The same with the verb that agrees: "1 cell was", "3 cells were".
QString counted(qsizetype count, const QString& plural, const QString& verbForOne,
                const QString& verbForMore);
// The first `shown` lines, then "and 12 more" for the rest.
QStringList firstLines(const QStringList& lines, qsizetype shown);
// The same in one clause: "a, b, c and 12 more".
QString firstNamed(const QStringList& names, qsizetype shown);
// What stands for `more` lines left out: "and 12 more".
QString andMore(qsizetype more);

} // namespace sb
