#include "sheets/sheet_form.h"

#include "format/file_kinds.h"
#include "sheets/csv_table.h"
#include "sheets/workbook_reader.h"
#include "sheets/workbook_writer.h"

#include <QFileInfo>

namespace sb::sheet {

namespace {

QByteArray withSemicolons(const QByteArray& csv)
{
    std::optional<csv::TableWriter> writer;
    // The export's own CSV always reads.
    (void)csv::readRows(csv, [&](const QStringList& row, const csv::RowRead& read) {
        if (read.index == 0)
            writer.emplace(row, 0, ';');
        else
            writer->appendRow(row);
    });
    return writer ? writer->take() : csv;
}

// An OpenDocument file is a zip whose first entry, stored as it is, is "mimetype" holding its type.
bool isOpenDocumentSpreadsheet(QByteArrayView bytes)
{
    constexpr qsizetype kNameAt = 30;
    constexpr QByteArrayView kName("mimetype");
    if (!bytes.startsWith("PK\x03\x04") || bytes.size() < kNameAt + kName.size())
        return false;
    const auto le16 = [&](qsizetype at) {
        return qsizetype(quint8(bytes[at])) | qsizetype(quint8(bytes[at + 1])) << 8;
    };
    const qsizetype nameLength = le16(26);
    const qsizetype extraLength = le16(28);
    return nameLength == kName.size() && bytes.sliced(kNameAt, kName.size()) == kName &&
           bytes.sliced(std::min(bytes.size(), kNameAt + nameLength + extraLength))
               .startsWith("application/vnd.oasis.opendocument.spreadsheet");
}

// Excel 97-2003 keeps its workbooks in an OLE2 compound file.
bool isCompoundFile(QByteArrayView bytes)
{
    return bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

} // namespace

std::optional<QString> unreadFormReason(const QString& path, QByteArrayView bytes)
{
    const QString suffix = QFileInfo(path).suffix();
    const QString saveAs = QStringLiteral("save it as an Excel workbook (.xlsx) or as CSV UTF-8");
    if (suffix.compare(u"ods", Qt::CaseInsensitive) == 0 || isOpenDocumentSpreadsheet(bytes))
        return QStringLiteral("an OpenDocument spreadsheet: %1").arg(saveAs);
    if (suffix.compare(u"xls", Qt::CaseInsensitive) == 0 || isCompoundFile(bytes))
        return QStringLiteral("an Excel 97–2003 workbook (.xls): %1").arg(saveAs);
    return std::nullopt;
}

std::optional<SheetForm> formOfName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(u"xlsx", Qt::CaseInsensitive) == 0)
        return SheetForm::Workbook;
    if (suffix.compare(u"csv", Qt::CaseInsensitive) == 0)
        return SheetForm::Csv;
    return std::nullopt;
}

std::optional<SheetForm> formOfKey(QStringView key)
{
    if (key == u"xlsx")
        return SheetForm::Workbook;
    if (key == u"csv")
        return SheetForm::Csv;
    return std::nullopt;
}

Result<QByteArray> sheetInForm(QByteArray csv, SheetKind kind, const ExportForm& form,
                               const QDateTime& created)
{
    if (form.form == SheetForm::Workbook)
        return writeWorkbook(kind, csv, created);
    return form.semicolons ? withSemicolons(csv) : csv;
}

Result<SheetInput> SheetInput::read(QByteArray bytes, SheetForm form, SheetKind kind)
{
    SheetInput input;
    if (form == SheetForm::Csv) {
        input.m_csv = std::move(bytes);
        return input;
    }
    auto sheet = readWorkbook(std::move(bytes), kind);
    if (!sheet)
        return sheet.takeError();
    input.m_workbook = true;
    input.m_header = sheet->header;
    input.m_refusals = sheet->refusals;
    input.m_rowShift = sheet->headerRow - 1;
    // Row for row as the CSV import counts them: a gap is a row of empty cells, which it skips.
    csv::TableWriter writer(sheet->header, sheet->rows.size());
    const QStringList empty(sheet->header.size());
    // Only a text column's number cells say anything to the import (a text a spreadsheet converted).
    QStringList columns;
    QList<bool> textColumn;
    for (const QString& column : std::as_const(sheet->header)) {
        columns << column.trimmed();
        textColumn << (columnLook(kind, columns.back(), 0).type == ColumnLook::Text);
    }
    int next = sheet->headerRow + 1;
    for (const WorkbookRow& row : std::as_const(sheet->rows)) {
        for (; next < row.number; ++next) {
            writer.appendRow(empty);
            if (next % 1024 == 0 && writer.size() > kMaximumWorkingCopySize)
                return fail(QStringLiteral("the worksheet's rows make a sheet larger than %1 bytes")
                                .arg(kMaximumWorkingCopySize));
        }
        writer.appendRow(row.cells);
        ++next;
        for (qsizetype column : row.numberCells)
            if (textColumn[column])
                input.m_numberCells.insert({row.number - input.m_rowShift, columns[column]});
    }
    input.m_csv = writer.take();
    if (input.m_csv.size() > kMaximumWorkingCopySize)
        return fail(QStringLiteral("the worksheet's rows make a sheet larger than %1 bytes")
                        .arg(kMaximumWorkingCopySize));
    return input;
}

ImportOptions SheetInput::options(ImportOptions options) const
{
    options.numberCells = m_numberCells;
    return options;
}

Result<ImportOutcome> SheetInput::finish(Result<ImportOutcome> outcome) const
{
    if (!outcome || !m_workbook)
        return outcome;
    ImportOutcome& done = outcome.value();
    const auto name = [&](int& row, const QString& column, QString& reference) {
        row += m_rowShift;
        for (qsizetype c = 0; c < m_header.size(); ++c)
            if (m_header[c].trimmed() == column) {
                reference = cellReference(c, row);
                return;
            }
    };
    for (Refusal& refusal : done.refusals) {
        name(refusal.row, refusal.column, refusal.reference);
        if (refusal.headerPlace >= 0)
            refusal.reference = cellReference(refusal.headerPlace, refusal.row);
    }
    for (ConvertedCell& cell : done.converted)
        name(cell.row, cell.column, cell.reference);
    const CellNamer byReference = [&](int row, const QString& column) {
        QString reference;
        name(row, column, reference);
        return cellName(row, column, reference);
    };
    for (const auto& [said, words] : std::as_const(done.cellWarnings))
        if (const qsizetype at = done.warnings.indexOf(said); at >= 0)
            done.warnings[at] = words(byReference);
    // The workbook's own refusals come first, in the order of its cells.
    Refusals refused = m_refusals;
    refused.append(done.refusals);
    done.refusals.clear();
    for (Refusal& refusal : refused)
        done.refuse(std::move(refusal));
    done.dropChangesIfRefused();
    return outcome;
}

} // namespace sb::sheet
