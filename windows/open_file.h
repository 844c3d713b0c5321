#pragma once

#include "format/result.h"

#include <QString>

#include <functional>

class QWidget;

namespace sb {

class FileDocument;
struct Prompts;

// Opens the data file the user chose: takes its lock and has `unpack` start the tool. When another
// running program has the file open, asks whether to open it read-only (its working copy as it
// is, with nothing unpacked over it) or not at all; when its lock file cannot be read, also offers
// to take the lock over. When the working copy holds edits a session that ended left unsaved, asks
// whether to recover them, unpack afresh or cancel. False when nothing was opened.
bool openChosenFile(QWidget* window, const Prompts& prompts, FileDocument& document, const QString& chosen,
                    const std::function<Result<void>(const QString&)>& unpack);

} // namespace sb
