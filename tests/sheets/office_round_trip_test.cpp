// Workbooks opened and saved in LibreOffice and Gnumeric, then imported: what the office programs
// write must read as what we wrote, and the guards of our number columns must survive them.
#include "folder_variants.h"
#include "ods_validations.h"
#include "office_programs.h"
#include "sheet_fixture.h"
#include "sheets/csv_table.h"
#include "temp_folder.h"
#include "workbook_fixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using namespace sb::sheet;
using namespace sbtest;

// Texts a spreadsheet is quick to make something else of: digits with a leading zero, a date, a
// formula, an exponent, a truth value, spaces at either end and doubled, a leading apostrophe, more
// digits than a number keeps; each list within its column's length and code page.
const QStringList kOddTexts{
    QStringLiteral("007"),      QStringLiteral("1-2"),
    QStringLiteral("1/2/2020"), QStringLiteral("=1+2"),
    QStringLiteral("1E5"),      QStringLiteral("TRUE"),
    QStringLiteral("3.50"),     QStringLiteral(" Kos"),
    QStringLiteral("Kos  "),    QStringLiteral("Ö  Émi"),
    QStringLiteral("'Kos"),     QStringLiteral("-0"),
    QStringLiteral("+7"),       QStringLiteral("1234567890123456"),
};
const QStringList kOddShortTexts{
    QStringLiteral("007"), QStringLiteral("1-2"), QStringLiteral("1/2"), QStringLiteral("=1"),
    QStringLiteral("1E5"), QStringLiteral("3.5"), QStringLiteral(" Ko"), QStringLiteral("Ko "),
    QStringLiteral("'K"),  QStringLiteral("-0"),  QStringLiteral("+7"),
};

// Rows' cells set to the odd texts in turn, column by column, imported as CSV.
QByteArray withOddTexts(const Kind& kind, const GameFiles& files,
                        const QList<std::pair<const char*, QStringList>>& columns)
{
    auto table = *sb::csv::readTable(kind.exported(files));
    for (const auto& [column, texts] : columns)
        for (qsizetype r = 0; r < texts.size(); ++r)
            table.rows[r][columnOf(table, column)] = texts[r];
    const auto outcome = kind.import(sb::csv::writeTable(table.header, table.rows), {true, {}}, files);
    EXPECT_TRUE(outcome.ok() && outcome->ok())
        << (outcome.ok() ? lines(*outcome) : QStringList{outcome.error()}).join(u'\n').toStdString();
    return applied(kind.file(files), *outcome);
}

// The demo's files with random bytes wherever no field lies, and the odd texts in their names.
const GameFiles& oddFiles()
{
    static const GameFiles files = [] {
        const auto& variants = folderVariants();
        const auto random = std::find_if(variants.begin(), variants.end(), [](const FolderVariant& v) {
            return QByteArray(v.name).startsWith("random bytes");
        });
        GameFiles odd{random->players, random->teams};
        odd.players =
            withOddTexts(kinds()[0], odd, {{"Player Name", kOddTexts}, {"Name on shirt", kOddTexts}});
        odd.teams = withOddTexts(kinds()[1], odd, {{"Team Name", kOddTexts}, {"Short Name", kOddShortTexts}});
        return odd;
    }();
    return files;
}

NamedFiles exportedBooks(const GameFiles& files)
{
    NamedFiles books;
    for (const Kind& kind : kinds())
        books.append(
            {QString::fromLatin1(kind.name) + QStringLiteral(".xlsx"), workbook(kind, kind.exported(files))});
    return books;
}

void expectNothingChanges(const Kind& kind, const QByteArray& converted)
{
    SCOPED_TRACE(kind.name);
    const auto outcome = importWorkbook(kind, converted, {}, oddFiles());
    ASSERT_TRUE(outcome.ok()) << outcome.error().toStdString();
    EXPECT_EQ(lines(*outcome).join(u'\n').toStdString(), "");
    EXPECT_EQ(outcome->warnings, QStringList());
    EXPECT_TRUE(outcome->changed.isEmpty());
    EXPECT_TRUE(outcome->changes.isEmpty());
}

TEST(OfficeRoundTrip, EverySheetSavedByLibreOfficeChangesNothing)
{
    SB_NEEDS_PROGRAM(soffice, "soffice");
    const TempFolder folder;
    const auto converted =
        throughLibreOffice(soffice, exportedBooks(oddFiles()), QStringLiteral("xlsx"), folder.path());
    ASSERT_TRUE(converted.ok()) << converted.error().toStdString();
    for (qsizetype k = 0; k < kinds().size(); ++k)
        expectNothingChanges(kinds()[k], (*converted)[k].second);
}

TEST(OfficeRoundTrip, EverySheetSavedByGnumericChangesNothing)
{
    SB_NEEDS_PROGRAM(ssconvert, "ssconvert");
    const TempFolder folder;
    for (const Kind& kind : kinds()) {
        const auto converted =
            throughGnumeric(ssconvert, workbook(kind, kind.exported(oddFiles())), folder.path());
        ASSERT_TRUE(converted.ok()) << converted.error().toStdString();
        expectNothingChanges(kind, *converted);
    }
}

using TypedCells = QList<std::pair<QString, QString>>; // {"K5", "91"}
// A workbook with cells typed into it in an office program, and saved again.
using Typing = std::function<sb::Result<QByteArray>(const QByteArray& book, const TypedCells& cells)>;

// Cells typed in an office program give the files that the same cells give through CSV: new names
// with Ł and Ż, digits typed into a text column, a rating, a foot, a team's name, a shirt number.
void expectTypedAsThroughCsv(const Typing& typing)
{
    struct Typed
    {
        int row; // from 0, below the header
        const char* column;
        QString text;
    };
    const QList<std::pair<qsizetype, QList<Typed>>> edits{
        {0,
         {{3, "Player Name", QStringLiteral("Łukasz Żak")},
          {4, "Name on shirt", QStringLiteral("0042")},
          {5, "Attack", QStringLiteral("91")},
          {6, "Foot", QStringLiteral("Left")}}},
        {1, {{2, "Team Name", QStringLiteral("Zagreb 1-2")}}},
        {2, {{1, "Number", QStringLiteral("77")}}},
    };
    for (const auto& [k, typed] : edits) {
        const Kind& kind = kinds()[k];
        SCOPED_TRACE(kind.name);
        const QByteArray csv = kind.exported(oddFiles());
        auto table = *sb::csv::readTable(csv);
        TypedCells cells;
        for (const Typed& cell : typed) {
            const qsizetype column = columnOf(table, cell.column);
            table.rows[cell.row][column] = cell.text;
            cells.append({cellReference(column, cell.row + 2), cell.text});
        }
        const auto throughCsv = kind.import(sb::csv::writeTable(table.header, table.rows), {}, oddFiles());
        const auto book = typing(workbook(kind, csv), cells);
        ASSERT_TRUE(book.ok()) << book.error().toStdString();
        const auto throughOffice = importWorkbook(kind, *book, {}, oddFiles());
        ASSERT_TRUE(throughCsv.ok() && throughOffice.ok());
        ASSERT_TRUE(throughCsv->ok()) << lines(*throughCsv).join(u'\n').toStdString();
        EXPECT_GT(throughCsv->changedRecords, 0);
        EXPECT_EQ(lines(*throughOffice).join(u'\n').toStdString(), "");
        EXPECT_EQ(changedRecords(*throughOffice), changedRecords(*throughCsv));
        EXPECT_EQ(applied(kind.file(oddFiles()), *throughOffice),
                  applied(kind.file(oddFiles()), *throughCsv));
    }
}

TEST(OfficeRoundTrip, CellsTypedInGnumericGiveTheSameFilesAsThroughCsv)
{
    SB_NEEDS_PROGRAM(ssconvert, "ssconvert");
    const TempFolder folder;
    expectTypedAsThroughCsv([&](const QByteArray& book, const TypedCells& cells) {
        QStringList sets;
        for (const auto& [reference, text] : cells)
            sets << reference + u'=' + text;
        return throughGnumeric(ssconvert, book, folder.path(), sets);
    });
}

#define SB_NEEDS_CALC_MACROS(variable)                                                                       \
    SB_NEEDS_PROGRAM(variable, "soffice");                                                                   \
    if (!calcRunsMacros(variable))                                                                           \
    GTEST_SKIP() << "LibreOffice runs no Python macros here (python3-uno, "                                  \
                    "libreoffice-script-provider-python)"

TEST(OfficeRoundTrip, CellsTypedInLibreOfficeGiveTheSameFilesAsThroughCsv)
{
    SB_NEEDS_CALC_MACROS(soffice);
    const TempFolder folder;
    expectTypedAsThroughCsv([&](const QByteArray& book, const TypedCells& cells) -> sb::Result<QByteArray> {
        auto typed = typedInCalc(soffice, book, cells, folder.path());
        if (!typed)
            return typed.takeError();
        return typed->saved;
    });
}

// The refusal of `text` in `column` of the first player's row, in a sheet of that column alone.
std::optional<Refusal> playerRefusal(const QString& column, const QString& text)
{
    static const auto table = *sb::csv::readTable(kinds()[0].exported());
    const QByteArray csv = sb::csv::writeTable({table.header[0], table.header[1], column},
                                               {{table.rows[0][0], table.rows[0][1], text}});
    const auto outcome = kinds()[0].import(csv);
    EXPECT_TRUE(outcome.ok());
    if (!outcome.ok() || outcome->refusals.isEmpty())
        return std::nullopt;
    return outcome->refusals[0];
}

// A stop alert says what the import's refusal says, cut as a validation's message is.
void expectRefusalWords(const OdsMessage& alert, const Refusal& refusal)
{
    const QString words = QStringLiteral("\"%1\" %2").arg(refusal.column, refusal.accepted);
    if (alert.text.endsWith(QChar(0x2026)))
        EXPECT_TRUE(words.startsWith(alert.text.chopped(1))) << alert.text.toStdString();
    else
        EXPECT_EQ(alert.text, words);
}

// Proves on the players sheet that LibreOffice's bounds are the import's: the bounds are taken,
// one past either is refused in the words of the column's stop alert.
void expectImportBounds(const QString& column, const OdsValidation& guard, qint64 lowest, qint64 highest)
{
    for (const qint64 value : {lowest, highest})
        EXPECT_FALSE(playerRefusal(column, QString::number(value))) << value;
    for (const qint64 value : {lowest - 1, highest + 1}) {
        const auto refusal = playerRefusal(column, QString::number(value));
        ASSERT_TRUE(refusal) << value;
        expectRefusalWords(guard.error, *refusal);
    }
}

void expectImportChoices(const QString& column, const OdsValidation& guard, const QStringList& choices)
{
    for (const QString& choice : choices)
        EXPECT_FALSE(playerRefusal(column, choice)) << choice.toStdString();
    const auto refusal = playerRefusal(column, QStringLiteral("Middle"));
    ASSERT_TRUE(refusal);
    expectRefusalWords(guard.error, *refusal);
}

const QRegularExpression kWholeBetween(QStringLiteral(
    R"(^of:cell-content-is-whole-number\(\) and cell-content-is-between\((-?\d+)[,;](-?\d+)\)$)"));
const QRegularExpression kInList(QStringLiteral(R"(^of:cell-content-is-in-list\((.*)\)$)"));

// The words of an in-list condition: "GK";"CB" (LibreOffice's separator is ';').
QStringList listWords(const QString& list)
{
    QStringList words = list.split(u';');
    for (QString& word : words)
        word = word.mid(1, word.size() - 2);
    return words;
}

// Each guarded column of each sheet, saved by LibreOffice as .ods, keeps its whole-number range or
// its list, with the input message and a stop alert, on every row of the sheet and the one below;
// the columns without a guard get none. On the players sheet the bounds and the alert's words are
// checked against the import itself.
TEST(OfficeRoundTrip, LibreOfficeKeepsTheGuardsOfEveryColumn)
{
    SB_NEEDS_PROGRAM(soffice, "soffice");
    const TempFolder folder;
    const auto converted =
        throughLibreOffice(soffice, exportedBooks(demoFiles()), QStringLiteral("ods"), folder.path());
    ASSERT_TRUE(converted.ok()) << converted.error().toStdString();
    for (qsizetype k = 0; k < kinds().size(); ++k) {
        const Kind& kind = kinds()[k];
        SCOPED_TRACE(kind.name);
        const auto table = *sb::csv::readTable(kind.exported());
        const int rows = int(table.rows.size());
        // The header, the rows, and one a user adds below them.
        const auto guards = readOdsGuards((*converted)[k].second, rows + 2);
        ASSERT_TRUE(guards.ok()) << guards.error().toStdString();
        ASSERT_EQ(guards->cells.size(), rows + 2);
        for (qsizetype c = 0; c < table.header.size(); ++c) {
            const QString& column = table.header[c];
            SCOPED_TRACE(column.toStdString());
            const ColumnLook look = columnLook(kind.kind, column, rows);
            QStringList names;
            for (qsizetype r = 1; r < guards->cells.size(); ++r)
                names << guards->cells[r].value(c);
            names.removeDuplicates();
            if (!look.range && look.choices.isEmpty()) {
                EXPECT_EQ(names, QStringList{QString()});
                continue;
            }
            ASSERT_EQ(names.size(), 1) << names.join(u' ').toStdString();
            ASSERT_TRUE(guards->validations.contains(names[0])) << names[0].toStdString();
            const OdsValidation& guard = guards->validations[names[0]];
            EXPECT_TRUE(guard.allowsEmpty);
            EXPECT_TRUE(guard.help.shown);
            EXPECT_EQ(guard.help.title, column);
            EXPECT_EQ(guard.help.text, inputMessage(column, look));
            EXPECT_TRUE(guard.error.shown);
            EXPECT_EQ(guard.error.type, QStringLiteral("stop"));
            EXPECT_EQ(guard.error.title, column);
            const bool againstImport = kind.kind == SheetKind::Players && look.type != ColumnLook::Key;
            if (look.range) {
                const auto bounds = kWholeBetween.match(guard.condition);
                ASSERT_TRUE(bounds.hasMatch()) << guard.condition.toStdString();
                const qint64 lowest = bounds.captured(1).toLongLong();
                const qint64 highest = bounds.captured(2).toLongLong();
                EXPECT_EQ(lowest, look.range->lowest);
                EXPECT_EQ(highest, look.range->highest);
                if (againstImport)
                    expectImportBounds(column, guard, lowest, highest);
            } else {
                const auto list = kInList.match(guard.condition);
                ASSERT_TRUE(list.hasMatch()) << guard.condition.toStdString();
                EXPECT_EQ(listWords(list.captured(1)), look.choices);
                if (againstImport)
                    expectImportChoices(column, guard, listWords(list.captured(1)));
            }
        }
    }
}

// Calc's own check of its data validation, on values typed into the players sheet: it marks as
// invalid exactly the cells whose text the import refuses, and every fraction in a whole-number
// column. The rows typed over are the sheet's first ones.
TEST(OfficeRoundTrip, LibreOfficeRefusesWhatTheImportRefuses)
{
    SB_NEEDS_CALC_MACROS(soffice);
    const Kind& players = kinds()[0];
    const auto table = *sb::csv::readTable(players.exported());
    TypedCells cells;
    QStringList refused;
    for (qsizetype c = 0; c < table.header.size(); ++c) {
        const QString& column = table.header[c];
        const ColumnLook look = columnLook(players.kind, column, table.rows.size());
        if (look.type == ColumnLook::Key || (!look.range && look.choices.isEmpty()))
            continue;
        QStringList texts = look.choices;
        if (look.range) {
            for (const qint64 value : {look.range->lowest - 1, look.range->lowest, look.range->lowest + 1,
                                       look.range->highest, look.range->highest + 1})
                texts << QString::number(value);
        } else {
            texts << QStringLiteral("Middle") << look.choices[0].toLower();
        }
        for (qsizetype r = 0; r < texts.size(); ++r) {
            const QString reference = cellReference(c, int(r) + 2);
            cells.append({reference, texts[r]});
            if (playerRefusal(column, texts[r]))
                refused << reference;
        }
        if (look.range) {
            const QString reference = cellReference(c, int(texts.size()) + 2);
            cells.append({reference, QString::number(look.range->lowest) + QStringLiteral(".5")});
            refused << reference;
        }
    }
    const TempFolder folder;
    const auto typed = typedInCalc(soffice, workbook(players, players.exported()), cells, folder.path());
    ASSERT_TRUE(typed.ok()) << typed.error().toStdString();
    QStringList marked;
    for (const auto& [reference, text] : cells)
        if (typed->invalid.contains(reference))
            marked << reference;
    EXPECT_EQ(marked.join(u' ').toStdString(), refused.join(u' ').toStdString());
}

} // namespace
