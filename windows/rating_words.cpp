/*
 * Puts a rating box into words: its caption with the typed text and its band, or with a note that
 * it is empty or no number.
 */
#include "windows/rating_words.h"

#include "format/numbers.h"
#include "format/table_text.h"

#include <QCoreApplication>

namespace sb::player {

QString ratingDescription(const QString& caption, QStringView text)
{
    const QStringView typed = text.trimmed();
    if (typed.isEmpty())
        return QCoreApplication::translate("RatingWords", "%1, empty").arg(caption);
    const auto rating = sb::typedNumber(typed);
    const QString said = rating ? tableText(kRatingBandWords[ratingBand(*rating)])
                                : QCoreApplication::translate("RatingWords", "not a number");
    // All three are filled in at once, so a "%1" typed into the box stays as typed.
    return QStringLiteral("%1 %2, %3").arg(caption, typed.toString(), said);
}

} // namespace sb::player
