#pragma once

#include "format/field_change.h"

#include <QString>
#include <QStringList>

namespace sb {

// A change for a person: each field by its caption with its old and new value and one arrow,
// "Age 23 → 24, Player Name \"Bale\" → \"Bale \", Long Throw off → on". Names are quoted, so
// that blanks at their ends stay visible; numbers and words are not. Empty for no change.
QString changeText(const FieldChanges& changes);

// The history's detail of an import: a line per changed row, the first 50 of them, then
// "and 12 more".
QString changedRowsDetail(const QStringList& changed);

} // namespace sb
