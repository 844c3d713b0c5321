#pragma once

#include "format/roster_edit.h"

#include <QDialog>

class QComboBox;
class QRadioButton;

namespace sb {
class TeamDocument;
}

namespace sb::team {

// "Transfer to…": the team to put the shown player into, and whether he leaves the team he is
// listed in first (a move) or plays for both (an add, as for a national team).
class TransferDialog : public QDialog
{
    Q_OBJECT

public:
    // `player` names him; `leaves` is the team a move takes him out of, empty when he is in no
    // roster (then a move is an add). The teams of `playsFor` hold him already and are not offered.
    TransferDialog(const TeamDocument& teams, const QString& player, const QString& leaves,
                   const QList<qint32>& playsFor, QWidget* parent = nullptr);

    // The chosen team's identifier; none when the team list has no team with one.
    std::optional<qint32> teamId() const;
    TransferKind kind() const;

private:
    QComboBox* m_teams;
    QRadioButton* m_move;
    QRadioButton* m_add;
};

} // namespace sb::team
