#pragma once

#include "format/result.h"

#include <QByteArrayView>
#include <QString>

namespace sb {

// The write of a new user file, one the user names (a sheet, the demo folder's files); the game's
// data files and their backups go through replaceFile (storage/file_replacement.h) instead.
// Writes `bytes` as the whole of the file at `path`: into a new file beside it that is then
// renamed over it, so a failure leaves the old file (or none) and never half of one. A target that
// is there but no regular file (a fifo, a device) is written straight into, never replaced; a
// folder is refused. The error is the system's reason.
// A symbolic link at `path` is followed (a sheet the user saves through a link of theirs), or, for
// files written into a folder by name, with `replaceLink` taken away first and replaced by the new
// file, so that what it led to is never written.
Result<void> saveFile(const QString& path, QByteArrayView bytes, bool replaceLink = false);

} // namespace sb
