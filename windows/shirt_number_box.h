#pragma once

#include "format/result.h"

#include <QString>

#include <optional>
#include <string_view>

class QLineEdit;

namespace sb::team {

// The "Number:" box of the main window: written into the roster, not the player's record.
inline constexpr std::string_view kShirtNumberBox = "plnumber";

// The shirt number typed into the "Number:" box: none when the box is empty; a text that is not a
// number, or a number outside 0 to 255, is an error naming the box by its caption and what it
// accepts, and the box is marked. `action` names the button at the start of the message.
sb::Result<std::optional<int>> typedShirtNumber(QLineEdit* box, const QString& action);

} // namespace sb::team
