/*
 * Serves the codec's reads from a borrowed byte range and gathers its writes in a vector, touching
 * no disk. Every InputFile and AtomicOutput shares the same globals, so set the source before
 * reading, and take the sink before the next create, which empties it.
 */
#include "memory_file_io.h"

#include "file_io.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

struct Source
{
    // Not owned: the caller's buffer must outlive the reads.
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    std::vector<std::size_t> chunks;
    std::size_t nextChunk = 0;
};

Source g_source;
std::vector<std::uint8_t> g_sink;
bool g_committed = false;

} // namespace

namespace memory_io {

void setSource(const std::uint8_t* data, std::size_t size, std::vector<std::size_t> chunks)
{
    g_source = Source{data, size, 0, std::move(chunks), 0};
}

std::vector<std::uint8_t> takeSink()
{
    g_committed = false;
    return std::exchange(g_sink, {});
}

bool committed()
{
    return g_committed;
}

} // namespace memory_io

namespace zlib2 {

std::string displayName(const std::filesystem::path& path)
{
    return path.string();
}

InputFile::~InputFile() = default;

bool InputFile::open(const std::filesystem::path& path, std::string&)
{
    m_name = displayName(path);
    return true;
}

long InputFile::read(unsigned char* buffer, std::size_t size, std::string&)
{
    std::size_t n = std::min(size, g_source.size - g_source.at);
    if (!g_source.chunks.empty()) {
        // A chunk of 0 counts as 1, so reading advances while bytes remain: 5 bytes with chunks
        // {3, 0} and large requests come out as 3, 1, 1, then 0.
        n = std::min(n, std::max<std::size_t>(1, g_source.chunks[g_source.nextChunk]));
        g_source.nextChunk = (g_source.nextChunk + 1) % g_source.chunks.size();
    }
    // An empty source may have a null pointer, which memcpy must not receive even for zero bytes.
    if (n > 0)
        std::memcpy(buffer, g_source.data + g_source.at, n);
    g_source.at += n;
    return static_cast<long>(n);
}

AtomicOutput::~AtomicOutput() = default;

bool AtomicOutput::create(const std::filesystem::path& target, std::string&)
{
    m_target = target;
    g_sink.clear();
    return true;
}

bool AtomicOutput::write(const unsigned char* data, std::size_t size, std::string&)
{
    g_sink.insert(g_sink.end(), data, data + size);
    return true;
}

bool AtomicOutput::commit(std::string&)
{
    g_committed = true;
    return true;
}

void AtomicOutput::discard()
{
    g_sink.clear();
}

} // namespace zlib2
