// What a spreadsheet makes of a text cell it reads as a number or a date, told from an edit.
#include "sheets/spreadsheet_conversion.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(SpreadsheetConversion, TellsAConvertedCellFromAnEdit)
{
    const struct
    {
        const char* before;
        const char* after;
        bool converted;
    } cases[] = {
        // Leading zeros dropped, a number shown another way.
        {"007", "7", true},
        {"0012", "12", true},
        {"1.50", "1.5", true},
        {"1e5", "1.00E+05", true},
        {"1e5", "100000", true},
        {"123456789012", "1.23457E+11", true},
        {"12345678901234567", "12345678901234500", true},
        // A day and a month made a date, written back in one of the usual forms or as its number.
        {"12/03", "12/03/2026", true},
        {"12/03", "2026-03-12", true},
        {"12/03", "03/12/26", true},
        {"12/03", "12-Mar", true},
        {"3-4", "Apr 3, 2026", true},
        {"12/03", "46093", true},
        // Edits.
        {"007", "008", false},
        {"7", "7", false},
        {"1e5", "1e6", false},
        {"123456789012", "1.3E+11", false},
        {"12/03", "12/04/2026", false},
        {"12/03", "Smith", false},
        {"SMITH", "7", false},
        {"007", "", false},
        {"Bond", "BOND", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sb::sheet::looksConverted(QString::fromLatin1(c.before), QString::fromLatin1(c.after)),
                  c.converted)
            << c.before << " -> " << c.after;
}

} // namespace
