#pragma once

#include "windows/rating_colours.h"

#include <QString>
#include <QStringView>

#include <array>
#include <string_view>

// The rating colours in words, for a screen reader and for those who cannot tell the colours apart.
namespace sb::player {

// What a player calls a rating of each band of kRatingScale, in its order.
inline constexpr std::array<std::string_view, kRatingScale.size()> kRatingBandWords = {
    "average", "good", "very good", "excellent", "world class",
};

namespace detail {

constexpr bool everyBandNamed()
{
    for (const std::string_view word : kRatingBandWords)
        if (word.empty())
            return false;
    return true;
}

} // namespace detail

static_assert(detail::everyBandNamed());

// A rating box's caption, its text and the band that text falls in: "Attack 81, very good";
// "Attack, empty" and "Attack 8o, not a number" where the box holds no rating.
QString ratingDescription(const QString& caption, QStringView text);

} // namespace sb::player
