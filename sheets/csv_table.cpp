#include "sheets/csv_table.h"

#include <QStringDecoder>

#include <csv.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace sb::csv {

namespace {

// The reader grows its cell buffer by a fixed block at a time; a run-time whose realloc copies
// (Windows', or a sanitizer's) would copy a long cell once per block. These give the buffer room
// to double instead, keeping its capacity in front of it.
struct CellBufferHead
{
    alignas(std::max_align_t) std::size_t capacity;
};

// Set when the reader asked for more room than the longest cell takes: it stops there, and the
// cell is refused without being read whole.
thread_local bool t_cellTooLong = false;

void* growCellBuffer(void* buffer, std::size_t size)
{
    // Room for the longest cell and the block the reader adds at a time.
    constexpr std::size_t kCellRoom = std::size_t(kMaximumCellBytes) + 1024;
    if (size > kCellRoom) {
        t_cellTooLong = true;
        return nullptr;
    }
    CellBufferHead* head = buffer ? static_cast<CellBufferHead*>(buffer) - 1 : nullptr;
    if (head && head->capacity >= size)
        return buffer;
    const std::size_t capacity = std::max(size, head ? head->capacity * 2 : size);
    auto* grown = static_cast<CellBufferHead*>(std::realloc(head, sizeof(CellBufferHead) + capacity));
    if (!grown)
        return nullptr;
    grown->capacity = capacity;
    return grown + 1;
}

void freeCellBuffer(void* buffer)
{
    if (buffer)
        std::free(static_cast<CellBufferHead*>(buffer) - 1);
}

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// Blanks belong to the cell: names may start or end with one.
int noSpace(unsigned char)
{
    return 0;
}

struct Collector
{
    Collector(const std::function<void(QStringList&, const RowRead&)>& handler, const RowsForm& rowsForm)
        : onRow(handler), form(rowsForm)
    {
    }
    const std::function<void(QStringList&, const RowRead&)>& onRow;
    const RowsForm& form;
    const QList<bool>* skipped = nullptr;
    QStringList row;
    RowRead read;
    qsizetype width = kMaximumColumns; // the header's, once read: what a row holds at most
    QByteArray badCell;                // the first cell that is not UTF-8 text
    qsizetype badRow = -1;
    qsizetype rowsEnded = 0;
    qsizetype tooWideRow = -1; // a row refused for its width, as the header is
    int lastEnd = 0;           // what ended the row before
    bool headerOnly = false;
    bool stop = false; // nothing more to read
};

bool isSkipped(const Collector& c, qsizetype column)
{
    return c.rowsEnded > 0 && c.skipped && column < c.skipped->size() && c.skipped->at(column);
}

void endCell(void* data, size_t size, void* context)
{
    auto& c = *static_cast<Collector*>(context);
    if (c.stop)
        return;
    const qsizetype column = c.read.cells++;
    if (column >= c.width) {
        // Past the header's width: counted, never held, so that a row of millions of cells costs
        // no more than one of the header's width.
        if (c.rowsEnded == 0 || !c.form.headed) {
            c.tooWideRow = c.rowsEnded;
            c.stop = true;
        } else if (c.read.blank &&
                   !QByteArrayView(static_cast<const char*>(data), qsizetype(size)).trimmed().isEmpty()) {
            c.read.blank = false;
        }
        return;
    }
    if (isSkipped(c, column)) {
        c.row.append(QString());
        return;
    }
    if (size > size_t(kMaximumCellBytes)) {
        t_cellTooLong = true;
        c.stop = true;
        return;
    }
    const QByteArrayView bytes(static_cast<const char*>(data), qsizetype(size));
    // A zero byte is no character of a text sheet: UTF-16 without its byte-order mark has one in
    // every cell of its first row.
    if (c.badRow < 0 && (!bytes.isValidUtf8() || bytes.contains('\0'))) {
        c.badRow = c.rowsEnded;
        c.badCell = bytes.toByteArray();
    }
    // QString::fromUtf8 drops a byte-order mark at the start of its input; inside the sheet one is a
    // character of its cell (only the file's first mark is not), so that a cell reads as written.
    if (bytes.startsWith(kByteOrderMark))
        c.row.append(
            QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)(bytes));
    else
        c.row.append(QString::fromUtf8(bytes));
    if (c.read.blank && !c.row.back().trimmed().isEmpty())
        c.read.blank = false;
}

void endRow(int end, void* context)
{
    auto& c = *static_cast<Collector*>(context);
    if (c.stop)
        return;
    if (c.form.blankLinesAreRows) {
        // The parser reports every line end outside quotes: the LF of a CRLF ends no row of its own.
        const bool crlf = c.row.isEmpty() && end == '\n' && c.lastEnd == '\r';
        c.lastEnd = end;
        if (crlf)
            return;
        if (c.row.isEmpty()) {
            c.row.append(QString());
            c.read.cells = 1;
        }
    }
    c.read.index = c.rowsEnded;
    if (c.rowsEnded == 0 && c.form.headed)
        c.width = c.row.size();
    c.onRow(c.row, c.read);
    c.row = {};
    c.row.reserve(c.width);
    c.read = {};
    ++c.rowsEnded;
    c.stop = c.headerOnly;
}

// The header line decides: more semicolons than commas outside quotes means semicolons.
unsigned char separatorOf(QByteArrayView bytes)
{
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (char c : bytes) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

// The row that the parser had reached after `consumed` bytes: row ends outside quotes so far.
int rowAt(QByteArrayView bytes, qsizetype consumed)
{
    int row = 1;
    bool quoted = false;
    bool blank = true;
    for (qsizetype i = 0; i < consumed && i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"')
            quoted = !quoted;
        if (!quoted && (c == '\n' || c == '\r')) {
            if (!blank)
                ++row;
            blank = true;
        } else {
            blank = false;
        }
    }
    return row;
}

bool needsQuotes(const QString& cell)
{
    if (cell.isEmpty())
        return false;
    if (cell.front().isSpace() || cell.back().isSpace())
        return true;
    for (QChar c : cell)
        if (c == u',' || c == u';' || c == u'\t' || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    return false;
}

} // namespace

void appendCell(QByteArray& out, const QString& cell)
{
    const bool quoted = needsQuotes(cell);
    if (quoted)
        out += '"';
    // Most cells are numbers: plain ASCII goes in as it is, without a UTF-8 conversion.
    const bool ascii = std::all_of(cell.begin(), cell.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii && !quoted) {
        for (QChar c : cell)
            out += char(c.unicode());
    } else if (quoted) {
        QString doubled = cell;
        doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        out += doubled.toUtf8();
    } else {
        out += cell.toUtf8();
    }
    if (quoted)
        out += '"';
}

namespace {

void appendRow(QByteArray& out, const QStringList& cells, char separator, const char* lineEnd = "\r\n")
{
    // A lone empty cell would make a blank line, which readers skip.
    if (cells.size() == 1 && cells.front().isEmpty()) {
        out += "\"\"";
        out += lineEnd;
        return;
    }
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += separator;
        appendCell(out, cells[i]);
    }
    out += lineEnd;
}

bool isFormulaStart(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r' || c == u'\'';
}

} // namespace

Result<Table> readTable(QByteArrayView bytes)
{
    Table table;
    auto read = readRows(bytes, [&table](QStringList& row, const RowRead& read) {
        if (read.index == 0)
            table.header = std::move(row);
        else
            table.rows.append(std::move(row));
    });
    if (!read)
        return read.takeError();
    return table;
}

namespace {

Result<void> parseRows(QByteArrayView bytes, Collector& collector)
{
    if (bytes.startsWith(kByteOrderMark))
        bytes = bytes.sliced(kByteOrderMark.size());

    const RowsForm& form = collector.form;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | (form.blankLinesAreRows ? CSV_REPALL_NL : 0)) != 0)
        return fail(QStringLiteral("the CSV reader cannot start"));
    const std::unique_ptr<csv_parser, void (*)(csv_parser*)> release(&parser, csv_free);
    csv_set_space_func(&parser, noSpace);
    csv_set_realloc_func(&parser, growCellBuffer);
    csv_set_free_func(&parser, freeCellBuffer);
    csv_set_delim(&parser, form.separator ? form.separator : separatorOf(bytes));

    t_cellTooLong = false;
    // A block at a time, so that the reading ends soon after a bound is passed.
    constexpr qsizetype kBlock = 64 * 1024;
    qsizetype consumed = 0;
    bool parsed = true;
    while (parsed && !collector.stop && consumed < bytes.size()) {
        const qsizetype block = std::min(kBlock, bytes.size() - consumed);
        const size_t taken =
            csv_parse(&parser, bytes.data() + consumed, size_t(block), endCell, endRow, &collector);
        consumed += qsizetype(taken);
        parsed = taken == size_t(block);
    }
    if (parsed && !collector.stop)
        parsed = csv_fini(&parser, endCell, endRow, &collector) == 0;
    // A bound passed ends the reading, whatever the rest of the block held.
    if (t_cellTooLong)
        return fail(
            QStringLiteral("row %1, column %2 holds more than %3 bytes; no column takes a cell that long")
                .arg(collector.rowsEnded + 1)
                .arg(collector.read.cells + (collector.stop ? 0 : 1))
                .arg(kMaximumCellBytes));
    if (collector.tooWideRow >= 0)
        return fail(QStringLiteral("row %1 has more than %2 cells; no sheet has more columns than that")
                        .arg(collector.tooWideRow + 1)
                        .arg(kMaximumColumns));
    if (!parsed)
        return fail(
            QStringLiteral("row %1 is not valid %2 (%3): a quote inside a cell must be doubled "
                           "and the cell put in quotes")
                .arg(rowAt(bytes, consumed))
                .arg(QString::fromLatin1(form.name), QString::fromLatin1(csv_strerror(csv_error(&parser)))));
    if (collector.badRow >= 0)
        return fail(QStringLiteral("row %1 is not UTF-8 text; save the sheet as \"CSV UTF-8\"")
                        .arg(collector.badRow + 1));
    if (collector.rowsEnded == 0)
        return fail(QStringLiteral("the file is empty; it needs a header row"));
    return {};
}

} // namespace

Result<void> readRows(QByteArrayView bytes,
                      const std::function<void(QStringList& row, const RowRead& read)>& onRow,
                      const RowsForm& form, const QList<bool>* skipped)
{
    Collector collector(onRow, form);
    collector.skipped = skipped;
    return parseRows(bytes, collector);
}

Result<void> readRows(QByteArrayView bytes,
                      const std::function<void(QStringList& row, qsizetype index)>& onRow,
                      const RowsForm& form)
{
    const std::function<void(QStringList&, const RowRead&)> byIndex =
        [&onRow](QStringList& row, const RowRead& read) { onRow(row, read.index); };
    return readRows(bytes, byIndex, form);
}

Result<QStringList> readHeader(QByteArrayView bytes)
{
    QStringList header;
    const std::function<void(QStringList&, const RowRead&)> keep =
        [&header](QStringList& row, const RowRead&) { header = std::move(row); };
    const RowsForm sheet;
    Collector collector(keep, sheet);
    collector.headerOnly = true;
    if (auto read = parseRows(bytes, collector); !read)
        return read.takeError();
    return header;
}

QByteArray writeTable(const QStringList& header, const QList<QStringList>& rows)
{
    TableWriter writer(header, rows.size());
    for (const QStringList& row : rows)
        writer.appendRow(row);
    return writer.take();
}

TableWriter::TableWriter(const QStringList& header, qsizetype expectedRows, char separator)
    : m_bytes(kByteOrderMark.toByteArray()), m_separator(separator)
{
    // About what a player row takes, so that a whole table is written without growing the buffer.
    constexpr qsizetype kBytesPerRow = 200;
    m_bytes.reserve(expectedRows * kBytesPerRow);
    csv::appendRow(m_bytes, header, m_separator);
}

void TableWriter::appendRow(const QStringList& cells)
{
    csv::appendRow(m_bytes, cells, m_separator);
}

QString clipboardText(const QList<QStringList>& rows)
{
    QByteArray out;
    for (const QStringList& row : rows)
        csv::appendRow(out, row, '\t', "\n");
    return QString::fromUtf8(out);
}

QString guardText(const QString& text)
{
    return !text.isEmpty() && isFormulaStart(text.front()) ? QStringLiteral("'") + text : text;
}

QString readText(const QString& cell)
{
    return cell.size() >= 2 && cell.front() == u'\'' && isFormulaStart(cell[1]) ? cell.mid(1) : cell;
}

} // namespace sb::csv
