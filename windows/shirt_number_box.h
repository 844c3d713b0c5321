#pragma once

#include "format/result.h"

#include <QString>

#include <optional>

class QLineEdit;

namespace sb::team {

// The shirt number typed into the "Number:" box: none when the box is empty; a text that is not a
// number, or a number outside 0 to 255, is an error naming the box by its caption and what it
// accepts, and the box is marked. `action` names the button at the start of the message.
sb::Result<std::optional<int>> typedShirtNumber(QLineEdit* box, const QString& action);

} // namespace sb::team
