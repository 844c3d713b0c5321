#pragma once

#include "format/result.h"
#include "sheets/workbook_reader.h"

#include <QString>

namespace sb::sheet {

class SharedStrings;
class ZipArchive;

// The worksheet in `part` of the archive, a row at a time (readWorksheet()).
Result<void> readWorksheetPart(const ZipArchive& zip, const QString& part, const SharedStrings& strings,
                               const WorksheetReading& reading);

} // namespace sb::sheet
