/*
 * Reads one worksheet out of a workbook's bytes into a header, rows of text and a list of refused
 * cells. readWorkbook() opens the archive, finds the worksheet and shared-string parts through the
 * workbook's relations, loads the strings, and then streams the cells. readCells() checks that
 * rows and columns only move forward, and SheetBuilder relies on that order to tell the header
 * from the rows and to append to the last row. Structural damage fails the whole reading, while a
 * cell that cannot be used becomes a refusal and the reading goes on.
 */
#include "sheets/workbook_reader.h"

#include "format/file_kinds.h"
#include "sheets/workbook_cells.h"
#include "sheets/zip_archive.h"

#include <QHash>
#include <QXmlStreamReader>

#include <optional>

namespace sb::sheet {

namespace {

QString xmlError(const QString& part, const QXmlStreamReader& xml)
{
    return QStringLiteral("the workbook's part %1 is no readable XML (line %2: %3)")
        .arg(part)
        .arg(xml.lineNumber())
        .arg(xml.errorString());
}

// The text of the element the reader stands on, its runs joined and phonetic guides left out.
QString elementText(QXmlStreamReader& xml)
{
    QString text;
    // The reader already stands inside the element, so depth starts at 1 and reaches 0 at that
    // element's own end tag, where the caller can read on.
    int depth = 1;
    int phonetic = 0;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == u"rPh")
                phonetic = depth;
            else if (xml.name() == u"t" && phonetic == 0) {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // readElementText() has consumed the end tag of the "t", so the loop won't see it
                // and the depth is taken back by hand.
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // The depth at which the guide opened marks its end; until then every "t" inside it is
            // passed over.
            if (depth == phonetic)
                phonetic = 0;
            --depth;
        }
    }
    return text;
}

Result<QStringList> sharedStrings(const ZipArchive& zip, const QString& part)
{
    QStringList strings;
    // A workbook without shared strings is valid, so a missing part gives an empty list and no
    // error.
    if (!zip.has(part))
        return strings;
    const auto bytes = zip.read(part, kWorkbookPartCap);
    if (!bytes)
        return bytes.takeError();
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si") {
            if (strings.size() >= kWorkbookCellCap)
                return fail(QStringLiteral("the workbook holds more than %1 texts").arg(kWorkbookCellCap));
            // Cells name a string by its position, so an empty "si" is appended too; leaving it
            // out would shift all later ones.
            strings.append(elementText(xml));
        }
    }
    if (xml.hasError())
        return fail(xmlError(part, xml));
    return strings;
}

// The part that the workbook's relation `id` points to, as a name in the archive.
QString partOf(const QString& target)
{
    // A target with a leading slash counts from the archive's root, and member names carry no such
    // slash. "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", and
    // "/xl/worksheets/sheet1.xml" only loses its slash.
    if (target.startsWith(u'/'))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

struct Parts
{
    QString sheet;
    QString strings = QStringLiteral("xl/sharedStrings.xml");
};

Result<Parts> findParts(const ZipArchive& zip, SheetKind kind)
{
    const QString bookPart = QStringLiteral("xl/workbook.xml");
    const QString relsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    const auto book = zip.read(bookPart, kWorkbookPartCap);
    if (!book)
        return fail(QStringLiteral("the file is no Excel workbook: %1").arg(book.error()));
    const auto rels = zip.read(relsPart, kWorkbookPartCap);
    if (!rels)
        return fail(QStringLiteral("the file is no Excel workbook: %1").arg(rels.error()));

    // The relations are read first: the workbook part names its sheets by relation id, and only
    // this table leads from the id to a part.
    QHash<QString, QString> targets;
    Parts parts;
    QXmlStreamReader relations(*rels);
    while (!relations.atEnd()) {
        if (relations.readNext() != QXmlStreamReader::StartElement || relations.name() != u"Relationship")
            continue;
        const auto attributes = relations.attributes();
        const QString target = attributes.value(QStringLiteral("Target")).toString();
        targets.insert(attributes.value(QStringLiteral("Id")).toString(), target);
        // Strict and transitional workbooks differ in the URI before this suffix. Without such a
        // relation the default name in Parts stays.
        if (attributes.value(QStringLiteral("Type")).endsWith(u"/sharedStrings"))
            parts.strings = partOf(target);
    }
    if (relations.hasError())
        return fail(xmlError(relsPart, relations));

    std::optional<QString> first;
    std::optional<QString> named;
    QXmlStreamReader xml(*book);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"sheet")
            continue;
        QString id;
        // The id attribute carries a namespace prefix the file may choose freely, so it is matched
        // by its local name; "sheetId" does not match.
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            if (attribute.name() == u"id")
                id = attribute.value().toString();
        const auto target = targets.constFind(id);
        // A sheet whose id has no relation has no part to read, so it can be neither the first nor
        // the named one.
        if (target == targets.cend())
            continue;
        if (!first)
            first = partOf(*target);
        if (!named && xml.attributes()
                              .value(QStringLiteral("name"))
                              .compare(worksheetName(kind), Qt::CaseInsensitive) == 0)
            named = partOf(*target);
    }
    if (xml.hasError())
        return fail(xmlError(bookPart, xml));
    if (!first)
        return fail(QStringLiteral("the workbook has no worksheet"));
    // The first sheet with the right name wins, in any letter case; a workbook whose sheet was
    // renamed still reads by its first sheet.
    parts.sheet = named.value_or(*first);
    return parts;
}

// "H12": the column from 0 and the row from 1, or none.
std::optional<std::pair<qsizetype, int>> parseReference(QStringView reference)
{
    qsizetype column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter() && reference[i].unicode() < 0x80; ++i) {
        // For "AB12" the column goes 1, then 1 * 26 + 2 = 28, and is returned as 27 with row 12.
        // Checking the limit at each letter keeps a long run of letters from overflowing.
        column = column * 26 + (reference[i].toUpper().unicode() - u'A' + 1);
        if (column > 16384)
            return std::nullopt;
    }
    bool ok = false;
    const int row = reference.mid(i).toInt(&ok);
    // A reference needs both parts: "12" has no letters and "AB" no row, so both give none.
    if (i == 0 || !ok || row < 1 || row > 1048576)
        return std::nullopt;
    return std::pair{column - 1, row};
}

struct Cell
{
    QString text;
    bool number = false;
    bool formula = false;
};

// The cell the reader stands on: its value's text by its type.
Cell readCell(QXmlStreamReader& xml, const QStringList& strings, QStringView type)
{
    Cell cell;
    QString value;
    bool inlineText = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v") {
            value = xml.readElementText();
        } else if (xml.name() == u"is") {
            value = elementText(xml);
            inlineText = true;
        } else {
            // Only the presence of a formula is noted; its stored result still comes from "v".
            cell.formula = cell.formula || xml.name() == u"f";
            xml.skipCurrentElement();
        }
    }
    if (type == u"s") {
        bool ok = false;
        const qsizetype index = value.toLongLong(&ok);
        // "v" holds a position in the shared strings here. A position outside the list, or one
        // that is no number, gives an empty text.
        cell.text = ok ? strings.value(index) : QString();
    } else if (type == u"inlineStr" || inlineText || type == u"str" || type == u"e" || type == u"d") {
        cell.text = value;
    } else if (type == u"b") {
        cell.text = value.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    } else if (writtenNumber(value)) {
        cell.text = value; // already as numberText() writes it
        cell.number = true;
    } else if (!value.isEmpty()) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        // Other spellings of a number are brought to the sheets' own: "1E3" becomes "1000". What
        // does not parse stays as text and is not marked as a number.
        cell.text = ok ? numberText(number) : value;
        cell.number = ok;
    }
    return cell;
}

class SheetBuilder
{
public:
    explicit SheetBuilder(WorkbookSheet& sheet) : m_sheet(sheet) {}

    // Takes the cells in sheet order, row by row. The first cell with text or a formula fixes the
    // header row; empty ones before it are skipped.
    void add(int row, qsizetype column, Cell cell)
    {
        if (!m_started) {
            if (cell.text.isEmpty() && !cell.formula)
                return;
            m_started = true;
            m_sheet.headerRow = row;
        }
        // This comes before the formula check, so a formula in the header row counts by its stored
        // text and is not refused.
        if (row == m_sheet.headerRow) {
            if (cell.text.isEmpty())
                return; // a formatted cell past the last column is no column
            // Columns skipped on the way get an empty header: texts in A and D give a header four
            // wide.
            if (m_sheet.header.size() <= column)
                m_sheet.header.resize(column + 1);
            m_sheet.header[column] = cell.text;
            return;
        }
        // Tested before the empty text, so a formula without a stored result is refused too, and
        // before the width, so a formula past the header is refused just once.
        if (cell.formula) {
            m_sheet.refusals.append({row, header(column), cell.text,
                                     QStringLiteral("holds a formula: paste it as values"),
                                     cellReference(column, row)});
            return;
        }
        if (cell.text.isEmpty())
            return;
        if (column >= m_sheet.header.size()) {
            m_sheet.refusals.append(
                {row, QString(), cell.text,
                 QStringLiteral("lies past the header's last column, %1")
                     .arg(m_sheet.header.isEmpty() ? QStringLiteral("none")
                                                   : columnLetters(m_sheet.header.size() - 1)),
                 cellReference(column, row)});
            return;
        }
        // A row is added with its first usable cell, so blank rows leave no entry and the number,
        // not the position, tells where a row stood. Each row is as wide as the header, which
        // keeps the index below in range.
        if (m_sheet.rows.isEmpty() || m_sheet.rows.back().number != row)
            m_sheet.rows.append({row, QStringList(m_sheet.header.size()), {}});
        WorkbookRow& target = m_sheet.rows.back();
        target.cells[column] = cell.text;
        if (cell.number)
            target.numberCells.append(column);
    }

private:
    QString header(qsizetype column) const { return m_sheet.header.value(column).trimmed(); }

    WorkbookSheet& m_sheet;
    bool m_started = false;
};

Result<void> readCells(const QByteArray& bytes, const QString& part, const QStringList& strings,
                       WorkbookSheet& sheet)
{
    SheetBuilder builder(sheet);
    QXmlStreamReader xml(bytes);
    int row = 0;
    int lastRow = 0;
    qsizetype column = -1;
    qint64 cells = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"row") {
            bool ok = false;
            const int given = xml.attributes().value(QStringLiteral("r")).toInt(&ok);
            // A row without a number follows the one before it. The check below then refuses a
            // repeated or backward number, and 0 as well.
            row = ok ? given : row + 1;
            if (row <= lastRow || row > 1048576)
                return fail(QStringLiteral("the workbook's row %1 is out of order").arg(row));
            lastRow = row;
            column = -1;
        } else if (xml.name() == u"c") {
            const auto attributes = xml.attributes();
            const QStringView reference = attributes.value(QStringLiteral("r"));
            // A cell without a reference stands right after the one before it; a row's first goes
            // to column 0, as column restarts at -1.
            qsizetype at = column + 1;
            if (!reference.isEmpty()) {
                const auto parsed = parseReference(reference);
                // The reference must agree with the row around it and lie to the right of the last
                // cell, so no column comes twice in a row.
                if (!parsed || (row > 0 && parsed->second != row) || parsed->first <= column)
                    return fail(QStringLiteral("the workbook's cell reference %1 is out of place")
                                    .arg(reference.toString()));
                at = parsed->first;
                row = parsed->second;
                lastRow = std::max(lastRow, row);
            }
            // A cell outside any row element and without a reference is put in row 1.
            if (row < 1)
                row = lastRow = 1;
            // Empty cells count as well, so a sheet of nothing but formatted cells meets the cap
            // too.
            if (++cells > kWorkbookCellCap)
                return fail(QStringLiteral("the workbook holds more than %1 cells").arg(kWorkbookCellCap));
            column = at;
            builder.add(row, column, readCell(xml, strings, attributes.value(QStringLiteral("t"))));
        }
    }
    if (xml.hasError())
        return fail(xmlError(part, xml));
    return {};
}

} // namespace

Result<WorkbookSheet> readWorkbook(QByteArray bytes, SheetKind kind)
{
    if (bytes.size() > kMaximumWorkingCopySize)
        return fail(QStringLiteral("the workbook is larger than %1 bytes").arg(kMaximumWorkingCopySize));
    auto zip = ZipArchive::open(std::move(bytes));
    if (!zip)
        return zip.takeError();
    const auto parts = findParts(*zip, kind);
    if (!parts)
        return parts.takeError();
    // The strings must be at hand before the cells, because a shared-string cell carries only an
    // index.
    const auto strings = sharedStrings(*zip, parts->strings);
    if (!strings)
        return strings.takeError();
    const auto cells = zip->read(parts->sheet, kWorkbookPartCap);
    if (!cells)
        return cells.takeError();
    WorkbookSheet sheet;
    if (auto read = readCells(*cells, parts->sheet, *strings, sheet); !read)
        return read.takeError();
    // The header is also empty when no cell held any text, not only when the sheet has no cells.
    if (sheet.header.isEmpty())
        return fail(QStringLiteral("the worksheet is empty; it needs a header row"));
    return sheet;
}

} // namespace sb::sheet
