#pragma once

#include "format/result.h"
#include "sheets/workbook_columns.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

namespace sb::sheet {

// A sheet an export wrote as CSV, as an Excel workbook of one worksheet named for its kind: typed
// cells, a bold frozen header with an autofilter, fitted widths, and every guarded column's data
// validation. `created` is the document's creation time (the data file's), so that one file always
// gives the same workbook; `fingerprint`, when given, is the data file's, kept in its properties.
// Whether this build reads and writes workbooks at all (it needs libxlsxwriter and minizip).
bool workbooksAvailable();

Result<QByteArray> writeWorkbook(SheetKind kind, QByteArrayView csv, const QDateTime& created,
                                 const QString& fingerprint = {});

} // namespace sb::sheet
