#include "format/code_page.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace sb {

namespace {

// QStringDecoder or QStringEncoder for the page: on Windows the ANSI page is the system's.
// Stateless, as the converters are kept between calls: a text ending in half a surrogate pair
// must not leave its half waiting for the start of the next text.
template <class Converter> Converter converterFor(CodePage page)
{
    constexpr auto kFlags = QStringConverter::Flag::Stateless;
#ifdef Q_OS_WIN
    if (page == CodePage::Ansi)
        return Converter(QStringConverter::System, kFlags);
#endif
    return Converter(page == CodePage::CentralEuropean ? "windows-1250" : "windows-1252", kFlags);
}

QStringDecoder decoderFor(CodePage page)
{
    return converterFor<QStringDecoder>(page);
}

QStringEncoder encoderFor(CodePage page)
{
    return converterFor<QStringEncoder>(page);
}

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
    const QString one = single(c);
    QStringEncoder encoder = encoderFor(page);
    const QByteArray bytes = encoder.encode(one);
    return !encoder.hasError() && bytes.size() == 1 && decodeText(bytes, page) == one;
}

} // namespace

QString codePageName(CodePage page)
{
    switch (page) {
    case CodePage::CentralEuropean:
        return QStringLiteral("Central European code page (Windows-1250)");
    case CodePage::Western:
        return QStringLiteral("Western European code page (Windows-1252)");
    case CodePage::Ansi:
        break;
    }
#ifdef Q_OS_WIN
    return QStringLiteral("system's ANSI code page");
#else
    return QStringLiteral("Western European code page (Windows-1252)");
#endif
}

QString decodeText(QByteArrayView bytes, CodePage page)
{
    // Looking a code page up by name costs more than decoding a field, so each thread keeps one
    // decoder per page; both pages are one byte per character, and the converters are stateless.
    thread_local QStringDecoder centralEuropean = decoderFor(CodePage::CentralEuropean);
    thread_local QStringDecoder ansi = decoderFor(CodePage::Ansi);
    thread_local QStringDecoder western = decoderFor(CodePage::Western);
    QStringDecoder& decoder = page == CodePage::CentralEuropean ? centralEuropean
                              : page == CodePage::Western       ? western
                                                                : ansi;
    decoder.resetState();
    return decoder.decode(bytes);
}

Result<QByteArray> encodeText(QStringView text, CodePage page)
{
    // Kept per thread for the same reason as the decoders. A converter that has met a character
    // it cannot encode does not recover with resetState(), so it is replaced then.
    thread_local QStringEncoder centralEuropean = encoderFor(CodePage::CentralEuropean);
    thread_local QStringEncoder ansi = encoderFor(CodePage::Ansi);
    thread_local QStringEncoder western = encoderFor(CodePage::Western);
    QStringEncoder& encoder = page == CodePage::CentralEuropean ? centralEuropean
                              : page == CodePage::Western       ? western
                                                                : ansi;
    if (!encoder.isValid())
        return fail(QStringLiteral("the %1 is not available on this system").arg(codePageName(page)));
    QByteArray bytes = encoder.encode(text);
    const bool clean = !encoder.hasError();
    if (!clean)
        encoder = encoderFor(page);
    // Decoding back catches any substitute or best-fit byte the converter put in silently.
    if (clean && bytes.size() == text.size() && decodeText(bytes, page) == text)
        return bytes;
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
