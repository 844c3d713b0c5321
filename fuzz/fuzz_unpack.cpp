// The compressor tool's unpacking on arbitrary bytes. The first byte picks how the input is cut
// into reads (0: whole reads); the rest is the packed file. Unpacking must fail with a reason
// exactly when a one-shot inflate of the same bytes does not end cleanly, give the same bytes
// when it succeeds, and those bytes must pack and unpack to themselves.

#include "codec.h"
#include "fuzz_check.h"
#include "memory_file_io.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One complete zlib stream and nothing but zero padding after it, inflated in one go.
bool referenceInflate(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out)
{
    z_stream stream = {};
    if (inflateInit(&stream) != Z_OK)
        std::abort();
    stream.next_in = const_cast<std::uint8_t*>(data);
    stream.avail_in = static_cast<uInt>(size);
    out.assign(4096, 0);
    int ret = Z_OK;
    for (;;) {
        const std::size_t done = stream.total_out;
        if (done == out.size())
            out.resize(out.size() * 2);
        stream.next_out = out.data() + done;
        stream.avail_out = static_cast<uInt>(out.size() - done);
        ret = inflate(&stream, Z_NO_FLUSH);
        if (ret != Z_OK)
            break;
    }
    out.resize(stream.total_out);
    const bool clean = ret == Z_STREAM_END && std::all_of(stream.next_in, stream.next_in + stream.avail_in,
                                                          [](std::uint8_t b) { return b == 0; });
    inflateEnd(&stream);
    return clean;
}

std::vector<std::size_t> chunksFor(std::uint8_t mode)
{
    if (mode == 0)
        return {};
    // A short, uneven cycle of read sizes, from single bytes up.
    return {std::size_t(mode % 7 + 1), std::size_t(mode), std::size_t(mode % 3 + 1), std::size_t(mode) * 5};
}

// The stand-in keeps its output in memory; the tool's own limit is far above what fuzz inputs reach.
constexpr unsigned long long kOutputLimit = 64ull * 1024 * 1024;

bool runUnpack(const std::uint8_t* data, std::size_t size, std::vector<std::size_t> chunks,
               std::vector<std::uint8_t>& out, std::string& error)
{
    memory_io::setSource(data, size, std::move(chunks));
    zlib2::InputFile in;
    zlib2::AtomicOutput sink(kOutputLimit);
    if (!in.open("packed", error) || !sink.create("unpacked", error))
        std::abort();
    const bool ok = zlib2::unpack(in, sink, error);
    out = memory_io::takeSink();
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::vector<std::size_t> chunks = chunksFor(data[0]);
    const std::uint8_t* packed = data + 1;
    const std::size_t packedSize = size - 1;

    std::vector<std::uint8_t> unpacked;
    std::string error;
    const bool ok = runUnpack(packed, packedSize, chunks, unpacked, error);

    std::vector<std::uint8_t> expected;
    const bool valid = referenceInflate(packed, packedSize, expected);
    FUZZ_REQUIRE(ok == valid);
    if (!ok) {
        FUZZ_REQUIRE(!error.empty());
        return 0;
    }
    FUZZ_REQUIRE(unpacked == expected);

    // Packed again and unpacked, the bytes come back unchanged.
    memory_io::setSource(unpacked.data(), unpacked.size(), chunks);
    zlib2::InputFile in;
    zlib2::AtomicOutput sink(kOutputLimit);
    if (!in.open("unpacked", error) || !sink.create("repacked", error))
        std::abort();
    FUZZ_REQUIRE(zlib2::pack(in, sink, error));
    const std::vector<std::uint8_t> repacked = memory_io::takeSink();

    std::vector<std::uint8_t> again;
    FUZZ_REQUIRE(runUnpack(repacked.data(), repacked.size(), {}, again, error));
    FUZZ_REQUIRE(again == unpacked);
    return 0;
}
