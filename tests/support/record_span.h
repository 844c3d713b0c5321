#pragma once

#include "format/player_layout.h"

#include <QByteArray>

#include <random>

namespace sbtest {

// A record span (the 228 bytes from N - 50) addressed by distances from N, as the layout gives them.
inline QByteArray filledSpan(char fill)
{
    return QByteArray(sb::player::layout::kSpanLength, fill);
}

inline void put(QByteArray& span, qint64 fromName, int byte)
{
    span[sb::player::layout::inSpan(fromName)] = char(byte);
}

inline int at(const QByteArray& span, qint64 fromName)
{
    return quint8(span[sb::player::layout::inSpan(fromName)]);
}

inline QByteArray randomBytes(qsizetype size, std::mt19937& random)
{
    QByteArray bytes(size, '\0');
    std::uniform_int_distribution<int> byte(0, 255);
    for (char& b : bytes)
        b = char(byte(random));
    return bytes;
}

// The face index and the hair index, little-endian, as Relink leaves them side by side.
inline QByteArray faceAndHairIndexes(qint16 face, qint16 hair)
{
    QByteArray bytes;
    for (const qint16 value : {face, hair})
        bytes.append(char(quint16(value) & 0xff)).append(char(quint16(value) >> 8));
    return bytes;
}

} // namespace sbtest
