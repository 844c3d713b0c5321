/*
 * Asks for the path of a sheet to write or read, with filters from one shared list that leads with
 * the workbook where this build has it. For writing, the filter picked also settles the extension
 * of a bare name and whether cells are separated by semicolons. A cancelled dialog comes back as
 * an empty path.
 */
#include "windows/sheet_dialogs.h"

#include "sheets/workbook_writer.h"

#include <QFileDialog>
#include <QFileInfo>

namespace sb {

namespace {

const QString kWorkbookFilter = QStringLiteral("Excel workbook (*.xlsx)");
const QString kCsvFilter = QStringLiteral("CSV (*.csv)");
const QString kSemicolonFilter = QStringLiteral("CSV, cells separated by semicolons (*.csv)");
const QString kAnyFilter = QStringLiteral("All files (*)");

// The forms this build writes and reads, the workbook first where it has one.
QStringList filters(const QString& last)
{
    QStringList offered{kCsvFilter, last};
    if (sheet::workbooksAvailable())
        offered.prepend(kWorkbookFilter);
    return offered;
}

} // namespace

SheetChoice chooseSheetToWrite(QWidget* parent, const QString& title, const QString& suggested)
{
    const QStringList offered = filters(kSemicolonFilter);
    QString filter = offered.first();
    const QString start =
        suggested + (filter == kWorkbookFilter ? QStringLiteral(".xlsx") : QStringLiteral(".csv"));
    // The dialog puts the filter picked back into `filter`, which the lines below depend on.
    QString path = QFileDialog::getSaveFileName(parent, title, start, offered.join(u";;"), &filter);
    // Tested before the extension is added, or cancelling would return ".csv" as a path.
    if (path.isEmpty())
        return {};
    // A name typed without its extension takes the one of the form chosen.
    if (QFileInfo(path).suffix().isEmpty())
        path += filter == kWorkbookFilter ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
    return {path, filter == kSemicolonFilter};
}

SheetChoice chooseSheetToRead(QWidget* parent, const QString& title, const QString& suggested)
{
    return {QFileDialog::getOpenFileName(parent, title, QFileInfo(suggested).absolutePath(),
                                         filters(kAnyFilter).join(u";;")),
            false};
}

} // namespace sb
