#pragma once

#include "format/result.h"

#include <QByteArrayView>
#include <QString>

namespace sb {

// The write of a new user file, one the user names (a sheet, the demo folder's files); the game's
// data files and their backups go through replaceFile (documents/file_replacement.h) instead.
// Writes `bytes` as the whole of the file at `path`: into a new file beside it that is then
// renamed over it, so a failure leaves the old file (or none) and never half of one. A target that
// is there but no regular file (a fifo, a device) is written straight into, never replaced; a
// folder is refused. The error is the system's reason.
Result<void> saveFile(const QString& path, QByteArrayView bytes);

} // namespace sb
