/*
 * Draws one player as a fixed-size picture. playerCard first has playerCardText turn the record
 * and its ratings into the words, numbers and colours to show, then paints them: frame, names,
 * facts, rating chart, two columns of rating boxes and a footer. playerCardRatingBox holds the
 * arithmetic of a box's place, and the painting asks it too, so what it returns is what is drawn.
 * Positions are pixels within kPlayerCardSize, and the constants below depend on each other and on
 * that size.
 */
#include "windows/player_card.h"

#include "format/position_codes.h"
#include "windows/ability_radar.h"
#include "windows/rating_colours.h"
#include "wording/ability_group_words.h"
#include "wording/field_captions.h"

#include <QFontMetrics>
#include <QPainter>

namespace sb::player {

namespace {

constexpr int kMargin = 16;
constexpr QRect kChartArea(8, 88, 300, 250);
constexpr int kRatingsX = 320;
constexpr int kRatingsTop = 90;
constexpr int kRatingColumnWidth = 154;
constexpr int kRatingStep = 20;
// Two columns of 13 hold the 26 ratings. The thirteenth box of a column starts at 90 + 12 * 20 =
// 330 and is 17 pixels high, which stays within the card's height of 360.
constexpr int kRatingsPerColumn = 13;
constexpr QSize kRatingBox(34, 17);
const QColor kInk(20, 20, 20);
const QColor kQuiet(90, 90, 90);
const QColor kRule(200, 200, 200);

// The same family on every system the windows use; sizes in pixels, so no screen's scale counts.
// Every property is set: one left unset would be taken from the program's own font.
QFont cardFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setOverline(false);
    font.setStrikeOut(false);
    font.setFixedPitch(false);
    font.setKerning(true);
    font.setStretch(QFont::Unstretched);
    font.setCapitalization(QFont::MixedCase);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::PreferAntialias));
    // Full hinting would let Windows' GDI renderer draw it (which under Wine leaves some stems
    // blank); this way every system draws it through its outline renderer.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QString positionText(int code)
{
    // A code with no entry in kPositionCodes is still shown, as its bare number, so such a record
    // gets a card as well.
    if (const std::optional<int> entry = positionEntryFor(code))
        return fieldCaption(kPositionCodes[std::size_t(*entry)].registered);
    return QStringLiteral("code %1").arg(code);
}

} // namespace

PlayerCardText playerCardText(const PlayerFields& fields, const AbilityValues& abilities)
{
    PlayerCardText text;
    text.name = fields.name;
    text.shirtName = fields.shirtName;
    const QString foot = !fields.foot                 ? QStringLiteral("—")
                         : *fields.foot == Foot::Left ? QStringLiteral("Left")
                                                      : QStringLiteral("Right");
    text.facts = {QStringLiteral("Position: %1").arg(positionText(fields.positionCode)),
                  QStringLiteral("Age: %1").arg(fields.age),
                  QStringLiteral("Height: %1 cm").arg(fields.height),
                  QStringLiteral("Weight: %1 kg").arg(fields.weight), QStringLiteral("Foot: %1").arg(foot)};
    for (std::size_t place = 0; place < kRatingCheckOrder.size(); ++place) {
        // place counts along the card, while i is the rating's index in the record, which ratings
        // and kAbilityBytes share. kRatingCheckOrder must not be longer than text.ratings, whose
        // size is fixed.
        const std::size_t i = kRatingCheckOrder[place];
        const int value = abilities.ratings[i];
        text.ratings[place] = {fieldCaption(kAbilityBytes[i].key), value, ratingColour(double(value))};
    }
    return text;
}

QRect playerCardRatingBox(std::size_t place)
{
    const int column = int(place) / kRatingsPerColumn;
    const int row = int(place) % kRatingsPerColumn;
    // The box ends 8 pixels before its column does. Place 15 is column 1, row 2: right is 320 + 2
    // * 154 - 8 = 620, so the box starts at x 586 and y 90 + 2 * 20 = 130.
    const int right = kRatingsX + (column + 1) * kRatingColumnWidth - 8;
    return {QPoint(right - kRatingBox.width(), kRatingsTop + row * kRatingStep), kRatingBox};
}

QImage playerCard(const PlayerFields& fields, const AbilityValues& abilities)
{
    const PlayerCardText text = playerCardText(fields, abilities);
    QImage card(kPlayerCardSize, QImage::Format_RGB32);
    card.setDevicePixelRatio(1);
    // A new QImage holds undefined pixels, so the whole picture is filled before anything is
    // drawn.
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(kRule);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height;
    // without the -1 the right and bottom lines would fall outside the picture.
    painter.drawRect(card.rect().adjusted(0, 0, -1, -1));

    const int textWidth = kPlayerCardSize.width() - 2 * kMargin;
    const QFont title = cardFont(22, true);
    painter.setFont(title);
    painter.setPen(kInk);
    // The name is cut with the metrics of the very font that draws it; measured in another font it
    // could still run past the 608 pixels.
    painter.drawText(QRect(kMargin, 10, textWidth, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(title).elidedText(text.name, Qt::ElideRight, textWidth));
    painter.setFont(cardFont(14));
    painter.setPen(kQuiet);
    painter.drawText(QRect(kMargin, 38, textWidth, 18), Qt::AlignLeft | Qt::AlignVCenter, text.shirtName);
    painter.setFont(cardFont(13));
    painter.setPen(kInk);
    painter.drawText(QRect(kMargin, 58, textWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     text.facts.join(QStringLiteral("    ")));
    painter.setPen(kRule);
    painter.drawLine(kMargin, 82, kPlayerCardSize.width() - kMargin, 82);

    const QFont labels = cardFont(12);
    QStringList groupLabels;
    const Ratings ratings = ratingsOf(abilities.ratings);
    const GroupMeans means = groupMeans(ratings);
    for (std::size_t g = 0; g < kAbilityGroupCount; ++g)
        groupLabels.append(QStringLiteral("%1 %2").arg(groupCaption(g)).arg(wholeRating(means[g])));
    paintRadar(painter, RadarGeometry(kChartArea, labels, groupLabels), labels, groupLabels,
               {{text.name, ratings, radarAccent()}}, {kInk, 90});

    painter.setFont(labels);
    for (std::size_t place = 0; place < text.ratings.size(); ++place) {
        const QRect box = playerCardRatingBox(place);
        const int column = int(place) / kRatingsPerColumn;
        painter.setPen(kInk);
        // The caption gets its column up to 4 pixels before the box: 432 - 4 - 320 = 108 pixels in
        // the first column, and the same in the second.
        painter.drawText(QRect(kRatingsX + column * kRatingColumnWidth, box.top(),
                               box.left() - 4 - kRatingsX - column * kRatingColumnWidth, box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text.ratings[place].caption);
        painter.fillRect(box, text.ratings[place].colour);
        painter.setPen(kQuiet);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(kInk);
        painter.drawText(box, Qt::AlignCenter, QString::number(text.ratings[place].value));
    }
    painter.setFont(cardFont(10));
    painter.setPen(kQuiet);
    painter.drawText(QRect(kMargin, kPlayerCardSize.height() - 20, textWidth, 14),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("squadbench"));
    return card;
}

} // namespace sb::player
