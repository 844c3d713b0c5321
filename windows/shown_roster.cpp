/*
 * Stores the shown team, then signals, even when nothing differs.
 */
#include "windows/shown_roster.h"

namespace sb::team {

void ShownRoster::show(const QString& teamName, std::optional<qint32> teamId)
{
    m_teamName = teamName;
    m_teamId = teamId;
    emit changed();
}

} // namespace sb::team
