#pragma once

#include "sample_data.h"

#include <QList>
#include <QString>

namespace sb::sample {

// A team as the team window lists it: entry k of the team names with entry k of the short names.
// The entries past kListedTeams have a short name and identifier but no team record.
struct DemoTeam
{
    QString name;
    QString shortName;
    qint16 teamId = 0;
};

// All kListedShortNames entries in list order.
QList<DemoTeam> demoTeams(TeamVariant variant);

} // namespace sb::sample
