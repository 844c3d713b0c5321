#pragma once

#include <QStringList>
#include <QWidget>

class QHBoxLayout;

namespace sb::player {

class PlayerTableProxy;

// The player table's column conditions as a row of buttons, each saying its condition and taking
// it away when clicked; hidden while there is none.
class ConditionChips : public QWidget
{
    Q_OBJECT

public:
    // Tab reaches the chips right after `tabAfter`.
    ConditionChips(PlayerTableProxy* rows, QStringList captions, QWidget* tabAfter,
                   QWidget* parent = nullptr);

    // Shows the conditions the rows have now.
    void showConditions();

private:
    PlayerTableProxy* m_rows;
    QStringList m_captions;
    QWidget* m_tabAfter;
    QHBoxLayout* m_row;
};

} // namespace sb::player
