#pragma once

#include "documents/player_table_filter.h"
#include "format/result.h"

#include <QDialog>

class QComboBox;

namespace sb::player {

class PlayerTableModel;

// A condition on one column of the player table: its test and the value, a number typed for a
// column of numbers, a choice of the words the column holds otherwise.
class TableConditionDialog : public QDialog
{
    Q_OBJECT

public:
    TableConditionDialog(int column, const PlayerTableModel& table, QWidget* parent);

    // The condition as the boxes give it; a refusal names the box and what it accepts.
    Result<TableCondition> condition() const;
    void accept() override;

signals:
    void chosen(const TableCondition& condition);

private:
    int m_column;
    QString m_caption;
    QComboBox* m_test;
    QComboBox* m_value;
};

} // namespace sb::player
