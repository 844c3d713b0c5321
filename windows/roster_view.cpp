#include "windows/roster_view.h"

#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "format/roster_table.h"

#include <QLabel>
#include <QListWidget>

namespace sb::team {

RosterView::RosterView(QListWidget* names, QListWidget* numbers, QLabel* caption,
                       const PlayerDocument* document, QObject* parent)
    : QObject(parent), m_names(names), m_numbers(numbers), m_caption(caption), m_document(document)
{
}

void RosterView::clear()
{
    m_names->clear();
    m_numbers->clear();
    m_caption->setText(QStringLiteral("Team: "));
}

sb::Result<void> RosterView::showTeam(const QString& teamName, std::optional<qint32> teamId)
{
    m_names->clear();
    m_numbers->clear();
    m_caption->setText(QStringLiteral("Team: ") + teamName);
    if (!teamId)
        return {};
    const auto entries = m_document->rosterOf(*teamId);
    if (!entries)
        return sb::fail(QStringLiteral("Roster of %1: %2").arg(teamName, entries.error()));
    const player::PlayerListModel* players = m_document->players();
    for (const RosterEntry& entry : *entries) {
        m_names->addItem(players->entry(int(entry.playerIndex)).name);
        m_numbers->addItem(QString::number(entry.shirtNumber));
    }
    return {};
}

} // namespace sb::team
