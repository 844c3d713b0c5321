#include "windows/sheet_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace sb {

namespace {

const QString kWorkbookFilter = QStringLiteral("Excel workbook (*.xlsx)");
const QString kCsvFilter = QStringLiteral("CSV (*.csv)");
const QString kSemicolonFilter = QStringLiteral("CSV, cells separated by semicolons (*.csv)");
const QString kAnyFilter = QStringLiteral("All files (*)");

} // namespace

SheetChoice chooseSheetToWrite(QWidget* parent, const QString& title, const QString& suggested)
{
    QString filter = kWorkbookFilter;
    const QString start = suggested + QStringLiteral(".xlsx");
    QString path = QFileDialog::getSaveFileName(
        parent, title, start, QStringList{kWorkbookFilter, kCsvFilter, kSemicolonFilter}.join(u";;"),
        &filter);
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
                                         QStringList{kWorkbookFilter, kCsvFilter, kAnyFilter}.join(u";;")),
            false};
}

} // namespace sb
