#include "windows/roster_view.h"

#include "documents/player_list_model.h"
#include "format/roster_table.h"
#include "format/working_copy.h"

#include <QLabel>
#include <QListWidget>

namespace sb::team {

RosterView::RosterView(QListWidget* names, QListWidget* numbers, QLabel* caption,
                       const player::PlayerListModel* players, QObject* parent)
    : QObject(parent), m_names(names), m_numbers(numbers), m_caption(caption), m_players(players)
{
}

void RosterView::clear()
{
    m_names->clear();
    m_numbers->clear();
    m_caption->setText(QStringLiteral("Team: "));
}

sb::Result<void> RosterView::showTeam(const QString& teamName, std::optional<qint32> teamId,
                                      const QString& workingCopyPath)
{
    m_names->clear();
    m_numbers->clear();
    m_caption->setText(QStringLiteral("Team: ") + teamName);
    if (!teamId)
        return {};

    // The search runs over absolute offsets of the file, so it gets the whole file; it stops at
    // the first record that does not lie wholly within it.
    const auto file = sb::WorkingCopy(workingCopyPath).readAll();
    if (!file)
        return sb::fail(QStringLiteral("Roster of %1: %2").arg(teamName, file.error()));
    const auto record = findRoster(*file, *teamId, m_players->count());
    if (!record)
        return {};

    // Bound by position: Qt's `slots` keyword macro would swallow the member's name.
    [[maybe_unused]] const auto& [recordOffset, rosterSlots] = *record;
    const std::vector<qint32> ids = m_players->identifiers();
    for (const RosterEntry& entry : rosterEntries(rosterSlots, ids)) {
        m_names->addItem(m_players->entry(int(entry.playerIndex)).name);
        m_numbers->addItem(QString::number(entry.shirtNumber));
    }
    return {};
}

} // namespace sb::team
