// The player sheet's export writes the bytes the general CSV writer writes for the same cells:
// the quoting of text cells, the guard before formula starts and the roster cells joined by ";".
#include "format/player_layout.h"
#include "sheets/csv_table.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"
#include "tools/sample-data/sample_data.h"

#include <gtest/gtest.h>

namespace {

using namespace sb::player;
namespace L = sb::player::layout;

// The sheet as the general writer makes it from each record's cells.
QByteArray writtenCellByCell(QByteArrayView file, const RosterIndex& rosters)
{
    sb::csv::TableWriter sheet(playerSheetHeader());
    for (qint64 k = 0; k < L::kPlayerCount; ++k) {
        const columns::Record r = columns::decodeRecord(*columns::recordSpan(file, k));
        QStringList cells = columns::cellsOf(r, k);
        QStringList teams;
        QStringList numbers;
        const RosterPlaces places = rosters.value(r.fields.id);
        for (const QString& team : places.teams)
            teams << sb::csv::guardText(team);
        for (int n : places.numbers)
            numbers << QString::number(n);
        cells << teams.join(u';') << numbers.join(u';');
        sheet.appendRow(cells);
    }
    return sheet.take();
}

TEST(PlayerExport, WritesWhatTheGeneralWriterWritesForAwkwardCells)
{
    QByteArray file = sb::sample::playerFile();
    // Windows-1250 bytes: blanks at either end (0xA0 is a no-break space), separators, quotes,
    // formula starts, letters outside ASCII (0x8C is "Ś") and a tab.
    const QList<QByteArray> names = {" lead",
                                     "trail ",
                                     "a,b",
                                     "say \"hi\"",
                                     "=SUM(1)",
                                     "-5",
                                     "\xA0nbsp",
                                     "end\xA0",
                                     "\x8C"
                                     "ar",
                                     "semi;colon",
                                     "tab\tinside",
                                     "'quoted",
                                     "\"",
                                     "",
                                     "x"};
    RosterIndex rosters;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const qint64 record = 10 + i;
        file.replace(L::nameOffset(record), L::kNameSize, names[i].leftJustified(L::kNameSize, '\0'));
        const qint32 id = columns::decodeRecord(*columns::recordSpan(file, record)).fields.id;
        rosters[id] = i % 3 == 0   ? RosterPlaces{{" Spaced", "=Eq", "A,B"}, {3, 17, 99}}
                      : i % 3 == 1 ? RosterPlaces{{QStringLiteral("Łódź \"Q\"")}, {9}}
                                   : RosterPlaces{};
    }
    const auto exported = exportPlayers(file, rosters);
    ASSERT_TRUE(exported.ok());
    EXPECT_EQ(*exported, writtenCellByCell(file, rosters));
    // Two of those rows as the bytes they are, so that the rule itself is pinned down too.
    EXPECT_TRUE(exported->contains(",\" lead\",")) << "a blank-edged name is quoted";
    EXPECT_TRUE(exported->contains(",\" Spaced;'=Eq;A,B\",\"3;17;99\"\r\n")) << "the roster cells";
}

TEST(PlayerExport, AFileTooShortForTheFirstRecordIsRefused)
{
    EXPECT_FALSE(exportPlayers(QByteArray(100, '\0')).ok());
}

} // namespace
