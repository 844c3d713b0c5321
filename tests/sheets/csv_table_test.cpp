#include "sheets/csv_table.h"

#include <gtest/gtest.h>

namespace {

using sb::csv::readTable;

sb::csv::Table read(QByteArrayView bytes)
{
    auto table = readTable(bytes);
    EXPECT_TRUE(table.ok()) << (table.ok() ? "" : table.error().toStdString());
    return table.ok() ? *table : sb::csv::Table{};
}

TEST(CsvTable, WritesBomCommaCrlfAndQuotesWhatNeedsIt)
{
    const QByteArray bytes =
        sb::csv::writeTable({"a", "b"}, {{"x, y", "say \"hi\""}, {" lead", "two\nlines"}, {"", "Ł"}});
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF"
                                "a,b\r\n"
                                "\"x, y\",\"say \"\"hi\"\"\"\r\n"
                                "\" lead\",\"two\nlines\"\r\n"
                                ",\xC5\x81\r\n"));
    const auto table = read(bytes);
    EXPECT_EQ(table.header, QStringList({"a", "b"}));
    ASSERT_EQ(table.rows.size(), 3);
    EXPECT_EQ(table.rows[0], QStringList({"x, y", "say \"hi\""}));
    EXPECT_EQ(table.rows[1], QStringList({" lead", "two\nlines"}));
    EXPECT_EQ(table.rows[2], QStringList({"", "Ł"}));
}

TEST(CsvTable, ReadsWhatSpreadsheetsWrite)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"no mark, LF", "a,b\nx,1\n"},
        {"semicolons", "\xEF\xBB\xBF"
                       "a;b\r\nx;1\r\n"},
        {"semicolons, a comma inside a cell", "a;b\nx;1\n"},
        {"no line end at the end", "a,b\r\nx,1"},
        {"blank lines", "a,b\r\n\r\nx,1\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = read(c.bytes);
        EXPECT_EQ(table.header, QStringList({"a", "b"}));
        ASSERT_EQ(table.rows.size(), 1);
        EXPECT_EQ(table.rows[0], QStringList({"x", "1"}));
    }
    EXPECT_EQ(read("a;b\n\"1,5\";\" x \"\n").rows[0], QStringList({"1,5", " x "}));
}

TEST(CsvTable, OnlyTheFilesFirstByteOrderMarkIsDropped)
{
    // A second mark, at the start of the header or of any cell, is part of its cell both ways.
    const QString mark(QChar(0xFEFF));
    const auto table = read("\xEF\xBB\xBF\xEF\xBB\xBF"
                            "a,b\r\n\xEF\xBB\xBFx,1\r\n");
    EXPECT_EQ(table.header, QStringList({mark + "a", "b"}));
    ASSERT_EQ(table.rows.size(), 1);
    EXPECT_EQ(table.rows[0], QStringList({mark + "x", "1"}));
    const auto again = read(sb::csv::writeTable(table.header, table.rows));
    EXPECT_EQ(again.header, table.header);
    EXPECT_EQ(again.rows, table.rows);
}

TEST(CsvTable, RefusesBrokenQuotesAndOtherEncodings)
{
    const auto quote = readTable("a,b\r\nx,1\r\ny\"z,2\r\n");
    ASSERT_FALSE(quote.ok());
    EXPECT_TRUE(quote.error().startsWith("row 3 ")) << quote.error().toStdString();
    const auto open = readTable("a,b\r\n\"never closed,1\r\n");
    EXPECT_FALSE(open.ok());
    const auto latin1 = readTable("a,b\r\nx,\xE9t\xE9\r\n");
    ASSERT_FALSE(latin1.ok());
    EXPECT_TRUE(latin1.error().startsWith("row 2 is not UTF-8")) << latin1.error().toStdString();
    // UTF-16 without its byte-order mark: a zero byte beside every letter, from the first row on.
    const QString text = QStringLiteral("Index,Team Name\r\n0,Ajax\r\n");
    const auto utf16 = readTable(QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    ASSERT_FALSE(utf16.ok());
    EXPECT_TRUE(utf16.error().startsWith("row 1 is not UTF-8")) << utf16.error().toStdString();
    EXPECT_FALSE(readTable("").ok());
}

TEST(CsvTable, FormulaGuardRoundTrips)
{
    for (const QString text : {"=SUM(A1)", "+1", "-x", "@me", "'quoted", "''", "O'Neill", "plain", ""}) {
        const QString cell = sb::csv::guardText(text);
        EXPECT_TRUE(cell.isEmpty() || !QStringLiteral("=+-@").contains(cell.front())) << text.toStdString();
        EXPECT_EQ(sb::csv::readText(cell), text);
    }
    EXPECT_EQ(sb::csv::readText("'O'Neill"), "'O'Neill"); // an apostrophe a user typed stays
}

// The clipboard's form: tabs between cells, and each line a row, an empty one a row of one empty
// cell (a column copied with an empty cell in it); what the table copies reads back cell for cell.
TEST(CsvTable, ClipboardRowsKeepEmptyLinesAndReadBackWhatIsCopied)
{
    const auto rowsOf = [](QByteArrayView text) {
        QList<QStringList> rows;
        const auto read = sb::csv::readRows(
            text, [&rows](QStringList& row, qsizetype) { rows.append(row); }, sb::csv::kClipboardRows);
        EXPECT_TRUE(read.ok()) << (read.ok() ? "" : read.error().toStdString());
        return rows;
    };
    EXPECT_EQ(rowsOf("a\tb\r\n\r\nc\td\r\n"), (QList<QStringList>{{"a", "b"}, {""}, {"c", "d"}}));
    EXPECT_EQ(rowsOf("a\n\n\nb"), (QList<QStringList>{{"a"}, {""}, {""}, {"b"}}));
    EXPECT_EQ(rowsOf("x, y\t\"tab\there\"\n"), (QList<QStringList>{{"x, y", "tab\there"}}));
    // A CSV sheet's blank lines are still no rows.
    EXPECT_EQ(read("a,b\r\n\r\n1,2\r\n").rows, (QList<QStringList>{{"1", "2"}}));

    const QList<QStringList> copied = {{"Player Name", "Name on shirt"},
                                       {"say \"hi\"", "\"X\""},
                                       {"", "two\nlines"},
                                       {"tab\there", " lead"}};
    const QString text = sb::csv::clipboardText(copied);
    EXPECT_TRUE(text.startsWith("Player Name\tName on shirt\n\"say \"\"hi\"\"\"\t")) << text.toStdString();
    EXPECT_EQ(rowsOf(text.toUtf8()), copied);
    EXPECT_EQ(rowsOf(sb::csv::clipboardText({{""}, {"a"}}).toUtf8()), (QList<QStringList>{{""}, {"a"}}));
}

} // namespace
