// The walk of the player table on arbitrary bytes. The first byte picks the file's length: the
// input as it is, or the rest of the input repeated up to the table's length (less one byte, so
// just short; exactly; or with some bytes more), so the whole walk is reached and not only the
// short-file error. The file is a buffer of exactly that length, so ASan sees any read past it.
//
// The walk must fail exactly when the file is shorter than the table, and otherwise give one
// entry per record, in order, each at its name offset, with the identifier, the name and the
// list's shirt text that the record's bytes hold.

#include "fuzz_buffers.h"
#include "fuzz_check.h"

#include "format/code_page.h"
#include "format/player_layout.h"
#include "format/player_table.h"
#include "format/text_field.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

using namespace sb::player;

qsizetype lengthFor(std::uint8_t mode, std::size_t inputSize)
{
    switch (mode % 4) {
    case 0:
        return qsizetype(inputSize);
    case 1:
        return layout::kPlayerTableEnd - 1;
    case 2:
        return layout::kPlayerTableEnd;
    default:
        return layout::kPlayerTableEnd + mode / 4;
    }
}

// The record's fields read straight from the bytes, for a few records of each walk.
void checkEntry(const PlayerListEntry& entry, const char* file, qint64 k)
{
    const qint64 n = layout::nameOffset(k);
    FUZZ_REQUIRE(entry.nameOffset == n);
    qint32 id = 0;
    std::memcpy(&id, file + n + layout::kIdentifierAt, sizeof id); // little-endian host
    FUZZ_REQUIRE(entry.id == id);
    const QString name =
        sb::readTextField(QByteArrayView(file + n, layout::kNameSize), sb::CodePage::CentralEuropean);
    const QString shirt =
        sb::readTextField(QByteArrayView(file + n + layout::kShirtNameAt, layout::kListShirtReadSize),
                          sb::CodePage::CentralEuropean);
    FUZZ_REQUIRE(entry.name == name && entry.shirtName == shirt);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const std::uint8_t* body = mode % 4 == 0 ? data : data + 1;
    const std::size_t bodySize = mode % 4 == 0 ? size : size - 1;
    const qsizetype length = lengthFor(mode, size);
    if (bodySize == 0 && length > 0)
        return 0;

    const auto file = repeatedFile(body, bodySize, std::size_t(length));

    const auto table = readPlayerTable(QByteArrayView(file.get(), length));
    if (length < layout::kPlayerTableEnd) {
        FUZZ_REQUIRE(!table.ok() && !table.error().isEmpty());
        return 0;
    }
    FUZZ_REQUIRE(table.ok() && table->size() == layout::kPlayerCount);

    for (qint64 k = 0; k < layout::kPlayerCount; ++k) {
        const PlayerListEntry& entry = (*table)[k];
        FUZZ_REQUIRE(entry.nameOffset == layout::nameOffset(k));
        FUZZ_REQUIRE(entry.name.size() <= layout::kNameSize &&
                     entry.shirtName.size() <= layout::kListShirtReadSize);
    }
    // The first and last records, and one the input picks.
    checkEntry(table->first(), file.get(), 0);
    checkEntry(table->last(), file.get(), layout::kPlayerCount - 1);
    const qint64 picked = (bodySize > 1 ? (body[0] | body[1] << 8) : 0) % layout::kPlayerCount;
    checkEntry((*table)[picked], file.get(), picked);
    return 0;
}
