#include "windows/shirt_number_box.h"

#include "documents/field_captions.h"
#include "format/numbers.h"
#include "format/roster_table.h"
#include "windows/number_box_mark.h"

#include <QLineEdit>

namespace sb::team {

sb::Result<std::optional<int>> typedShirtNumber(QLineEdit* box, const QString& action)
{
    double typed = 0;
    if (box->text().trimmed().isEmpty())
        return std::optional<int>();
    sb::player::EncodeOutcome refused = readNumberBox(box, kShirtNumberField, typed, EmptyBox::Allowed);
    std::optional<qint64> number;
    if (!refused) {
        if (const auto whole = sb::toWhole(typed, 0, 255))
            number = *whole;
        else
            refused = sb::player::FieldError{kShirtNumberField,
                                             QStringLiteral("accepts shirt numbers from 0 to 255")};
    }
    if (refused)
        return sb::fail(refuseBox(action, *refused, sb::fieldCaption(kShirtNumberField), box));
    return std::optional<int>(int(*number));
}

} // namespace sb::team
