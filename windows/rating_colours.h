#pragma once

#include <QColor>
#include <QStringView>

#include <array>
#include <cstddef>
#include <limits>

class QLineEdit;

// The background of a rating box tells how high its rating is.
namespace sb::player {

struct RatingBand
{
    double from;       // the band starts at this value...
    bool fromIncluded; // ...or just above it
    int red, green, blue;
};

// Ascending; a rating takes the last band it reaches.
inline constexpr std::array<RatingBand, 5> kRatingScale = {{
    {-std::numeric_limits<double>::infinity(), true, 255, 255, 255}, // below 70: white
    {70, true, 0, 192, 0},                                           // 70 to 79: green
    {79, false, 255, 255, 0},                                        // above 79 to 89: yellow
    {89, false, 255, 128, 0},                                        // above 89 to 94: orange
    {94, false, 255, 0, 0},                                          // above 94: red
}};

// The band of kRatingScale a rating falls in, compared unrounded (69.5 is white, 79.5 yellow).
std::size_t ratingBand(double rating);
// The colour of that band.
QColor ratingColour(double rating);
// The colour for a box's text, read by the leading-number rule (letters and empty count as 0).
QColor ratingColour(QStringView text);

// Colours the box now and again at every change of its text, typed or set by code.
void followRatingColour(QLineEdit* box);

} // namespace sb::player
