#include "documents/message_text.h"

namespace sb {

QString reasonClause(QString reason)
{
    reason = reason.trimmed();
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

QString failedText(const QString& action, const QString& reason)
{
    QString clause = reasonClause(reason);
    if (action.isEmpty()) {
        // The reason starts the sentence: a path or a name keeps its case, a word gets a capital.
        if (!clause.isEmpty())
            clause[0] = clause[0].toUpper();
        return clause + u'.';
    }
    return QStringLiteral("%1: %2.").arg(action, clause);
}

QString notWrittenText(const QString& action, const QString& reason)
{
    return failedText(action, reason) + QStringLiteral(" Nothing was written.");
}

QString nothingChangedText(const QString& action, const QString& reason)
{
    return QStringLiteral("Nothing changed: ") + failedText(action, reason);
}

} // namespace sb
