#pragma once

#include <QString>
#include <QStringList>

// Word lists of the demo data: player names in Central European spelling, club and country names
// the team files' code page can hold.
namespace sb::sample::words {

const QStringList& firstNames();
const QStringList& surnames();
// Surnames long enough to fill the 16-byte shirt-name field once written in capitals.
const QStringList& longSurnames();

// Club names made of a pattern and a city, each with a three-letter short name, in a fixed order.
struct TeamName
{
    QString name;
    QString shortName;
};
QList<TeamName> clubNames();
QList<TeamName> nationNames();
// Short-name entries the team list never pairs with a team (all-star and reserve sides).
QList<TeamName> spareShortNames();

} // namespace sb::sample::words
