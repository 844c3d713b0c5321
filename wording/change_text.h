#pragma once

#include "format/field_change.h"

#include <QString>

namespace sb {

// A change for a person: each field by its caption with its old and new value and one arrow,
// "Age 23 → 24, Player Name \"Bale\" → \"Bale \", Long Throw off → on". Names are quoted, so
// that blanks at their ends stay visible; numbers and words are not. Empty for no change.
QString changeText(const FieldChanges& changes);

} // namespace sb
