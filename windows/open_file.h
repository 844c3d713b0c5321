#pragma once

#include "format/result.h"

#include <QString>

#include <functional>

class QWidget;

namespace sb {

class FileDocument;
struct LockHolder;
struct Prompts;

// Opens the data file the user chose: takes its lock and has `unpack` start the tool. When another
// running program has the file open, asks whether to open it read-only (its working copy as it
// is, with nothing unpacked over it) or not at all. False when nothing was opened.
bool openChosenFile(QWidget* window, const Prompts& prompts, FileDocument& document, const QString& chosen,
                    const std::function<Result<void>(const QString&)>& unpack,
                    const std::function<void(const QString&, const LockHolder&)>& openReadOnly);

} // namespace sb
