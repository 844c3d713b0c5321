#include "sheets/worksheet_reader.h"

#include "sheets/element_text.h"
#include "sheets/row_source.h"
#include "sheets/shared_strings.h"
#include "sheets/workbook_caps.h"
#include "sheets/workbook_cells.h"
#include "sheets/worksheet_rows.h"
#include "sheets/xml_part.h"

#include <optional>

namespace sb::sheet {

namespace {

constexpr int kLastRow = 1048576;

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "H12": the column from 0 and the row from 1, or none.
std::optional<std::pair<qsizetype, int>> parseReference(QByteArrayView reference)
{
    qsizetype column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && isAsciiLetter(reference[i]); ++i) {
        column = column * 26 + ((reference[i] & ~0x20) - 'A' + 1);
        if (column > 16384)
            return std::nullopt;
    }
    bool ok = false;
    const int row = reference.sliced(i).toInt(&ok);
    if (i == 0 || !ok || row < 1 || row > kLastRow)
        return std::nullopt;
    return std::pair{column - 1, row};
}

// A refused cell is quoted by its start only, the rest was never held.
constexpr qsizetype kQuotedStart = 59;

QString tooLong()
{
    return QStringLiteral("runs past %1 characters, more than any cell of a sheet holds").arg(kLongestCell);
}

// What a cell's type (its t attribute) makes of its value.
enum class CellType
{
    Shared,  // s: the value names a shared text
    Text,    // inlineStr, str (a formula's text), d (a date written as text)
    Error,   // e
    Boolean, // b
    Number,  // none, or any other
};

CellType cellType(QByteArrayView type)
{
    if (sameName(type, "s"))
        return CellType::Shared;
    if (sameName(type, "inlineStr") || sameName(type, "str") || sameName(type, "d"))
        return CellType::Text;
    if (sameName(type, "e"))
        return CellType::Error;
    if (sameName(type, "b"))
        return CellType::Boolean;
    return CellType::Number;
}

// Reads the rows and their cells as the part hands on its elements. A cell's value is the text of
// its <v>, or of its <is> (a rich text's runs joined); its other children are passed over, a
// formula (<f>) noted. A value longer than any cell stops the reading as soon as it passes that
// length.
class WorksheetReader final : public XmlPart::Reader
{
public:
    WorksheetReader(const SharedStrings& strings, const WorksheetReading& reading)
        : m_strings(strings), m_rows(reading)
    {
    }

    bool start(const XmlElement& element) override
    {
        ++m_depth;
        const QByteArrayView name = element.name();
        if (m_cellDepth == 0)
            return sameName(name, "row") ? startRow(element)
                   : sameName(name, "c") ? startCell(element)
                                         : true;
        if (m_valueDepth > 0) {
            m_valueText.start(m_depth, name);
        } else if (m_passedOver == 0) {
            if (sameName(name, "v") || sameName(name, "is")) {
                m_inlineText = m_inlineText || sameName(name, "is");
                m_given = true;
                m_value.clear();
                m_valueDepth = m_depth;
                m_valueText = ValueText(sameName(name, "is"), m_depth);
            } else {
                m_formula = m_formula || sameName(name, "f");
                m_passedOver = m_depth;
            }
        }
        return true;
    }

    bool end() override
    {
        const int depth = m_depth--;
        if (m_cellDepth == 0)
            return true;
        if (m_valueDepth > 0) {
            m_valueText.end(depth);
            if (depth == m_valueDepth)
                m_valueDepth = 0;
        } else if (m_passedOver > 0) {
            if (depth == m_passedOver)
                m_passedOver = 0;
        } else if (depth == m_cellDepth) {
            return endCell();
        }
        return true;
    }

    bool text(QByteArrayView utf8) override
    {
        if (m_valueDepth == 0 || !m_valueText.counts())
            return true;
        m_value.add(utf8);
        m_tooLong = m_value.length() > kLongestCell;
        return !m_tooLong;
    }

    // What the reading came to, once the part has been read as far as it goes.
    Result<void> finish(const XmlPart& xml)
    {
        if (m_error)
            return fail(*m_error);
        if (m_tooLong || (xml.stop() != XmlPart::Stop::None && m_cellDepth > 0)) {
            const WorksheetCell cell = stopped(m_tooLong ? XmlPart::Stop::None : xml.stop(), xml);
            if (cell.refused.isEmpty())
                return fail(xml.error());
            m_rows.refuse(m_row, m_column, cell.text,
                          cell.refused + QStringLiteral("; the rows after it were not read"));
            return {};
        }
        if (xml.stop() != XmlPart::Stop::None)
            return fail(xml.error());
        return m_rows.finish();
    }

private:
    bool failed(QString error)
    {
        m_error = std::move(error);
        return false;
    }

    bool startRow(const XmlElement& element)
    {
        bool ok = false;
        const int given = element.attribute("r").toInt(&ok);
        m_row = ok ? given : m_row + 1;
        if (m_row <= m_lastRow || m_row > kLastRow)
            return failed(QStringLiteral("the workbook's row %1 is out of order").arg(m_row));
        m_lastRow = m_row;
        m_column = -1;
        return true;
    }

    bool startCell(const XmlElement& element)
    {
        const QByteArrayView reference = element.attribute("r");
        qsizetype at = m_column + 1;
        if (!reference.isEmpty()) {
            const auto parsed = parseReference(reference);
            if (!parsed || (m_row > 0 && parsed->second != m_row) || parsed->first <= m_column)
                return failed(QStringLiteral("the workbook's cell reference %1 is out of place")
                                  .arg(QString::fromUtf8(reference)));
            at = parsed->first;
            m_row = parsed->second;
            m_lastRow = std::max(m_lastRow, m_row);
        }
        if (m_row < 1)
            m_row = m_lastRow = 1;
        if (++m_cells > kWorkbookCellCap)
            return failed(QStringLiteral("the workbook holds more than %1 cells").arg(kWorkbookCellCap));
        m_column = at;
        m_type = cellType(element.attribute("t"));
        m_cellDepth = m_depth;
        m_value.clear();
        m_given = m_inlineText = m_formula = false;
        return true;
    }

    // The cell's value's text by its type.
    bool endCell()
    {
        m_cellDepth = 0;
        WorksheetCell cell;
        cell.formula = m_formula;
        if (m_given)
            setValue(cell, m_value.text());
        if (auto added = m_rows.add(m_row, m_column, std::move(cell)); !added)
            return failed(added.error());
        return true;
    }

    void setValue(WorksheetCell& cell, QString text) const
    {
        const CellType type = m_inlineText && m_type != CellType::Shared ? CellType::Text : m_type;
        switch (type) {
        case CellType::Shared: {
            CellValue shared = m_strings.cell(text);
            cell.text = std::move(shared.text);
            cell.refused = std::move(shared.refused);
            return;
        }
        case CellType::Text:
            cell.text = std::move(text);
            return;
        case CellType::Error:
            cell.text = std::move(text);
            cell.typed = true;
            return;
        case CellType::Boolean:
            cell.text = text.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            cell.typed = true;
            return;
        case CellType::Number:
            if (writtenNumber(text)) {
                cell.text = std::move(text); // already as numberText() writes it
                cell.typed = true;
            } else if (!text.isEmpty()) {
                bool ok = false;
                const double number = text.toDouble(&ok);
                cell.text = ok ? numberText(number) : text;
                cell.typed = ok;
            }
            return;
        }
    }

    // The cell the reading stopped inside, with what was read of it.
    WorksheetCell stopped(XmlPart::Stop stop, const XmlPart& xml) const
    {
        WorksheetCell cell;
        cell.stops = true;
        // A run cut short before any of its text came shows as the ellipsis alone.
        cell.text = m_value.text().left(kQuotedStart) +
                    (m_value.length() > kQuotedStart || m_value.isEmpty() ? QStringLiteral("…") : QString());
        switch (stop) {
        case XmlPart::Stop::UndeclaredEntity:
            cell.refused =
                QStringLiteral("is damaged: it holds the entity &%1;, which the workbook does not declare")
                    .arg(xml.undeclaredEntity());
            break;
        case XmlPart::Stop::Damaged:
            break; // the worksheet's own error says it
        case XmlPart::Stop::LongRun:
        case XmlPart::Stop::None:
            cell.refused = tooLong();
            break;
        }
        return cell;
    }

    const SharedStrings& m_strings;
    WorksheetRows m_rows;
    std::optional<QString> m_error; // why the reading stopped, when the sheet did not
    int m_depth = 0;
    int m_row = 0;
    int m_lastRow = 0;
    qsizetype m_column = -1;
    qint64 m_cells = 0;
    // The cell being read.
    int m_cellDepth = 0; // 0 outside a cell
    CellType m_type = CellType::Number;
    bool m_given = false;
    bool m_inlineText = false;
    bool m_formula = false;
    ElementText m_value{kLongestCell + 1};
    ValueText m_valueText;
    int m_valueDepth = 0; // the <v> or <is> being read, or 0
    int m_passedOver = 0; // the other child being passed over, or 0
    bool m_tooLong = false;
};

} // namespace

Result<void> readWorksheetPart(const ZipArchive& zip, const QString& part, const SharedStrings& strings,
                               const WorksheetReading& reading)
{
    auto opened = XmlPart::open(zip, part, kWorkbookPartCap);
    if (!opened)
        return opened.takeError();
    XmlPart& xml = opened.value();
    WorksheetReader reader(strings, reading);
    xml.read(reader);
    return reader.finish(xml);
}

} // namespace sb::sheet
