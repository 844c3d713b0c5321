#pragma once

#include "format/field_change.h"
#include "sheets/sheet_rows.h"

#include <QString>
#include <QStringList>

namespace sb {

// A change for a person: each field by its caption with its old and new value and one arrow,
// "Age 23 → 24, Player Name \"Bale\" → \"Bale \", Long Throw off → on". Names are quoted, so
// that blanks at their ends stay visible; numbers and words are not. Empty for no change.
QString changeText(const FieldChanges& changes);

// An import's changed records, a line each: "player 12 \"Bale\" (ID 345): Age 23 → 24".
QStringList changedRecordLines(const QList<sheet::ChangedRecord>& changed);
// The history's detail of an import: those lines, the first 50 of them, then "and 12 more".
QString changedRowsDetail(const QList<sheet::ChangedRecord>& changed);

} // namespace sb
