/*
 * Reads the validation rules of an .ods file and the rule name of each cell in its first table.
 * One stream reader passes once through content.xml, shared by all the helpers. Those that read an
 * element start on its opening tag and leave the reader on its closing tag, so the caller's loop
 * goes on with the next sibling.
 */
#include "ods_validations.h"

#include "sheets/zip_archive.h"

#include <QXmlStreamReader>

namespace sbtest {

namespace {

bool isTrue(QStringView value)
{
    return value == u"true";
}

// The text of the message element the reader stands on, its paragraphs joined by line breaks.
OdsMessage readMessage(QXmlStreamReader& xml)
{
    // Taken before the loop below, since moving the reader on replaces the current element's
    // attributes.
    const auto attributes = xml.attributes();
    OdsMessage message{attributes.value(QStringLiteral("table:title")).toString(),
                       {},
                       isTrue(attributes.value(QStringLiteral("table:display"))),
                       attributes.value(QStringLiteral("table:message-type")).toString()};
    QStringList paragraphs;
    while (xml.readNextStartElement()) {
        // A paragraph may hold child elements such as spans, which readElementText treats as an
        // error by default. Both branches consume the whole child.
        if (xml.qualifiedName() == u"text:p")
            paragraphs << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else
            xml.skipCurrentElement();
    }
    message.text = paragraphs.join(u'\n');
    return message;
}

OdsValidation readValidation(QXmlStreamReader& xml)
{
    const auto attributes = xml.attributes();
    OdsValidation validation{attributes.value(QStringLiteral("table:condition")).toString(),
                             isTrue(attributes.value(QStringLiteral("table:allow-empty-cell"))),
                             {},
                             {}};
    while (xml.readNextStartElement()) {
        if (xml.qualifiedName() == u"table:help-message")
            validation.help = readMessage(xml);
        else if (xml.qualifiedName() == u"table:error-message")
            validation.error = readMessage(xml);
        else
            xml.skipCurrentElement();
    }
    return validation;
}

// The repeat count in the given attribute; an absent, unreadable, zero or negative one counts as
// 1.
int repeated(const QXmlStreamReader& xml, const char* attribute)
{
    bool ok = false;
    const int count = xml.attributes().value(QString::fromLatin1(attribute)).toInt(&ok);
    return ok && count > 0 ? count : 1;
}

// The validation names of the row the reader stands on.
QStringList readRow(QXmlStreamReader& xml)
{
    QStringList names;
    while (xml.readNextStartElement()) {
        // Covered cells and cells without a validation add an entry too, so that an index into the
        // list is the column. A cell repeated 3 times adds its name 3 times.
        if (xml.qualifiedName() == u"table:table-cell" ||
            xml.qualifiedName() == u"table:covered-table-cell") {
            const QString name =
                xml.attributes().value(QStringLiteral("table:content-validation-name")).toString();
            const int count = repeated(xml, "table:number-columns-repeated");
            // A row ends in a run of thousands of empty cells: the sheet's columns end before it.
            for (int i = 0; i < std::min(count, 1024); ++i)
                names << name;
        }
        xml.skipCurrentElement();
    }
    return names;
}

} // namespace

// Fills at most `rows` rows; a table that ends sooner gives fewer.
sb::Result<OdsGuards> readOdsGuards(const QByteArray& ods, int rows)
{
    auto zip = sb::sheet::ZipArchive::open(ods);
    if (!zip)
        return zip.takeError();
    const auto content = zip->read(QStringLiteral("content.xml"), qint64(1) << 30);
    if (!content)
        return content.takeError();
    OdsGuards guards;
    QXmlStreamReader xml(*content);
    int tables = 0;
    // The count is 1 inside the first table and 2 at its end, which stops the loop before a second
    // table. Walking token by token, not child by child, also finds rows nested in header or group
    // elements. Validations are met in time because OpenDocument puts them ahead of the tables.
    while (!xml.atEnd() && tables < 2) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.qualifiedName() == u"table:table")
            ++tables;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.qualifiedName() == u"table:table")
            ++tables;
        else if (xml.qualifiedName() == u"table:content-validation") {
            // The name has to be read before readValidation moves the reader off this element.
            const QString name = xml.attributes().value(QStringLiteral("table:name")).toString();
            guards.validations.insert(name, readValidation(xml));
        } else if (xml.qualifiedName() == u"table:table-row" && guards.cells.size() >= rows)
            xml.skipCurrentElement();
        else if (xml.qualifiedName() == u"table:table-row") {
            // Read before readRow leaves the opening tag. With rows = 5 and 3 rows held, a row
            // repeated 1000 times adds only 2.
            const int count = repeated(xml, "table:number-rows-repeated");
            const QStringList names = readRow(xml);
            for (int i = 0; i < count && guards.cells.size() < rows; ++i)
                guards.cells.append(names);
        }
    }
    // Malformed XML also ends the loops, so this comes before the table count and reports the
    // parser's own reason.
    if (xml.hasError())
        return sb::fail(QStringLiteral("content.xml: %1").arg(xml.errorString()));
    if (tables == 0)
        return sb::fail(QStringLiteral("the spreadsheet has no table"));
    return guards;
}

} // namespace sbtest
