// The workbook reader on arbitrary bytes, and the player import on the rows it reads.
//
// Reading either fails with a message or gives a worksheet whose rows stand in order below the
// header, each no wider than it, with every cell it could not carry refused by its reference. The
// rows reach the import as a sheet the CSV reader reads, and its outcome names its cells by their
// references. Nothing crashes and every cap holds, whatever the archive claims of its members.

#include "fuzz_check.h"

#include "format/player_layout.h"
#include "sheets/csv_table.h"
#include "sheets/player_sheet.h"
#include "sheets/sheet_fingerprint.h"
#include "sheets/sheet_form.h"
#include "sheets/workbook_reader.h"

#include <QByteArray>

#include <cstdint>

namespace {

using namespace sb::sheet;

void checkSheet(const WorkbookSheet& sheet)
{
    FUZZ_REQUIRE(!sheet.header.isEmpty() && sheet.headerRow >= 1);
    int last = sheet.headerRow;
    for (const WorkbookRow& row : sheet.rows) {
        FUZZ_REQUIRE(row.number > last);
        FUZZ_REQUIRE(row.cells.size() == sheet.header.size());
        for (qsizetype column : row.numberCells)
            FUZZ_REQUIRE(column >= 0 && column < sheet.header.size());
        last = row.number;
    }
    for (const Refusal& refusal : sheet.refusals)
        FUZZ_REQUIRE(refusal.row > sheet.headerRow && !refusal.reference.isEmpty() &&
                     !refusal.accepted.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A player file of zero bytes just long enough.
    static const QByteArray players(sb::player::layout::kRosterTableOffset, '\0');

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The properties an import reads for the fingerprint, within their own cap.
    if (const auto fingerprint = workbookFingerprint(bytes))
        FUZZ_REQUIRE(fingerprint->size() <= 64 * 1024);
    const auto sheet = readWorkbook(bytes, SheetKind::Players);
    if (!sheet.ok()) {
        FUZZ_REQUIRE(!sheet.error().isEmpty());
        return 0;
    }
    checkSheet(*sheet);

    const auto input = SheetInput::read(bytes, SheetForm::Workbook, SheetKind::Players);
    FUZZ_REQUIRE(input.ok());
    FUZZ_REQUIRE(sb::csv::readTable(input->csv()).ok());
    const auto outcome = input->finish(sb::player::importPlayers(players, input->csv(), input->options({})));
    if (!outcome.ok()) {
        FUZZ_REQUIRE(!outcome.error().isEmpty());
        return 0;
    }
    for (const Refusal& refusal : outcome->refusals)
        FUZZ_REQUIRE(refusal.row >= 1 && !refusal.accepted.isEmpty());
    if (!outcome->ok())
        FUZZ_REQUIRE(outcome->changes.isEmpty() && outcome->changedRecords == 0);
    return 0;
}
