// One row of a sheet as every sheet reads it: its cells, its identifier cells, its refusals, and the
// cut of long lists.
#include "sheets/row_reader.h"

#include <gtest/gtest.h>

#include <limits>

using namespace sb::sheet;

namespace {

// An empty id means the text must not be read as an identifier.
struct IdCase
{
    const char* text;
    std::optional<qint32> id;
};

class RowReaderTest : public ::testing::Test
{
protected:
    const QStringList header{QStringLiteral("Index"), kPlayerIdColumn, QStringLiteral("Name")};
    // "Age" is named here but absent from the header above, which gives the tests a column that
    // the sheet lacks.
    const Columns columns{
        header, {QStringLiteral("Index"), kPlayerIdColumn}, {QStringLiteral("Name"), QStringLiteral("Age")}};
    // Readers report into this object. GoogleTest builds a new fixture for each test, so the
    // counts checked below start from nothing.
    ImportOutcome outcome;
};

} // namespace

TEST_F(RowReaderTest, AnIdentifierCellIsAWholeNumberTheFilesCanHold)
{
    // The form of the number does not matter, only its value: "1e3" and "1000.0" both give 1000.
    // The limits are those of qint32, so 2147483647 is read and 2147483648, one more, is not.
    const IdCase cases[] = {
        {"1000", 1000},
        {" 1000 ", 1000},
        {"+7", 7},
        {"1000.0", 1000},
        {"1e3", 1000},
        {"-2147483648", std::numeric_limits<qint32>::min()},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1 000", std::nullopt},
    };
    for (const IdCase& c : cases) {
        const QStringList row{QStringLiteral("0"), QString::fromLatin1(c.text), QString()};
        const RowReader reader(columns, row, 2, outcome);
        EXPECT_EQ(reader.id(kPlayerIdColumn), c.id) << c.text;
    }
    // The loop's readers share one outcome, so this shows that id() returns nullopt for a bad cell
    // without refusing it. Refusing is left to the caller.
    EXPECT_TRUE(outcome.ok());
}

TEST_F(RowReaderTest, CellsByColumnAndRefusalsQuoteTheCell)
{
    const QStringList row{QStringLiteral("4"), QStringLiteral("12"), QString()};
    RowReader reader(columns, row, 7, outcome);
    EXPECT_EQ(reader.text(QStringLiteral("Index")), QStringLiteral("4"));
    EXPECT_EQ(reader.cell(QStringLiteral("Index")), QStringLiteral("4"));
    // An empty cell and a column the sheet lacks both leave their field.
    EXPECT_EQ(reader.cell(QStringLiteral("Name")), std::nullopt);
    EXPECT_EQ(reader.cell(QStringLiteral("Age")), std::nullopt);
    // The second argument is the text the file holds now, returned when the cell is empty.
    EXPECT_EQ(reader.text(QStringLiteral("Name"), QStringLiteral("Kamil")), QStringLiteral("Kamil"));
    EXPECT_EQ(reader.id(QStringLiteral("Age")), std::nullopt);

    // Only the column and the reason are passed; row 7 comes from the constructor and the quoted
    // "12" from the row's own cell.
    reader.refuse(kPlayerIdColumn, QStringLiteral("does not match"));
    ASSERT_EQ(outcome.refusals.size(), 1);
    EXPECT_EQ(outcome.refusals[0],
              (Refusal{7, kPlayerIdColumn, QStringLiteral("12"), QStringLiteral("does not match")}));
}

TEST_F(RowReaderTest, ATextCellAConversionSeemsToHaveMadeKeepsTheFileText)
{
    const QStringList row{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("7")};
    RowReader kept(columns, row, 2, outcome);
    // "007" against a cell of "7" looks like dropped zeros, so the file's text is returned and the
    // cell is noted in converted.
    EXPECT_EQ(kept.text(QStringLiteral("Name"), QStringLiteral("007")), QStringLiteral("007"));
    ASSERT_EQ(outcome.converted.size(), 1);

    ImportOutcome accepting;
    // With the option set, the same "7" counts as an edit: it replaces name and sets edited.
    RowReader taken(columns, row, 2, accepting, ImportOptions{true});
    QString name = QStringLiteral("007");
    bool edited = false;
    taken.text(QStringLiteral("Name"), QStringLiteral("007"), name, edited);
    EXPECT_EQ(name, QStringLiteral("7"));
    EXPECT_TRUE(edited);
}

TEST(ListCut, LongListsEndInOneAndMore)
{
    const QStringList three{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(firstLines(three, 3), three);
    // The limit counts the entries kept, not the closing line, so a limit of 2 gives three lines
    // here.
    EXPECT_EQ(firstLines(three, 2),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("and 1 more")}));
    EXPECT_EQ(firstNamed(three, 3), QStringLiteral("a, b, c"));
    EXPECT_EQ(firstNamed(three, 1), QStringLiteral("a and 2 more"));
    EXPECT_EQ(firstNamed({}, 1), QString());
}
