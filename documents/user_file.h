#pragma once

#include "format/result.h"

#include <QByteArray>
#include <QString>

namespace sb {

// A file the user named for `action` (a sheet, a patch, a player card): refused over a game file
// or one the editor has open (a refusal ends with `advice`), else written through the one write
// path for new user files. The error is the whole message, worded for `action`.
Result<void> writeUserFile(const QString& action, const QString& path, const QByteArray& bytes,
                           const QString& advice = QStringLiteral("write the sheet to a .csv file"));

} // namespace sb
