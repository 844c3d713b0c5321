// The workbooks of the hostile sheets bench: small files that claim far more than a sheet can mean.
#include "hostile_case.h"
#include "zip_stream.h"

#include <QByteArray>

namespace {

// Builds xlsx files as zip parts streamed straight to disk, so that content of hundreds of
// megabytes never has to exist whole in memory here. writeOneSheetWorkbook lays down the fixed
// parts and calls back for the sheet's rows, the shared strings and further parts; the cases
// supply those callbacks, mostly through inPieces, which hands finished chunks to the open part.
// Parts go out strictly one after another, each begun, written and ended before the next. Nothing
// is generated until a case's write function is called with a path.
constexpr qint64 kMegabyte = 1024 * 1024;
// The last row an xlsx worksheet can have, 2^20.
constexpr int kLastRow = 1048576;

// Holds no leading space, so each root element that takes it supplies its own.
const QByteArray kMain = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";

// The same, its worksheet named Players: its <sheetData> content and, when given, the shared
// strings' <sst> content, each written in pieces, and then any `more` members.
bool writeWorkbook(const QString& path, const Content& sheetData, const Content& strings = {},
                   const Content& more = {})
{
    return writeOneSheetWorkbook(path, "Players", sheetData, strings, more);
}

} // namespace

// The sheet name goes into the XML as it stands, so it must already be escaped. The result is
// whatever close() reports once the last part has ended.
bool writeOneSheetWorkbook(const QString& path, const QByteArray& sheet, const Content& sheetData,
                           const Content& strings, const Content& more)
{
    ZipStream zip(path);
    zip.begin("xl/workbook.xml");
    zip.write("<workbook " + kMain +
              R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/)"
              R"(relationships"><sheets><sheet name=")" +
              sheet + R"(" sheetId="1" r:id="rId1"/></sheets></workbook>)");
    zip.end();
    zip.begin("xl/_rels/workbook.xml.rels");
    // Targets are relative to xl/, so the first one names the xl/worksheets/sheet1.xml part begun
    // below, and its rId1 has to match the r:id in the workbook part.
    zip.write(R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
              R"(<Relationship Id="rId1" Target="worksheets/sheet1.xml" Type="http://schemas.openxmlformats)"
              R"(.org/officeDocument/2006/relationships/worksheet"/><Relationship Id="rId2" )"
              R"(Target="sharedStrings.xml" Type="http://schemas.openxmlformats.org/officeDocument/2006/)"
              R"(relationships/sharedStrings"/></Relationships>)");
    zip.end();
    zip.begin("xl/worksheets/sheet1.xml");
    zip.write("<worksheet " + kMain + "><sheetData>");
    // Called with the part open and inside <sheetData>: the callback writes whole rows and must
    // not begin or end a part.
    sheetData(zip);
    zip.write("</sheetData></worksheet>");
    zip.end();
    // A default-constructed Content tests false, which is how a case leaves this part out.
    if (strings) {
        zip.begin("xl/sharedStrings.xml");
        zip.write("<sst " + kMain + ">");
        strings(zip);
        zip.write("</sst>");
        zip.end();
    }
    // No part is open here, so this callback begins and ends its own.
    if (more)
        more(zip);
    return zip.close();
}

namespace {

// `count` pieces, each appended by `piece`, written a megabyte or so at a time.
void inPieces(ZipStream& zip, qint64 count, const std::function<void(QByteArray& out, qint64 i)>& piece)
{
    writeInPieces(count, piece, [&zip](const QByteArray& bytes) {
        zip.write(bytes);
        return true;
    });
}

// The text is not escaped, so callers pass only characters that are plain in XML.
QByteArray inlineCell(const QByteArray& reference, const QByteArray& text)
{
    return "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// The extra cells follow D1 in the row, so they belong in columns to the right of D.
QByteArray header(const QByteArray& extra = {})
{
    return "<row r=\"1\">" + inlineCell("A1", "Index") + inlineCell("B1", "Player ID") +
           inlineCell("C1", "Player Name") + inlineCell("D1", "Age") + extra + "</row>";
}

// Leaves row 2 unclosed: the caller adds its C2 cell and the </row>.
const QByteArray kFirstPlayer = R"(<c r="A2"><v>0</v></c><c r="B2"><v>1000</v></c>)";

// A name cell of `size` bytes: a run of one letter with another at every `spacing` bytes, which
// packs it about `spacing` / 3 to 1.
void hugeName(ZipStream& zip, qint64 size, qsizetype spacing)
{
    zip.write("<row r=\"2\">" + kFirstPlayer + R"(<c r="C2" t="inlineStr"><is><t>)");
    // Lives outside the callback so that the letters run on from one megabyte to the next instead
    // of repeating. Unsigned arithmetic wraps, and the top five bits pick the letter: 11 becomes
    // 3548745448, shifted right by 27 that is 26, and 26 % 26 gives 'a'.
    quint32 seed = 11;
    // Whole megabytes only: a size that is not a multiple of kMegabyte is rounded down.
    inPieces(zip, size / kMegabyte, [&](QByteArray& out, qint64) {
        QByteArray piece(kMegabyte, 'x');
        for (qsizetype at = 0; at < piece.size(); at += spacing)
            piece[at] = char('a' + ((seed = seed * 1103515245u + 12345u) >> 27) % 26);
        out += piece;
    });
    zip.write("</t></is></c></row>");
}

} // namespace

QList<HostileCase> workbookCases()
{
    const QString players = QStringLiteral("players");
    const QString book = QStringLiteral("sheet.xlsx");
    return {
        {QStringLiteral("header cell in column XFD, then 20,000 one-cell rows"), players, book,
         [](const QString& path) {
             return writeWorkbook(path, [](ZipStream& zip) {
                 // XFD is column 16,384, the last of an xlsx sheet, so the header spans the full
                 // width while holding five cells.
                 zip.write(header(inlineCell("XFD1", "Note")));
                 inPieces(zip, 20000, [](QByteArray& out, qint64 i) {
                     const QByteArray row = QByteArray::number(i + 2);
                     out += "<row r=\"" + row + "\">" + inlineCell("A" + row, "x") + "</row>";
                 });
             });
         }},
        {QStringLiteral("500 MB name cell"), players, book,
         [](const QString& path) {
             return writeWorkbook(path, [](ZipStream& zip) {
                 zip.write(header());
                 // Packs about 187 to 1, so the 500 MB take roughly 2.7 MB in the file.
                 hugeName(zip, 500 * kMegabyte, 560);
             });
         }},
        {QStringLiteral("120 MB name cell, under the part cap"), players, book,
         [](const QString& path) {
             return writeWorkbook(path, [](ZipStream& zip) {
                 zip.write(header());
                 hugeName(zip, 120 * kMegabyte, 300);
             });
         }},
        {QStringLiteral("1,048,575 one-cell rows"), players, book,
         [](const QString& path) {
             return writeWorkbook(path, [](ZipStream& zip) {
                 zip.write(header());
                 // One less than kLastRow because the header has row 1: i runs from 0 to 1,048,574
                 // and the rows from 2 to 1,048,576.
                 inPieces(zip, kLastRow - 1, [](QByteArray& out, qint64 i) {
                     const QByteArray row = QByteArray::number(i + 2);
                     out += "<row r=\"" + row + "\"><c r=\"A" + row + "\"><v>1</v></c></row>";
                 });
             });
         }},
        {QStringLiteral("4 M shared strings"), players, book,
         [](const QString& path) {
             return writeWorkbook(
                 path,
                 [](ZipStream& zip) {
                     // Shared string indexes count from zero, so 3999999 points at the very last
                     // of the 4,000,000 strings written below.
                     zip.write(header() + "<row r=\"2\">" + kFirstPlayer +
                               R"(<c r="C2" t="s"><v>3999999</v></c></row>)");
                 },
                 [](ZipStream& zip) {
                     inPieces(zip, 4000000, [](QByteArray& out, qint64 i) {
                         out += "<si><t>" + QByteArray::number(i) + "</t></si>";
                     });
                 });
         }},
        {QStringLiteral("4 M cells, the cell cap"), players, book,
         [](const QString& path) {
             return writeWorkbook(path, [](ZipStream& zip) {
                 zip.write(header());
                 // A million rows of four cells make the 4,000,000, the header's four coming on
                 // top. The cells carry no reference, so their column follows from their order
                 // alone.
                 inPieces(zip, 1000000, [](QByteArray& out, qint64 i) {
                     const QByteArray n = QByteArray::number(i);
                     out += "<row r=\"" + QByteArray::number(i + 2) + "\"><c><v>" + n + "</v></c><c><v>" + n +
                            "</v></c><c t=\"inlineStr\"><is><t>P" + n + "</t></is></c><c><v>30</v></c></row>";
                 });
             });
         }},
        {QStringLiteral("120 MB of markup, under the part cap"), players, book,
         [](const QString& path) {
             return writeWorkbook(path, [](ZipStream& zip) {
                 zip.write(header());
                 quint32 seed = 5;
                 // Each piece is five bytes, such as <jf/> for the first, so 24 M of them come to
                 // 120 MB. The elements stand directly in <sheetData>, outside any row.
                 inPieces(zip, 24 * kMegabyte, [&](QByteArray& out, qint64) {
                     seed = seed * 1103515245u + 12345u;
                     out += '<';
                     out += char('a' + (seed >> 27) % 26);
                     out += char('a' + (seed >> 22) % 26);
                     out += "/>";
                 });
             });
         }},
        {QStringLiteral("65,000 parts"), players, book,
         [](const QString& path) {
             return writeWorkbook(
                 path, [](ZipStream& zip) { zip.write(header()); }, {},
                 [](ZipStream& zip) {
                     // Empty parts: with the workbook, its relationships and the sheet the archive
                     // has 65,003 entries, still below the 65,535 that a zip's 16-bit entry count
                     // can hold.
                     for (int i = 0; i < 65000; ++i) {
                         zip.begin(QByteArray("xl/media/image" + QByteArray::number(i) + ".png").constData());
                         zip.end();
                     }
                 });
         }},
    };
}
