/*
 * Turns the text of a number box into an optional shirt number by a blank test, a parse and a
 * range check, with refuseBox wording either failure.
 */
#include "windows/shirt_number_box.h"

#include "format/field_ranges.h"
#include "format/roster_table.h"
#include "windows/number_box_mark.h"
#include "wording/field_captions.h"

#include <QLineEdit>

namespace sb::team {

sb::Result<std::optional<int>> typedShirtNumber(QLineEdit* box, const QString& action)
{
    // Spaces alone count as empty. That is a success without a number, which callers must tell
    // from an error.
    if (box->text().trimmed().isEmpty())
        return std::optional<int>();
    const auto refuse = [&](const FieldError& refused) {
        return sb::fail(refuseBox(action, refused, sb::fieldCaption(kShirtNumberField), box));
    };
    const auto typed = readNumberBox(box, kShirtNumberField);
    if (!typed)
        return refuse(typed.error());
    const auto whole = sb::storedValue(ranges::kShirtNumber, *typed, std::nullopt);
    if (!whole)
        return refuse({kShirtNumberField, sb::acceptedText(ranges::kShirtNumber)});
    return std::optional<int>(int(*whole));
}

} // namespace sb::team
