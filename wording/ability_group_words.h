#pragma once

#include "format/ability_groups.h"

#include <QString>

#include <cstddef>

// The seven groups of ratings in words, for the charts' labels, tool tips and accessible
// descriptions, the compare window and the player card.
namespace sb::player {

// "Attack", "Goalkeeping".
QString groupCaption(std::size_t group);
// "Attack 78, Defence 64, Speed 85, …": each group's mean as a whole number.
QString groupsInWords(const Ratings& ratings);
// "Attack 80, Shot Accuracy 75, …": the group's ratings as the boxes caption them.
QString groupRatingsInWords(std::size_t group, const Ratings& ratings);

} // namespace sb::player
