#pragma once

#include "format/field_error.h"

#include <QString>

#include <optional>

namespace sb::player {

// A value a box holds refused for its field, in words: "Apply Abilities: the box "Stamina" accepts
// ratings from 0 to 99; it holds "300". Nothing was written." The text a box holds is told for
// text boxes only.
QString refusedMessage(const QString& action, const FieldError& error, const QString& caption,
                       const std::optional<QString>& held);

} // namespace sb::player
