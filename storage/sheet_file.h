#pragma once

#include "format/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sb {

// A sheet to import, read from a file, a pipe or a device, but no more than a sheet of the game's
// files can hold.
Result<QByteArray> readSheetFile(const QString& path);

// Whether a sheet may be written to `path`: never over a file named like one of the game's data
// files or their copies (.bin, .bak, .unzlib, .zlib) or the lock and temporary files beside them
// (.lock, .part), names compared as Windows resolves them; never over such a file of the target's
// folder reached by another name; nor over any of `openFiles` (the data files open in the editor
// and their working copies), reached by whatever name or link. A refusal ends with `advice`.
Result<void> checkSheetTarget(const QString& path, const QStringList& openFiles,
                              const QString& advice = QStringLiteral("write the sheet to a .csv file"));

} // namespace sb
