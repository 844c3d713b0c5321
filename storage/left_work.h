#pragma once

#include "format/file_kinds.h"

#include <QString>

namespace sb {

// Whether the working copy beside `dataFile` holds work of its own: it is there, of a size of
// `kind`, and not what the data file unpacks to (a session that ended without saving its edits,
// killed or crashed). Unpacking over it would lose that work.
bool workingCopyHoldsOtherWork(const QString& dataFile, FileKind kind);

// Whether `dataFile` was written after the working copy beside it last was: another program
// changed it after the edits left there were made, so putting them in place would lose that change.
bool changedAfterWorkingCopy(const QString& dataFile);

} // namespace sb
