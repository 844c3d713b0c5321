#pragma once

#include "format/byte_change.h"
#include "format/file_kinds.h"
#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The game's original kept beside a data file (FILE.bak), as File, Compare with backup and File,
// Restore backup read it.
namespace sb {

// The backup unpacked, with the checks a recovered working copy gets: a regular file and not a
// link, read with a bound, one whole zlib stream that unpacks to a size a file of `kind` has.
// The error names the backup and says why.
Result<QByteArray> readBackup(const QString& dataFile, FileKind kind);

// The backup's bytes where they differ from the working copy's `current`: the one step that puts
// the backup back. Refused when the lengths differ, as the editor never changes a working copy's
// length.
Result<ByteChanges> backupChanges(QByteArrayView backup, QByteArrayView current, const QString& dataFile);

} // namespace sb
