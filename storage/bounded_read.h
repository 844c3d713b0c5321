#pragma once

#include "format/result.h"

#include <QByteArray>
#include <QString>

namespace sb {

// Reads a file whole, or a pipe or a device to its end, but never more than `cap` bytes: a source
// that holds more is refused after cap + 1 bytes, whatever size it claims. `beyond` says what so
// much is more than ("a sheet of the game's players"). Errors name the path and say why.
Result<QByteArray> readAtMost(const QString& path, qint64 cap, const QString& beyond);

} // namespace sb
