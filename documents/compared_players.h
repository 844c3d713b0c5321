#pragma once

#include "format/ability_groups.h"

#include <QList>
#include <QString>

// What Compare… in the player table sets side by side: a column for each player, or for a larger
// selection its average beside its first players.
namespace sb::player {

// Most columns a comparison shows: more shapes on one chart no longer read.
inline constexpr qsizetype kMostComparedColumns = 4;

struct ComparedPlayer
{
    QString name;
    Ratings ratings{};
};

// Up to kMostComparedColumns players: one column each, in the order given. More: the average of
// them all ("Average of 32 players") first, then the first players, as many as there is room for.
QList<ComparedPlayer> comparedColumns(const QList<ComparedPlayer>& players);

// The rows of the comparison, top to bottom: each group, then its ratings.
struct ComparedRow
{
    bool group;
    std::size_t index; // into kAbilityGroups, or into kAbilityBytes
};
QList<ComparedRow> comparedRows();
QString rowCaption(const ComparedRow& row);
// The row's value for a column, unrounded.
double rowValue(const ComparedRow& row, const Ratings& ratings);
// The columns holding the row's best value, as the user reads the values (whole numbers).
QList<qsizetype> bestColumns(const ComparedRow& row, const QList<ComparedPlayer>& columns);

} // namespace sb::player
