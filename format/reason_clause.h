#pragma once

#include <QString>

namespace sb {

// A reason as a clause of a message, without a full stop: every layer gives its reasons so, and
// a system's error text (on Windows it ends with a full stop) is trimmed to one, so that the
// sentence a message builds around it never doubles the stop.
QString reasonClause(QString reason);

} // namespace sb
