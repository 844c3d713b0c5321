/*
 * Turns an exported CSV sheet into the bytes of an .xlsx file through libxlsxwriter.
 * writeWorkbook() starts a workbook in a temporary folder, streams the CSV into it row by row
 * through writeCell(), then sets column widths, formats and validations, closes it and reads the
 * file back. The column work comes after the rows because it needs the longest text of each column
 * and the number of rows. Once the workbook is started, every way out passes through
 * workbook_close(), which also frees it.
 */
#include "sheets/workbook_writer.h"

#include "sheets/csv_table.h"
#include "sheets/sheet_fingerprint.h"
#include "sheets/workbook_cells.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace sb::sheet {

// workbooks_unavailable.cpp defines the same function with the opposite answer, so a build links
// one of the two.
bool workbooksAvailable()
{
    return true;
}

namespace {

// Excel's last row, from 0: a guard covers the rows a user adds too.
constexpr lxw_row_t kLastRow = 1048575;
// Excel's limits on the texts of a data validation.
constexpr qsizetype kTitleLimit = 32;
constexpr qsizetype kMessageLimit = 255;
// Widths in characters, as Excel counts them.
constexpr qsizetype kWidestColumn = 60;
constexpr double kWidthMargin = 2;
// A light grey: shown but not for editing.
constexpr lxw_color_t kKeyShade = 0xD9D9D9;
// A data file without a time still gives one workbook: 2000-01-01.
constexpr time_t kNoTime = 946684800;

// Counts before the conversion to UTF-8, where one letter may take several bytes. With a limit of
// 32, a name of 40 characters keeps its first 31 and the ellipsis.
QByteArray cut(const QString& text, qsizetype limit)
{
    QString shown = text;
    // The limits count characters; a cut text ends in "…".
    if (shown.size() > limit)
        shown = shown.left(limit - 1) + QChar(0x2026);
    return shown.toUtf8();
}

// The texts a validation points to must live until the workbook is closed.
struct Texts
{
    // Each text has its own heap object, so pointers already handed out stay good while the list
    // grows.
    std::vector<std::unique_ptr<QByteArray>> held;
    char* hold(QByteArray text)
    {
        held.push_back(std::make_unique<QByteArray>(std::move(text)));
        return held.back()->data();
    }
};

// The formats belong to the workbook and go with it at workbook_close(); these pointers must not
// be used after that.
struct Formats
{
    lxw_format* header;
    lxw_format* text;
    lxw_format* key;
};

// Puts the column's limits on every row below the header. A column with neither a range nor
// choices is left open, which is no error.
Result<void> guard(lxw_worksheet* sheet, lxw_col_t column, const QString& name, const ColumnLook& look,
                   Texts& texts)
{
    if (!look.range && look.choices.isEmpty())
        return {};
    lxw_data_validation validation{};
    std::vector<char*> choices;
    if (look.range) {
        validation.validate = LXW_VALIDATION_TYPE_INTEGER;
        validation.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
        validation.minimum_number = look.range->lowest;
        validation.maximum_number = look.range->highest;
    } else {
        validation.validate = LXW_VALIDATION_TYPE_LIST;
        for (const QString& choice : look.choices)
            choices.push_back(texts.hold(choice.toUtf8()));
        // The library reads the list up to a null pointer, so the end mark has to follow the last
        // choice.
        choices.push_back(nullptr);
        validation.value_list = choices.data();
    }
    validation.ignore_blank = LXW_VALIDATION_ON;
    validation.show_input = LXW_VALIDATION_ON;
    validation.show_error = LXW_VALIDATION_ON;
    // With this type a spreadsheet rejects a value outside the limits instead of only warning
    // about it.
    validation.error_type = LXW_VALIDATION_ERROR_TYPE_STOP;
    validation.input_title = texts.hold(cut(name, kTitleLimit));
    validation.input_message = texts.hold(cut(inputMessage(name, look), kMessageLimit));
    validation.error_title = texts.hold(cut(name, kTitleLimit));
    validation.error_message =
        texts.hold(cut(QStringLiteral("\"%1\" %2").arg(name, look.accepted), kMessageLimit));
    if (worksheet_data_validation_range(sheet, 1, column, kLastRow, column, &validation) != LXW_NO_ERROR)
        return fail(QStringLiteral("the workbook cannot guard the column %1").arg(name));
    return {};
}

// Writes one cell so that reading it back gives the same text. In a number or key column "23"
// becomes a number, but "007" would come back as "7", so writtenNumber() turns it down and it is
// written as text.
lxw_error writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& cell,
                    ColumnLook::Type type, const Formats& formats)
{
    if (type == ColumnLook::Text) {
        if (cell.isEmpty())
            return LXW_NO_ERROR; // the column's text format covers it
        return worksheet_write_string(sheet, row, column, workbookText(cell).toUtf8().constData(),
                                      formats.text);
    }
    // The shade is given cell by cell, since the column formats are set only after the rows have
    // been written.
    lxw_format* format = type == ColumnLook::Key ? formats.key : nullptr;
    if (cell.isEmpty())
        return LXW_NO_ERROR;
    if (const auto value = writtenNumber(cell))
        return worksheet_write_number(sheet, row, column, *value, format);
    return worksheet_write_string(sheet, row, column, cell.toUtf8().constData(), format);
}

} // namespace

Result<QByteArray> writeWorkbook(SheetKind kind, QByteArrayView csv, const QDateTime& created,
                                 const QString& fingerprint)
{
    // The library writes its parts and the archive to files: a folder of our own holds them.
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(QStringLiteral("no temporary folder for the workbook: %1").arg(folder.errorString()));
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("sheet.xlsx")));
    QByteArray tmpdir = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    options.tmpdir = tmpdir.data();
    // In this mode a row is written out once the next one begins, so rows must come in ascending
    // order and cannot be revisited.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.constData(), &options);
    if (!book)
        return fail(QStringLiteral("the workbook cannot be started"));

    lxw_doc_properties properties{};
    // Left unset, the creation time would be the current one, and the same data would give a
    // different file each time.
    properties.created = created.isValid() ? time_t(created.toSecsSinceEpoch()) : kNoTime;
    workbook_set_properties(book, &properties);
    const QByteArray fingerprintText = fingerprint.toLatin1();
    if (!fingerprint.isEmpty() &&
        workbook_set_custom_property_string(book, kFingerprintProperty, fingerprintText.constData()) !=
            LXW_NO_ERROR) {
        workbook_close(book);
        return fail(QStringLiteral("the workbook cannot keep the data file's fingerprint"));
    }
    const QByteArray name = worksheetName(kind).toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.constData());
    Formats formats{workbook_add_format(book), workbook_add_format(book), workbook_add_format(book)};
    format_set_bold(formats.header);
    format_set_num_format(formats.text, "@");
    format_set_bg_color(formats.key, kKeyShade);

    // Holds the first error; the steps after it are skipped, and it is reported once the workbook
    // is closed.
    lxw_error written = LXW_NO_ERROR;
    bool tooLarge = false;
    QStringList header;
    QList<ColumnLook::Type> types;
    QList<qsizetype> widest;
    qsizetype rows = 0;
    // The library writes each row as it comes and keeps none, and so does the reading of the sheet:
    // the header first, then row by row.
    auto read = csv::readRows(csv, [&](QStringList& row, qsizetype index) {
        // The callback has no way to stop the CSV reading, so after a failure the remaining rows
        // pass by unwritten.
        if (written != LXW_NO_ERROR || tooLarge)
            return;
        if (index == 0) {
            header = std::move(row);
            tooLarge = header.size() > csv::kMaximumColumns;
            for (qsizetype c = 0; c < header.size() && written == LXW_NO_ERROR && !tooLarge; ++c) {
                // Only the type is needed here, and it does not depend on the row count, which is
                // not known yet; hence the 0.
                types.append(columnLook(kind, header[c], 0).type);
                widest.append(header[c].size());
                written = worksheet_write_string(sheet, 0, lxw_col_t(c), header[c].toUtf8().constData(),
                                                 formats.header);
            }
            return;
        }
        // The header has index 0, so the index is both the worksheet row and the number of data
        // rows so far.
        rows = index;
        if (lxw_row_t(rows) >= kLastRow) {
            tooLarge = true;
            return;
        }
        // types and widest have one entry per header column, so cells past the header are left
        // out; a shorter row leaves its remaining cells empty.
        for (qsizetype c = 0; c < std::min(row.size(), header.size()) && written == LXW_NO_ERROR; ++c) {
            widest[c] = std::max(widest[c], row[c].size());
            written = writeCell(sheet, lxw_row_t(rows), lxw_col_t(c), row[c], types[c], formats);
        }
    });
    if (!read || tooLarge) {
        workbook_close(book);
        return read ? fail(QStringLiteral("the sheet is larger than a workbook holds")) : read.takeError();
    }
    // Declared outside the loop so that the texts of all columns last past workbook_close().
    Texts texts;
    for (qsizetype c = 0; c < header.size() && written == LXW_NO_ERROR; ++c) {
        const ColumnLook look = columnLook(kind, header[c], rows);
        const auto column = lxw_col_t(c);
        // A longest text of 12 characters gives a width of 14; one of 200 is held to 60 and gives
        // 62.
        const double width = double(std::min(widest[c], kWidestColumn)) + kWidthMargin;
        lxw_format* columnFormat = look.type == ColumnLook::Text  ? formats.text
                                   : look.type == ColumnLook::Key ? formats.key
                                                                  : nullptr;
        written = worksheet_set_column(sheet, column, column, width, columnFormat);
        if (written == LXW_NO_ERROR) {
            if (auto guarded = guard(sheet, column, header[c], look, texts); !guarded) {
                workbook_close(book);
                return guarded.takeError();
            }
        }
    }
    // An empty header would make the last column -1, so such a sheet gets no frozen row and no
    // filter.
    if (written == LXW_NO_ERROR && !header.isEmpty()) {
        worksheet_freeze_panes(sheet, 1, 0);
        written = worksheet_autofilter(sheet, 0, 0, lxw_row_t(rows), lxw_col_t(header.size() - 1));
    }
    // Closing is what assembles the file, so it comes before the reading back, and its own error
    // counts too; an earlier write error is the one reported.
    const lxw_error closed = workbook_close(book);
    if (written != LXW_NO_ERROR || closed != LXW_NO_ERROR)
        return fail(QStringLiteral("the workbook cannot be written: %1")
                        .arg(QString::fromUtf8(lxw_strerror(written != LXW_NO_ERROR ? written : closed))));
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("the written workbook cannot be read: %1").arg(file.errorString()));
    // The bytes are read into memory because the temporary folder is removed when the function
    // returns.
    return file.readAll();
}

} // namespace sb::sheet
