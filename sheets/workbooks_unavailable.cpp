#include "sheets/sheet_fingerprint.h"
#include "sheets/workbook_reader.h"
#include "sheets/workbook_writer.h"

// A build without libxlsxwriter and minizip: workbooks are refused with the reason, CSV goes on.
namespace sb::sheet {

namespace {

const QString kReason = QStringLiteral("this build of squadbench reads and writes CSV sheets only, not Excel "
                                       "workbooks; save the sheet as CSV");

} // namespace

bool workbooksAvailable()
{
    return false;
}

Result<QByteArray> writeWorkbook(SheetKind, QByteArrayView, const QDateTime&, const QString&)
{
    return fail(kReason);
}

Result<std::shared_ptr<const Workbook>> openWorkbook(QByteArray, SheetKind)
{
    return fail(kReason);
}

Result<void> readWorksheet(const Workbook&, const WorksheetReading&)
{
    return fail(kReason);
}

std::optional<QString> workbookFingerprint(const QByteArray&)
{
    return std::nullopt;
}

} // namespace sb::sheet
