/*
 * Trims blanks at both ends, then drops every full stop at the end.
 */
#include "format/reason_clause.h"

namespace sb {

QString reasonClause(QString reason)
{
    reason = reason.trimmed();
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

} // namespace sb
