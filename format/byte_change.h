#pragma once

#include <QByteArray>
#include <QByteArrayView>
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

// Every run of bytes that differs between two buffers of one length, as `after` has it, placed
// at `offset` (where the buffers start in the file). Nothing for equal buffers.
ByteChanges changedBytes(QByteArrayView before, QByteArrayView after, qint64 offset = 0);

// The bytes `bytes` (starting at `offset` in the file) holds at the places `changes` write: what
// undo writes back.
ByteChanges bytesUnder(const ByteChanges& changes, QByteArrayView bytes, qint64 offset = 0);

// Writes changes into a copy of a file's bytes that starts at the file's first byte.
void applyChanges(QByteArray& bytes, const ByteChanges& changes);

} // namespace sb
