#pragma once

#include "sheets/sheet_rows.h"

#include <QString>
#include <QStringList>

namespace sb::sheet {

// An import's outcome as the lines that list it, the same in the editor's lists and on the
// command line, which only put them where they show.
struct ImportListing
{
    QStringList refusals;  // a line a refused cell, then "and 12 more" for those only counted
    QStringList converted; // a line a text cell a spreadsheet seems to have made a number or a date
    QStringList changes;   // a line a changed record: "player 12 \"Bale\" (ID 345): Age 23 → 24"
};
ImportListing importListing(const ImportOutcome& outcome);

// Refused cells, a line each, then "and 12 more" for the `more` only counted.
QStringList refusalLines(const Refusals& refusals, qsizetype more);

// An import's changed records, a line each: "player 12 \"Bale\" (ID 345): Age 23 → 24".
QStringList changedRecordLines(const QList<ChangedRecord>& changed);

// The history's detail of an import: its changed records' lines, the first 50 of them, then
// "and 12 more".
QString changedRowsDetail(const QList<ChangedRecord>& changed);

} // namespace sb::sheet
