#pragma once

#include <QList>

class QWidget;

namespace sb {

class FileDocument;
struct Prompts;

// Before Load: Load keeps each file's history, unless its working copy no longer holds what the
// steps left there; then it asks Load or Cancel, naming those files. True when Load may go on.
bool settleHistoryAtLoad(QWidget* window, const Prompts& prompts, const QList<FileDocument*>& documents);

} // namespace sb
