#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

// Buffers shaped so that ASan, or a check of the target, sees a read or write past their end.

// A working copy of exactly `length` bytes (so ASan sees a read past its end) made of `body`
// repeated, so a short input reaches a whole table. Needs a non-empty body unless length is 0.
inline std::unique_ptr<char[]> repeatedFile(const std::uint8_t* body, std::size_t bodySize,
                                            std::size_t length)
{
    std::unique_ptr<char[]> file(new char[std::max<std::size_t>(length, 1)]);
    std::size_t filled = std::min(bodySize, length);
    if (filled > 0)
        std::memcpy(file.get(), body, filled);
    // Doubling what is there keeps the number of copies small for a body of a few bytes.
    while (filled < length) {
        const std::size_t n = std::min(filled, length - filled);
        std::memcpy(file.get() + filled, file.get(), n);
        filled += n;
    }
    return file;
}

// A copy of exactly a QByteArray's length: a QByteArray keeps a zero byte past its end, which
// would hide a read one byte too far from ASan.
class ExactCopy
{
public:
    explicit ExactCopy(const QByteArray& bytes)
        : m_bytes(new char[std::max<std::size_t>(std::size_t(bytes.size()), 1)]), m_size(bytes.size())
    {
        std::copy(bytes.cbegin(), bytes.cend(), m_bytes.get());
    }
    operator QByteArrayView() const { return QByteArrayView(m_bytes.get(), m_size); }

private:
    std::unique_ptr<char[]> m_bytes;
    qsizetype m_size;
};

// A QByteArray's zero byte past its end is still there: nothing wrote one byte too far.
inline bool endIntact(const QByteArray& bytes)
{
    return bytes.constData()[bytes.size()] == '\0';
}
