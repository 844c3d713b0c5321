/*
 * Copies the team document's names into a combo box and turns a change of its current index into
 * the roster to show. showTeams notes in m_from which file the names came from, and while that is
 * empty no roster is shown and renames are ignored. A rename changes one item and, for the current
 * team, shows the roster again under its new name.
 */
#include "windows/team_combo.h"

#include "documents/team_document.h"
#include "windows/shown_roster.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace sb::team {

TeamCombo::TeamCombo(QComboBox* combo, const TeamDocument* teams, ShownRoster* shown, QObject* parent)
    : QObject(parent), m_combo(combo), m_teams(teams), m_shown(shown)
{
    connect(m_combo, &QComboBox::currentIndexChanged, this, &TeamCombo::showRoster);
    connect(m_teams, &TeamDocument::teamRenamed, this, &TeamCombo::showRenamedTeam);
}

void TeamCombo::clear()
{
    m_from.clear();
    m_combo->clear();
}

void TeamCombo::showTeams()
{
    QStringList names;
    for (int i = 0; i < m_teams->teamCount(); ++i)
        names << m_teams->teamName(i);
    {
        // Filled quietly, so that selecting the first team is the one change that shows a roster.
        const QSignalBlocker quiet(m_combo);
        m_combo->clear();
        m_combo->addItems(names);
        m_combo->setCurrentIndex(-1);
    }
    // Set before an index is selected, because showRoster shows no roster while m_from is empty.
    m_from = m_teams->loadedFrom();
    m_combo->setEnabled(!names.isEmpty());
    m_combo->setCurrentIndex(0);
}

void TeamCombo::showRenamedTeam(int row)
{
    // Once the document has loaded another file, its row numbers no longer match the items listed
    // here.
    if (m_from.isEmpty() || m_from != m_teams->loadedFrom() || row >= m_combo->count())
        return;
    m_combo->setItemText(row, m_teams->teamName(row));
    if (row == m_combo->currentIndex())
        showRoster(row);
}

void TeamCombo::showRoster(int index)
{
    if (index < 0 || m_from.isEmpty()) {
        m_shown->show(QString(), std::nullopt);
        return;
    }
    std::optional<qint32> teamId;
    if (const auto id = m_teams->teamIdAt(index))
        teamId = *id;
    m_shown->show(m_combo->itemText(index), teamId);
}

} // namespace sb::team
