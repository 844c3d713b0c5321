/*
 * Paints a box in the colour of its rating band: the text becomes a number, the number an index
 * into kRatingScale, and the entry there a colour, again at each change of text.
 */
#include "windows/rating_colours.h"

#include "format/numbers.h"

#include <QLineEdit>
#include <QPalette>

namespace sb::player {

namespace {

void paint(QLineEdit* box, const QString& text)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, ratingColour(QStringView(text)));
    box->setPalette(palette);
}

} // namespace

std::size_t ratingBand(double rating)
{
    // The scale ascends, so the last band reached wins: 79 stays in band 1, as band 2 excludes its
    // start, while 79.5 gets band 2.
    std::size_t reached = 0;
    for (std::size_t i = 0; i < kRatingScale.size(); ++i)
        if (rating > kRatingScale[i].from || (kRatingScale[i].fromIncluded && rating == kRatingScale[i].from))
            reached = i;
    return reached;
}

QColor ratingColour(double rating)
{
    const RatingBand& band = kRatingScale[ratingBand(rating)];
    return QColor(band.red, band.green, band.blue);
}

QColor ratingColour(QStringView text)
{
    return ratingColour(sb::leadingNumber(text));
}

void followRatingColour(QLineEdit* box)
{
    paint(box, box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) { paint(box, text); });
}

} // namespace sb::player
