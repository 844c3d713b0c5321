/*
 * Decodes the name, shirt name and identifier of player records, either by walking the whole table
 * in a file's bytes or from the span of one record. Both paths read the same fields with the same
 * widths and must stay in step, or one record would give different list entries by the two ways.
 */
#include "format/player_table.h"

#include "format/code_page.h"
#include "format/little_endian.h"
#include "format/player_layout.h"

#include <cstring>

namespace sb::player {

using namespace layout;

namespace {

// The text before the first zero byte of a field.
QString fieldText(const char* field, qsizetype width)
{
    const void* zero = std::memchr(field, 0, std::size_t(width));
    // A field with no zero byte is full, so its whole width is text.
    const qsizetype length = zero ? static_cast<const char*>(zero) - field : width;
    return sb::decodeText(QByteArrayView(field, length), sb::CodePage::CentralEuropean);
}

} // namespace

sb::Result<QList<PlayerListEntry>> readPlayerTable(QByteArrayView file)
{
    // This one check covers the raw pointer reads in the loop, which test no bounds themselves.
    if (file.size() < kPlayerTableEnd)
        return sb::fail(QStringLiteral("the file holds %1 bytes; the player table needs %2")
                            .arg(file.size())
                            .arg(kPlayerTableEnd));

    QList<PlayerListEntry> entries;
    entries.reserve(kPlayerCount);
    for (qint64 k = 0; k < kPlayerCount; ++k) {
        const qint64 n = nameOffset(k);
        PlayerListEntry entry;
        entry.name = fieldText(file.data() + n + kNameAt, kNameSize);
        entry.shirtName = fieldText(file.data() + n + kShirtNameAt, kListShirtReadSize);
        entry.id = sb::le::i32(file, n + kIdentifierAt);
        entry.nameOffset = n;
        entries.append(std::move(entry));
    }
    return entries;
}

PlayerListEntry readPlayerEntry(QByteArrayView span, qint64 nameOffset)
{
    Q_ASSERT(span.size() >= kSpanLength);
    PlayerListEntry entry;
    entry.name = fieldText(span.data() + inSpan(kNameAt), kNameSize);
    entry.shirtName = fieldText(span.data() + inSpan(kShirtNameAt), kListShirtReadSize);
    entry.id = sb::le::i32(span, inSpan(kIdentifierAt));
    entry.nameOffset = nameOffset;
    return entry;
}

} // namespace sb::player
