#pragma once

#include "format/result.h"
#include "format/roster_edit.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace sb {
class PlayerDocument;
class TeamDocument;
} // namespace sb

namespace sb::team {

class TransferDialog;

// The "Transfer:" frame of the main window: every team whose roster holds the shown player,
// with his number there, and "Transfer to…", which puts him into another team's roster.
class TransferFrame : public QObject
{
    Q_OBJECT

public:
    // `teams` lists the teams; `number` is the "Number:" box; the dialog opens over `window`.
    TransferFrame(QLabel* teams, QPushButton* transferTo, QLineEdit* number, PlayerDocument* players,
                  const TeamDocument* teamList, QWidget* window);

    // "Atlético Cagliari, No. 9", one line for each roster holding the shown player.
    QString teamsText() const;
    // Opens "Transfer to…" for the shown player; the transfer is made when it is accepted.
    void chooseTeam();
    TransferDialog* dialog() const;
    // Puts the shown player into the team's roster with the number typed in the box.
    sb::Result<void> transfer(qint32 teamId, TransferKind kind);

signals:
    void failed(const QString& message);

private:
    void showTeams();

    QLabel* m_teams;
    QPushButton* m_transferTo;
    QLineEdit* m_number;
    PlayerDocument* m_players;
    const TeamDocument* m_teamList;
    QWidget* m_window;
    QPointer<TransferDialog> m_dialog;
};

} // namespace sb::team
