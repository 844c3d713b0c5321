/*
 * Finds the runs of bytes in which two buffers differ, picks out what another buffer holds at the
 * same places, and writes such runs into a buffer.
 */
#include "format/byte_change.h"

#include <algorithm>

namespace sb {

ByteChanges changedBytes(QByteArrayView before, QByteArrayView after, qint64 offset)
{
    Q_ASSERT(before.size() == after.size());
    ByteChanges changes;
    qsizetype i = 0;
    while (i < before.size()) {
        if (before[i] == after[i]) {
            ++i;
            continue;
        }
        // Neighbouring differences join into one change: 1 2 3 4 against 1 9 8 4 at offset 10
        // gives the single change 9 8 at 11.
        qsizetype end = i + 1;
        while (end < before.size() && before[end] != after[end])
            ++end;
        changes.append({offset + i, after.sliced(i, end - i).toByteArray()});
        i = end;
    }
    return changes;
}

ByteChanges bytesUnder(const ByteChanges& changes, QByteArrayView bytes, qint64 offset)
{
    ByteChanges under;
    for (const ByteChange& change : changes) {
        Q_ASSERT(change.offset >= offset && change.offset - offset + change.bytes.size() <= bytes.size());
        under.append(
            {change.offset, bytes.sliced(change.offset - offset, change.bytes.size()).toByteArray()});
    }
    return under;
}

void applyChanges(QByteArray& bytes, const ByteChanges& changes)
{
    for (const ByteChange& change : changes) {
        Q_ASSERT(change.offset >= 0 && change.offset + change.bytes.size() <= bytes.size());
        // Bytes are overwritten in place, so the length stays the same; where changes overlap, the
        // later one wins.
        std::copy(change.bytes.cbegin(), change.bytes.cend(), bytes.begin() + change.offset);
    }
}

} // namespace sb
