// The workbook reader on arbitrary bytes, and the player import on the rows it reads.
//
// Reading either fails with a message or hands on the header and then rows in order below it,
// each at the header's width and never wider than the sheet's columns, with every cell it could
// not carry refused by its reference. The rows reach the import as a CSV's would, and its outcome
// names its cells by their references. Nothing crashes and every cap holds, whatever the archive
// claims of its members.

#include "fuzz_check.h"

#include "format/player_layout.h"
#include "sheets/player_sheet.h"
#include "sheets/sheet_fingerprint.h"
#include "sheets/sheet_form.h"
#include "sheets/workbook_reader.h"

#include <QByteArray>

#include <cstdint>

namespace {

using namespace sb::sheet;

constexpr qsizetype kWidest = 45;

void checkRows(const Workbook& book)
{
    int headerRow = 0;
    int last = 0;
    qsizetype width = -1;
    const WorksheetReading reading{
        kWidest,
        [&](int row) {
            FUZZ_REQUIRE(headerRow == 0 && row >= 1);
            headerRow = row;
        },
        [&](WorksheetRow& row) {
            FUZZ_REQUIRE(row.number >= headerRow && row.number > last);
            if (width < 0) {
                FUZZ_REQUIRE(row.number == headerRow && row.cells.size() <= kWidest);
                width = row.cells.size();
            }
            FUZZ_REQUIRE(row.cells.size() == width);
            for (qsizetype column : row.typedColumns)
                FUZZ_REQUIRE(column >= 0 && column < width);
            last = row.number;
        },
        [&](const Refusal& refusal) {
            FUZZ_REQUIRE(headerRow > 0 && refusal.row >= headerRow && !refusal.reference.isEmpty() &&
                         !refusal.accepted.isEmpty());
        }};
    const auto read = readWorksheet(book, reading);
    if (!read)
        FUZZ_REQUIRE(!read.error().isEmpty());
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
    const auto book = openWorkbook(bytes, SheetKind::Players);
    if (!book.ok()) {
        FUZZ_REQUIRE(!book.error().isEmpty());
        return 0;
    }
    checkRows(**book);

    const auto input = SheetInput::read(bytes, SheetForm::Workbook, SheetKind::Players);
    FUZZ_REQUIRE(input.ok());
    const auto outcome = input->finish(sb::player::importPlayers(players, input->rows(), input->options({})));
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
