// One edit through a sheet import on a whole file built from arbitrary bytes on the layouts: a
// player file (its length past the player table drawn from the input, so the roster table is
// longer or shorter and may end in a cut record) or a team file with a tail of any length. Every
// byte, inside the fields or not, comes from the input.
//
// The edit is one changed cell of one row, imported as a sheet of that row (or of the team's whole
// squad). It is refused and changes nothing, or it changes only bytes that a field covers, of the
// record the row names: never a byte that no layout fixes, and never the file's length.

#include "fuzz_buffers.h"
#include "fuzz_check.h"
#include "tests/support/field_bytes.h"

#include "format/byte_change.h"
#include "format/player_layout.h"
#include "format/roster_table.h"
#include "format/team_layout.h"
#include "sheets/csv_table.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"
#include "sheets/squad_sheet.h"
#include "sheets/team_sheet.h"

#include <QByteArray>

#include <cstdint>

namespace {

namespace P = sb::player::layout;
namespace R = sb::team::roster_layout;
namespace T = sb::team::layout;

// Every change lies on a field's bytes within [from, to).
void requireWithin(const sb::ByteChanges& changes, const QByteArray& file, const QBitArray& fields,
                   qint64 from, qint64 to)
{
    QByteArray edited = file;
    sb::applyChanges(edited, changes);
    FUZZ_REQUIRE(edited.size() == file.size());
    for (qsizetype i = 0; i < file.size(); ++i)
        if (edited[i] != file[i])
            FUZZ_REQUIRE(fields.testBit(i) && i >= from && i < to);
}

// The sheet of `rows` with one cell of the first replaced by `text`; none when the column is not there.
QByteArray sheetWith(const QStringList& header, QList<QStringList> rows, const QString& column,
                     const QString& text)
{
    const qsizetype c = header.indexOf(column);
    if (c < 0 || rows.isEmpty())
        return {};
    rows[0][c] = text;
    return sb::csv::writeTable(header, rows);
}

void editPlayer(const QByteArray& file, qint64 record, const QString& column, const QString& text)
{
    namespace C = sb::player::columns;
    const auto recordBytes = C::recordSpan(file, record);
    if (!recordBytes)
        return;
    // The record's row as export writes it, without the roster columns, which import never reads.
    const QStringList cells = C::cellsOf(C::decodeRecord(*recordBytes), record);
    const QByteArray sheet =
        sheetWith(sb::player::playerSheetHeader().mid(0, cells.size()), {cells}, column, text);
    const auto outcome = sb::player::importPlayers(file, sheet);
    if (!outcome || !outcome->ok()) {
        FUZZ_REQUIRE(!outcome || outcome->changes.isEmpty());
        return;
    }
    const qint64 span = P::spanStart(P::nameOffset(record));
    requireWithin(outcome->changes, file, sbtest::playerFieldBytes(file.size()), span, span + P::kSpanLength);
}

void editSquad(const QByteArray& file, qsizetype row, const QString& text)
{
    static const sb::team::TeamLists noTeams;
    const auto exported = sb::team::exportSquads(file, noTeams);
    FUZZ_REQUIRE(exported.ok());
    const auto table = sb::csv::readTable(*exported);
    FUZZ_REQUIRE(table.ok());
    if (table->rows.isEmpty())
        return;
    // The team's whole squad, the changed row first.
    const QStringList& chosen = table->rows[row % table->rows.size()];
    const qsizetype teamId = table->header.indexOf(QStringLiteral("Team ID"));
    QList<QStringList> squad{chosen};
    for (const QStringList& other : table->rows)
        if (&other != &chosen && other[teamId] == chosen[teamId])
            squad.append(other);
    const auto outcome = sb::team::importSquads(
        file, noTeams, sheetWith(table->header, squad, QStringLiteral("Number"), text));
    if (!outcome || !outcome->ok()) {
        FUZZ_REQUIRE(!outcome || outcome->changes.isEmpty());
        return;
    }
    const auto records = sb::team::readRosterTable(file, P::kPlayerCount);
    const sb::team::RosterRecord* record = sb::team::rosterOf(records, chosen[teamId].toInt());
    FUZZ_REQUIRE(record || outcome->changes.isEmpty());
    if (record)
        requireWithin(outcome->changes, file, sbtest::playerFieldBytes(file.size()), record->offset,
                      record->offset + R::kRecordSize);
}

void editTeam(const QByteArray& file, qsizetype row, const QString& column, const QString& text)
{
    const auto exported = sb::team::exportTeams(file);
    FUZZ_REQUIRE(exported.ok());
    const auto table = sb::csv::readTable(*exported);
    FUZZ_REQUIRE(table.ok());
    if (table->rows.isEmpty())
        return;
    const QByteArray sheet = sheetWith(table->header, {table->rows[row % table->rows.size()]}, column, text);
    const auto outcome = sb::team::importTeams(file, sheet);
    if (!outcome || !outcome->ok()) {
        FUZZ_REQUIRE(!outcome || outcome->changes.isEmpty());
        return;
    }
    // A rename writes its record's fields and the paired short-name entry, wherever that lies.
    requireWithin(outcome->changes, file, sbtest::teamFieldBytes(file.size()), 0, file.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 8)
        return 0;
    const unsigned kind = data[0] % 3;
    const qsizetype row = data[1] | data[2] << 8;
    const unsigned column = data[3];
    const qsizetype textSize = data[4] % 8;
    const qsizetype extra = data[5] | data[6] << 8;
    const std::uint8_t* body = data + 7;
    const std::size_t bodySize = size - 7;
    if (bodySize <= std::size_t(textSize))
        return 0;
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(body), textSize);

    if (kind == 2) {
        const qsizetype length = T::kLoaderReadEnd + extra * 16;
        const auto bytes = repeatedFile(body, bodySize, std::size_t(length));
        const QByteArray file(bytes.get(), length);
        editTeam(file, row, column % 2 ? QStringLiteral("Team Name") : QStringLiteral("Short Name"), text);
        return 0;
    }
    // Some roster records, perhaps the last one cut short.
    const qsizetype length = R::kTableOffset + extra % 4096;
    const auto bytes = repeatedFile(body, bodySize, std::size_t(length));
    const QByteArray file(bytes.get(), length);
    if (kind == 0) {
        const QStringList& header = sb::player::playerSheetHeader();
        editPlayer(file, row % P::kPlayerCount, header[column % header.size()], text);
    } else {
        editSquad(file, row, text);
    }
    return 0;
}
