// An import's outcome as the editor's lists and the command line show it: one listing for both.
#include "format/player_record.h"
#include "sheets/import_listing.h"

#include <gtest/gtest.h>

namespace {

using namespace sb::sheet;

// Fills an ImportOutcome by hand and checks the text lines importListing makes of it. Refusals and
// converted cells must read as refusalLine and convertedLine word them, and a changed record gives
// its name followed by its fields' old and new values, or its name alone when it has no fields.
TEST(ImportListing, ListsRefusalsConvertedCellsAndChangesALineEach)
{
    ImportOutcome outcome;
    // Three refusals more than kRefusalsKept, so the listing ends in one extra line, "and 3 more",
    // in place of the last three.
    for (int row = 2; row < 2 + ImportOutcome::kRefusalsKept + 3; ++row)
        outcome.refuse({row, QStringLiteral("Age"), QStringLiteral("abc"), QStringLiteral("a whole number")});
    outcome.converted.append(
        {7, QStringLiteral("Name on shirt"), QStringLiteral("007"), QStringLiteral("7")});
    outcome.changed.append(
        {QStringLiteral("player 12 \"Bale\" (ID 345)"),
         {{sb::player::kAgeField, sb::ChangeValue::number(23), sb::ChangeValue::number(24)}}});
    outcome.changed.append({QStringLiteral("Ivan Nagy: joins Cagliari (No. 2)"), {}});

    const ImportListing listing = importListing(outcome);
    ASSERT_EQ(listing.refusals.size(), ImportOutcome::kRefusalsKept + 1);
    EXPECT_EQ(listing.refusals.first(), refusalLine(outcome.refusals.first()));
    EXPECT_EQ(listing.refusals.last(), QStringLiteral("and 3 more"));
    EXPECT_EQ(listing.converted, QStringList{convertedLine(outcome.converted.first())});
    EXPECT_EQ(listing.changes, (QStringList{QStringLiteral("player 12 \"Bale\" (ID 345): Age 23 → 24"),
                                            QStringLiteral("Ivan Nagy: joins Cagliari (No. 2)")}));
}

} // namespace
