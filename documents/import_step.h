#pragma once

#include "sheets/sheet_rows.h"

#include <QString>

namespace sb {

// The undo step of an accepted import: its name with the count of changed records, and a line per
// changed record, the first 50 of them.
struct ImportStep
{
    QString name;
    QString detail;
};

// "Import players: 3 changed"; with `records` ("teams"), "Import squads: 3 teams changed".
ImportStep importStep(const QString& sheet, const sheet::ImportOutcome& import, const QString& records = {});

} // namespace sb
