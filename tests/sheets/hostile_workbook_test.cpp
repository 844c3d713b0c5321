// Workbooks built to hurt: each is refused, whole or by its cells, in the words the user sees,
// with nothing to write. Their full sizes, and the memory and time they take, are measured in
// bench/hostile_sheets_bench.
#include "sheets/csv_table.h"
#include "sheets/player_sheet.h"
#include "sheets/row_source.h"
#include "workbook_fixture.h"
#include "workbook_parts.h"

#include <gtest/gtest.h>

namespace {

using namespace sb::sheet;
using namespace sbtest;

// Puts damaged workbooks together in memory and checks that importWorkbook answers each in the
// exact words expected. Rows are built as XML fragments under a header, then packed by workbookOf,
// or by way of withPart and withMethod where a part must be replaced, doubled or relabelled. The
// one test walks a table of cases: a workbook either fails whole with an error, or is read and
// lists its refused cells while offering no changes.
const QByteArray kHeader = row(
    1, {{"A1", text("Index")}, {"B1", text("Player ID")}, {"C1", text("Player Name")}, {"D1", text("Age")}});

// Row 2 names the demo file's first player; `cells` follow in it.
QByteArray firstPlayer(const QList<std::pair<const char*, QByteArray>>& cells)
{
    // The index and ID have to match a real record. A row without them is refused at A2, as the
    // many one-cell rows below are, and the cell under test would not be what the import reports.
    const auto table = *sb::csv::readTable(kinds()[0].exported());
    QList<std::pair<const char*, QByteArray>> all{{"A2", number(0)},
                                                  {"B2", number(table.rows[0][1].toDouble())}};
    return row(2, all + cells);
}

// An empty list, the default, still gives the workbook a table of shared texts, one with no
// entries. std::nullopt leaves the table out, which the import words differently: "the workbook
// has none".
QByteArray players(const QByteArray& rows, const std::optional<QStringList>& strings = QStringList())
{
    return workbookOf({{"Players", kHeader + rows}}, strings);
}

// The players workbook's parts with one part's bytes put in, or one more part.
QByteArray withPart(const QByteArray& rows, const QString& name, const QByteArray& bytes, bool added = false)
{
    Parts parts = workbookParts({{"Players", kHeader + rows}});
    // Parts are matched by exact name. A name that matches none leaves the workbook undamaged, and
    // its case then fails.
    for (auto& [part, content] : parts)
        if (part == name && !added)
            content = bytes;
    // Appended without a look at the names already there, which is how a case gets two parts of
    // one name, or two that differ only in case.
    if (added)
        parts.append({name, bytes});
    return zipOf(parts);
}

// A zip archive whose member `name` says it is packed by another method, in its local header and
// in the central directory.
QByteArray withMethod(QByteArray zip, const QByteArray& name, quint16 method)
{
    // A zip names each member twice: a local header holds the method at byte 8 and the name from
    // byte 30, a central directory entry at bytes 10 and 46. The signature's four bytes can also
    // turn up inside packed data, so the name is compared before anything is overwritten.
    for (const auto& [signature, nameAt, methodAt] :
         {std::tuple{QByteArray("PK\x03\x04"), 30, 8}, std::tuple{QByteArray("PK\x01\x02"), 46, 10}})
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 1))
            if (zip.mid(at + nameAt, name.size()) == name) {
                // The method is a 16-bit number, low byte first, so 12 is written as 0C 00. The
                // packed bytes themselves stay as they were; only the label changes.
                zip[at + methodAt] = char(method & 0xFF);
                zip[at + methodAt + 1] = char(method >> 8);
            }
    return zip;
}

// The result carries on inside the cell's opening tag, hence the leading space and the '>' in its
// middle. The index is written unchecked, so a case can ask for -1 or for an entry past the table.
QString sharedCell(int index)
{
    return QStringLiteral(" t=\"s\"><v>%1</v>").arg(index);
}

// Shared texts of `count` entries of `length` letters each, packing about as well as names do.
QStringList manyTexts(qsizetype count, qsizetype length)
{
    QStringList texts;
    quint32 seed = 7;
    for (qsizetype i = 0; i < count; ++i) {
        QString text(length, u'a');
        // The top four bits of the 32-bit state pick one of 16 letters, a to p. The fixed seed
        // gives the same texts on every run, and the state carries on from one text to the next,
        // so they do not all start alike.
        for (QChar& c : text)
            c = QChar(u'a' + char16_t((seed = seed * 1103515245u + 12345u) >> 28));
        texts << text;
    }
    return texts;
}

const QString kTooLong = QStringLiteral("runs past 4096 characters, more than any cell of a sheet holds");
const QString kNotRead = QStringLiteral("; the rows after it were not read");

// An empty `error` picks the other branch of the test: the workbook must be read, and `lines` must
// then hold the refusals.
struct Case
{
    const char* name;
    QByteArray workbook;
    QString error;          // the workbook refused whole, or else
    QStringList lines = {}; // the first refusals' lines
    qsizetype refused = -1; // and how many cells were refused in all, when more than the lines
};

TEST(HostileWorkbook, IsRefusedWithoutTakingMoreThanItCanMean)
{
    QByteArray manyRows;
    // Rows 2 to 3001 make 3000 rows with a cell in column D alone. Each is refused once, for its
    // empty index, so the "x" under Age adds no refusal of its own.
    for (int r = 2; r <= 3001; ++r)
        manyRows += row(r, {{QByteArray("D" + QByteArray::number(r)).constData(), text("x")}});
    // XFD is column 16384, far beyond the 106 that the sheet takes (DB is 4 * 26 + 2). The whole
    // workbook is refused for it, with no word about the rows that follow.
    const QByteArray wideHeader =
        row(1, {{"A1", text("Index")}, {"B1", text("Player ID")}, {"XFD1", text("Note")}});
    // The 300 elements are never closed, yet the error expected is the one about nesting past 256,
    // not one about missing end tags.
    QByteArray deep;
    for (int i = 0; i < 300; ++i)
        deep += "<x>";
    // A row read whole names its player; one whose reading stopped inside it cannot.
    const QString name = QStringLiteral("C2 (row 2, Player Name, Kamil Nov\u00e1k): ");
    // Where the reading stops inside a row, a later D2 of "old" brings no refusal, though it is no
    // number. A shared text that is too long does not stop it, so there D2 is refused too.
    const QString cut = QStringLiteral("C2 (row 2, Player Name): ");
    // The shared text budget is passed at an exact entry: texts 0 to 4193 hold 4194 * 4000 =
    // 16776000 characters, within 16777216, and text 4194 brings them to 16780000.
    const QList<Case> cases{
        {"a header cell in column XFD, before many rows", workbookOf({{"Players", wideHeader + manyRows}}),
         QStringLiteral("the worksheet's header has a cell in XFD1, beyond the 106 columns this sheet can "
                        "have with columns of the user's own (A to DB)")},
        {"a cell longer than any field, read no further",
         players(firstPlayer({{"C2", text(QString(4097, u'x'))}, {"D2", text("old")}})),
         {},
         {cut + QStringLiteral("\"%1…\" ").arg(QString(59, u'x')) + kTooLong + kNotRead}},
        {"a cell past any run a spreadsheet writes",
         players(firstPlayer({{"C2", text(QString(300 * 1024, u'x'))}})),
         {},
         {cut + QStringLiteral("\"…\" ") + kTooLong + kNotRead}},
        {"a shared text longer than any field, the rest read on",
         players(firstPlayer({{"C2", sharedCell(0).toUtf8()}, {"D2", text("old")}}),
                 QStringList{QString(5000, u'y')}),
         {},
         {name + QStringLiteral("\"%1…\" ").arg(QString(59, u'y')) + kTooLong,
          QStringLiteral("D2 (row 2, Age, Kamil Nov\u00e1k): \"old\" is not a number; the column takes "
                         "digits with an optional "
                         "sign, decimal point and exponent, such as 75, -3, 12.5 or 1e2")}},
        {"shared texts past their budget",
         players(firstPlayer({{"C2", sharedCell(4194).toUtf8()}}), manyTexts(4200, 4000)),
         {},
         {name + QStringLiteral("\"4194\" cannot be read: the workbook's shared texts pass 16777216 "
                                "characters by shared text 4194, more than a sheet can need")}},
        {"many one-cell rows, each checked as it comes",
         players(manyRows),
         {},
         {QStringLiteral("A2 (row 2, Index): \"\" needs the record index of the player, from 0 to 6449, as "
                         "export wrote it")},
         3000},
        {"a shared text past the table",
         players(firstPlayer({{"C2", sharedCell(1).toUtf8()}}), QStringList{"Ana"}),
         {},
         {name +
          QStringLiteral("\"1\" is damaged: it names shared text 1, and the workbook has 1 (0 to 0)")}},
        {"a negative shared text",
         players(firstPlayer({{"C2", sharedCell(-1).toUtf8()}}), QStringList{"Ana"}),
         {},
         {name +
          QStringLiteral("\"-1\" is damaged: it names shared text -1, and the workbook has 1 (0 to 0)")}},
        {"a shared text without a table",
         players(firstPlayer({{"C2", sharedCell(0).toUtf8()}}), std::nullopt),
         {},
         {name + QStringLiteral("\"0\" is damaged: it names shared text 0, and the workbook has none")}},
        {"a header cell that cannot be read, told once",
         workbookOf({{"Players", row(1, {{"A1", text("Index")}, {"B1", sharedCell(0).toUtf8()}})}},
                    std::nullopt),
         {},
         {QStringLiteral("row 1, \"Player ID\": \"\" is missing from the header"),
          QStringLiteral("B1 (row 1): \"0\" is damaged: it names shared text 0, and the workbook has none")}},
        {"an entity nothing declares",
         players(firstPlayer({{"C2", " t=\"inlineStr\"><is><t>Nowa&foo;k</t></is>"}, {"D2", text("old")}})),
         {},
         {cut +
          QStringLiteral("\"Nowa\" is damaged: it holds the entity &foo;, which the workbook does not "
                         "declare") +
          kNotRead}},
        {"an entity nothing declares, in a shared text",
         withPart(firstPlayer({{"C2", sharedCell(1).toUtf8()}}), QStringLiteral("xl/sharedStrings.xml"),
                  "<sst><si><t>Ana</t></si><si><t>a&foo;</t></si></sst>"),
         {},
         {name + QStringLiteral("\"1\" is damaged: shared text 1 holds the entity &foo;, which the workbook "
                                "does not declare")}},
        {"a document type declaring an outside entity",
         withPart(
             {}, QStringLiteral("xl/worksheets/sheet1.xml"),
             "<!DOCTYPE worksheet [<!ENTITY name SYSTEM \"file:///etc/hostname\">]><worksheet><sheetData>" +
                 kHeader + "</sheetData></worksheet>"),
         QStringLiteral(
             "the workbook's part xl/worksheets/sheet1.xml holds a document type declaration, which no "
             "workbook has")},
        {"elements nested past any workbook", players(deep),
         QStringLiteral("the workbook's part xl/worksheets/sheet1.xml nests its elements more than 256 deep, "
                        "deeper than any workbook")},
        {"two parts of one name",
         withPart({}, QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData/></worksheet>",
                  true),
         QStringLiteral(
             "the workbook holds two parts named xl/worksheets/sheet1.xml; spreadsheets differ in which "
             "one they read")},
        {"two parts whose names differ in case",
         withPart({}, QStringLiteral("xl/worksheets/Sheet1.xml"), "<worksheet><sheetData/></worksheet>",
                  true),
         QStringLiteral(
             "the workbook holds two parts named xl/worksheets/sheet1.xml and xl/worksheets/Sheet1.xml, "
             "one name to a spreadsheet; spreadsheets differ in which one they read")},
        {"a part packed by bzip2", withMethod(players({}), "xl/worksheets/sheet1.xml", 12),
         QStringLiteral(
             "the workbook's part xl/worksheets/sheet1.xml is packed by bzip2, which workbooks do not "
             "use (only stored and deflated parts are read)")},
        {"a part packed by LZMA", withMethod(players({}), "xl/sharedStrings.xml", 14),
         QStringLiteral(
             "the workbook's part xl/sharedStrings.xml is packed by LZMA, which workbooks do not use "
             "(only stored and deflated parts are read)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = importWorkbook(kinds()[0], c.workbook);
        if (!c.error.isEmpty()) {
            ASSERT_FALSE(outcome.ok());
            EXPECT_EQ(outcome.error().toStdString(), c.error.toStdString());
            continue;
        }
        // outcome.ok() says the workbook could be read, outcome->ok() that nothing in it was
        // refused. The first is asserted because the lines below dereference the outcome.
        ASSERT_TRUE(outcome.ok()) << outcome.error().toStdString();
        EXPECT_FALSE(outcome->ok());
        EXPECT_TRUE(outcome->changes.isEmpty());
        const QStringList all = lines(*outcome);
        // first() must not be asked for more lines than there are, so a short list shows up as a
        // text mismatch. Lines beyond those the case names are left to the count below.
        EXPECT_EQ(all.first(std::min(all.size(), c.lines.size())).join(u'\n').toStdString(),
                  c.lines.join(u'\n').toStdString());
        EXPECT_EQ(outcome->refusedCells(), c.refused < 0 ? c.lines.size() : c.refused);
    }
}

} // namespace
