#include "format/player_table.h"

#include "format/code_page.h"
#include "format/little_endian.h"
#include "format/player_layout.h"

#include <array>
#include <cstring>

namespace sb::player {

using namespace layout;

namespace {

// Windows-1250 is one byte per character, so one table built from the shared decoder gives the
// same text as decoding each field with it, without a decoder per field.
struct CentralEuropeanTable
{
    std::array<char16_t, 256> chars{};
    bool oneToOne = true;

    CentralEuropeanTable()
    {
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString text = sb::decodeText(QByteArrayView(&byte, 1), sb::CodePage::CentralEuropean);
            if (text.size() != 1)
                oneToOne = false;
            chars[std::size_t(b)] = text.isEmpty() ? u'\0' : text[0].unicode();
        }
    }
};

const CentralEuropeanTable& table()
{
    static const CentralEuropeanTable instance;
    return instance;
}

// The text before the first zero byte of a field.
QString fieldText(const char* field, qsizetype width, const CentralEuropeanTable& page)
{
    const void* zero = std::memchr(field, 0, std::size_t(width));
    const qsizetype length = zero ? static_cast<const char*>(zero) - field : width;
    if (!page.oneToOne)
        return sb::decodeText(QByteArrayView(field, length), sb::CodePage::CentralEuropean);
    QString text(length, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < length; ++i)
        out[i] = page.chars[quint8(field[i])];
    return text;
}

} // namespace

sb::Result<QList<PlayerListEntry>> readPlayerTable(QByteArrayView file)
{
    if (file.size() < kPlayerTableEnd)
        return sb::fail(QStringLiteral("the file holds %1 bytes; the player table needs %2")
                            .arg(file.size())
                            .arg(kPlayerTableEnd));

    const CentralEuropeanTable& page = table();
    QList<PlayerListEntry> entries;
    entries.reserve(kPlayerCount);
    for (qint64 k = 0; k < kPlayerCount; ++k) {
        const qint64 n = nameOffset(k);
        PlayerListEntry entry;
        entry.name = fieldText(file.data() + n + kNameAt, kNameSize, page);
        entry.shirtName = fieldText(file.data() + n + kShirtNameAt, kListShirtReadSize, page);
        entry.id = sb::le::i32(file, n + kIdentifierAt);
        entry.nameOffset = n;
        entries.append(std::move(entry));
    }
    return entries;
}

PlayerListEntry readPlayerEntry(QByteArrayView span, qint64 nameOffset)
{
    Q_ASSERT(span.size() >= kSpanLength);
    const CentralEuropeanTable& page = table();
    PlayerListEntry entry;
    entry.name = fieldText(span.data() + inSpan(kNameAt), kNameSize, page);
    entry.shirtName = fieldText(span.data() + inSpan(kShirtNameAt), kListShirtReadSize, page);
    entry.id = sb::le::i32(span, inSpan(kIdentifierAt));
    entry.nameOffset = nameOffset;
    return entry;
}

} // namespace sb::player
