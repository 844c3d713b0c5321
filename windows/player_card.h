#pragma once

#include "format/ability_block.h"
#include "format/player_record.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

// The player card: a picture of one player to share (his name, shirt name, position, age,
// height, weight and foot, the chart of his rating groups and his 26 ratings coloured as the
// boxes are). It is drawn with fixed geometry, colours and font sizes, and no style of the
// platform, so that it has the same pixels wherever it is made, fonts aside.
namespace sb::player {

inline constexpr QSize kPlayerCardSize(640, 360);

// What the card says, in reading order.
struct PlayerCardText
{
    QString name;
    QString shirtName;
    QStringList facts; // "Position: CF", "Age: 23", "Height: 183 cm", "Weight: 76 kg", "Foot: Right"
    // The ratings as the ability panel lists them: caption, value, the box's colour.
    struct Rating
    {
        QString caption;
        int value;
        QColor colour;
    };
    std::array<Rating, layout::kAbilityCount> ratings;
};

PlayerCardText playerCardText(const PlayerFields& fields, const AbilityValues& abilities);
QImage playerCard(const PlayerFields& fields, const AbilityValues& abilities);
// Where the card shows the rating at `place` of PlayerCardText::ratings: its coloured box.
QRect playerCardRatingBox(std::size_t place);

} // namespace sb::player
