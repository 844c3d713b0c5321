/*
 * Reads and writes whole numbers at a byte offset, swapping bytes where the host is big-endian, so
 * a buffer's content does not depend on the machine. The writers overwrite bytes in place and
 * never lengthen the buffer.
 */
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

namespace sb::le {

// Little-endian fields of a byte buffer. Callers keep the field inside the buffer; debug builds
// check it.
inline bool inside(qsizetype size, qsizetype at, qsizetype width)
{
    // Subtracting keeps a huge offset from overflowing, as at + width could. With size 10, a width
    // of 2 fits at 8 and 4 does not.
    return at >= 0 && width <= size - at;
}

inline quint8 u8(QByteArrayView b, qsizetype at)
{
    Q_ASSERT(inside(b.size(), at, 1));
    // char may be signed; the cast makes byte FF 255, not -1.
    return quint8(b[at]);
}
inline quint16 u16(QByteArrayView b, qsizetype at)
{
    Q_ASSERT(inside(b.size(), at, 2));
    return qFromLittleEndian<quint16>(b.data() + at);
}
inline qint16 i16(QByteArrayView b, qsizetype at)
{
    Q_ASSERT(inside(b.size(), at, 2));
    return qFromLittleEndian<qint16>(b.data() + at);
}
inline qint32 i32(QByteArrayView b, qsizetype at)
{
    Q_ASSERT(inside(b.size(), at, 4));
    return qFromLittleEndian<qint32>(b.data() + at);
}

inline void putU8(QByteArray& b, qsizetype at, quint8 v)
{
    Q_ASSERT(inside(b.size(), at, 1));
    b[at] = char(v);
}
inline void putU16(QByteArray& b, qsizetype at, quint16 v)
{
    Q_ASSERT(inside(b.size(), at, 2));
    qToLittleEndian(v, b.data() + at);
}
inline void putI16(QByteArray& b, qsizetype at, qint16 v)
{
    Q_ASSERT(inside(b.size(), at, 2));
    qToLittleEndian(v, b.data() + at);
}
inline void putI32(QByteArray& b, qsizetype at, qint32 v)
{
    Q_ASSERT(inside(b.size(), at, 4));
    qToLittleEndian(v, b.data() + at);
}

} // namespace sb::le
