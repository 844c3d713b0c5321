#pragma once

#include "cli/commands.h"
#include "format/file_kinds.h"
#include "format/result.h"
#include "storage/data_file_lock.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>

// The steps the commands share: finding a data file, writing a listing or a sheet, locking a data
// file and writing it once through the one write path.
namespace sb::cli {

// Prints the message as the program's error and gives its exit code.
int error(Streams io, const QString& message);
// The data file `name` of the target's game folder; the error says why the folder will not do.
Result<QString> dataFile(const Target& target, const QString& name);
void writeLines(QTextStream& out, const QStringList& lines);
// A sheet into its own file (never over a data file), or to standard output for "-" or none.
Result<void> writeOutput(const QString& path, const QByteArray& bytes, QTextStream& out);
// The data file's lock, taken over with --break-lock where it cannot be read.
Result<void> lockDataFile(DataFileLock& lock, const Target& target);
// Packs, verifies and puts the changed data file in place with the backup rule; `note` is what
// that rule has to say.
Result<void> installChanged(const QString& path, FileKind kind, QByteArray changed, QString& note);

} // namespace sb::cli
