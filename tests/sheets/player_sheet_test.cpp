/*
 * Checks that a player table exported to CSV and imported again changes just the cells someone
 * edited. Most cases start from a parsed export of one shared sample file, change cells in their
 * own copy, import it and look at the refusals, warnings and byte changes that come back. Boxes
 * makes the same edit through the record encoders, so the import can be compared with it byte for
 * byte. An import with a refused cell is expected to yield no changes at all. In these tables row
 * k holds record k, while messages count sheet rows from 1 with the header first, so record k is
 * row k + 2.
 */
#include "format/ability_block.h"
#include "format/player_record.h"
#include "format/position_codes.h"
#include "sheet_fixture.h"
#include "sheets/csv_table.h"
#include "sheets/player_sheet.h"
#include "tools/sample-data/sample_data.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace sb::player;
namespace L = sb::player::layout;

// Shared by reference and also the default file of import(), so a case that needs other bytes must
// copy it first.
const QByteArray& demo()
{
    // Built on the first call and kept for the whole run, which spares each case from generating
    // the sample again.
    static const QByteArray file = sb::sample::playerFile();
    return file;
}

// A copy of the demo file's sheet, for a case to change.
sb::csv::Table exported()
{
    // Exporting and parsing happen once. Callers get a copy, so an edit made by one case can't
    // reach the next.
    static const sb::csv::Table table = *sb::csv::readTable(exportPlayers(demo()).value());
    return table;
}

// Looks the caption up in the full sheet header, not in the table at hand. The index therefore
// fits tables that still have the exported column order; a table with columns removed or reordered
// needs a lookup in its own header.
qsizetype column(const QString& name)
{
    const qsizetype at = playerSheetHeader().indexOf(name);
    EXPECT_GE(at, 0) << name.toStdString();
    return at;
}

// Sends the table through CSV text and back into the importer, with the import options and team
// lists left at their defaults. Cases that need either of those call importPlayers directly.
sb::sheet::ImportOutcome import(const sb::csv::Table& table, const QByteArray& file = demo())
{
    return sbtest::importTable([](auto f, auto csv) { return importPlayers(f, csv); }, file, table);
}

// Applies the changes to the demo file, so it suits outcomes imported against that file. Cases
// that import into altered bytes apply them to those bytes instead.
QByteArray applied(const sb::sheet::ImportOutcome& outcome)
{
    return sbtest::applied(demo(), outcome);
}

// Gives one line per refusal, used as the failure message so that a failing case shows which cells
// were turned down.
QString refusalsText(const sb::sheet::ImportOutcome& outcome)
{
    QStringList lines;
    for (const auto& refusal : outcome.refusals)
        lines.append(sb::sheet::refusalLine(refusal));
    return lines.join(u'\n');
}

// The record's span as the details view, the ability panel and Relink would leave it.
struct Boxes
{
    // The record's bytes, rewritten in place by the two apply methods; file() puts them back into
    // a whole file.
    QByteArray span;
    PlayerEdits details;
    AbilityEdits abilities;

    // Cuts the record's span out of the demo file and fills both edit sets from it. A case then
    // changes one value and encodes the lot, and the values it left alone go back as they were.
    explicit Boxes(qint64 record) : span(demo().mid(L::spanStart(L::nameOffset(record)), L::kSpanLength))
    {
        const PlayerFields f = decodePlayer(span).value();
        details = {f.name,        f.shirtName, double(f.positionCode), double(f.spacing),
                   double(f.age), f.foot,      double(f.weight),       double(f.height)};
        const AbilityValues a = decodeAbilities(span).value();
        std::copy(a.ratings.begin(), a.ratings.end(), abilities.ratings.begin());
        abilities.checks = a.checks;
        abilities.specialSum = specialSum(a.checks);
    }
    // A failed ASSERT in a helper returns from the helper alone; the test goes on and is still
    // marked as failed.
    void applyChanges() { ASSERT_TRUE(encodePlayer(span, details).ok()); }
    void applyAbilities()
    {
        // The sum is derived from the checks, so it has to be worked out again after a case has
        // changed them and before they are encoded.
        abilities.specialSum = specialSum(abilities.checks);
        ASSERT_TRUE(encodeAbilities(span, abilities).ok());
    }
    // Returns a demo file in which this one record is replaced. The span keeps its length, so the
    // records after it stay at their offsets.
    QByteArray file(qint64 record) const
    {
        QByteArray f = demo();
        f.replace(L::spanStart(L::nameOffset(record)), L::kSpanLength, span);
        return f;
    }
};

TEST(PlayerSheet, ExportListsEveryPlayerWithTheHeader)
{
    const auto table = exported();
    EXPECT_EQ(table.header, playerSheetHeader());
    // Fatal on purpose, because the lines below index into the rows, up to the last record, 6449.
    ASSERT_EQ(table.rows.size(), L::kPlayerCount);
    const PlayerFields first = decodePlayer(Boxes(0).span).value();
    EXPECT_EQ(table.rows[0][column("Player Name")], first.name);
    EXPECT_EQ(table.rows[0][column("Age")], QString::number(first.age));
    EXPECT_EQ(table.rows[0][0], "0");
    EXPECT_EQ(table.rows[0][column("Player ID")], QString::number(decodePlayer(Boxes(0).span)->id));
    EXPECT_EQ(table.rows[6449][0], "6449");
}

// Imports the untouched export in three spellings: as written, without the byte-order mark and
// with LF line ends, and with semicolons and every cell quoted. A spreadsheet may save any of
// these, and none may count as an edit.
TEST(PlayerSheet, UnchangedTableWritesNothingInEveryDialect)
{
    const auto bytes = exportPlayers(demo()).value();
    QByteArray dialect = bytes.mid(3); // no byte-order mark, LF, semicolons
    dialect.replace("\r\n", "\n");
    const auto table = *sb::csv::readTable(bytes);
    QByteArray semicolons = "\xEF\xBB\xBF";
    for (const QStringList& row : QList<QStringList>{table.header} + table.rows) {
        QStringList quoted;
        // The cell is a copy because replace() changes it in place. Quotes inside are doubled, and
        // the outer quotes keep a semicolon within a cell, as in a list of abilities, from being
        // read as a separator.
        for (QString cell : row)
            quoted.append(
                QStringLiteral("\"%1\"").arg(cell.replace(QStringLiteral("\""), QStringLiteral("\"\""))));
        semicolons += quoted.join(u';').toUtf8() + "\n";
    }
    for (const QByteArray& csv : {bytes, dialect, semicolons}) {
        const auto outcome = importPlayers(demo(), csv);
        // Two levels of success: the outer ok() says that the file and the CSV could be read, the
        // inner one that no cell was refused.
        ASSERT_TRUE(outcome.ok()) << outcome.error().toStdString();
        EXPECT_TRUE(outcome->ok()) << refusalsText(*outcome).toStdString();
        EXPECT_TRUE(outcome->changes.isEmpty());
        EXPECT_EQ(outcome->changedRecords, 0);
    }
}

// A name the file holds with a control character reads back unchanged and writes nothing; only a
// cell that brings a control character in is refused.
TEST(PlayerSheet, AControlCharacterTheFileHoldsIsKeptAndANewOneRefused)
{
    QByteArray file = demo();
    const qint64 n = L::nameOffset(3);
    // Three bytes replace three bytes, so nothing after the name moves. The explicit length is
    // that of the text without its closing zero.
    file.replace(n, 3, QByteArray("A\x01Z", 3));
    const auto sheet = *sb::csv::readTable(exportPlayers(file).value());
    const QString stored = sheet.rows[3][column("Player Name")];
    ASSERT_TRUE(stored.contains(QChar(0x01)));
    const auto unchanged = import(sheet, file);
    EXPECT_TRUE(unchanged.ok()) << refusalsText(unchanged).toStdString();
    EXPECT_TRUE(unchanged.changes.isEmpty());

    // Adding U+0002 makes the cell differ from the stored name, so its text is checked. The
    // refusal is expected to name U+0001, which comes earlier in the text, although that one was
    // in the file already.
    auto edited = sheet;
    edited.rows[3][column("Player Name")] = stored + QChar(0x02);
    const auto refused = import(edited, file);
    ASSERT_EQ(refused.refusals.size(), 1) << refusalsText(refused).toStdString();
    EXPECT_TRUE(refusalsText(refused).contains(QLatin1String("control character U+0001")))
        << refusalsText(refused).toStdString();
}

// One edit described twice: the text typed into a cell, and the same change made through Boxes.
// Both must give the same file.
struct CellEdit
{
    const char* name;
    qint64 record;
    QString column;
    QString text;
    std::function<void(Boxes&)> throughBoxes;
};

// Each case edits one cell of a fresh table and compares the whole resulting file with the one
// Boxes builds, so a stray byte in any other record fails as well.
TEST(PlayerSheet, CellEditsWriteWhatTheBoxesWrite)
{
    const CellEdit cases[] = {
        {"code-page letters", 7, "Player Name", "Łukasz Żółć-Šťastný",
         [](Boxes& b) {
             b.details.name = "Łukasz Żółć-Šťastný";
             b.applyChanges();
         }},
        {"quoted comma in the shirt name", 7, "Name on shirt", "SMITH, JR",
         [](Boxes& b) {
             b.details.shirtName = "SMITH, JR";
             b.applyChanges();
         }},
        {"a name that looks like a formula", 7, "Player Name", "=1+2",
         [](Boxes& b) {
             // The record must end up holding =1+2 itself, without the quote that guards a formula
             // start in the sheet.
             b.details.name = "=1+2";
             b.applyChanges();
         }},
        // Halves go to the even neighbour of the value shown, not of the byte.
        {"age, rounded half to even", 8, "Age", " 45.5 ",
         [](Boxes& b) {
             // 45.5 lies between 45 and 46, and 46 is the even one. The blanks around the number
             // are ignored.
             b.details.age = 46;
             b.applyChanges();
         }},
        {"age 12.5", 8, "Age", "12.5",
         [](Boxes& b) {
             // This case tells the rounding rules apart: rounding half up would also turn 45.5
             // into 46, but would make 13 of 12.5, where the even neighbour is 12.
             b.details.age = 12;
             b.applyChanges();
         }},
        {"spacing 2.5", 8, "Spacing", "2.5",
         [](Boxes& b) {
             b.details.spacing = 2;
             b.applyChanges();
         }},
        {"height", 8, "Height", "201",
         [](Boxes& b) {
             b.details.height = 201;
             b.applyChanges();
         }},
        {"weight with an exponent", 8, "Weight", "9e1",
         [](Boxes& b) {
             // 9e1 is 9 times 10, so the record gets 90.
             b.details.weight = 90;
             b.applyChanges();
         }},
        {"spacing", 8, "Spacing", "3",
         [](Boxes& b) {
             b.details.spacing = 3;
             b.applyChanges();
         }},
        {"position by caption", 0, "Position", "cf",
         [](Boxes& b) {
             // The caption is accepted in lower case and stands for code 192.
             b.details.positionCode = 192;
             b.applyChanges();
         }},
        {"position by a code an entry shows", 0, "Position", "4",
         [](Boxes& b) {
             // A plain number is taken as the code itself, provided some position has it; 200 is
             // among the refused cells further down for want of one.
             b.details.positionCode = 4;
             b.applyChanges();
         }},
        {"foot", 9, "Foot", "Left",
         [](Boxes& b) {
             b.details.foot = Foot::Left;
             b.applyChanges();
         }},
        {"a rating", 10, "Attack", "93",
         [](Boxes& b) {
             b.abilities.ratings[0] = 93;
             b.applyAbilities();
         }},
        {"registered positions", 10, "Registered positions", "GK CB CF",
         [](Boxes& b) {
             // The cell states the whole set, so the flags it doesn't name are cleared along with
             // setting the three it does.
             for (const auto& p : kPositionCodes)
                 b.abilities.checks.setChecked(p.registered, p.registered == Flag::Goalkeeper ||
                                                                 p.registered == Flag::CentreBack ||
                                                                 p.registered == Flag::CentreForward);
             b.applyAbilities();
         }},
        {"special abilities", 11, "Special abilities", "Marking; 1-On-1 Stopper;Long Throw;Penalty Stopper",
         [](Boxes& b) {
             // Flags from kRegisteredPositionCount upwards are the special abilities. They are all
             // cleared first because the cell replaces the list, while the registered positions
             // below that index stay as they are.
             for (std::size_t i = kRegisteredPositionCount; i < kFlagCount; ++i)
                 b.abilities.checks.setChecked(Flag(i), false);
             for (const Flag flag :
                  {Flag::Marking, Flag::OneOnOneStopper, Flag::LongThrow, Flag::PenaltyStopper})
                 b.abilities.checks.setChecked(flag, true);
             b.applyAbilities();
         }},
        {"face, with the hair as it is", 12, "Face", "300",
         [](Boxes& b) {
             // The encoder takes link, face and hair together, so the link and hair are read from
             // the span and passed back unchanged around the new face number.
             const PlayerFields f = decodePlayer(b.span).value();
             ASSERT_TRUE(encodeRelink(b.span, linkText(f.faceLink), 300, hairNumber(f.hairIndex)).ok());
         }},
        {"hair, with the face as it is", 13, "Hair", "4000",
         [](Boxes& b) {
             // The mirror of the face case: here the stored face number is handed back and the
             // hair is new.
             const PlayerFields f = decodePlayer(b.span).value();
             ASSERT_TRUE(encodeRelink(b.span, linkText(f.faceLink), faceNumber(f.faceIndex), 4000).ok());
         }},
        {"an empty cell", 12, "Player Name", "", [](Boxes&) {}},
    };
    for (const CellEdit& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = exported();
        // Only this cell differs from the export, so whatever the import changes must come from
        // it.
        table.rows[c.record][column(c.column)] = c.text;
        const auto outcome = import(table);
        EXPECT_TRUE(outcome.ok()) << refusalsText(outcome).toStdString();
        Boxes boxes(c.record);
        c.throughBoxes(boxes);
        EXPECT_EQ(applied(outcome), boxes.file(c.record));
        // An empty cell means that the field is left alone, not that it is cleared, so that case
        // counts no changed record.
        EXPECT_EQ(outcome.changedRecords, c.text.isEmpty() ? 0 : 1);
        // The changes must also lie inside the edited record's span. Comparing the files alone
        // would miss a change elsewhere that rewrites bytes with their old values.
        for (const auto& change : outcome.changes) {
            EXPECT_GE(change.offset, L::spanStart(L::nameOffset(c.record)));
            EXPECT_LE(change.offset + change.bytes.size(),
                      L::spanStart(L::nameOffset(c.record)) + L::kSpanLength);
        }
    }
}

// Takes edits the whole way round: import, apply, export. The cells use the spelling the export
// itself writes, such as "31" and "none", since the exported rows are compared as text; an
// accepted variant like 9e1 would come back as 90.
TEST(PlayerSheet, ImportedFileExportsTheEditedCells)
{
    auto table = exported();
    table.rows[20][column("Age")] = "31";
    table.rows[21][column("Special abilities")] = "none";
    table.rows[21][column("Registered positions")] = "SWP";
    const auto outcome = import(table);
    ASSERT_TRUE(outcome.ok()) << refusalsText(outcome).toStdString();
    EXPECT_EQ(outcome.changedRecords, 2);
    ASSERT_EQ(outcome.changed.size(), 2);
    // Record 20 had a single cell edited, so the report for it must list the age and nothing else,
    // with the new value 31.
    ASSERT_EQ(outcome.changed[0].fields.size(), 1);
    EXPECT_EQ(outcome.changed[0].fields[0].field, kAgeField);
    EXPECT_EQ(outcome.changed[0].fields[0].after, sb::ChangeValue::number(31));
    const QByteArray file = applied(outcome);
    const auto again = sb::csv::readTable(exportPlayers(file).value()).value();
    EXPECT_EQ(again.rows[20], table.rows[20]);
    EXPECT_EQ(again.rows[21], table.rows[21]);
    // The same sheet again changes nothing more.
    EXPECT_TRUE(import(table, file).changes.isEmpty());
}

// A cell text that must be refused, and the column it is typed into.
struct BadRow
{
    const char* name;
    QString column;
    QString text;
};

// Puts one bad cell in row 4 next to a good edit in row 3. Refusal is all or nothing: the good
// edit must not be written either.
TEST(PlayerSheet, BadCellsAreRefusedAndNothingChanges)
{
    const BadRow cases[] = {
        {"letters for a number", "Age", "abc"},
        {"a unit after the number", "Weight", "80kg"},
        {"letter O for zero", "Face", "15OO"},
        {"a blank inside", "Height", "2 5"},
        {"a decimal comma", "Spacing", "12,5"},
        {"age out of range", "Age", "300"},
        {"rating out of range", "Shot Power", "150"},
        {"name too long", "Player Name", QString(47, u'x')},
        {"name outside the code page", "Player Name", "日本"},
        {"shirt name too long", "Name on shirt", QString(17, u'x')},
        {"unknown position", "Position", "Striker"},
        {"unknown foot", "Foot", "both"},
        {"unknown registered position", "Registered positions", "GK XX"},
        {"unknown special ability", "Special abilities", "Marking;Flying"},
        {"Penalties has no place", "Special abilities", "Penalties"},
        {"face out of range", "Face", "99999"},
        {"a negative face number", "Face", "-1"},
        {"weight above 99", "Weight", "100"},
        {"a code no position shows", "Position", "200"},
        {"index out of the table", "Index", "6450"},
        {"index not whole", "Index", "3.5"},
        {"identifier of another player", "Player ID", "-1"},
    };
    for (const BadRow& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = exported();
        table.rows[3][column("Age")] = "30"; // an accepted edit in the same import
        table.rows[4][column(c.column)] = c.text;
        const auto outcome = import(table);
        ASSERT_EQ(outcome.refusals.size(), 1) << refusalsText(outcome).toStdString();
        const auto& refusal = outcome.refusals[0];
        // Record 4 is sheet row 6: one for the header and one because rows are counted from 1.
        EXPECT_EQ(refusal.row, 6);
        EXPECT_EQ(refusal.column, c.column);
        // The refusal repeats the cell as typed, and the next check wants it to say what would
        // have been accepted.
        EXPECT_EQ(refusal.text, c.text);
        EXPECT_FALSE(refusal.accepted.isEmpty());
        EXPECT_TRUE(outcome.changes.isEmpty());
        EXPECT_EQ(outcome.changedRecords, 0);
    }
}

// Reading a row must not stop at its first bad cell, so that a user can mend them all in one go.
TEST(PlayerSheet, EveryBadCellOfARowIsReported)
{
    auto table = exported();
    table.rows[4][column("Age")] = "999";
    table.rows[4][column("Height")] = "1";
    table.rows[4][column("Attack")] = "-1";
    table.rows[4][column("Foot")] = "x";
    const auto outcome = import(table);
    QStringList columns;
    for (const auto& refusal : outcome.refusals)
        columns.append(refusal.column);
    // Sorted so that the check doesn't depend on the order in which the cells of a row are read.
    columns.sort();
    EXPECT_EQ(columns, QStringList({"Age", "Attack", "Foot", "Height"}))
        << refusalsText(outcome).toStdString();
}

// The rating cells take what the panel's boxes take: 0 to 99 whatever the flag, one message for
// every refusal, and a refusal writes nothing of the whole sheet.
TEST(PlayerSheet, EveryRatingCellTakesZeroToNinetyNineWhateverItsFlag)
{
    // The goalkeeper flag shares a byte with Attack and adds kFlagValue, 128, to it. That is why
    // 127 and 128 are tried: an unflagged 128 would be the same byte as a rating of 0 with the
    // flag set.
    for (const QString flags : {"GK", "none"})
        for (const int rating : {-1, 0, 99, 100, 127, 128}) {
            SCOPED_TRACE(QStringLiteral("%1 with %2").arg(rating).arg(flags).toStdString());
            auto table = exported();
            table.rows[3][column("Age")] = "30";
            table.rows[4][column("Registered positions")] = flags;
            table.rows[4][column("Attack")] = QString::number(rating);
            const auto outcome = import(table);
            if (rating == 0 || rating == 99) {
                EXPECT_TRUE(outcome.ok()) << refusalsText(outcome).toStdString();
                // With GK a rating of 99 is stored as 99 + 128 = 227. The cast to quint8 is needed
                // because char may be signed, which would make 227 negative.
                EXPECT_EQ(quint8(applied(outcome)[L::nameOffset(4) + kAbilityBytes[0].at]),
                          rating + (flags == "GK" ? L::kFlagValue : 0));
                // Two records: the age edited in row 3 and the rating in row 4.
                EXPECT_EQ(outcome.changedRecords, 2);
                continue;
            }
            ASSERT_EQ(outcome.refusals.size(), 1) << refusalsText(outcome).toStdString();
            EXPECT_EQ(outcome.refusals[0].column, "Attack");
            EXPECT_EQ(outcome.refusals[0].accepted, "accepts ratings from 0 to 99");
            EXPECT_TRUE(outcome.changes.isEmpty());
            EXPECT_EQ(outcome.changedRecords, 0);
        }
}

// A byte of 123 (no rating beneath a set flag) shows as -5 with GK; the cell left as exported
// keeps the byte, while an edit of another cell of the row is written; a changed rating or flag
// must come into range.
TEST(PlayerSheet, AStoredRatingOutsideTheRangeIsKeptWhileItsCellIsUnchanged)
{
    QByteArray file = demo();
    // The Attack byte of record 4, counted from the start of the name as the ability offsets are.
    const qint64 attackAt = L::nameOffset(4) + kAbilityBytes[0].at;
    file[attackAt] = char(123);
    const auto sheet = *sb::csv::readTable(exportPlayers(file).value());
    // The flag is taken off the byte to show the rating: 123 - 128 = -5.
    ASSERT_EQ(sheet.rows[4][column("Attack")], "-5");
    ASSERT_TRUE(sheet.rows[4][column("Registered positions")].startsWith("GK"));
    EXPECT_TRUE(import(sheet, file).changes.isEmpty());

    // Leaves Attack at -5 and edits two other cells, one of them the rating stored in the next
    // byte. The row must be written without the odd byte being refused or put right.
    auto otherCell = sheet;
    otherCell.rows[4][column("Age")] = "30";
    otherCell.rows[4][column("Defence")] = "12";
    const auto written = import(otherCell, file);
    ASSERT_TRUE(written.ok()) << refusalsText(written).toStdString();
    const QByteArray after = sbtest::applied(file, written);
    EXPECT_EQ(quint8(after[attackAt]), 123);
    // The remainder drops the flag, so the check holds whether or not the Defence byte carries
    // one: 140 and 12 both give 12.
    EXPECT_EQ(quint8(after[attackAt + 1]) % L::kFlagValue, 12);

    // The Attack cell still reads -5 here, but clearing GK changes what its byte would have to
    // hold, so the rating is no longer exempt and is refused.
    auto flagCleared = sheet;
    flagCleared.rows[4][column("Registered positions")] = "none";
    auto ratingChanged = sheet;
    // Moving from -5 to -4 is an edit, and an edited rating must lie within 0 to 99 even if it
    // comes closer to it.
    ratingChanged.rows[4][column("Attack")] = "-4";
    for (const auto& table : {flagCleared, ratingChanged}) {
        const auto refused = import(table, file);
        ASSERT_EQ(refused.refusals.size(), 1) << refusalsText(refused).toStdString();
        EXPECT_EQ(refused.refusals[0].column, "Attack");
        EXPECT_EQ(refused.refusals[0].accepted, "accepts ratings from 0 to 99");
    }
}

TEST(PlayerSheet, SheetShapeIsChecked)
{
    auto renamed = exported();
    renamed.header[column("Age")] = "Years";
    auto missing = exported();
    missing.header.removeAt(column("Hair"));
    for (auto& row : missing.rows)
        row.removeAt(column("Hair"));
    auto doubled = exported();
    // Appends a second row for record 5. The refusal falls on the later one, at row kPlayerCount +
    // 2, and names Index as the column that repeats.
    doubled.rows.append(doubled.rows[5]);
    auto shortRow = exported();
    // A row with a cell missing is refused as a whole, so the refusal has a row number but an
    // empty column, which gives "7:" below.
    shortRow.rows[5].removeLast();
    auto noRoster = exported(); // the roster columns are only written, so they may go
    noRoster.header.removeLast();
    noRoster.header.removeLast();
    for (auto& row : noRoster.rows)
        row = row.mid(0, noRoster.header.size());

    // Boils the refusals down to "row:column" texts, so that one comparison covers how many there
    // are and where.
    const auto columns = [](const sb::sheet::ImportOutcome& o) {
        QStringList names;
        for (const auto& r : o.refusals)
            names.append(QStringLiteral("%1:%2").arg(r.row).arg(r.column));
        return names;
    };
    EXPECT_TRUE(columns(import(renamed)).isEmpty()) << "a column of the user's own is left out";
    EXPECT_TRUE(columns(import(missing)).isEmpty());
    EXPECT_EQ(columns(import(doubled)), QStringList({QStringLiteral("%1:Index").arg(L::kPlayerCount + 2)}));
    EXPECT_EQ(columns(import(shortRow)), QStringList({"7:"}));
    EXPECT_TRUE(import(noRoster).refusals.isEmpty());

    // A player file that is too short, or a CSV with an unclosed quote, fails the call itself
    // instead of giving refusals by cell.
    const auto shortFile = importPlayers(demo().left(1000), exportPlayers(demo()).value());
    EXPECT_FALSE(shortFile.ok());
    EXPECT_FALSE(importPlayers(demo(), "Index,\"broken\n").ok());
}

// A column of the user's own is left out with one warning, unread; a caption that looks like a
// column mistyped is refused, naming the column.
TEST(PlayerSheet, ColumnsOfTheUsersOwnAreLeftOutAndLikelyTyposRefused)
{
    struct Case
    {
        const char* name;
        QString caption; // put in place of Attack's, or added after the last column when `added`
        bool added;
        QString refusedLike; // the caption a refusal names, or none
        QString warned;      // what the one warning names, or none
    };
    // AQ is the 43rd column (26 + 17), so it is the one added after the 42 of the export. K is the
    // 11th, where Attack stood before its caption was replaced.
    const Case cases[] = {
        {"a column of notes", "My notes", true, {}, "\"My notes\" (column AQ)"},
        {"a column without a caption", "", true, {}, "column AQ (no caption)"},
        {"a letter dropped", "Atack", false, "Attack", {}},
        {"two letters swapped", "Atatck", false, "Attack", {}},
        {"letter case and blanks", "at tack", false, "Attack", {}},
        {"far from every caption", "Scout grade", false, {}, "\"Scout grade\" (column K)"},
        {"a known caption twice", "Age", true, "stands twice", {}},
        {"near a short caption by two letters", "Note", true, {}, "\"Note\" (column AQ)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = exported();
        const qsizetype attack = column("Attack");
        if (c.added) {
            table.header.append(c.caption);
            // The cell holds a control character, which would be refused if it were read. A clean
            // import therefore shows that the column was skipped.
            for (QStringList& row : table.rows)
                row.append(QStringLiteral("not read \x01 at all"));
        } else {
            table.header[attack] = c.caption;
        }
        // An ordinary edit in a known column, to show that a left-out column doesn't hold up the
        // rest while a suspected typo blocks it.
        table.rows[3][column("Weight")] = "71";
        const auto outcome = import(table);
        if (!c.refusedLike.isEmpty()) {
            ASSERT_EQ(outcome.refusals.size(), 1) << refusalsText(outcome).toStdString();
            // Row 1 is the header, since the caption is at fault and not a cell below it.
            EXPECT_EQ(outcome.refusals[0].row, 1);
            EXPECT_TRUE(refusalsText(outcome).contains(c.refusedLike)) << refusalsText(outcome).toStdString();
            EXPECT_TRUE(outcome.changes.isEmpty());
            continue;
        }
        EXPECT_TRUE(outcome.refusals.isEmpty()) << refusalsText(outcome).toStdString();
        ASSERT_EQ(outcome.warnings.size(), 1);
        EXPECT_TRUE(outcome.warnings[0].contains(c.warned)) << outcome.warnings[0].toStdString();
        EXPECT_EQ(outcome.changedRecords, 1) << "the rest of the sheet is imported";
    }
}

// However many captions a header holds, the answer stays a few lines: the refused ones go through
// the refusals' cap, the left-out ones are named by the first few.
TEST(PlayerSheet, AHeaderOfThousandsOfCaptionsGivesABoundedAnswer)
{
    // 500 above the cap, so that both the kept refusals and the count of the rest are put to the
    // test.
    const qsizetype many = sb::sheet::ImportOutcome::kRefusalsKept + 500;
    QByteArray doubled = "Index,Player ID";
    QByteArray empty = doubled;
    for (qsizetype i = 0; i < many; ++i) {
        // The first Age is valid and each further one is a repeat, which makes many - 1 refusals.
        // With kRefusalsKept of them listed, 499 remain for the closing line.
        doubled += ",Age";
        empty += ',';
    }
    const auto refused = importPlayers(demo(), doubled + "\r\n");
    ASSERT_TRUE(refused.ok());
    EXPECT_EQ(refused->refusals.size(), sb::sheet::ImportOutcome::kRefusalsKept);
    EXPECT_EQ(refused->refusedCells(), many - 1);
    EXPECT_EQ(refused->moreRefusalsLine(), QStringLiteral("and 499 more"));
    // The data row needs as many cells as the header, so it gets the same run of commas after its
    // index and identifier.
    const auto leftOut = importPlayers(demo(), empty + "\r\n0,1000" + QByteArray(many, ',') + "\r\n");
    ASSERT_TRUE(leftOut.ok());
    EXPECT_TRUE(leftOut->refusals.isEmpty());
    ASSERT_EQ(leftOut->warnings.size(), 1);
    EXPECT_TRUE(leftOut->warnings[0].startsWith(QStringLiteral("%1 columns are no column").arg(many)));
    // Ten columns are named, and the others are only counted.
    EXPECT_TRUE(leftOut->warnings[0].endsWith(QStringLiteral("and %1 more").arg(many - 10)))
        << leftOut->warnings[0].toStdString();
}

} // namespace

namespace {

TEST(PlayerSheet, RosterColumnsNameTheTeamsAndNumbers)
{
    const auto teams = sb::team::loadTeamLists(sb::sample::teamFile(sb::sample::TeamVariant::Clubs)).value();
    // Maps a player's identifier to the teams and shirt numbers found for him, which the export
    // then joins into the two roster columns.
    const RosterIndex rosters = rosterIndex(demo(), teams);
    const auto bytes = exportPlayers(demo(), rosters).value();
    const auto table = *sb::csv::readTable(bytes);
    const qint32 id = decodePlayer(Boxes(0).span)->id;
    ASSERT_TRUE(rosters.contains(id));
    const RosterPlaces& places = rosters[id];
    ASSERT_FALSE(places.teams.isEmpty());
    EXPECT_EQ(places.teams.size(), places.numbers.size());
    // The name in the roster must be that of a team that was loaded, not just any text.
    EXPECT_TRUE(teams.teams.end() != std::find_if(teams.teams.begin(), teams.teams.end(),
                                                  [&](const auto& t) { return t.name == places.teams[0]; }));
    EXPECT_EQ(table.rows[0][column("Teams")], places.teams.join(u';'));
    QStringList numbers;
    for (const int n : places.numbers)
        numbers << QString::number(n);
    EXPECT_EQ(table.rows[0][column("Shirt numbers")], numbers.join(u';'));
    // One separator in both columns: a player in two squads has two of each.
    qsizetype inTwoSquads = 0;
    for (const QStringList& row : table.rows)
        if (row[column("Teams")].contains(u';')) {
            ++inTwoSquads;
            EXPECT_EQ(row[column("Shirt numbers")].count(u';'), row[column("Teams")].count(u';'))
                << row[0].toStdString();
        }
    // Without a player in two squads the loop above would have compared nothing and passed.
    EXPECT_GT(inTwoSquads, 0);
    // They are only written: an import of the same sheet changes nothing.
    const auto outcome = importPlayers(demo(), bytes);
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome->ok());
    EXPECT_TRUE(outcome->changes.isEmpty());
}

} // namespace

namespace {

TEST(PlayerSheet, ASheetOfFewerColumnsKeepsTheFieldsItLeavesOut)
{
    const auto full = exported();
    // Three columns in an order of their own: they have to be found by caption, not by position.
    sb::csv::Table table{{"Player ID", "Index", "Age"}, {}};
    for (int record : {5, 6})
        table.rows.append(
            {full.rows[record][column("Player ID")], full.rows[record][0], full.rows[record][column("Age")]});
    table.rows[0][2] = "39";
    // A row with nothing but blanks is skipped; it is not refused for its missing index.
    table.rows.insert(1, {"", " ", ""}); // a row a spreadsheet left empty
    const auto outcome = import(table);
    ASSERT_TRUE(outcome.ok()) << refusalsText(outcome).toStdString();
    // Record 6 is in the sheet too, but its age is as exported, so only record 5 counts.
    EXPECT_EQ(outcome.changedRecords, 1);
    Boxes boxes(5);
    boxes.details.age = 39;
    boxes.applyChanges();
    EXPECT_EQ(applied(outcome), boxes.file(5));

    // Index and Player ID are what a row needs to name its record.
    for (const QString& needed : {QStringLiteral("Index"), QStringLiteral("Player ID")}) {
        sb::csv::Table without = table;
        const qsizetype at = without.header.indexOf(needed);
        without.header.removeAt(at);
        for (auto& row : without.rows)
            row.removeAt(at);
        const auto refused = import(without);
        // A missing column gives one refusal for the sheet, not one for each of its rows.
        ASSERT_EQ(refused.refusals.size(), 1) << needed.toStdString();
        EXPECT_EQ(refused.refusals[0].column, needed);
        EXPECT_TRUE(refused.changes.isEmpty());
    }
}

TEST(PlayerSheet, AnEditOfTheRosterColumnsIsOneWarningAndChangesNothing)
{
    const auto teams = sb::team::loadTeamLists(sb::sample::teamFile(sb::sample::TeamVariant::Clubs)).value();
    auto table = *sb::csv::readTable(exportPlayers(demo(), rosterIndex(demo(), teams)).value());
    ASSERT_FALSE(table.rows[0][column("Teams")].isEmpty());
    table.rows[0][column("Teams")] = "Nowhere FC";
    table.rows[1][column("Shirt numbers")] = "99";
    table.rows[2][column("Teams")] = ""; // an empty cell leaves the rosters, as any empty cell does
    const QByteArray csv = sb::csv::writeTable(table.header, table.rows);
    // The team lists are passed so that the import can compare the roster cells with them.
    const auto outcome = importPlayers(demo(), csv, {}, &teams);
    ASSERT_TRUE(outcome.ok() && outcome->ok());
    EXPECT_TRUE(outcome->changes.isEmpty());
    // Both differing cells share one warning, as rows 2 and 3 for records 0 and 1. The emptied
    // cell of record 2 is not in it.
    ASSERT_EQ(outcome->warnings.size(), 1);
    EXPECT_TRUE(outcome->warnings[0].contains("row 2 \"Teams\", row 3 \"Shirt numbers\" differ"))
        << outcome->warnings[0].toStdString();
    // The same sheet as exported warns of nothing, nor one whose numbers are separated by blanks,
    // as sheets exported by earlier versions hold them.
    auto earlier = *sb::csv::readTable(exportPlayers(demo(), rosterIndex(demo(), teams)).value());
    qsizetype inTwoSquads = 0;
    for (auto& row : earlier.rows)
        if (row[column("Shirt numbers")].contains(u';')) {
            // Turns a list such as 3;17 into 3 17, which has to be read as the same numbers.
            row[column("Shirt numbers")].replace(u';', u' ');
            ++inTwoSquads;
        }
    // Makes sure that some cell was really rewritten; otherwise the second sheet would test
    // nothing new.
    ASSERT_GT(inTwoSquads, 0);
    for (const QByteArray& sheet : {exportPlayers(demo(), rosterIndex(demo(), teams)).value(),
                                    sb::csv::writeTable(earlier.header, earlier.rows)}) {
        const auto unchanged = importPlayers(demo(), sheet, {}, &teams);
        ASSERT_TRUE(unchanged.ok());
        EXPECT_TRUE(unchanged->warnings.isEmpty()) << unchanged->warnings.join(u'\n').toStdString();
    }
}

TEST(PlayerSheet, ATextCellASpreadsheetConvertedIsTakenOnlyWhenAccepted)
{
    // The shirt name has to be digits with leading zeros, since a spreadsheet reads that as a
    // number and saves 007 as 7. Boxes serves here to prepare the file, not to check a result.
    Boxes bond(30);
    bond.details.shirtName = "007";
    bond.applyChanges();
    const QByteArray file = bond.file(30);
    auto table = *sb::csv::readTable(exportPlayers(file).value());
    table.rows[30][column("Name on shirt")] = "7";
    table.rows[31][column("Age")] = "29"; // an edit beside it is taken either way
    const QByteArray csv = sb::csv::writeTable(table.header, table.rows);

    const auto kept = importPlayers(file, csv).value();
    ASSERT_TRUE(kept.ok());
    // By default the cell is reported with its row (30 + 2 = 32), column, stored text and new
    // text, and the record keeps 007.
    EXPECT_EQ(kept.converted, (QList<sb::sheet::ConvertedCell>{{32, "Name on shirt", "007", "7"}}));
    EXPECT_EQ(kept.changedRecords, 1);
    QByteArray afterKept = file;
    sb::applyChanges(afterKept, kept.changes);
    EXPECT_EQ(decodePlayer(afterKept.mid(L::spanStart(L::nameOffset(30)), L::kSpanLength))->shirtName, "007");

    // The option accepts such cells. They are still reported, but now record 30 is written as well
    // as record 31, which makes two changed records.
    const auto taken = importPlayers(file, csv, sb::sheet::ImportOptions{true}).value();
    EXPECT_EQ(taken.converted, kept.converted);
    EXPECT_EQ(taken.changedRecords, 2);
    QByteArray afterTaken = file;
    sb::applyChanges(afterTaken, taken.changes);
    EXPECT_EQ(decodePlayer(afterTaken.mid(L::spanStart(L::nameOffset(30)), L::kSpanLength))->shirtName, "7");
}

} // namespace
