// The undo step an accepted import makes: one name and count for every sheet, and at most 50 lines.
#include "documents/import_step.h"

#include <gtest/gtest.h>

namespace {

// The names count from 0, so 60 rows run from "team 0" to "team 59".
sb::sheet::ImportOutcome changedRows(int count)
{
    sb::sheet::ImportOutcome import;
    import.changedRecords = count;
    for (int k = 0; k < count; ++k)
        import.changed.append({QStringLiteral("team %1").arg(k), {}});
    return import;
}

} // namespace

TEST(ImportStep, NamesTheSheetAndCountsItsChangedRecords)
{
    EXPECT_EQ(sb::importStep(QStringLiteral("players"), changedRows(2)).name,
              QStringLiteral("Import players: 2 changed"));
    // The third argument is the plural word for the records. It loses its ending for a count of 1
    // and keeps it for 3, and without it only the number is given.
    EXPECT_EQ(sb::importStep(QStringLiteral("squads"), changedRows(1), QStringLiteral("teams")).name,
              QStringLiteral("Import squads: 1 team changed"));
    EXPECT_EQ(sb::importStep(QStringLiteral("squads"), changedRows(3), QStringLiteral("teams")).name,
              QStringLiteral("Import squads: 3 teams changed"));
}

TEST(ImportStep, EverySheetsDetailStopsAtFiftyLines)
{
    // The limit must hold with and without a word for the records.
    for (const QString& records : {QString(), QStringLiteral("teams")}) {
        const QStringList lines =
            sb::importStep(QStringLiteral("squads"), changedRows(60), records).detail.split(u'\n');
        // Of 60 records the first 50 are listed, and one more line counts the other 10, which
        // makes 51.
        ASSERT_EQ(lines.size(), 51);
        EXPECT_EQ(lines[49], QStringLiteral("team 49"));
        EXPECT_EQ(lines[50], QStringLiteral("and 10 more"));
    }
}
