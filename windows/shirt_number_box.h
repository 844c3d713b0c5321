#pragma once

#include "format/result.h"

#include <QString>

#include <optional>

class QLineEdit;

namespace sb::team {

// The shirt number typed into the "Number:" box: none when the box is empty, an error naming the
// box and what it accepts when it holds something else than a number from 0 to 255. `action`
// names the button at the start of the message.
sb::Result<std::optional<int>> typedShirtNumber(const QLineEdit* box, const QString& action);

} // namespace sb::team
