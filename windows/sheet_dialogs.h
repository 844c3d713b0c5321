#pragma once

#include "windows/prompts.h"

class QWidget;

namespace sb {

// The file dialogs of the sheet exports and imports: an Excel workbook first, then CSV (with
// commas, or for writing with semicolons), then any file. `suggested` is the sheet's path without
// its extension: the dialogs start in its folder.
SheetChoice chooseSheetToWrite(QWidget* parent, const QString& title, const QString& suggested);
SheetChoice chooseSheetToRead(QWidget* parent, const QString& title, const QString& suggested);

} // namespace sb
