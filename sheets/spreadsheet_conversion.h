#pragma once

#include <QStringView>

namespace sb::sheet {

// Whether `after` is what a spreadsheet makes of the text `before` when it opens a sheet and reads
// the cell as a number or a date: leading zeros dropped ("007" to "7"), a number shown in exponent
// form or back ("1e5" to "1.00E+05"), a day and month turned into a date ("12/03" to "12/03/2026",
// "2026-03-12", "12-Mar" or the date's serial number). False for equal texts.
bool looksConverted(QStringView before, QStringView after);

} // namespace sb::sheet
