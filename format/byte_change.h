#pragma once

#include <QByteArray>
#include <QList>

namespace sb {

// Bytes to put at an offset of a working copy: what an edit writes, and what undo writes back.
struct ByteChange
{
    qint64 offset = 0;
    QByteArray bytes;

    friend bool operator==(const ByteChange&, const ByteChange&) = default;
};

// The changes of one edit, in the order they are written.
using ByteChanges = QList<ByteChange>;

} // namespace sb
