// The CSV reader on arbitrary bytes, and the player, team and squad imports on the tables it reads.
//
// Reading either fails with a message or gives a table that writing and reading again gives
// back unchanged. An import either fails (a sheet it cannot read), refuses cells and changes
// nothing, or changes only bytes of the records it names; its changes, once written, make the
// same sheet change nothing more.

#include "fuzz_check.h"

#include "format/little_endian.h"
#include "format/player_layout.h"
#include "format/team_layout.h"
#include "sheets/csv_table.h"
#include "sheets/player_sheet.h"
#include "sheets/sheet_rows.h"
#include "sheets/squad_sheet.h"
#include "sheets/team_sheet.h"

#include <QByteArray>

#include <cstdint>

namespace {

void checkRoundTrip(const sb::csv::Table& table)
{
    const auto again = sb::csv::readTable(sb::csv::writeTable(table.header, table.rows));
    FUZZ_REQUIRE(again.ok());
    FUZZ_REQUIRE(again->header == table.header && again->rows == table.rows);
}

template <class Import>
void checkImport(const QByteArray& file, QByteArrayView csv, Import import, qint64 first, qint64 end)
{
    const auto outcome = import(file, csv);
    if (!outcome.ok()) {
        FUZZ_REQUIRE(!outcome.error().isEmpty());
        return;
    }
    if (!outcome->ok()) {
        FUZZ_REQUIRE(outcome->changes.isEmpty() && outcome->changedRecords == 0);
        for (const sb::sheet::Refusal& refusal : outcome->refusals)
            FUZZ_REQUIRE(refusal.row >= 1 && !refusal.accepted.isEmpty());
        return;
    }
    FUZZ_REQUIRE((outcome->changedRecords == 0) == outcome->changes.isEmpty());
    for (const sb::ByteChange& change : outcome->changes)
        FUZZ_REQUIRE(!change.bytes.isEmpty() && change.offset >= first &&
                     change.offset + change.bytes.size() <= end);
    if (outcome->changes.isEmpty())
        return;
    QByteArray changed = file;
    sb::applyChanges(changed, outcome->changes);
    const auto again = import(changed, csv);
    FUZZ_REQUIRE(again.ok() && again->ok() && again->changes.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A player file of zero bytes just long enough, and a whole team file of zero bytes.
    static const QByteArray players(sb::player::layout::kRosterTableOffset, '\0');
    static const QByteArray teams(sb::team::layout::kTeamTableEnd, '\0');

    const QByteArrayView csv(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto table = sb::csv::readTable(csv);
    if (!table.ok()) {
        FUZZ_REQUIRE(!table.error().isEmpty());
        return 0;
    }
    checkRoundTrip(*table);
    using namespace sb::player::layout;
    checkImport(
        players, csv, [](auto file, auto sheet) { return sb::player::importPlayers(file, sheet); },
        kFirstSpanStart, kPlayerTableEnd);
    checkImport(
        teams, csv, [](auto file, auto sheet) { return sb::team::importTeams(file, sheet); },
        sb::team::layout::kFirstNameOffset, sb::team::layout::kTeamTableEnd);

    // Four rosters, of teams 0 to 3, each full of the one player every zero record names.
    namespace roster = sb::team::roster_layout;
    static const QByteArray withRosters = [] {
        QByteArray file = players + QByteArray(4 * roster::kRecordSize, '\0');
        for (int k = 0; k < 4; ++k)
            sb::le::putI32(file, roster::recordOffset(k) + roster::kTeamIdAt, k);
        return file;
    }();
    static const sb::team::TeamLists noTeams;
    checkImport(
        withRosters, csv,
        [](QByteArrayView file, QByteArrayView sheet) {
            return sb::team::importSquads(file, noTeams, sheet);
        },
        roster::kTableOffset, withRosters.size());
    return 0;
}
