#include "sheets/csv_table.h"

#include <gtest/gtest.h>

namespace {

using sb::csv::readTable;

// EXPECT_TRUE does not end the test, so a failed read is recorded here and the caller goes on with
// an empty table.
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
    // Rows end in CRLF, but the line break inside a cell stays a bare LF. An outer space is enough
    // to call for quotes, while an empty cell gets none.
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
        // ASSERT, not EXPECT: after a failed read there is no rows[0] to look at.
        ASSERT_EQ(table.rows.size(), 1);
        EXPECT_EQ(table.rows[0], QStringList({"x", "1"}));
    }
    EXPECT_EQ(read("a;b\n\"1,5\";\" x \"\n").rows[0], QStringList({"1,5", " x "}));
}

TEST(CsvTable, OnlyTheFilesFirstByteOrderMarkIsDropped)
{
    // A second mark, at the start of the header or of any cell, is part of its cell both ways.
    const QString mark(QChar(0xFEFF));
    // The literal is split after the marks because the "a" would otherwise be taken as another hex
    // digit of \xBF.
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
    // Rows are counted with the header as row 1, so the stray quote after "y" is in row 3.
    const auto quote = readTable("a,b\r\nx,1\r\ny\"z,2\r\n");
    ASSERT_FALSE(quote.ok());
    EXPECT_TRUE(quote.error().startsWith("row 3 ")) << quote.error().toStdString();
    const auto open = readTable("a,b\r\n\"never closed,1\r\n");
    EXPECT_FALSE(open.ok());
    // E9 opens a three-byte sequence in UTF-8, and "t" cannot continue it.
    const auto latin1 = readTable("a,b\r\nx,\xE9t\xE9\r\n");
    ASSERT_FALSE(latin1.ok());
    EXPECT_TRUE(latin1.error().startsWith("row 2 is not UTF-8")) << latin1.error().toStdString();
    // UTF-16 without its byte-order mark: a zero byte beside every letter, from the first row on.
    const QString text = QStringLiteral("Index,Team Name\r\n0,Ajax\r\n");
    // The size is given explicitly, two bytes to a code unit, because the text is full of zero
    // bytes. Each of its bytes is valid UTF-8 by itself, so decoding alone would not refuse it.
    const auto utf16 = readTable(QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    ASSERT_FALSE(utf16.ok());
    EXPECT_TRUE(utf16.error().startsWith("row 1 is not UTF-8")) << utf16.error().toStdString();
    EXPECT_FALSE(readTable("").ok());
}

// A row is held only as wide as the header and a cell only as long as a cell can mean; the header
// and a cell that pass their bound end the reading there (a broken quote after them is never reached).
TEST(CsvTable, RowsAndCellsAreHeldOnlyAsLargeAsTheyCanMean)
{
    using sb::csv::kMaximumCellBytes;
    using sb::csv::kMaximumColumns;
    const QByteArray broken = "\r\nx\"y,1\r\n";
    const QString tooLong = QStringLiteral("row 2, column 2 holds more than %1 bytes").arg(kMaximumCellBytes);
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString error; // how the error starts, or none
    };
    const Case cases[] = {
        {"a header of the most columns", QByteArray(kMaximumColumns - 1, ',') + "\r\n", {}},
        {"a header wider", QByteArray(kMaximumColumns, ',') + broken, "row 1 has more than 16384 cells"},
        {"a cell of the most bytes", "a,b\r\n1," + QByteArray(kMaximumCellBytes, 'x') + "\r\n", {}},
        {"a cell longer", "a,b\r\n1," + QByteArray(kMaximumCellBytes + 1, 'x') + broken, tooLong},
        {"a cell longer, never closed", "a,b\r\n1,\"" + QByteArray(2 * kMaximumCellBytes, 'x'), tooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = readTable(c.bytes);
        EXPECT_EQ(table.ok(), c.error.isEmpty());
        if (!table.ok()) {
            EXPECT_TRUE(table.error().startsWith(c.error)) << table.error().toStdString();
        }
    }

    // A row wider than the header: its cells past the header's width are only counted.
    QList<std::pair<QStringList, sb::csv::RowRead>> rows;
    const auto read = sb::csv::readRows("a,b\r\n1,2,3,4,5\r\n,,,,,,\r\n1,2\r\n,,,,x\r\n",
                                        [&](QStringList& row, const sb::csv::RowRead& r) {
                                            rows.append({row, r});
                                        });
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[1].first, QStringList({"1", "2"}));
    EXPECT_EQ(rows[1].second.cells, 5);
    EXPECT_FALSE(rows[1].second.blank);
    EXPECT_EQ(rows[2].second.cells, 7);
    EXPECT_TRUE(rows[2].second.blank);
    EXPECT_EQ(rows[3].second.cells, 2);
    EXPECT_FALSE(rows[4].second.blank) << "text past the header's width counts";
}

// A column the reader is told to skip is neither checked nor kept: its cells read as empty.
TEST(CsvTable, SkippedColumnsAreNotRead)
{
    const QList<bool> skipped{false, true};
    QList<QStringList> rows;
    const auto read = sb::csv::readRows(
        "a,notes\r\n1,\xE9t\xE9\r\n,only here\r\n",
        [&](QStringList& row, const sb::csv::RowRead& r) { rows.append(row << (r.blank ? "blank" : "")); },
        {}, &skipped);
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], QStringList({"a", "notes", ""}));
    EXPECT_EQ(rows[1], QStringList({"1", "", ""}));
    EXPECT_EQ(rows[2], QStringList({"", "", "blank"}));
}

TEST(CsvTable, FormulaGuardRoundTrips)
{
    for (const QString text : {"=SUM(A1)", "+1", "-x", "@me", "'quoted", "''", "O'Neill", "plain", ""}) {
        const QString cell = sb::csv::guardText(text);
        // front() needs a non-empty cell, hence the order of the two tests.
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
    // No line of the clipboard is a header: a row wider than the first keeps its cells.
    EXPECT_EQ(rowsOf("a\nb\tc\td\n"), (QList<QStringList>{{"a"}, {"b", "c", "d"}}));
    const auto wide = sb::csv::readRows(
        "a\n" + QByteArray(sb::csv::kMaximumColumns, '\t') + "\n\"broken", [](QStringList&, qsizetype) {},
        sb::csv::kClipboardRows);
    ASSERT_FALSE(wide.ok());
    EXPECT_TRUE(wide.error().startsWith("row 2 has more than 16384 cells")) << wide.error().toStdString();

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
