/*
 * Builds the sentences for actions that failed, were refused or changed nothing. Most go through
 * failedText, which passes the reason through reasonClause and adds the full stop; the others
 * append a sentence on what became of the data. Because that full stop is already there, each
 * addition starts with a space.
 */
#include "wording/message_text.h"

#include <QDir>

namespace sb {

namespace {

// Whether a clause starts with a word of the message's own rather than a path or a file's name
// ("unnamed_25.bin", "game/unnamed_25.bin"), which keeps its case at the start of a sentence.
bool startsWithAWord(const QString& clause)
{
    // "the file is empty" reaches its space after letters only and counts as a word.
    // "unnamed_25.bin" stops at the underscore and "game/unnamed_25.bin" at the slash, so both
    // keep their case.
    for (const QChar c : clause) {
        if (c == u' ' || c == u',' || c == u';' || c == u':')
            return true;
        if (!c.isLetter())
            return false;
    }
    // A clause of letters alone counts as a word. So does an empty one, which is why failedText
    // tests for that before it touches the first character.
    return true;
}

} // namespace

QString failedText(const QString& action, const QString& reason)
{
    QString clause = reasonClause(reason);
    if (action.isEmpty()) {
        // The reason starts the sentence: a word gets a capital.
        if (!clause.isEmpty() && startsWithAWord(clause))
            clause[0] = clause[0].toUpper();
        return clause + u'.';
    }
    // Both texts go into one arg call, so a "%2" inside the action is not taken for a placeholder.
    return QStringLiteral("%1: %2.").arg(action, clause);
}

QString notReplacedText(const QString& reason, const QString& dataFile)
{
    // The empty action makes the reason itself the sentence, with its capital where it starts with
    // a word.
    return failedText({}, reason) +
           QStringLiteral(" %1 was left as it was.").arg(QDir::toNativeSeparators(dataFile));
}

QString notOverwrittenText(const QString& dataFile)
{
    return QStringLiteral("%1 was not overwritten; it was left as it was.")
        .arg(QDir::toNativeSeparators(dataFile));
}

QString severalSavesText(const QString& failure, const QStringList& savedBefore)
{
    // The failure must come as a finished sentence, since only a space separates it from what
    // follows.
    if (savedBefore.isEmpty())
        return failure + QStringLiteral(" Nothing was saved.");
    return failure + QStringLiteral(" Saved before it: %1.").arg(savedBefore.join(QStringLiteral(", ")));
}

QString notWrittenText(const QString& action, const QString& reason)
{
    return failedText(action, reason) + QStringLiteral(" Nothing was written.");
}

QString refusedLinesText(const QString& action, const QStringList& lines)
{
    return QStringLiteral("%1 was refused:\n%2\nNothing was written.").arg(action, lines.join(u'\n'));
}

QString notOpenedText(const QString& action, const QString& reason)
{
    return failedText(action, reason) + QStringLiteral(" Nothing was opened.");
}

QString briefNotWrittenText(const QString& clause, const QString& why)
{
    return why.isEmpty() ? QStringLiteral("%1; nothing written.").arg(clause)
                         : QStringLiteral("%1; %2, nothing written.").arg(clause, why);
}

QString nothingChangedText(const QString& action, const QString& reason)
{
    return QStringLiteral("Nothing changed: ") + failedText(action, reason);
}

QString settingKeptText(const QString& refusal, const QString& setting, const QString& value)
{
    // The refusal brings its own full stop; none is added between it and the setting.
    return QStringLiteral("%1 %2 stays %3.").arg(refusal, setting, value);
}

} // namespace sb
