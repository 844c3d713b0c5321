/*
 * Keeps the list of the shown player's teams and the transfer button in step with the player and
 * team documents, and makes the transfer. Signals of both documents lead to showTeams(), which
 * works everything out afresh. A click opens the dialog, and its acceptance passes the choice to
 * transfer(), which adds the typed number; a failure on that path goes out through failed().
 */
#include "windows/transfer_frame.h"

#include "documents/player_document.h"
#include "documents/roster_edits.h"
#include "documents/team_document.h"
#include "windows/shirt_number_box.h"
#include "windows/transfer_dialog.h"
#include "wording/action_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sb::team {

namespace {

using action::kTransfer;

} // namespace

TransferFrame::TransferFrame(QLabel* teams, QPushButton* transferTo, QLineEdit* number,
                             PlayerDocument* players, const TeamDocument* teamList, QWidget* window)
    : QObject(window), m_teams(teams), m_transferTo(transferTo), m_number(number), m_players(players),
      m_teamList(teamList), m_window(window)
{
    m_teams->setWordWrap(true);
    connect(m_players, &PlayerDocument::shownChanged, this, &TransferFrame::showTeams);
    connect(m_players, &PlayerDocument::rosterChanged, this, &TransferFrame::showTeams);
    connect(m_teamList, &TeamDocument::listsChanged, this, &TransferFrame::showTeams);
    connect(m_transferTo, &QPushButton::clicked, this, &TransferFrame::chooseTeam);
    // The signals tell of later changes only, so the first state is shown by hand.
    showTeams();
}

QString TransferFrame::teamsText() const
{
    const std::optional<qint32> playerId = m_players->shownPlayerId();
    if (!playerId)
        return QString();
    QStringList lines;
    // The two-argument arg() fills both markers in one pass, so a "%2" inside a team name stays as
    // it is.
    for (const RosterPlace& place : m_players->rosterPlacesOf(*playerId))
        lines << tr("%1, No. %2").arg(m_players->teamName(place.teamId), QString::number(place.shirtNumber));
    return lines.join(u'\n');
}

void TransferFrame::showTeams()
{
    const QString text = teamsText();
    m_teams->setText(text);
    m_teams->setToolTip(text);
    m_transferTo->setEnabled(m_players->shownPlayerId() && !m_players->rosterTable().isEmpty() &&
                             m_teamList->teamCount() > 0);
}

TransferDialog* TransferFrame::dialog() const
{
    return m_dialog;
}

void TransferFrame::chooseTeam()
{
    const std::optional<qint32> playerId = m_players->shownPlayerId();
    if (!playerId) {
        emit failed(QStringLiteral("%1: show a player of the player list first.").arg(kTransfer));
        return;
    }
    // For a player in teams 12 and 40, in that order, the dialog names 12 as the team a move
    // leaves and offers neither.
    const QList<RosterPlace> places = m_players->rosterPlacesOf(*playerId);
    const QString leaves = places.isEmpty() ? QString() : m_players->teamName(places.first().teamId);
    QList<qint32> playsFor;
    for (const RosterPlace& place : places)
        playsFor << place.teamId;
    // The QPointer is null once a closed dialog has been deleted, so this removes only one that
    // still exists.
    delete m_dialog;
    m_dialog = new TransferDialog(*m_teamList, m_players->playerName(*playerId), leaves, playsFor, m_window);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    // WA_DeleteOnClose deletes through the event loop, so the dialog can still be read when
    // accepted arrives.
    connect(m_dialog, &QDialog::accepted, this, [this] {
        const auto teamId = m_dialog->teamId();
        if (!teamId)
            return;
        if (auto made = transfer(*teamId, m_dialog->kind()); !made)
            emit failed(made.error());
    });
    // open() returns at once; the answer comes through the connection above.
    m_dialog->open();
}

sb::Result<void> TransferFrame::transfer(qint32 teamId, TransferKind kind)
{
    const std::optional<qint32> playerId = m_players->shownPlayerId();
    if (!playerId)
        return sb::fail(QStringLiteral("%1: show a player of the player list first.").arg(kTransfer));
    // Text that is refused as a number ends the transfer before any roster is touched.
    const auto number = typedShirtNumber(m_number, kTransfer);
    if (!number)
        return number.takeError();
    return squad::transfer(*m_players, *playerId, teamId, *number, kind);
}

} // namespace sb::team
