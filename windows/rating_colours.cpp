/*
 * Finds the background colour for a rating, given as a number or as text, by walking the ascending
 * bands, and keeps a box's base colour in step with its text.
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

QColor ratingColour(double rating)
{
    // Starting at the first band also gives NaN, which fails every comparison, a colour: white. 89
    // is not above the excluded 89, so it stays yellow.
    const RatingBand* reached = &kRatingScale.front();
    for (const RatingBand& band : kRatingScale)
        if (rating > band.from || (band.fromIncluded && rating == band.from))
            reached = &band;
    return QColor(reached->red, reached->green, reached->blue);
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
