#include "windows/sheet_dialogs.h"

#include "sheets/workbook_writer.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace sb {

namespace {

// The file dialog's forms, in the language of the windows.
QString workbookFilter()
{
    return QCoreApplication::translate("SheetDialogs", "Excel workbook (*.xlsx)");
}

QString csvFilter()
{
    return QCoreApplication::translate("SheetDialogs", "CSV (*.csv)");
}

QString semicolonFilter()
{
    return QCoreApplication::translate("SheetDialogs", "CSV, cells separated by semicolons (*.csv)");
}

QString anyFilter()
{
    return QCoreApplication::translate("SheetDialogs", "All files (*)");
}

// The forms this build writes and reads, the workbook first where it has one.
QStringList filters(const QString& last)
{
    QStringList offered{csvFilter(), last};
    if (sheet::workbooksAvailable())
        offered.prepend(workbookFilter());
    return offered;
}

} // namespace

SheetChoice chooseSheetToWrite(QWidget* parent, const QString& title, const QString& suggested)
{
    const QStringList offered = filters(semicolonFilter());
    QString filter = offered.first();
    const QString start =
        suggested + (filter == workbookFilter() ? QStringLiteral(".xlsx") : QStringLiteral(".csv"));
    QString path = QFileDialog::getSaveFileName(parent, title, start, offered.join(u";;"), &filter);
    if (path.isEmpty())
        return {};
    // A name typed without its extension takes the one of the form chosen.
    if (QFileInfo(path).suffix().isEmpty())
        path += filter == workbookFilter() ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
    return {path, filter == semicolonFilter()};
}

SheetChoice chooseSheetToRead(QWidget* parent, const QString& title, const QString& suggested)
{
    return {QFileDialog::getOpenFileName(parent, title, QFileInfo(suggested).absolutePath(),
                                         filters(anyFilter()).join(u";;")),
            false};
}

} // namespace sb
