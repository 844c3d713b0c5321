/*
 * Puts exported CSV into the form asked for, and lets an import read a workbook as if it were CSV.
 * SheetInput holds either the CSV bytes or a shared Book. While rows() reads, it keeps the Book's
 * header, row shift and typed columns up to date; options() looks them up for the row in hand, and
 * finish() uses them afterwards to turn CSV row numbers and column names into workbook references.
 * The rows must therefore be read before finish() is called.
 */
#include "sheets/sheet_form.h"

#include "format/file_kinds.h"
#include "sheets/csv_table.h"
#include "sheets/workbook_reader.h"
#include "sheets/workbook_writer.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace sb::sheet {

namespace {

QByteArray withSemicolons(const QByteArray& csv)
{
    // The writer needs the header to be made, so it waits for row 0; a CSV that hands on no row
    // leaves it unset and is returned as it came.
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
    // A zip entry's header has 30 fixed bytes before the name, with the name's length at byte 26
    // and the extra field's at 28. With the 8-byte name and no extra field, the stored type starts
    // at byte 38.
    constexpr qsizetype kNameAt = 30;
    constexpr QByteArrayView kName("mimetype");
    if (!bytes.startsWith("PK\x03\x04") || bytes.size() < kNameAt + kName.size())
        return false;
    const auto le16 = [&](qsizetype at) {
        // The casts to quint8 keep bytes from 0x80 up from turning negative and spoiling the sum.
        return qsizetype(quint8(bytes[at])) | qsizetype(quint8(bytes[at + 1])) << 8;
    };
    const qsizetype nameLength = le16(26);
    const qsizetype extraLength = le16(28);
    // The lengths come from the file and may point past its end; std::min then gives an empty
    // slice, which matches nothing.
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
    // Either sign is enough, so a file under another extension is still told by its bytes.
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
                               const QDateTime& created, const QString& fingerprint)
{
    if (form.form == SheetForm::Workbook)
        return writeWorkbook(kind, csv, created, fingerprint);
    return form.semicolons ? withSemicolons(csv) : csv;
}

// A workbook's worksheet and what its passes learn of it: its header and the row being read.
struct SheetInput::Book
{
    std::shared_ptr<const Workbook> workbook;
    QStringList header;
    int rowShift = 0; // the workbook's row of a CSV row: its own plus this
    int row = 0;      // the row being read, numbered as in CSV
    QList<qsizetype> typedColumns;
};

Result<SheetInput> SheetInput::read(QByteArray bytes, SheetForm form, SheetKind kind)
{
    SheetInput input;
    if (form == SheetForm::Csv) {
        input.m_csv = std::move(bytes);
        return input;
    }
    auto workbook = openWorkbook(std::move(bytes), kind);
    if (!workbook)
        return workbook.takeError();
    input.m_book = std::make_shared<Book>();
    input.m_book->workbook = std::move(workbook).value();
    return input;
}

RowSource SheetInput::rows() const
{
    // The CSV source only views m_csv, so this object must outlive it; the workbook source below
    // holds its own share of the Book.
    if (!m_book)
        return RowSource(m_csv);
    return RowSource([book = m_book](const RowSource::Reading& reading) {
        // The CSV import numbers the header row 1; a refusal in the header's row waits for it.
        bool headerGiven = false;
        Refusals early;
        const auto refuseEarly = [&] {
            for (Refusal& refusal : early)
                reading.outcome.refuse(std::move(refusal));
            early.clear();
        };
        const auto onRow = [&](WorksheetRow& row) {
            // Set before the row is handed on, since the typed-cell test compares against it. With
            // the header in workbook row 3 the shift is 2, so workbook row 5 becomes CSV row 3,
            // index 2.
            book->row = row.number - book->rowShift;
            book->typedColumns = std::move(row.typedColumns);
            // Copied before onRow, which gets the cells by mutable reference and may change them.
            if (!headerGiven)
                book->header = row.cells;
            const bool blank = std::all_of(row.cells.cbegin(), row.cells.cend(),
                                           [](const QString& cell) { return cell.trimmed().isEmpty(); });
            reading.onRow(row.cells, {book->row - 1, row.cells.size(), blank});
            if (!std::exchange(headerGiven, true))
                refuseEarly();
        };
        const auto refuse = [&](Refusal refusal) {
            refusal.row -= book->rowShift;
            if (headerGiven)
                reading.outcome.refuse(std::move(refusal));
            else
                early.append(std::move(refusal));
        };
        const WorksheetReading worksheet{reading.widest, [&](int row) { book->rowShift = row - 1; }, onRow,
                                         refuse};
        auto read = readWorksheet(*book->workbook, worksheet);
        // Gives out the refusals still held when no row was handed on; otherwise the list is
        // already empty.
        refuseEarly();
        return read;
    });
}

ImportOptions SheetInput::options(ImportOptions options) const
{
    // The callback keeps a bare pointer, so the options must not be used after the last owner of
    // the Book is gone.
    if (m_book)
        options.typedCell = [book = m_book.get()](int row, const QString& column) {
            // Typed columns are kept for the current row only, so no other row can be answered
            // for.
            if (row != book->row)
                return false;
            for (qsizetype c : std::as_const(book->typedColumns))
                if (book->header.value(c).trimmed() == column)
                    return true;
            return false;
        };
    return options;
}

Result<ImportOutcome> SheetInput::finish(Result<ImportOutcome> outcome) const
{
    if (!outcome || !m_book)
        return outcome;
    ImportOutcome& done = outcome.value();
    const QStringList& header = m_book->header;
    const int shift = m_book->rowShift;
    const auto name = [&](int& row, const QString& column, QString& reference) {
        // The shift is added in place, even for a cell that already has its reference, so an
        // outcome must pass through finish() only once.
        row += shift;
        if (!reference.isEmpty())
            return; // refused by the workbook itself, by its reference
        for (qsizetype c = 0; c < header.size(); ++c)
            if (header[c].trimmed() == column) {
                reference = cellReference(c, row);
                return;
            }
    };
    for (Refusal& refusal : done.refusals) {
        name(refusal.row, refusal.column, refusal.reference);
        // The place in the header is exact, whereas name() settles for the first column with a
        // matching caption.
        if (refusal.headerPlace >= 0)
            refusal.reference = cellReference(refusal.headerPlace, refusal.row);
    }
    for (ConvertedCell& cell : done.converted)
        name(cell.row, cell.column, cell.reference);
    // Takes the row by value, so name() shifts only this copy.
    const CellNamer byReference = [&](int row, const QString& column) {
        QString reference;
        name(row, column, reference);
        return cellName(row, column, reference);
    };
    // A warning is found again by its full text and reworded with references; one no longer in the
    // list is passed over.
    for (const auto& [said, words] : std::as_const(done.cellWarnings))
        if (const qsizetype at = done.warnings.indexOf(said); at >= 0)
            done.warnings[at] = words(byReference);
    done.dropChangesIfRefused();
    return outcome;
}

} // namespace sb::sheet
