/*
 * Builds workbooks from XML strings and packs them with minizip, so that tests can hold cells and
 * archives an ordinary export would not make. text() and number() give the inside of a cell, row()
 * wraps cells, workbookParts() wraps rows into worksheets and ties these to the workbook, and
 * zipOf() turns the parts into bytes.
 */
#include "workbook_parts.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

namespace sbtest {

QByteArray zipOf(const Parts& parts)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("parts.zip"));
    zipFile zip = zipOpen(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : parts) {
        zip_fileinfo info{};
        zipOpenNewFileInZip(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                            Z_DEFLATED, Z_BEST_COMPRESSION);
        zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the archive's central directory, so it must come before the file is read
    // back. The bytes are returned in memory because the temporary folder goes when the function
    // returns.
    zipClose(zip, nullptr);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

Parts workbookParts(const QList<std::pair<QString, QByteArray>>& sheets,
                    const std::optional<QStringList>& strings)
{
    const QByteArray ns = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                          R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
    QByteArray book = "<?xml version=\"1.0\"?><workbook " + ns + "><sheets>";
    QByteArray rels = R"(<?xml version="1.0"?><Relationships )"
                      R"(xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    Parts parts;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        // One number ties three places together: the second sheet gets the relationship rId2,
        // which targets worksheets/sheet2.xml, the name its part is stored under below.
        book +=
            "<sheet name=\"" + sheets[i].first.toUtf8() + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += R"(<Relationship Id="rId)" + n +
                R"(" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" )"
                R"(Target="worksheets/sheet)" +
                n + R"(.xml"/>)";
        parts.append({"xl/worksheets/sheet" + n + ".xml", "<?xml version=\"1.0\"?><worksheet " + ns +
                                                              "><sheetData>" + sheets[i].second +
                                                              "</sheetData></worksheet>"});
    }
    book += "</sheets></workbook>";
    rels += "</Relationships>";
    // Prepending the relationships first and the workbook second leaves xl/workbook.xml at the
    // front of the archive.
    parts.prepend({QStringLiteral("xl/_rels/workbook.xml.rels"), rels});
    parts.prepend({QStringLiteral("xl/workbook.xml"), book});
    if (!strings)
        return parts;
    QByteArray shared = "<?xml version=\"1.0\"?><sst " + ns + ">";
    // Cells refer to these strings by position from 0, so the list's order is part of the test
    // data.
    for (const QString& text : *strings)
        shared += "<si><t xml:space=\"preserve\">" + text.toHtmlEscaped().toUtf8() + "</t></si>";
    shared += "</sst>";
    parts.append({QStringLiteral("xl/sharedStrings.xml"), shared});
    return parts;
}

QByteArray workbookOf(const QList<std::pair<QString, QByteArray>>& sheets,
                      const std::optional<QStringList>& strings)
{
    return zipOf(workbookParts(sheets, strings));
}

QByteArray row(int number, const QList<std::pair<const char*, QByteArray>>& cells)
{
    QByteArray xml = "<row r=\"" + QByteArray::number(number) + "\">";
    // The opening tag is left unclosed here: the inside must bring any further attributes and the
    // closing bracket, as text() and number() do.
    for (const auto& [reference, inside] : cells)
        xml += "<c r=\"" + QByteArray(reference) + "\"" + inside + "</c>";
    return xml + "</row>";
}

QByteArray text(const QString& value)
{
    return " t=\"inlineStr\"><is><t>" + value.toHtmlEscaped().toUtf8() + "</t></is>";
}

QByteArray number(double value)
{
    // The default format keeps six significant digits: 1234567 would be written as 1.23457e+06.
    return "><v>" + QByteArray::number(value) + "</v>";
}

} // namespace sbtest
