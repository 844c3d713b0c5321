// The player table's edits without a window: what the selection model's ranges say, what a copy, a
// paste and a Change selected come to for a selection, and what they write, checked and written through the
// player document on real files.
#include "documents/player_document.h"
#include "documents/player_table_change.h"
#include "documents/player_table_filter.h"
#include "documents/player_table_model.h"
#include "documents/player_table_paste.h"
#include "documents/player_table_selection.h"
#include "loaded_players.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <ostream>

// Failures show texts as text.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace sbtest;
using namespace sb::player;
using End = EditAnswer::End;

namespace {

namespace c = sb::player::columns;

// Two columns of ratings, the first two.
constexpr int kAttack = c::FirstRatingCell;
constexpr int kDefence = c::FirstRatingCell + 1;

// The demo player file loaded, and the table over it.
struct LoadedTable : LoadedPlayers
{
    std::unique_ptr<PlayerTableModel> table;

    int steps = 0; // made before the test's own

    // The first ten players' Attack and Defence are 1, which no case pastes.
    LoadedTable()
    {
        table = std::make_unique<PlayerTableModel>(&document, nullptr);
        for (const int col : {kAttack, kDefence})
            EXPECT_NE(change({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, col, ChangeKind::SetTo, QStringLiteral("1")).end,
                      End::Refused);
        steps = document.undoStack()->count();
    }

    // Rows shown in an order of their own (the first players, last first), so that a place and a
    // player differ; `rows` are places in it.
    static TableSelection select(QList<int> rows, QList<int> columns, qsizetype shown = 10)
    {
        TableSelection selection{{}, std::move(rows), std::move(columns), true};
        for (qsizetype place = 0; place < shown; ++place)
            selection.shownPlayers.append(int(shown - 1 - place));
        return selection;
    }
    QString cell(int player, int col) const { return table->cellText(player, col); }
    EditAnswer paste(const TableSelection& selection, const QString& text)
    {
        return writeTableEdit(document, pasteEdit(*table, selection, text));
    }
    EditAnswer change(const QList<int>& players, int col, ChangeKind kind, const QString& value)
    {
        return writeTableEdit(document, changeEdit(*table, players, col, kind, value));
    }
};

// The cells an edit would write, as (player, column, text).
QList<std::tuple<int, int, QString>> cellsOf(const TableEditResult& edit)
{
    QList<std::tuple<int, int, QString>> cells;
    if (edit)
        for (const CellEdit& cell : edit->cells)
            cells.append({cell.row, cell.column, cell.text});
    return cells;
}

std::string refusalOf(const TableEditResult& edit)
{
    return edit ? std::string() : edit.error().message.toStdString();
}

using Cells = QList<std::tuple<int, int, QString>>;

// A paste over a selection: the cells it comes to, or its refusal.
struct PasteCase
{
    const char* what;
    TableSelection selection;
    QString text;
    Cells cells;
    QString refusal{};
};

void expectPastes(const LoadedTable& t, const QList<PasteCase>& cases)
{
    for (const PasteCase& test : cases) {
        const auto edit = pasteEdit(*t.table, test.selection, test.text);
        EXPECT_EQ(cellsOf(edit), test.cells) << test.what;
        EXPECT_EQ(QString::fromStdString(refusalOf(edit)), test.refusal) << test.what;
    }
}

// A copied cell holding a line break or a tab comes in quotes; quotes inside are doubled. Each is
// one cell, placed where it was copied for, whatever it holds.
TEST(TablePaste, ReadsTheClipboardAsASpreadsheetWritesIt)
{
    LoadedTable t;
    // From the cell of place 0 (player 9) under Player Name on.
    const TableSelection nameCell = LoadedTable::select({0}, {c::NameCell});
    const QList<PasteCase> cases = {
        {"a line break in quotes",
         nameCell,
         QStringLiteral("\"Line1\nLine2\"\tNext\n"),
         {{9, c::NameCell, QStringLiteral("Line1\nLine2")}, {9, c::ShirtNameCell, QStringLiteral("Next")}}},
        {"a tab in quotes",
         nameCell,
         QStringLiteral("\"Tab\there\"\n"),
         {{9, c::NameCell, QStringLiteral("Tab\there")}}},
        {"doubled quotes",
         nameCell,
         QStringLiteral("\"Say \"\"hi\"\"\"\n"),
         {{9, c::NameCell, QStringLiteral("Say \"hi\"")}}},
        {"CRLF, no line end after the last",
         nameCell,
         QStringLiteral("Ann\r\nBob"),
         {{9, c::NameCell, QStringLiteral("Ann")}, {8, c::NameCell, QStringLiteral("Bob")}}},
        {"an empty cell of a copied column",
         nameCell,
         QStringLiteral("Ann\r\n\r\nBob\r\n"),
         {{9, c::NameCell, QStringLiteral("Ann")},
          {8, c::NameCell, QString()},
          {7, c::NameCell, QStringLiteral("Bob")}}},
    };
    expectPastes(t, cases);

    // A name cannot hold a line break or a tab: the player and the column are named, and nothing is
    // written, the cell beside it included.
    const QByteArray before = t.copy();
    for (const QString& text : {cases[0].text, cases[1].text}) {
        const EditAnswer answer = t.paste(t.select({0}, {c::NameCell}), text);
        EXPECT_EQ(answer.end, End::Refused);
        ASSERT_EQ(answer.lines.size(), 1);
        EXPECT_TRUE(answer.lines[0].startsWith(t.cell(9, c::NameCell) + QStringLiteral(", Player Name: ")))
            << answer.lines[0].toStdString();
        EXPECT_TRUE(answer.lines[0].contains(QStringLiteral("which a name cannot hold")));
    }
    EXPECT_EQ(t.copy(), before);

    // A quote inside a cell that is not in quotes is no spreadsheet's: refused, not guessed at.
    const auto stray = pasteEdit(*t.table, t.select({0}, {c::NameCell}), QStringLiteral("O\"Neil\n"));
    ASSERT_FALSE(stray.ok());
    EXPECT_TRUE(stray.error().message.contains(QStringLiteral("is not valid tab-separated text")))
        << refusalOf(stray);

    EXPECT_EQ(t.paste(t.select({0}, {c::NameCell}), cases[2].text).end, End::Written);
    EXPECT_EQ(t.cell(9, c::NameCell), QStringLiteral("Say \"hi\""));
    EXPECT_TRUE(t.copy().endsWith(t.tail));
}

// The largest block the table could take bounds the clipboard, which is refused unread past it;
// a refused value is quoted by its start and its length.
TEST(TablePaste, AClipboardLargerThanAnyBlockIsRefusedUnreadAndLongValuesAreQuotedShort)
{
    LoadedTable t;
    const qsizetype columns = t.table->columnCount();
    const qsizetype longest = longestPaste(3, columns);
    // More rows and columns take more; a table's own copy of every cell fits.
    EXPECT_GT(longestPaste(4, columns), longest);
    EXPECT_GT(longest, 4 * columns * 400);

    // Text that would not even read as cells: only its length can refuse it.
    QString tooLong = QStringLiteral("a\"") + QString(longest - 1, u'x');
    const auto refused = pasteEdit(*t.table, t.select({0}, {c::NameCell}, 3), tooLong);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message,
              QStringLiteral("Paste: the copied text holds %1 characters, more than any block of the table "
                             "takes (%2 at most). Nothing was written.")
                  .arg(QLocale(QLocale::English).toString(longest + 1),
                       QLocale(QLocale::English).toString(longest)));
    tooLong.chop(1);
    const auto read = pasteEdit(*t.table, t.select({0}, {c::NameCell}, 3), tooLong);
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.error().message.contains(QStringLiteral("not valid"))) << refusalOf(read);

    // A million characters in one cell, under the bound of a whole table, refused in a line of its own.
    const QByteArray before = t.copy();
    const EditAnswer answer = t.paste(t.select({0}, {c::NameCell}, 6450), QString(1'000'000, u'x') + u'\n');
    EXPECT_EQ(answer.end, End::Refused);
    ASSERT_EQ(answer.lines.size(), 1);
    EXPECT_TRUE(answer.lines[0].contains(QString(60, u'x') + QStringLiteral("… (1000000 characters)")));
    EXPECT_LT(answer.lines[0].size(), 250);
    EXPECT_LT(answer.text.size(), 250);
    EXPECT_EQ(t.copy(), before);
}

// A block headed by the table's captions goes to the columns they name, for the rows selected,
// whatever columns are selected; a caption the table lacks refuses the paste.
TEST(TablePaste, ABlockWithCaptionsGoesToTheColumnsTheyName)
{
    LoadedTable t;
    const QString index9 = t.cell(9, c::IndexCell);
    const QString id9 = t.cell(9, c::IdCell);
    // The rows selected under Player Name, which the captions overrule.
    const auto rows = [](QList<int> places) { return LoadedTable::select(std::move(places), {c::NameCell}); };
    const QList<PasteCase> cases = {
        {"to the selected rows",
         rows({0, 1}),
         QStringLiteral("Attack\tDefence\n50\t51\n52\t53\n"),
         {{9, kAttack, "50"}, {9, kDefence, "51"}, {8, kAttack, "52"}, {8, kDefence, "53"}},
         {}},
        {"in the order copied",
         rows({0, 1}),
         QStringLiteral("Defence\tAttack\n51\t50\n53\t52\n"),
         {{9, kDefence, "51"}, {9, kAttack, "50"}, {8, kDefence, "53"}, {8, kAttack, "52"}},
         {}},
        {"from one selected row on",
         rows({2}),
         QStringLiteral("Attack\n50\n52\n"),
         {{7, kAttack, "50"}, {6, kAttack, "52"}},
         {}},
        // The table's own copy of a row, Index and Player ID included, pastes back onto that row.
        {"the player's own Index and ID",
         rows({0}),
         QStringLiteral("Index\tPlayer ID\tAttack\n%1\t%2\t50\n").arg(index9, id9),
         {{9, kAttack, "50"}},
         {}},
        {"another player's Index",
         rows({1}),
         QStringLiteral("Index\tAttack\n%1\t50\n").arg(index9),
         {},
         QStringLiteral("Paste 2 cells: refused for 1 cell. Nothing was written.")},
        {"a caption of no column",
         rows({0, 1}),
         QStringLiteral("Attack\tMy notes\n50\tx\n52\ty\n"),
         {},
         QStringLiteral(
             "Paste: the copied caption \"My notes\" is not a column of the table. Nothing was written.")},
        {"a caption twice",
         rows({0}),
         QStringLiteral("Attack\tAttack\n50\t51\n"),
         {},
         QStringLiteral("Paste: the copied captions name Attack twice. Nothing was written.")},
        {"more rows than selected",
         rows({0, 1}),
         QStringLiteral("Attack\n50\n51\n52\n"),
         {},
         QStringLiteral(
             "Paste: the copied block has 3 rows and 2 are selected; select as many rows, or one to "
             "paste from. Nothing was written.")},
    };
    expectPastes(t, cases);
    const EditAnswer answer = t.paste(t.select({0, 1}, {c::NameCell}), cases[0].text);
    EXPECT_EQ(answer.end, End::Written) << answer.text.toStdString();
    EXPECT_EQ((QStringList{t.cell(9, kAttack), t.cell(9, kDefence), t.cell(8, kAttack), t.cell(8, kDefence)}),
              (QStringList{"50", "51", "52", "53"}));
    EXPECT_EQ(t.document.undoStack()->count(), t.steps + 1);
    EXPECT_EQ(t.document.undoStack()->text(t.steps).split(QChar(0x2028)).front(),
              QStringLiteral("Paste 4 cells"));
}

// Values alone: a block of the selection's shape, a block from one selected cell on, and one
// value into every selected cell, as spreadsheets paste.
TEST(TablePaste, ABlockTakesItsShapeAndOneCellFillsTheSelection)
{
    LoadedTable t;
    TableSelection scattered = LoadedTable::select({0, 2}, {kAttack, kDefence});
    scattered.whole = false;
    const QList<PasteCase> cases = {
        {"the selection's shape",
         LoadedTable::select({0, 1}, {kAttack, kDefence}),
         QStringLiteral("50\t51\n52\t53\n"),
         {{9, kAttack, "50"}, {9, kDefence, "51"}, {8, kAttack, "52"}, {8, kDefence, "53"}},
         {}},
        {"from one cell on",
         LoadedTable::select({3}, {kAttack}),
         QStringLiteral("50\t51\n"),
         {{6, kAttack, "50"}, {6, kDefence, "51"}},
         {}},
        {"one value fills",
         LoadedTable::select({0, 1, 2}, {kAttack, kDefence}),
         QStringLiteral("77\n"),
         {{9, kAttack, "77"},
          {9, kDefence, "77"},
          {8, kAttack, "77"},
          {8, kDefence, "77"},
          {7, kAttack, "77"},
          {7, kDefence, "77"}},
         {}},
        {"another shape",
         LoadedTable::select({0, 1}, {kAttack, kDefence}),
         QStringLiteral("50\t51\t52\n"),
         {},
         QStringLiteral(
             "Paste: the copied block is 1 × 3 cells and the selection 2 × 2 cells; select a block of "
             "the same shape. Nothing was written.")},
        {"past the last row shown",
         LoadedTable::select({9}, {kAttack}),
         QStringLiteral("50\n51\n"),
         {},
         QStringLiteral("Paste: the copied block has 2 rows and the table shows 1 from the selected row on. "
                        "Nothing was written.")},
        {"past the last column",
         LoadedTable::select({0}, {c::HairCell}),
         QStringLiteral("1\t2\t3\t4\n"),
         {},
         QStringLiteral(
             "Paste: the copied block has 4 columns and the table has 3 from the selected cell on. "
             "Nothing was written.")},
        {"cells not one block",
         scattered,
         QStringLiteral("77\n"),
         {},
         QStringLiteral(
             "Paste: the selected cells are not one block; select a block of 1 × 1 cells, or one cell "
             "to paste from. Nothing was written.")},
        {"rows of two widths",
         LoadedTable::select({0}, {kAttack}),
         QStringLiteral("1\t2\n3\n"),
         {},
         QStringLiteral(
             "Paste: the copied cells are not a block (rows of 2 and 1 cells). Nothing was written.")},
        {"nothing selected",
         LoadedTable::select({}, {}),
         QStringLiteral("1\n"),
         {},
         QStringLiteral("Paste: select the cells to paste into first. Nothing was written.")},
    };
    expectPastes(t, cases);

    // The fill is one step, every cell checked first: one refused cell writes none.
    const QByteArray before = t.copy();
    const EditAnswer refused =
        t.paste(LoadedTable::select({0, 1, 2}, {kAttack, kDefence}), QStringLiteral("120"));
    EXPECT_EQ(refused.end, End::Refused);
    EXPECT_EQ(refused.text, QStringLiteral("Paste 6 cells: refused for 6 cells. Nothing was written."));
    EXPECT_EQ(refused.lines.size(), 6);
    EXPECT_EQ(t.copy(), before);
    EXPECT_EQ(t.paste(LoadedTable::select({0, 1, 2}, {kAttack, kDefence}), QStringLiteral("77")).end,
              End::Written);
    EXPECT_EQ(t.document.undoStack()->count(), t.steps + 1);
    for (const int player : {7, 8, 9})
        EXPECT_EQ(t.cell(player, kAttack) + t.cell(player, kDefence), QStringLiteral("7777"));
    const EditAnswer again =
        t.paste(LoadedTable::select({0, 1, 2}, {kAttack, kDefence}), QStringLiteral("77"));
    EXPECT_EQ(again.end, End::Unchanged);
    EXPECT_EQ(again.text,
              QStringLiteral("Nothing changed: Paste 6 cells: the cells hold these values already."));
}

// Add and Remove take one word of a set and keep the rest of each player's set; Set to replaces it.
TEST(TableChange, AddAndRemoveOneWordOfASetKeepTheRest)
{
    LoadedTable t;
    for (const int col : {int(c::RegisteredCell), int(c::SpecialCell)}) {
        const c::BoxList& list = col == c::RegisteredCell ? c::registeredList() : c::specialList();
        const QChar separator = col == c::RegisteredCell ? u' ' : u';';
        // A word some of the first players have and some lack.
        const auto has = [&](int player, const QString& word) {
            return t.cell(player, col).split(separator).contains(word);
        };
        QList<int> players{0, 1, 2, 3, 4, 5, 6, 7};
        QString word;
        for (const QString& candidate : list.words) {
            const auto holders =
                std::count_if(players.begin(), players.end(), [&](int p) { return has(p, candidate); });
            if (holders > 0 && holders < players.size()) {
                word = candidate;
                break;
            }
        }
        ASSERT_FALSE(word.isEmpty()) << playerSheetHeader()[col].toStdString();
        QStringList before;
        for (const int player : players)
            before.append(t.cell(player, col));
        const auto othersOf = [&](int player) {
            QStringList others = t.cell(player, col).split(separator);
            others.removeAll(word);
            others.removeAll(c::kNone);
            return others;
        };
        QList<QStringList> others;
        for (const int player : players)
            others.append(othersOf(player));

        struct Case
        {
            ChangeKind kind;
            QString value;
            QString step;
            bool holds;
        };
        const QString caption = playerSheetHeader()[col];
        for (const Case& test :
             {Case{ChangeKind::Add, word.toLower(),
                   QStringLiteral("Change 8 players: %1 added to %2").arg(word, caption), true},
              Case{ChangeKind::Remove, word,
                   QStringLiteral("Change 8 players: %1 removed from %2").arg(word, caption), false}}) {
            const auto edit = changeEdit(*t.table, players, col, test.kind, test.value);
            ASSERT_TRUE(edit.ok()) << refusalOf(edit);
            EXPECT_EQ(edit->step, test.step);
            // Only the players it changes.
            for (const CellEdit& cell : edit->cells)
                EXPECT_NE(has(cell.row, word), test.holds);
            EXPECT_EQ(t.change(players, col, test.kind, test.value).end, End::Written);
            for (qsizetype k = 0; k < players.size(); ++k) {
                EXPECT_EQ(has(players[k], word), test.holds) << t.cell(players[k], col).toStdString();
                EXPECT_EQ(othersOf(players[k]), others[k]) << t.cell(players[k], col).toStdString();
            }
            const EditAnswer again = t.change(players, col, test.kind, test.value);
            EXPECT_EQ(again.end, End::Unchanged);
            EXPECT_EQ(again.text,
                      QStringLiteral("Nothing changed: %1: %2.")
                          .arg(test.step, test.holds ? QStringLiteral("every one of them has it already")
                                                     : QStringLiteral("none of them has it")));
        }
        // Undone, each set is as it was.
        t.document.undoStack()->undo();
        t.document.undoStack()->undo();
        for (qsizetype k = 0; k < players.size(); ++k)
            EXPECT_EQ(t.cell(players[k], col), before[k]);

        const auto unknown = changeEdit(*t.table, players, col, ChangeKind::Add, QStringLiteral("Flying"));
        ASSERT_FALSE(unknown.ok());
        EXPECT_TRUE(unknown.error().message.startsWith(
            QStringLiteral("Change 8 players: \"Flying\" is not one of the %1 (%2")
                .arg(caption.toLower(), list.words[0])))
            << refusalOf(unknown);
    }
}

// Add refuses a player it would take out of the range; Add, kept within the range, stops him at
// its end. Each choice is for the columns it can change.
TEST(TableChange, AddKeptWithinTheRangeStopsAtItsEndsAndAddRefuses)
{
    LoadedTable t;
    ASSERT_EQ(t.change({0, 1}, kAttack, ChangeKind::SetTo, QStringLiteral("95")).end, End::Written);
    ASSERT_EQ(t.change({2}, kAttack, ChangeKind::SetTo, QStringLiteral("50")).end, End::Written);
    ASSERT_EQ(t.change({3}, kAttack, ChangeKind::SetTo, QStringLiteral("3")).end, End::Written);
    const QList<int> players{0, 2, 3};
    const QByteArray before = t.copy();

    const EditAnswer refused = t.change(players, kAttack, ChangeKind::Add, QStringLiteral("10"));
    EXPECT_EQ(refused.end, End::Refused);
    EXPECT_EQ(refused.text,
              QStringLiteral("Change 3 players: Attack +10: refused for 1 player. Nothing was written."));
    ASSERT_EQ(refused.lines.size(), 1);
    EXPECT_TRUE(refused.lines[0].contains(QStringLiteral("accepts ratings from 0 to 99")));
    EXPECT_EQ(t.copy(), before);

    struct Case
    {
        QString amount;
        QString step;
        QStringList attacks; // of players 0, 2 and 3
    };
    for (const Case& test : {Case{QStringLiteral("10"),
                                  QStringLiteral("Change 3 players: Attack +10, kept within 0–99"),
                                  {"99", "60", "13"}},
                             Case{QStringLiteral("-20"),
                                  QStringLiteral("Change 3 players: Attack -20, kept within 0–99"),
                                  {"79", "40", "0"}}}) {
        const auto edit = changeEdit(*t.table, players, kAttack, ChangeKind::AddWithinRange, test.amount);
        ASSERT_TRUE(edit.ok()) << refusalOf(edit);
        EXPECT_EQ(edit->step, test.step);
        EXPECT_EQ(t.change(players, kAttack, ChangeKind::AddWithinRange, test.amount).end, End::Written);
        EXPECT_EQ((QStringList{t.cell(0, kAttack), t.cell(2, kAttack), t.cell(3, kAttack)}), test.attacks);
    }
    // The player already at the end is left as he is.
    t.document.undoStack()->undo();
    EXPECT_EQ(t.change({0}, kAttack, ChangeKind::AddWithinRange, QStringLiteral("5")).end, End::Unchanged);

    struct Refusal
    {
        int col;
        ChangeKind kind;
        QString value;
        QString reason;
    };
    for (const Refusal& test : {
             Refusal{c::NameCell, ChangeKind::Add, QStringLiteral("1"),
                     QStringLiteral(
                         "\"Add\" is for columns of numbers, Registered positions and Special abilities; "
                         "Player Name is none of them")},
             Refusal{
                 c::SpecialCell, ChangeKind::AddWithinRange, QStringLiteral("1"),
                 QStringLiteral("\"Add, kept within the range\" is for columns of numbers; Special abilities "
                                "is not one")},
             Refusal{kAttack, ChangeKind::Remove, QStringLiteral("1"),
                     QStringLiteral(
                         "\"Remove\" is for Registered positions and Special abilities; Attack is neither")},
             Refusal{kAttack, ChangeKind::AddWithinRange, QStringLiteral("ten"),
                     QStringLiteral(
                         "\"Add, kept within the range\" takes a number (negative to take away); \"ten\" "
                         "for Attack is not one")},
             Refusal{c::IdCell, ChangeKind::SetTo, QStringLiteral("1"),
                     QStringLiteral("Player ID is not a column to change")},
         }) {
        const auto edit = changeEdit(*t.table, players, test.col, test.kind, test.value);
        EXPECT_EQ(QString::fromStdString(refusalOf(edit)),
                  QStringLiteral("Change 3 players: %1. Nothing was written.").arg(test.reason));
    }
    for (const int col : {int(c::RegisteredCell), int(c::SpecialCell)})
        EXPECT_TRUE(takesChange(col, ChangeKind::Add) && takesChange(col, ChangeKind::Remove) &&
                    !takesChange(col, ChangeKind::AddWithinRange));
    EXPECT_TRUE(takesChange(kAttack, ChangeKind::AddWithinRange) &&
                !takesChange(c::FootCell, ChangeKind::Add));
}

// The selection is read from its ranges over the rows as shown (here sorted last first and
// filtered), and a copy of a block pastes back over it as a change of nothing.
TEST(TableSelection, ReadsTheRangesAsShownAndACopyPastesBackUnchanged)
{
    LoadedTable t;
    PlayerTableProxy rows(t.table.get());
    rows.setSortKeys({{c::IndexCell, Qt::DescendingOrder}});
    const auto cell = [&](int row, int col) { return rows.index(row, col); };
    const auto playerAt = [&](int row) { return rows.mapToSource(cell(row, 0)).row(); };
    ASSERT_EQ(playerAt(0), rows.rowCount() - 1);

    // Rows 0 to 2 under two columns and rows 1 to 4 under a third: five rows, not a block.
    QItemSelection ragged;
    ragged.select(cell(0, kAttack), cell(2, kDefence));
    ragged.select(cell(1, c::NameCell), cell(4, c::NameCell));
    EXPECT_EQ(selectedRowCount(ragged), 5);
    EXPECT_EQ(selectedPlayers(ragged, rows),
              QList<int>({playerAt(0), playerAt(1), playerAt(2), playerAt(3), playerAt(4)}));
    const TableSelection read = tableSelection(ragged, rows);
    EXPECT_EQ(read.rows, QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(read.columns, QList<int>({c::NameCell, kAttack, kDefence}));
    EXPECT_FALSE(read.whole);
    ASSERT_EQ(read.shownPlayers.size(), rows.rowCount());
    EXPECT_EQ(read.shownPlayers[3], playerAt(3));
    EXPECT_EQ(selectedRowCount({}), 0);
    EXPECT_TRUE(copiedText(*t.table, tableSelection({}, rows)).isEmpty());

    // A block of two rows, Player Name to Attack, selected in two ranges.
    QItemSelection block;
    block.select(cell(1, c::NameCell), cell(2, c::SpacingCell));
    block.select(cell(1, kAttack), cell(2, kAttack));
    const TableSelection wide = tableSelection(block, rows);
    EXPECT_TRUE(wide.whole);
    const QString copied = copiedText(*t.table, wide);
    const QStringList& captions = t.table->captions();
    EXPECT_TRUE(copied.startsWith(captions[c::NameCell] + u'\t' + captions[c::ShirtNameCell] + u'\t'))
        << copied.toStdString();
    EXPECT_EQ(copied.count(u'\n'), 3);
    EXPECT_TRUE(copied.contains(t.cell(playerAt(2), c::NameCell))) << copied.toStdString();
    const auto pasted = pasteEdit(*t.table, wide, copied);
    ASSERT_TRUE(pasted.ok()) << refusalOf(pasted);
    EXPECT_TRUE(pasted->cells.isEmpty());

    // The rows of players as shown: one selected whole, and none for a player the filter hides.
    rows.setText(t.cell(playerAt(0), c::NameCell), false);
    const QItemSelection shown = rowsOfPlayers({playerAt(0), 0}, rows);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(rows.mapToSource(shown.front().topLeft()).row(), t.table->rowCount() - 1);
    EXPECT_EQ(shown.front().width(), rows.columnCount());
}

} // namespace
