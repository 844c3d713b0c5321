#include "sheets/worksheet_reader.h"

#include "sheets/row_source.h"
#include "sheets/shared_strings.h"
#include "sheets/workbook_caps.h"
#include "sheets/workbook_cells.h"
#include "sheets/xml_part.h"

#include <optional>

namespace sb::sheet {

namespace {

// "H12": the column from 0 and the row from 1, or none.
std::optional<std::pair<qsizetype, int>> parseReference(QStringView reference)
{
    qsizetype column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter() && reference[i].unicode() < 0x80; ++i) {
        column = column * 26 + (reference[i].toUpper().unicode() - u'A' + 1);
        if (column > 16384)
            return std::nullopt;
    }
    bool ok = false;
    const int row = reference.mid(i).toInt(&ok);
    if (i == 0 || !ok || row < 1 || row > 1048576)
        return std::nullopt;
    return std::pair{column - 1, row};
}

// A refused cell is quoted by its start only, the rest was never held.
constexpr qsizetype kQuotedStart = 59;

struct Cell
{
    QString text;
    bool typed = false; // a number, a date, a truth value or an error, not text
    bool formula = false;
    QString refused;    // why the cell cannot be taken, or empty
    bool stops = false; // and why nothing after it can be read
};

QString tooLong()
{
    return QStringLiteral("runs past %1 characters, more than any cell of a sheet holds").arg(kLongestCell);
}

// The cell the part stands on: its value's text by its type. A value longer than any cell stops
// the reading as soon as it passes that length.
Cell readCell(XmlPart& part, const SharedStrings& strings, QStringView type)
{
    Cell cell;
    ElementText value(kLongestCell + 1);
    bool given = false;
    bool inlineText = false;
    const auto stopped = [&] {
        cell.stops = true;
        // What was read of it; a run cut short before any of its text came shows as the ellipsis alone.
        cell.text = value.text.left(kQuotedStart) +
                    (value.length > kQuotedStart || value.text.isEmpty() ? QStringLiteral("…") : QString());
        switch (part.stop()) {
        case XmlPart::Stop::UndeclaredEntity:
            cell.refused =
                QStringLiteral("is damaged: it holds the entity &%1;, which the workbook does not declare")
                    .arg(part.undeclaredEntity());
            break;
        case XmlPart::Stop::Damaged:
            break; // the worksheet's own error says it
        case XmlPart::Stop::LongRun:
        case XmlPart::Stop::None:
            cell.refused = tooLong();
            break;
        }
        return cell;
    };
    for (;;) {
        const auto token = part.next();
        if (token == QXmlStreamReader::EndElement)
            break;
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            return stopped();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = part.xml().name();
        if (name == u"v" || name == u"is") {
            inlineText = inlineText || name == u"is";
            given = true;
            value = ElementText(kLongestCell + 1);
            if (!readElementText(part, value, name == u"is", kLongestCell) || value.length > kLongestCell)
                return stopped();
        } else {
            cell.formula = cell.formula || name == u"f";
            if (!skipElement(part))
                return stopped();
        }
    }
    if (!given)
        return cell;
    const QString& text = value.text;
    if (type == u"s") {
        CellValue shared = strings.cell(text);
        cell.text = std::move(shared.text);
        cell.refused = std::move(shared.refused);
    } else if (type == u"inlineStr" || inlineText || type == u"str" || type == u"d") {
        cell.text = text;
    } else if (type == u"e") {
        cell.text = text;
        cell.typed = true;
    } else if (type == u"b") {
        cell.text = text.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        cell.typed = true;
    } else if (writtenNumber(text)) {
        cell.text = text; // already as numberText() writes it
        cell.typed = true;
    } else if (!text.isEmpty()) {
        bool ok = false;
        const double number = text.toDouble(&ok);
        cell.text = ok ? numberText(number) : text;
        cell.typed = ok;
    }
    return cell;
}

// The rows as they are read: the header first, then each row as soon as the next begins.
class RowBuilder
{
public:
    explicit RowBuilder(const WorksheetReading& reading) : m_reading(reading) {}

    Result<void> add(int row, qsizetype column, Cell cell)
    {
        if (!m_started) {
            if (cell.text.isEmpty() && !cell.formula && cell.refused.isEmpty())
                return {};
            start(row);
        }
        if (!cell.refused.isEmpty()) {
            refuse(row, column, cell.text, cell.refused);
            return {};
        }
        if (row == m_header.number)
            return addToHeader(column, cell.text);
        if (!m_headerGiven) {
            m_headerGiven = true;
            m_reading.onRow(m_header);
        }
        if (cell.formula) {
            refuse(row, column, cell.text, QStringLiteral("holds a formula: paste it as values"));
            return {};
        }
        if (cell.text.isEmpty())
            return {};
        const qsizetype width = m_header.cells.size();
        if (column >= width) {
            refuse(row, column, cell.text,
                   QStringLiteral("lies past the header's last column, %1")
                       .arg(width == 0 ? QStringLiteral("none") : columnLetters(width - 1)),
                   QString());
            return {};
        }
        if (m_row.number != row) {
            handOn();
            m_row = {row, QStringList(width), {}};
        }
        m_row.cells[column] = std::move(cell.text);
        if (cell.typed)
            m_row.typedColumns.append(column);
        return {};
    }

    void refuse(int row, qsizetype column, const QString& text, const QString& reason)
    {
        if (!m_started)
            start(row);
        refuse(row, column, text, reason, header(column));
    }

    Result<void> finish()
    {
        if (m_header.cells.isEmpty() && !m_refused)
            return fail(QStringLiteral("the worksheet is empty; it needs a header row"));
        if (!m_headerGiven)
            m_reading.onRow(m_header);
        handOn();
        return {};
    }

private:
    void start(int row)
    {
        m_started = true;
        m_header.number = row;
        m_reading.headerAt(row);
    }

    Result<void> addToHeader(qsizetype column, const QString& text)
    {
        if (text.isEmpty())
            return {}; // a formatted cell past the last column is no column
        if (column >= m_reading.widest)
            return fail(QStringLiteral("the worksheet's header has a cell in %1, beyond the %2 columns this "
                                       "sheet can have with columns of the user's own (A to %3)")
                            .arg(cellReference(column, m_header.number))
                            .arg(m_reading.widest)
                            .arg(columnLetters(m_reading.widest - 1)));
        if (m_header.cells.size() <= column)
            m_header.cells.resize(column + 1);
        m_header.cells[column] = text;
        return {};
    }

    void refuse(int row, qsizetype column, const QString& text, const QString& reason, const QString& named)
    {
        m_refused = true;
        m_reading.refuse({row, named, text, reason, cellReference(column, row)});
    }

    void handOn()
    {
        if (m_row.number > 0)
            m_reading.onRow(m_row);
        m_row = {};
    }

    QString header(qsizetype column) const { return m_header.cells.value(column).trimmed(); }

    const WorksheetReading& m_reading;
    bool m_started = false;
    bool m_headerGiven = false;
    bool m_refused = false;
    WorksheetRow m_header;
    WorksheetRow m_row; // the row being read, none while its number is 0
};

} // namespace

Result<void> readWorksheetPart(const ZipArchive& zip, const QString& part, const SharedStrings& strings,
                               const WorksheetReading& reading)
{
    auto opened = XmlPart::open(zip, part, kWorkbookPartCap);
    if (!opened)
        return opened.takeError();
    XmlPart& xml = opened.value();
    RowBuilder rows(reading);
    int row = 0;
    int lastRow = 0;
    qsizetype column = -1;
    qint64 cells = 0;
    for (;;) {
        const auto token = xml.next();
        if (token == QXmlStreamReader::EndDocument)
            break;
        if (token == QXmlStreamReader::Invalid)
            return fail(xml.error());
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.xml().name() == u"row") {
            bool ok = false;
            const int given = xml.xml().attributes().value(QStringLiteral("r")).toInt(&ok);
            row = ok ? given : row + 1;
            if (row <= lastRow || row > 1048576)
                return fail(QStringLiteral("the workbook's row %1 is out of order").arg(row));
            lastRow = row;
            column = -1;
        } else if (xml.xml().name() == u"c") {
            const auto attributes = xml.xml().attributes();
            const QStringView reference = attributes.value(QStringLiteral("r"));
            qsizetype at = column + 1;
            if (!reference.isEmpty()) {
                const auto parsed = parseReference(reference);
                if (!parsed || (row > 0 && parsed->second != row) || parsed->first <= column)
                    return fail(QStringLiteral("the workbook's cell reference %1 is out of place")
                                    .arg(reference.toString()));
                at = parsed->first;
                row = parsed->second;
                lastRow = std::max(lastRow, row);
            }
            if (row < 1)
                row = lastRow = 1;
            if (++cells > kWorkbookCellCap)
                return fail(QStringLiteral("the workbook holds more than %1 cells").arg(kWorkbookCellCap));
            column = at;
            const QString type = attributes.value(QStringLiteral("t")).toString();
            Cell cell = readCell(xml, strings, type);
            if (cell.stops) {
                if (cell.refused.isEmpty())
                    return fail(xml.error());
                rows.refuse(row, column, cell.text,
                            cell.refused + QStringLiteral("; the rows after it were not read"));
                return {};
            }
            if (auto added = rows.add(row, column, std::move(cell)); !added)
                return added;
        }
    }
    return rows.finish();
}

} // namespace sb::sheet
