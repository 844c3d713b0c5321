// The byte diff every edit's step is built from: only the bytes that differ are written, and
// the old bytes under them are what undo puts back.
#include "format/byte_change.h"

#include <gtest/gtest.h>

using sb::ByteChanges;

TEST(ByteChange, TheChangesAreTheRunsThatDifferPlacedAtTheOffset)
{
    const QByteArray before("aaaaaaaaaa");
    const struct
    {
        const char* name;
        QByteArray after;
        ByteChanges changes;
    } cases[] = {
        {"equal", before, {}},
        {"one byte", "aaabaaaaaa", {{103, "b"}}},
        {"two runs with an equal byte between", "aaabbabaaa", {{103, "bb"}, {106, "b"}}},
        {"first and last byte", "baaaaaaaab", {{100, "b"}, {109, "b"}}},
        {"every byte", "bbbbbbbbbb", {{100, "bbbbbbbbbb"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ByteChanges changes = sb::changedBytes(before, c.after, 100);
        EXPECT_EQ(changes, c.changes);
        // Undo's bytes are the old ones at the same places; both ways round give back each buffer.
        QByteArray file = QByteArray(100, 'x') + before;
        sb::applyChanges(file, changes);
        EXPECT_EQ(file.mid(100), c.after);
        sb::applyChanges(file, sb::bytesUnder(changes, before, 100));
        EXPECT_EQ(file.mid(100), before);
    }
}
