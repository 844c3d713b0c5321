// The command line's own reading of a player or team file on arbitrary bytes: the in-process
// unpack with its bound, and the choice between a packed file and a working copy read raw. The
// first byte picks the file's kind; the rest is the file. Whatever is read has a size of its kind,
// is read raw only when it has such a size, and otherwise is exactly what the bytes unpack to.

#include "fuzz_check.h"
#include "storage/packed_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const sb::FileKind kinds[] = {sb::FileKind::Unknown, sb::FileKind::Player, sb::FileKind::Team};
    const sb::FileKind kind = kinds[data[0] % 3];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString name = QStringLiteral("fuzz.bin");

    const auto unpacked = sb::unpackStream(bytes, name);
    if (unpacked) {
        FUZZ_REQUIRE(unpacked->size() <= sb::kMaximumWorkingCopySize);
        const auto repacked = sb::pack(*unpacked);
        FUZZ_REQUIRE(repacked.ok());
        const auto again = sb::unpackStream(*repacked, name);
        FUZZ_REQUIRE(again.ok() && *again == *unpacked);
    } else {
        FUZZ_REQUIRE(unpacked.error().contains(name));
    }

    const auto read = sb::readPackedOrUnpacked(bytes, kind, name);
    if (!read) {
        FUZZ_REQUIRE(!read.error().isEmpty());
        return 0;
    }
    FUZZ_REQUIRE(sb::fitsKind(kind, read->size()));
    if (unpacked && *read == *unpacked)
        return 0;
    // Not what the bytes unpack to: only a working copy of its kind's size is read raw.
    FUZZ_REQUIRE(*read == bytes);
    FUZZ_REQUIRE(sb::fitsKind(kind, bytes.size()));
    return 0;
}
