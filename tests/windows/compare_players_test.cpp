// Compare… in the player table: the compared players' ratings and group means against the
// records of the working copy, the best of each row marked, a large selection's average, and the
// window following the document.
#include "documents/player_table_change.h"
#include "documents/player_table_model.h"
#include "format/ability_block.h"
#include "format/ability_groups.h"
#include "format/player_record.h"
#include "player_table_editor.h"
#include "windows/ability_chart.h"
#include "windows/compare_window.h"
#include "windows/rating_colours.h"
#include "wording/ability_group_words.h"
#include "wording/field_captions.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace sbtest;

namespace {

using sb::player::CompareWindow;

// One expected column of the comparison: a player read from the file, or an average built by a
// test.
struct Read
{
    QString name;
    // Kept as doubles because an average of several players can have a fraction; the braces start
    // every rating at zero, which the summing in the average test relies on.
    std::array<double, sb::player::layout::kAbilityCount> ratings{};
};

// The players of the working copy at these records, read from its bytes.
QList<Read> readPlayers(const QByteArray& file, const QList<int>& records)
{
    QList<Read> players;
    for (const int k : records) {
        // Decoded straight from the bytes of the working copy, so the expected values do not pass
        // through the table model that feeds the window under test.
        const QByteArray span = file.mid(sb::player::layout::spanStart(sb::player::layout::nameOffset(k)),
                                         sb::player::layout::kSpanLength);
        const auto fields = sb::player::decodePlayer(span);
        const auto abilities = sb::player::decodeAbilities(span);
        EXPECT_TRUE(fields.ok() && abilities.ok()) << k;
        // A record that fails to decode is left out after the failure is reported. The list is
        // then shorter than the records asked for, and expectTable stops at its column count.
        if (!fields || !abilities)
            continue;
        Read player{fields->name, {}};
        for (std::size_t i = 0; i < player.ratings.size(); ++i)
            player.ratings[i] = abilities->ratings[i];
        players.append(player);
    }
    return players;
}

// Finds a rating's index by the caption shown for it. No match is an ordinary result: expectTable
// takes such a row for a group heading.
std::optional<std::size_t> ratingOfCaption(const QString& caption)
{
    for (std::size_t i = 0; i < sb::player::kAbilityBytes.size(); ++i)
        if (sb::fieldCaption(sb::player::kAbilityBytes[i].key) == caption)
            return i;
    return std::nullopt;
}

// Checks the table against the columns the test expects: each rating row holds the column's
// rating, each group row the mean of the rating rows under it; the best of each row in bold, every
// cell coloured as a rating box showing its value.
void expectTable(const QTableWidget* table, const QList<Read>& columns)
{
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_EQ(table->columnCount(), columns.size());
    for (qsizetype c = 0; c < columns.size(); ++c)
        EXPECT_EQ(table->horizontalHeaderItem(int(c))->text(), columns[c].name);
    int groups = 0;
    QSet<std::size_t> ratingsSeen;
    for (int r = 0; r < table->rowCount(); ++r) {
        // Blanks around the caption are dropped, so an indented rating row still matches its field
        // caption.
        const QString caption = table->verticalHeaderItem(r)->text().trimmed();
        std::vector<double> expected;
        if (const auto rating = ratingOfCaption(caption)) {
            ratingsSeen.insert(*rating);
            for (const Read& column : columns)
                expected.push_back(column.ratings[*rating]);
        } else {
            ASSERT_TRUE(caption.endsWith(QStringLiteral(" (group)"))) << caption.toStdString();
            ++groups;
            for (const Read& column : columns) {
                double sum = 0;
                int members = 0;
                // A group's members are the rating rows directly below it, up to the next caption
                // that is no rating. With a heading in row 0, ratings in rows 1 to 3 and a heading
                // in row 4, the mean is the sum of rows 1 to 3 divided by 3.
                for (int m = r + 1; m < table->rowCount(); ++m) {
                    const auto member = ratingOfCaption(table->verticalHeaderItem(m)->text().trimmed());
                    if (!member)
                        break;
                    sum += column.ratings[*member];
                    ++members;
                }
                // Guards the division below: a heading with no rating under it ends the check
                // here.
                ASSERT_GT(members, 0) << caption.toStdString();
                expected.push_back(sum / members);
            }
        }
        QList<int> shown;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QTableWidgetItem* cell = table->item(r, int(c));
            // Text, colour and bold are all judged by the rounded value. Means of 72.6 and 73.4
            // both show as 73, so they share a colour and tie for the best.
            const int whole = int(std::lround(expected[std::size_t(c)]));
            EXPECT_EQ(cell->text(), QString::number(whole)) << caption.toStdString() << ", column " << c;
            EXPECT_EQ(cell->background().color(), sb::player::ratingColour(double(whole)))
                << caption.toStdString();
            shown.append(whole);
        }
        const int best = *std::max_element(shown.cbegin(), shown.cend());
        // Every cell equal to the maximum must be bold, so tied players are all marked, and the
        // others must not be.
        for (qsizetype c = 0; c < columns.size(); ++c)
            EXPECT_EQ(table->item(r, int(c))->font().bold(), shown[c] == best)
                << caption.toStdString() << ", column " << c;
    }
    EXPECT_EQ(groups, 7);
    // A set, so a rating listed twice counts once and cannot make up for one that is missing.
    EXPECT_EQ(ratingsSeen.size(), 26);
}

// Opens a comparison through the table's own action and returns the new window. The rows stay
// selected afterwards, which the test of a later change uses.
CompareWindow* compare(TableEditor& t, const QList<int>& rows)
{
    t.table->selectPlayers(rows);
    QAction* action = t.table->findChild<QAction*>(QStringLiteral("tableCompare"));
    EXPECT_TRUE(action && action->isEnabled());
    // Windows from earlier calls may still be children of the table, so the check is for one more
    // than before and not for exactly one.
    const QList<CompareWindow*> before = t.table->findChildren<CompareWindow*>();
    action->trigger();
    const QList<CompareWindow*> after = t.table->findChildren<CompareWindow*>();
    EXPECT_EQ(after.size(), before.size() + 1);
    return after.isEmpty() ? nullptr : after.last();
}

// Runs the smallest and the largest selection that is shown without an average, both given out of
// order.
TEST(ComparePlayers, SetsTwoToFourPlayersSideBySideAsTheirRecordsHoldThem)
{
    TableEditor t;
    for (const QList<int>& rows : {QList<int>{4, 1}, QList<int>{7, 2, 9, 3}}) {
        CompareWindow* window = compare(t, rows);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QStringLiteral("comparePlayers"));
        // The rows in the order the table shows them.
        QList<int> shown = rows;
        // Rows 7, 2, 9, 3 must appear as columns 2, 3, 7, 9. The same numbers serve as record
        // numbers in readPlayers, so this relies on the table showing players in file order.
        std::sort(shown.begin(), shown.end());
        const QList<Read> players = readPlayers(t.copy(), shown);
        expectTable(window->findChild<QTableWidget*>(QStringLiteral("compareTable")), players);
        const auto* chart = window->findChild<sb::player::AbilityChart*>(QStringLiteral("compareChart"));
        ASSERT_NE(chart, nullptr);
        ASSERT_EQ(chart->shapes().size(), players.size());
        for (qsizetype s = 0; s < players.size(); ++s) {
            EXPECT_EQ(chart->shapes()[s].name, players[s].name);
            EXPECT_TRUE(chart->toolTip().contains(QStringLiteral("%1: %2").arg(
                players[s].name, sb::player::groupsInWords(players[s].ratings))));
        }
        window->close();
    }
}

// Ten players are too many to set side by side: the window shows their average and then the first
// three, four columns in all.
TEST(ComparePlayers, ALargerSelectionIsItsAverageBesideItsFirstPlayers)
{
    TableEditor t;
    QList<int> rows;
    for (int k = 0; k < 10; ++k)
        rows.append(k);
    CompareWindow* window = compare(t, rows);
    ASSERT_NE(window, nullptr);
    const QList<Read> players = readPlayers(t.copy(), rows);
    Read average{QStringLiteral("Average of 10 players"), {}};
    // Each player adds a tenth of his rating, so five players at 70 and five at 80 give 35 + 40 =
    // 75. The divisor has to match the number of rows selected above.
    for (const Read& player : players)
        for (std::size_t i = 0; i < average.ratings.size(); ++i)
            average.ratings[i] += player.ratings[i] / 10;
    expectTable(window->findChild<QTableWidget*>(QStringLiteral("compareTable")),
                {average, players[0], players[1], players[2]});
    EXPECT_EQ(window->chart()->shapes().size(), 4);
}

// Changes a rating while the window is open, then undoes it, and expects table and chart to follow
// both times without being opened again.
TEST(ComparePlayers, FollowsAChangeOfAComparedPlayer)
{
    TableEditor t;
    CompareWindow* window = compare(t, {0, 1});
    ASSERT_NE(window, nullptr);
    // The chart as drawn before the change; it must differ after the change and be the same
    // picture again after undo.
    const QImage before = window->chart()->grab().toImage();
    const int attack = column(QStringLiteral("Attack"));
    // Applies to the selected rows, which are still the two players that compare() selected.
    ASSERT_TRUE(t.table->changeSelected(attack, sb::player::ChangeKind::SetTo, QStringLiteral("99")).ok());
    // Lets queued events run before the window is read, so a refresh that was posted rather than
    // done at once is seen too.
    QCoreApplication::processEvents();
    const auto* table = window->values();
    // The file is read anew, so the expected columns hold the changed rating and the group mean
    // that moves with it. The table pointer is used again after undo, so the window must keep the
    // same widget.
    expectTable(table, readPlayers(t.copy(), {0, 1}));
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("99")); // the Attack row, under its group
    EXPECT_NE(window->chart()->grab().toImage(), before);

    t.document().undoStack()->undo();
    QCoreApplication::processEvents();
    expectTable(table, readPlayers(t.copy(), {0, 1}));
    EXPECT_EQ(window->chart()->grab().toImage(), before);
}

// Checks when the action is enabled, then the ways to reach it: the row menu and the keyboard. The
// menu is only searched for the action, not used to run it.
TEST(ComparePlayers, IsOfferedForTwoPlayersOrMoreInTheRowMenuAndByCtrlK)
{
    TableEditor t;
    QAction* action = t.table->findChild<QAction*>(QStringLiteral("tableCompare"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    t.table->selectPlayers({3});
    EXPECT_FALSE(action->isEnabled());
    t.table->selectPlayers({3, 5});
    EXPECT_TRUE(action->isEnabled());

    QTableView* view = t.table->view();
    // The view works with the sorted or filtered rows, so the source index is mapped before its
    // rectangle is asked for.
    const QModelIndex row = t.table->rows()->mapFromSource(t.table->table()->index(3, 2));
    emit view->customContextMenuRequested(view->visualRect(row).center());
    auto* menu = view->findChild<QMenu*>(QStringLiteral("playerMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(action));
    // An open popup would take the key presses sent below.
    menu->close();

    // Ctrl+K in the table opens it; a read-only window goes with Esc.
    t.table->selectPlayers({0, 1});
    // The offscreen platform activates a window without telling the application: it is told here.
    QApplication::setActiveWindow(t.table);
    t.table->view()->setFocus();
    QTest::keySequence(t.table->view(), QKeySequence(Qt::CTRL | Qt::Key_K));
    const QList<CompareWindow*> opened = t.table->findChildren<CompareWindow*>();
    // Nothing above has triggered the action, so the one window found was opened by the shortcut.
    ASSERT_EQ(opened.size(), 1);
    // Escape may delete the window as well as hide it. The QPointer then becomes null, and the
    // last check accepts either outcome.
    const QPointer<CompareWindow> window = opened.last();
    QApplication::setActiveWindow(window);
    window->values()->setFocus();
    QTest::keyClick(window->values(), Qt::Key_Escape);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

} // namespace
