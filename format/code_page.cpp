#include "format/code_page.h"

#include "format/windows_code_pages.h"

#include <QList>

#include <algorithm>
#include <array>
#include <optional>

#ifdef Q_OS_WIN
#include <QStringDecoder>
#include <QStringEncoder>

#include <windows.h>
#endif

namespace sb {

namespace {

// The characters of an upper half sorted, each with its byte, for encoding by binary search.
struct CharacterByte
{
    char16_t character;
    char byte;
};
using ByteTable = std::array<CharacterByte, 128>;

constexpr ByteTable bytesOf(const codepage::UpperHalf& half)
{
    ByteTable table{};
    for (std::size_t i = 0; i < half.size(); ++i)
        table[i] = {half[i], char(0x80 + i)};
    std::sort(table.begin(), table.end(),
              [](const CharacterByte& a, const CharacterByte& b) { return a.character < b.character; });
    return table;
}

constexpr ByteTable kWindows1250Bytes = bytesOf(codepage::kWindows1250);
constexpr ByteTable kWindows1252Bytes = bytesOf(codepage::kWindows1252);

// Every byte's character, ASCII included, so that decoding a field takes no branch per byte.
using CharacterTable = std::array<char16_t, 256>;

constexpr CharacterTable charactersOf(const codepage::UpperHalf& half)
{
    CharacterTable table{};
    for (std::size_t b = 0; b < 0x80; ++b)
        table[b] = char16_t(b);
    for (std::size_t i = 0; i < half.size(); ++i)
        table[0x80 + i] = half[i];
    return table;
}

constexpr CharacterTable kWindows1250Characters = charactersOf(codepage::kWindows1250);
constexpr CharacterTable kWindows1252Characters = charactersOf(codepage::kWindows1252);

struct OwnPage
{
    const CharacterTable& characters;
    const ByteTable& bytes;
};

// Our own table for the page, so that every system writes the same bytes. On Windows the team
// file's ANSI page stays the system's, the one the user's other programs write.
std::optional<OwnPage> ownPage(CodePage page)
{
#ifdef Q_OS_WIN
    if (page == CodePage::Ansi)
        return std::nullopt;
#endif
    if (page == CodePage::CentralEuropean)
        return OwnPage{kWindows1250Characters, kWindows1250Bytes};
    return OwnPage{kWindows1252Characters, kWindows1252Bytes};
}

std::optional<char> byteOf(char32_t c, const OwnPage& page)
{
    if (c < 0x80)
        return char(c);
    const auto it =
        std::lower_bound(page.bytes.cbegin(), page.bytes.cend(), c,
                         [](const CharacterByte& entry, char32_t key) { return entry.character < key; });
    if (it == page.bytes.cend() || it->character != c)
        return std::nullopt;
    return it->byte;
}

#ifdef Q_OS_WIN
// The system's ANSI page through Qt. Stateless, as the converters are kept between calls: a text
// ending in half a surrogate pair must not leave its half waiting for the start of the next text.
template <class Converter> Converter systemConverter()
{
    return Converter(QStringConverter::System, QStringConverter::Flag::Stateless);
}

QString decodeSystem(QByteArrayView bytes)
{
    // Looking a code page up costs more than decoding a field, so each thread keeps its decoder.
    thread_local QStringDecoder decoder = systemConverter<QStringDecoder>();
    // Qt's system decoder on Windows ends the text at a zero byte; each zero is kept as a zero.
    QString text;
    while (true) {
        const qsizetype zero = bytes.indexOf('\0');
        decoder.resetState();
        text += decoder.decode(zero < 0 ? bytes : bytes.first(zero));
        if (zero < 0)
            return text;
        text += QChar(u'\0');
        bytes = bytes.sliced(zero + 1);
    }
}

// The text's bytes, or none when the converter fails or puts in a substitute or best-fit byte
// silently (decoding back catches those).
std::optional<QByteArray> encodeSystem(QStringView text)
{
    // A converter that has met a character it cannot encode does not recover with resetState(),
    // so it is replaced then.
    thread_local QStringEncoder encoder = systemConverter<QStringEncoder>();
    QByteArray bytes = encoder.encode(text);
    const bool clean = !encoder.hasError();
    if (!clean)
        encoder = systemConverter<QStringEncoder>();
    if (clean && bytes.size() == text.size() && decodeSystem(bytes) == text)
        return bytes;
    return std::nullopt;
}
#endif

// One character as a string; QString::fromUcs4 would take U+FEFF for a byte-order mark and drop it.
QString single(char32_t c)
{
    return QStringView(QChar::fromUcs4(c)).toString();
}

// Names a character so a user can find it: the character itself and its code point.
QString describe(char32_t c)
{
    const QString hex = QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
    return QStringLiteral("\"%1\" (U+%2)").arg(single(c), hex);
}

// True when the character is one byte of the page that decodes back to the same character.
bool fitsPage(char32_t c, CodePage page)
{
    if (const auto own = ownPage(page))
        return byteOf(c, *own).has_value();
#ifdef Q_OS_WIN
    const auto bytes = encodeSystem(single(c));
    return bytes && bytes->size() == 1;
#else
    return false;
#endif
}

std::optional<QByteArray> encodeWhole(QStringView text, CodePage page)
{
    const auto own = ownPage(page);
#ifdef Q_OS_WIN
    if (!own)
        return encodeSystem(text);
#endif
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = byteOf(text[i].unicode(), *own);
        if (!byte)
            return std::nullopt;
        bytes[i] = *byte;
    }
    return bytes;
}

} // namespace

QString ansiCodePage()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Windows-%1").arg(GetACP());
#else
    return QStringLiteral("Windows-1252");
#endif
}

QString codePageName(CodePage page)
{
    switch (page) {
    case CodePage::CentralEuropean:
        return QStringLiteral("Central European code page (Windows-1250)");
    case CodePage::Ansi:
#ifdef Q_OS_WIN
        return QStringLiteral("system's ANSI code page (%1)").arg(ansiCodePage());
#endif
        // Elsewhere the ANSI page is Windows-1252.
        [[fallthrough]];
    case CodePage::Western:
        break;
    }
    return QStringLiteral("Western European code page (Windows-1252)");
}

QString decodeText(QByteArrayView bytes, CodePage page)
{
    const auto own = ownPage(page);
#ifdef Q_OS_WIN
    if (!own)
        return decodeSystem(bytes);
#endif
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const quint8 byte = quint8(bytes[i]);
        out[i] = own->characters[byte];
    }
    return text;
}

Result<QByteArray> encodeText(QStringView text, CodePage page)
{
    if (auto bytes = encodeWhole(text, page))
        return std::move(*bytes);
    // Half a surrogate pair would read as U+FFFD below, a character the text does not hold.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return fail(
                QStringLiteral("the text holds half of a character (U+%1 without its pair), which the "
                               "%2 cannot hold")
                    .arg(QString::number(text[i].unicode(), 16).toUpper(), codePageName(page)));
    }
    for (char32_t c : text.toUcs4())
        if (!fitsPage(c, page))
            return fail(
                QStringLiteral("the character %1 is not in the %2").arg(describe(c), codePageName(page)));
    return fail(QStringLiteral("the text cannot be written in the %1").arg(codePageName(page)));
}

} // namespace sb
