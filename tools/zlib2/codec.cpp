/*
 * Packs and unpacks by passing chunks from an InputFile through zlib into an AtomicOutput. Each
 * chunk read is followed by an inner loop that writes until zlib no longer fills the output
 * buffer. The first failure sets the error text and returns false, leaving the output uncommitted
 * for the caller to discard. Unpacking also reads on after the stream's end, to check what follows
 * it.
 */
#include "codec.h"
#include <algorithm>

#include <zlib.h>

#include <cstring>
#include <vector>

namespace zlib2 {

namespace {

constexpr std::size_t kBufferSize = 256 * 1024;

// Ends the zlib stream on every way out of a function.
template <int (*End)(z_stream*)> class StreamEnd
{
public:
    explicit StreamEnd(z_stream& stream) : m_stream(stream) {}
    ~StreamEnd() { End(&m_stream); }
    StreamEnd(const StreamEnd&) = delete;
    StreamEnd& operator=(const StreamEnd&) = delete;

private:
    z_stream& m_stream;
};

// zlib returns Z_DATA_ERROR for a bad header and for damaged contents alike, so only its message
// text tells a foreign file from a broken one.
bool isHeaderFault(const char* message)
{
    if (!message)
        return false;
    for (const char* known : {"incorrect header check", "unknown compression method", "invalid window size"})
        if (std::strcmp(message, known) == 0)
            return true;
    return false;
}

std::string dataFault(const InputFile& in, const z_stream& stream)
{
    const char* message = stream.msg;
    if (isHeaderFault(message))
        return in.name() + " is not a zlib stream (" + message + ")";
    if (message && std::strcmp(message, "incorrect data check") == 0)
        return in.name() + " is damaged: its checksum does not match its data";
    return in.name() + " is a damaged zlib stream (" + (message ? message : "invalid data") + ")";
}

} // namespace

bool pack(InputFile& in, AtomicOutput& out, std::string& error)
{
    z_stream stream = {};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) {
        error = "cannot start packing: out of memory";
        return false;
    }
    // Constructed only once the init has succeeded, so that every later return releases zlib's
    // state.
    StreamEnd<deflateEnd> end(stream);
    std::vector<unsigned char> input(kBufferSize);
    std::vector<unsigned char> output(kBufferSize);

    int flush = Z_NO_FLUSH;
    while (flush != Z_FINISH) {
        const long n = in.read(input.data(), input.size(), error);
        if (n < 0)
            return false;
        // Only an empty read shows the end of the file, so the finishing call brings no input of
        // its own. An empty file goes straight to it and still becomes a valid zlib stream.
        flush = n == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = input.data();
        stream.avail_in = static_cast<uInt>(n);
        // A full output buffer may mean that more is waiting inside zlib, so the loop repeats
        // until some room is left. Leaving earlier would let the next read overwrite input not yet
        // consumed.
        do {
            stream.next_out = output.data();
            stream.avail_out = static_cast<uInt>(output.size());
            // With whole buffers on both sides deflate cannot fail here.
            deflate(&stream, flush);
            if (!out.write(output.data(), output.size() - stream.avail_out, error))
                return false;
        } while (stream.avail_out == 0);
    }
    return true;
}

namespace {

// Zero bytes after the stream are padding and carry nothing; anything else may be data that a
// save, which writes the stream alone, would drop.
bool allZero(const unsigned char* bytes, std::size_t size)
{
    return std::all_of(bytes, bytes + size, [](unsigned char b) { return b == 0; });
}

} // namespace

bool unpack(InputFile& in, AtomicOutput& out, std::string& error)
{
    z_stream stream = {};
    if (inflateInit(&stream) != Z_OK) {
        error = "cannot start unpacking: out of memory";
        return false;
    }
    StreamEnd<inflateEnd> end(stream);
    std::vector<unsigned char> input(kBufferSize);
    std::vector<unsigned char> output(kBufferSize);

    bool ended = false;
    unsigned long long total = 0;
    for (;;) {
        const long n = in.read(input.data(), input.size(), error);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        // The stream may end chunks before the file does. From then on inflate is not called
        // again, and the rest is only checked for padding.
        if (ended) {
            if (!allZero(input.data(), static_cast<std::size_t>(n))) {
                error = in.name() + " has data after the end of its zlib stream";
                return false;
            }
            continue;
        }
        total += static_cast<unsigned long long>(n);
        stream.next_in = input.data();
        stream.avail_in = static_cast<uInt>(n);
        do {
            stream.next_out = output.data();
            stream.avail_out = static_cast<uInt>(output.size());
            // Z_BUF_ERROR is not handled as a failure: it comes when the previous round filled the
            // output exactly and nothing is left to do. That round writes zero bytes and ends the
            // loop.
            const int ret = inflate(&stream, Z_NO_FLUSH);
            if (ret == Z_NEED_DICT) {
                error = in.name() + " needs a preset dictionary, which is not supported";
                return false;
            }
            if (ret == Z_DATA_ERROR) {
                error = dataFault(in, stream);
                return false;
            }
            if (ret == Z_MEM_ERROR) {
                error = "cannot unpack " + in.name() + ": out of memory";
                return false;
            }
            // Written before the end of the stream is looked at, because the call that returns
            // Z_STREAM_END can also deliver the last bytes.
            if (!out.write(output.data(), output.size() - stream.avail_out, error))
                return false;
            if (ret == Z_STREAM_END) {
                ended = true;
                // What inflate left unread in this chunk lies behind the stream: with 1000 bytes
                // read and the stream ending after 990, the last 10 are checked here.
                if (!allZero(stream.next_in, stream.avail_in)) {
                    error = in.name() + " has data after the end of its zlib stream";
                    return false;
                }
                break;
            }
        } while (stream.avail_out == 0);
    }
    if (ended)
        return true;
    // Reached when the file ran out before the stream ended. A zlib header takes two bytes, so a
    // single byte cannot be called a truncated stream yet.
    if (total == 0)
        error = in.name() + " is empty, not a zlib stream";
    else if (total < 2)
        error = in.name() + " is not a zlib stream (too short)";
    else
        error = in.name() + " is truncated: its zlib stream ends early";
    return false;
}

} // namespace zlib2
