/*
 * Checks that a sheet kept as a workbook behaves as the same sheet kept as CSV, and that workbooks
 * made elsewhere are read or refused cell by cell. The first tests export the demo files, edit the
 * CSV table where needed, pack it and import it again, comparing outcomes and written bytes. The
 * later ones feed in hand-built XML parts and damaged archives. A result that is not ok means the
 * whole workbook was refused, while refused cells are listed inside an outcome that was reached,
 * so the tests look at both.
 */
#include "format/player_record.h"
#include "sheet_fixture.h"
#include "sheets/csv_table.h"
#include "sheets/zip_archive.h"
#include "workbook_fixture.h"
#include "workbook_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace sb::sheet;
using namespace sbtest;

TEST(Workbook, ARoundTripOfEverySheetWritesNothing)
{
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const QByteArray book = workbook(kind, kind.exported());
        // Packs a second export, so anything that varied between runs, such as the current time,
        // would show as a difference.
        EXPECT_EQ(book, workbook(kind, kind.exported())) << "the same files give the same workbook";
        const auto outcome = importWorkbook(kind, book);
        ASSERT_TRUE(outcome.ok()) << outcome.error().toStdString();
        // An import that ran may still hold refusals or converted cells, so the lines must be
        // empty too.
        EXPECT_EQ(lines(*outcome), QStringList());
        EXPECT_TRUE(outcome->changes.isEmpty());
        EXPECT_EQ(outcome->warnings, QStringList());
    }
}

// What the workbook says of itself: typed and shaded columns, the frozen bold header, the guards.
TEST(Workbook, ColumnsAreTypedAndGuardedAsTheImportAccepts)
{
    const auto zip = ZipArchive::open(workbook(kinds()[0], kinds()[0].exported())).value();
    const QString book = QString::fromUtf8(zip.read(QStringLiteral("xl/workbook.xml"), 1 << 20).value());
    const QString sheet =
        QString::fromUtf8(zip.read(QStringLiteral("xl/worksheets/sheet1.xml"), 64 << 20).value());
    const QString styles = QString::fromUtf8(zip.read(QStringLiteral("xl/styles.xml"), 1 << 20).value());
    const QString core = QString::fromUtf8(zip.read(QStringLiteral("docProps/core.xml"), 1 << 20).value());
    EXPECT_TRUE(book.contains(QStringLiteral("name=\"Players\"")));
    // The format code @ is the spreadsheet's text format, which keeps an entry such as 007 from
    // turning into the number 7.
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"@\"")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<b/>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("ySplit=\"1\"")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<autoFilter ref=\"A1:")));
    // This is the fixture's kCreated, 1700000000 seconds after the epoch, written in UTC.
    EXPECT_TRUE(core.contains(QStringLiteral("2023-11-14T22:13:20Z")));
    // The guards are matched as raw XML. Quotes inside an attribute therefore appear as entities,
    // as in the error text, while the quotes around the Right,Left list stand in element content
    // and stay as they are.
    for (const char* guard : {R"(promptTitle="Attack" prompt="Attack: a whole number from 0 to 99")",
                              R"(error="&quot;Attack&quot; accepts ratings from 0 to 99")",
                              R"(<formula1>"Right,Left"</formula1>)",
                              R"(type="whole" allowBlank="1" showInputMessage="1" showErrorMessage="1")"})
        EXPECT_TRUE(sheet.contains(QString::fromUtf8(guard))) << guard;
}

// One edit of a sheet, made in its CSV table.
struct Edit
{
    const char* name;
    // Index into kinds(): 0 players, 1 teams, 2 squads.
    qsizetype kind;
    std::function<void(sb::csv::Table&)> make;
};

// Both imports start from the same edited CSV text, one directly and one packed as a workbook, so
// a difference between them can come only from the workbook form.
TEST(Workbook, EditsGiveTheSameFilesAsThroughCsv)
{
    const QList<Edit> edits{
        {"a rename with Ł and Ż", 0,
         [](sb::csv::Table& t) { t.rows[3][columnOf(t, "Player Name")] = QStringLiteral("Łukasz Żak"); }},
        {"new ratings", 0,
         [](sb::csv::Table& t) {
             t.rows[5][columnOf(t, "Attack")] = QStringLiteral("91");
             t.rows[6][columnOf(t, "Defence")] = QStringLiteral("12");
         }},
        {"a team renamed", 1,
         [](sb::csv::Table& t) { t.rows[2][columnOf(t, "Team Name")] = QStringLiteral("Zagreb"); }},
        {"a transfer", 2,
         [](sb::csv::Table& t) {
             // Two players change places, so that both squads keep their size.
             const qsizetype id = columnOf(t, "Team ID");
             for (QStringList& r : t.rows)
                 if (r[id] != t.rows[0][id]) {
                     // Stops after one swap, because row 0 now holds the other team and later rows
                     // would be compared with that. With teams 1, 1, 2, 1 the swap gives 2, 1, 1,
                     // 1; going on, the last row would swap as well and leave 1, 1, 1, 2.
                     std::swap(r[id], t.rows[0][id]);
                     return;
                 }
         }},
        {"a renumbering", 2,
         [](sb::csv::Table& t) { t.rows[1][columnOf(t, "Number")] = QStringLiteral("77"); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const Kind& kind = kinds()[edit.kind];
        auto table = *sb::csv::readTable(kind.exported());
        edit.make(table);
        const QByteArray csv = sb::csv::writeTable(table.header, table.rows);
        const auto throughCsv = kind.import(csv, {});
        const auto throughWorkbook = importWorkbook(kind, workbook(kind, csv));
        ASSERT_TRUE(throughCsv.ok() && throughWorkbook.ok());
        // The line above asks whether the imports ran, this one whether the outcome is good; on
        // failure the refusals are printed.
        ASSERT_TRUE(throughCsv->ok()) << lines(*throughCsv).join(u'\n').toStdString();
        // Without a change the comparisons below would pass on two untouched files and prove
        // nothing about the edit.
        EXPECT_GT(throughCsv->changedRecords, 0);
        // Compares the bytes of the file each import writes, which for squads is the player file;
        // the changed records are compared after it.
        EXPECT_EQ(sbtest::applied(kind.file(), *throughWorkbook), sbtest::applied(kind.file(), *throughCsv));
        EXPECT_EQ(changedRecords(*throughWorkbook), changedRecords(*throughCsv));
    }
}

// The warnings that name cells name them by reference in a workbook, by row in CSV.
TEST(Workbook, WarningsNameTheirCellsInBothForms)
{
    const struct
    {
        qsizetype kind;
        const char* column;
        // Counts from 0 below the header, so the sheet's own row is two more: 2 here is row 4 in
        // the messages.
        qsizetype row;
        const char* cell;
        QString inCsv;      // row 2 is the sheet's first row below the header
        QString inWorkbook; // %1: the column's letters
    } cases[] = {
        {0, "Shirt numbers", 2, "99", QStringLiteral("row 4 \"Shirt numbers\" differ from the file"),
         QStringLiteral("%1 (row 4, Shirt numbers) differ from the file")},
        {2, "Player", 1, "Nobody",
         QStringLiteral("row 3, \"Player\": \"Nobody\" is not the name of player ID"),
         QStringLiteral("%1 (row 3, Player): \"Nobody\" is not the name of player ID")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const Kind& kind = kinds()[c.kind];
        auto table = *sb::csv::readTable(kind.exported());
        const qsizetype column = columnOf(table, c.column);
        table.rows[c.row][column] = QString::fromUtf8(c.cell);
        const QByteArray csv = sb::csv::writeTable(table.header, table.rows);
        const auto throughCsv = kind.import(csv, {});
        const auto throughWorkbook = importWorkbook(kind, workbook(kind, csv));
        ASSERT_TRUE(throughCsv.ok() && throughWorkbook.ok());
        ASSERT_EQ(throughCsv->warnings.size(), 1);
        ASSERT_EQ(throughWorkbook->warnings.size(), 1);
        // Only the start is compared, so the wording after the cell's name may change without
        // breaking this test.
        EXPECT_TRUE(throughCsv->warnings[0].startsWith(c.inCsv)) << throughCsv->warnings[0].toStdString();
        // The column counts from 0 and the row is the sheet's own, so table row 1 becomes row 3.
        // The result fills %1, in the form of D5.
        const QString reference = cellReference(column, int(c.row) + 2);
        EXPECT_TRUE(throughWorkbook->warnings[0].startsWith(c.inWorkbook.arg(reference)))
            << throughWorkbook->warnings[0].toStdString();
    }
}

TEST(Workbook, OddWorkbooksAreReadOrRefusedByTheirCells)
{
    const auto csv = *sb::csv::readTable(kinds()[0].exported());
    // The hand-built rows must name a real record, so the ID and name are taken from the first
    // exported player. Columns 1 and 2 are Player ID and Player Name.
    const double id = csv.rows[0][1].toDouble();
    const QString name = csv.rows[0][2];
    // Four columns are enough: the sheet's other columns are left out in all these cases, and that
    // alone must bring no refusal or change.
    const QByteArray header = row(
        1,
        {{"A1", text("Index")}, {"B1", text("Player ID")}, {"C1", text("Player Name")}, {"D1", text("Age")}});
    // A row with index and ID but no name cell, followed by whatever rows the case adds. The
    // absent name must leave the player's name as it is.
    const auto first = [&](const QByteArray& cells) {
        return row(2, {{"A2", number(0)}, {"B2", number(id)}}) + cells;
    };
    struct Case
    {
        const char* name;
        QByteArray workbook;
        QStringList lines;   // refusals, then converted cells
        // Empty where a cell is refused, and the present name where the cell is kept as the file
        // has it; both expect no changes.
        QString changedName; // the record's name after the import, when it is taken
    };
    // Missing cells must not move their neighbours: D5 is still Age although row 5 has no C5 and
    // rows 2 to 4 are absent. Runs join, so Nowa and k give Nowak, while the phonetic x is
    // dropped. A formula is refused even with its stored result 23. A date, truth value or error
    // in a name cell counts as converted, so the line tells what the file holds and the name
    // stays. F2 is refused because the header ends at D, and Players is found although Notes comes
    // first.
    const QList<Case> cases{
        {"inline strings", sbtest::workbookOf({{"Players", header + first(row(3, {}))}}), {}, name},
        {"rich-text runs joined, phonetic guide left out",
         sbtest::workbookOf(
             {{"Players", header + row(2, {{"A2", number(0)},
                                           {"B2", number(id)},
                                           {"C2", " t=\"inlineStr\"><is><r><t>Nowa</t></r><r><rPr><b/></rPr>"
                                                  "<t>k</t></r><rPh><t>x</t></rPh></is>"}})}}),
         {},
         QStringLiteral("Nowak")},
        {"shared strings",
         sbtest::workbookOf(
             {{"Players",
               header + row(2, {{"A2", number(0)}, {"B2", number(id)}, {"C2", " t=\"s\"><v>0</v>"}})}},
             QStringList{QStringLiteral("Żaneta")}),
         {},
         QStringLiteral("Żaneta")},
        {"gaps are not shifts",
         sbtest::workbookOf(
             {{"Players", header + row(5, {{"A5", number(0)}, {"B5", number(id)}, {"D5", text("old")}})}}),
         {QStringLiteral(
              "D5 (row 5, Age, %1): \"old\" is not a number; the column takes digits with an optional sign, "
              "decimal point and exponent, such as 75, -3, 12.5 or 1e2")
              .arg(name)},
         {}},
        {"a formula",
         sbtest::workbookOf(
             {{"Players",
               header + row(2, {{"A2", number(0)}, {"B2", number(id)}, {"D2", "><f>20+3</f><v>23</v>"}})}}),
         {QStringLiteral("D2 (row 2, Age, Kamil Nov\u00e1k): \"23\" holds a formula: paste it as values")},
         {}},
        {"a date in a name cell",
         sbtest::workbookOf(
             {{"Players",
               header + row(2, {{"A2", number(0)}, {"B2", number(id)}, {"C2", " s=\"1\"><v>45000</v>"}})}}),
         {QStringLiteral("C2 (row 2, Player Name): \"45000\" where the file holds \"%1\"").arg(name)},
         name},
        {"a truth value in a name cell",
         sbtest::workbookOf(
             {{"Players",
               header + row(2, {{"A2", number(0)}, {"B2", number(id)}, {"C2", " t=\"b\"><v>1</v>"}})}}),
         {QStringLiteral("C2 (row 2, Player Name): \"TRUE\" where the file holds \"%1\"").arg(name)},
         name},
        {"an error value in a name cell",
         sbtest::workbookOf(
             {{"Players",
               header + row(2, {{"A2", number(0)}, {"B2", number(id)}, {"C2", " t=\"e\"><v>#N/A</v>"}})}}),
         {QStringLiteral("C2 (row 2, Player Name): \"#N/A\" where the file holds \"%1\"").arg(name)},
         name},
        {"a cell past the header",
         sbtest::workbookOf(
             {{"Players", header + row(2, {{"A2", number(0)}, {"B2", number(id)}, {"F2", number(1)}})}}),
         {QStringLiteral("F2 (row 2, Kamil Nov\u00e1k): \"1\" lies past the header's last column, D")},
         {}},
        {"the sheet named for its kind, not the first",
         sbtest::workbookOf(
             {{"Notes", row(1, {{"A1", text("nothing here")}})},
              {"Players", header + row(2, {{"A2", number(0)}, {"B2", number(id)}, {"C2", text("Kos")}})}}),
         {},
         QStringLiteral("Kos")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = importWorkbook(kinds()[0], c.workbook);
        ASSERT_TRUE(outcome.ok()) << outcome.error().toStdString();
        // Joined into one standard string, so that a mismatch prints as readable lines.
        EXPECT_EQ(lines(*outcome).join(u'\n').toStdString(), c.lines.join(u'\n').toStdString());
        if (!c.changedName.isEmpty() && c.changedName != name) {
            ASSERT_EQ(outcome->changed.size(), 1);
            const sb::FieldChanges& fields = outcome->changed[0].fields;
            // Searches the fields rather than taking the first, so the test does not depend on
            // their order.
            EXPECT_TRUE(std::any_of(fields.begin(), fields.end(), [&](const sb::FieldChange& f) {
                return f.field == sb::player::kNameField && f.after == sb::ChangeValue::ofText(c.changedName);
            }));
        } else {
            EXPECT_TRUE(outcome->changes.isEmpty());
        }
    }
}

TEST(Workbook, BrokenWorkbooksAreRefusedWhole)
{
    const QByteArray book = workbook(kinds()[1], kinds()[1].exported());
    // 20 MiB of spaces, 20,971,520 bytes, which deflate packs to a tiny fraction of that.
    const QByteArray bomb = sbtest::zipOf({{"xl/workbook.xml", QByteArray(20 << 20, ' ')}});
    // A bomb whose table of contents claims a packed size far beyond the archive's, both where the
    // member starts and in the central directory, with bytes after it to read on into.
    QByteArray filler(64 << 10, '\0');
    // A fixed seed gives the same filler on each run. The multiplication wraps at 32 bits, as
    // unsigned arithmetic does, and the top byte of each step is taken.
    quint32 seed = 29;
    for (char& byte : filler)
        byte = char((seed = seed * 1103515245u + 12345u) >> 24); // packs to no less
    QByteArray liar = sbtest::zipOf({{"xl/workbook.xml", QByteArray(40 << 20, ' ')}, {"filler", filler}});
    // Writes F0 F0 F0 7F, low byte first as zip stores numbers: 0x7FF0F0F0, or 2,146,496,752
    // bytes. The last byte is 7F so that the value also stays positive as a signed 32-bit number.
    const auto claimPacked = [&liar](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            liar[at + i] = char(i == 3 ? 0x7F : 0xF0);
    };
    // The packed size lies 18 bytes into a member's local header, and the first member starts at
    // byte 0.
    claimPacked(18);
    // In a central directory entry the same field lies 20 bytes in, as that entry has one more
    // two-byte version field. The search takes the first signature, as the directory lists the
    // members in the order they were added.
    claimPacked(liar.indexOf("PK\x01\x02") + 20);
    const QList<std::pair<const char*, QByteArray>> cases{
        {"a cut archive", book.first(book.size() / 2)},
        {"no archive", QByteArray("Index,Team ID\r\n")},
        {"a bomb", bomb},
        {"no worksheet", sbtest::workbookOf({})},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const auto outcome = importWorkbook(kinds()[1], bytes);
        EXPECT_FALSE(outcome.ok());
    }
    // Neither archive holds a worksheet, so both would fail in any case. Asking for this message
    // shows that it was the unpacked size that stopped them, for the liar too, whatever packed
    // size it claims.
    for (const QByteArray& bytes : {bomb, liar})
        EXPECT_TRUE(
            importWorkbook(kinds()[1], bytes).error().contains(QStringLiteral("unpacks to more than")))
            << importWorkbook(kinds()[1], bytes).error().toStdString();
}

} // namespace
