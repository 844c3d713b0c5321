#pragma once

#include "documents/compared_players.h"

#include <QList>
#include <QWidget>

class QTableWidget;

namespace sb::player {

class AbilityChart;
class PlayerTableModel;

// Compare… of the player table: the chart `compareChart` with a shape for each column and a
// legend, and the table `compareTable` of every group and rating, a column each, the best of each
// row in bold and every cell coloured as the rating boxes are. It follows the table's rows: a
// change of a compared player is drawn again.
class CompareWindow : public QWidget
{
    Q_OBJECT

public:
    // `rows` are rows of `table` (list rows), in the order the user sees them.
    CompareWindow(const PlayerTableModel* table, QList<int> rows, QWidget* parent = nullptr);

    AbilityChart* chart() const { return m_chart; }
    QTableWidget* values() const { return m_values; }
    const QList<ComparedPlayer>& columns() const { return m_columns; }

private:
    // Reads the compared rows again and shows them; closes when the table no longer has them.
    void refresh();
    void fillTable();

    const PlayerTableModel* m_table;
    QList<int> m_rows;
    QList<ComparedPlayer> m_columns;
    AbilityChart* m_chart;
    QTableWidget* m_values;
};

} // namespace sb::player
