#pragma once

#include "format/result.h"
#include "sheets/row_source.h"
#include "sheets/sheet_rows.h"
#include "sheets/workbook_columns.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

// The two forms a sheet comes in, CSV and Excel workbook, behind one import: a workbook's rows
// reach the import as the CSV's would, so every check and message is the same, and its cells are
// named by their references too.
namespace sb::sheet {

enum class SheetForm
{
    Csv,
    Workbook
};

// By the file name's extension (.csv, .xlsx), or none for another name.
std::optional<SheetForm> formOfName(const QString& path);
// "csv" or "xlsx", as the command line names a form.
std::optional<SheetForm> formOfKey(QStringView key);

// A spreadsheet in a form the import does not read (OpenDocument, Excel 97–2003), told by the name's
// extension or by the file's first bytes: what it is and what to save it as; none for another file.
std::optional<QString> unreadFormReason(const QString& path, QByteArrayView bytes);

struct ExportForm
{
    SheetForm form = SheetForm::Csv;
    bool semicolons = false; // CSV only: ';' for spreadsheets whose locale lists with it
};

// The sheet an export wrote as CSV in the form asked for; `created` is the data file's time, and a
// workbook keeps the data file's `fingerprint`.
Result<QByteArray> sheetInForm(QByteArray csv, SheetKind kind, const ExportForm& form,
                               const QDateTime& created, const QString& fingerprint = {});

// A sheet file read for an import.
class SheetInput
{
public:
    // The error is for a workbook that cannot be opened at all.
    static Result<SheetInput> read(QByteArray bytes, SheetForm form, SheetKind kind);

    // The rows as the CSV import reads them, read again for each pass: a workbook's worksheet is
    // unpacked and read as it goes, its cells past what they can mean refused as they come.
    RowSource rows() const;
    // `options` that know the workbook's typed cells.
    ImportOptions options(ImportOptions options) const;
    // The import's outcome with its cells named as the workbook names them, and the rows numbered
    // as it numbers them.
    Result<ImportOutcome> finish(Result<ImportOutcome> outcome) const;

private:
    struct Book;
    QByteArray m_csv;
    std::shared_ptr<Book> m_book; // none for CSV
};

} // namespace sb::sheet
