/*
 * Turns ratings into group means and player averages, kept as doubles so that rounding is left to
 * wholeRating().
 */
#include "format/ability_groups.h"

#include <cmath>

namespace sb::player {

Ratings ratingsOf(const std::array<int, layout::kAbilityCount>& shown)
{
    Ratings ratings{};
    for (std::size_t i = 0; i < shown.size(); ++i)
        ratings[i] = shown[i];
    return ratings;
}

GroupMeans groupMeans(const Ratings& ratings)
{
    GroupMeans means{};
    for (std::size_t g = 0; g < kAbilityGroups.size(); ++g) {
        const AbilityGroup& group = kAbilityGroups[g];
        double sum = 0;
        // For "defence", ratings 1 and 22 at 70 and 81 sum to 151, a mean of 75.5.
        for (std::size_t i = 0; i < group.count; ++i)
            sum += ratings[group.ratings[i]];
        means[g] = sum / double(group.count);
    }
    return means;
}

Ratings averageRatings(std::span<const Ratings> players)
{
    Ratings mean{};
    // Without this, the division below would be 0/0 and yield NaN.
    if (players.empty())
        return mean;
    for (const Ratings& player : players)
        for (std::size_t i = 0; i < mean.size(); ++i)
            mean[i] += player[i];
    for (double& rating : mean)
        rating /= double(players.size());
    return mean;
}

int wholeRating(double mean)
{
    // 72.5 becomes 73, and -0.5 becomes -1.
    return int(std::lround(mean));
}

} // namespace sb::player
