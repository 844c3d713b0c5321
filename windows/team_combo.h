#pragma once

#include <QObject>
#include <QString>

class QComboBox;

namespace sb {

class TeamDocument;

namespace team {

class ShownRoster;

// The main window's team combo: the team document's list as handed over at Load, kept in step
// with its renames, and the choice of the roster shown.
class TeamCombo : public QObject
{
    Q_OBJECT

public:
    TeamCombo(QComboBox* combo, const TeamDocument* teams, ShownRoster* shown, QObject* parent);

    // Fills the combo from the team list and shows the first team's roster.
    void showTeams();
    // No teams: no roster shown.
    void clear();

private:
    void showRenamedTeam(int row);
    void showRoster(int index);

    QComboBox* m_combo;
    const TeamDocument* m_teams;
    ShownRoster* m_shown;
    // The team file whose list the combo shows; empty when it shows none.
    QString m_from;
};

} // namespace team
} // namespace sb
