// The player table's conditions and sort on players whose values the test sets: every test word
// at a value some players hold exactly, and one key over a column of many equal values, whose
// ties keep the file's order in either direction, also when an edit moves a row among them.
#include "documents/player_table_model.h"
#include "player_table_editor.h"

#include <QTableView>

#include <gtest/gtest.h>

#include <cmath>

using namespace sbtest;
using namespace sb::player;

namespace {

namespace c = sb::player::columns;
using T = TableCondition;

// The Index cells of the rows shown.
QList<int> shownRecords(const TableEditor& t)
{
    QList<int> records;
    for (const QString& index : t.shown(c::IndexCell))
        records.append(index.toInt());
    return records;
}

void setCell(TableEditor& t, int record, int col, const QString& text)
{
    ASSERT_TRUE(t.table->table()->setData(t.table->table()->index(record, col), text))
        << record << " " << text.toStdString();
}

TEST(PlayerTableConditions, EveryTestHoldsExactlyAtItsBoundary)
{
    TableEditor t(withNames({{0, QStringLiteral("Ivan Horvat")},
                             {1, QStringLiteral("Ivana Horvatić")},
                             {2, QStringLiteral("Marko Ivanović")},
                             {3, QStringLiteral("Horvat")},
                             {4, QStringLiteral("Luka Modrić")},
                             {5, QStringLiteral("Ivan Horvat Jr")}}));
    const int attack = column(QStringLiteral("Attack"));
    const QStringList& specials = c::specialList().words;
    const QString both = specials[0] + u';' + specials[1];
    const QList<QStringList> values = {
        // Attack, Position, Foot, Registered positions, Special abilities
        {"80", "CF", "Left", "CB SB", both},      {"79", "GK", "Right", "SB", specials[1]},
        {"80", "CF", "Right", "CB", specials[0]}, {"81", "SS", "Left", "GK", c::kNone},
        {"80", "AMF", "Right", "CMF", c::kNone},  {"60", "CB", "Right", "CF", c::kNone},
    };
    for (int record = 0; record < values.size(); ++record)
        for (const auto& [col, value] : {std::pair{attack, values[record][0]},
                                         {c::PositionCell, values[record][1]},
                                         {c::FootCell, values[record][2]},
                                         {c::RegisteredCell, values[record][3]},
                                         {c::SpecialCell, values[record][4]}})
            setCell(t, record, col, value);
    t.onlyRecords(5);

    struct Case
    {
        TableCondition condition;
        QList<int> shown;
    };
    const QList<Case> cases = {
        {numberIs(attack, T::AtLeast, 80), {0, 2, 3, 4}},
        {numberIs(attack, T::AtMost, 80), {0, 1, 2, 4, 5}},
        {numberIs(attack, T::Above, 80), {3}},
        {numberIs(attack, T::Below, 80), {1, 5}},
        {numberIs(attack, T::Equal, 80), {0, 2, 4}},
        {numberIs(attack, T::NotEqual, 80), {1, 3, 5}},
        {wordIs(c::NameCell, T::Is, QStringLiteral("Ivan Horvat")), {0}},
        {wordIs(c::NameCell, T::Contains, QStringLiteral("Ivan")), {0, 1, 2, 5}},
        {wordIs(c::NameCell, T::Contains, QStringLiteral("horvat")), {0, 1, 3, 5}},
        {wordIs(c::PositionCell, T::Is, QStringLiteral("CF")), {0, 2}},
        {wordIs(c::PositionCell, T::Is, QStringLiteral("C")), {}},
        {wordIs(c::FootCell, T::Is, QStringLiteral("Left")), {0, 3}},
        {wordIs(c::RegisteredCell, T::Has, QStringLiteral("CB")), {0, 2}},
        {wordIs(c::RegisteredCell, T::Has, QStringLiteral("C")), {}},
        {wordIs(c::SpecialCell, T::Has, specials[0]), {0, 2}},
        {wordIs(c::SpecialCell, T::Has, specials[1]), {0, 1}},
        {wordIs(c::SpecialCell, T::Has, specials[0].chopped(1)), {}},
    };
    for (const Case& test : cases) {
        t.table->addCondition(test.condition);
        EXPECT_EQ(shownRecords(t), test.shown)
            << test.condition.caption(t.table->table()->captions()).toStdString();
        t.table->rows()->removeCondition(1);
    }
}

// Each pair of neighbours in the order shown: by the key, then by file order.
void expectSortedWithTiesInFileOrder(const TableEditor& t, int col, Qt::SortOrder order)
{
    const PlayerTableProxy& rows = *t.table->rows();
    const PlayerTableModel& model = *t.table->table();
    int ties = 0;
    for (int r = 1; r < rows.rowCount(); ++r) {
        const int above = rows.mapToSource(rows.index(r - 1, 0)).row();
        const int below = rows.mapToSource(rows.index(r, 0)).row();
        const QString a = model.cellText(above, col);
        const QString b = model.cellText(below, col);
        if (a == b) {
            ++ties;
            EXPECT_LT(above, below) << "ties at " << a.toStdString();
        } else {
            const double x = model.number(above, col);
            const double y = model.number(below, col);
            EXPECT_EQ(std::isnan(x) ? a < b : x < y, order == Qt::AscendingOrder)
                << "records " << above << " and " << below;
        }
    }
    EXPECT_GT(ties, 20) << "a column of many equal values";
}

// Ties keep the file's order in a descending sort too, as a spreadsheet's sort keeps them: turning
// the order turns the values, not the players of one value.
TEST(PlayerTableConditions, OneKeyKeepsTiesInFileOrderAlsoAfterAnEditMovesARowAmongThem)
{
    TableEditor t;
    t.onlyRecords(199);
    const PlayerTableModel& model = *t.table->table();
    for (const int col : {int(c::AgeCell), int(c::FootCell), column(QStringLiteral("Attack"))}) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            SCOPED_TRACE(model.captions()[col].toStdString() +
                         (order == Qt::AscendingOrder ? " up" : " down"));
            t.table->rows()->setSortKeys({{col, order}});
            expectSortedWithTiesInFileOrder(t, col, order);

            // A player of another value given the value of a run whose first and last players lie
            // before and after him in the file: he goes to his file place within the run.
            const int runValueRow = t.table->rows()->mapToSource(t.table->rows()->index(100, 0)).row();
            const QString value = model.cellText(runValueRow, col);
            int first = model.rowCount();
            int last = -1;
            for (int k = 0; k < 200; ++k)
                if (model.cellText(k, col) == value) {
                    first = std::min(first, k);
                    last = std::max(last, k);
                }
            int mover = first + 1;
            while (mover < last && model.cellText(mover, col) == value)
                ++mover;
            ASSERT_LT(mover, last) << "a run with another player inside its span";
            const int steps = t.document().undoStack()->count();
            setCell(t, mover, col, model.cellText(runValueRow, col));
            expectSortedWithTiesInFileOrder(t, col, order);
            t.document().undoStack()->setIndex(steps);
        }
    }
}

} // namespace
