/*
 * Looks position codes up in the combo's table, and lists the codes it shows by trying that same
 * lookup on 0 to 255.
 */
#include "format/position_codes.h"

#include <QStringList>

namespace sb::player {

std::optional<int> positionEntryFor(int code)
{
    for (const PositionCode& position : kPositionCodes)
        if (position.shows(code))
            return position.entry;
    return std::nullopt;
}

QString shownCodesText()
{
    QStringList codes;
    for (int code = 0; code <= 255; ++code)
        if (positionEntryFor(code))
            codes.append(QString::number(code));
    return codes.join(QStringLiteral(", "));
}

} // namespace sb::player
