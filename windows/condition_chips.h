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
    ConditionChips(PlayerTableProxy* rows, QStringList captions, QWidget* parent = nullptr);

    // Shows the conditions the rows have now.
    void showConditions();

private:
    PlayerTableProxy* m_rows;
    QStringList m_captions;
    QHBoxLayout* m_row;
};

} // namespace sb::player
