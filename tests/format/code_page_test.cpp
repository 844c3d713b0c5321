#include "format/code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <iconv.h>
#endif

#include <optional>
#include <vector>

namespace {

struct Page
{
    sb::CodePage page;
    const char* iconvName;           // the independent reference
    std::vector<int> undefinedBytes; // the bytes the reference rejects
};

const Page kPages[] = {
    {sb::CodePage::CentralEuropean, "CP1250", {0x81, 0x83, 0x88, 0x90, 0x98}},
    {sb::CodePage::Ansi, "CP1252", {0x81, 0x8D, 0x8F, 0x90, 0x9D}},
    // The team file's page when the user chooses it: Windows-1252 on every system.
    {sb::CodePage::Western, "CP1252", {0x81, 0x8D, 0x8F, 0x90, 0x9D}},
};

#ifndef Q_OS_WIN
// What glibc makes of one byte of the page; none when it rejects the byte.
std::optional<char32_t> referenceDecode(const char* page, unsigned char byte)
{
    iconv_t cd = iconv_open("UTF-32LE", page);
    if (cd == iconv_t(-1))
        return std::nullopt;
    char in = char(byte);
    char32_t out = 0;
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(&out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == size_t(-1) || inLeft != 0 || outLeft != 0)
        return std::nullopt;
    return out;
}
#endif

QByteArray allBytes()
{
    QByteArray bytes(256, '\0');
    for (int b = 0; b < 256; ++b)
        bytes[b] = char(b);
    return bytes;
}

class CodePageTest : public testing::TestWithParam<Page>
{
};

TEST_P(CodePageTest, EveryByteDecodesAsTheReferenceDoes)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the reference, glibc's iconv, is not on Windows";
#else
    const Page& p = GetParam();
    iconv_t probe = iconv_open("UTF-32LE", p.iconvName);
    ASSERT_NE(probe, iconv_t(-1)) << "glibc has no " << p.iconvName << " converter to compare with";
    iconv_close(probe);

    std::vector<int> rejected;
    for (int b = 0; b < 256; ++b) {
        const QString ours = sb::decodeText(QByteArray(1, char(b)), p.page);
        ASSERT_EQ(ours.size(), 1) << "byte " << b;
        if (const auto reference = referenceDecode(p.iconvName, quint8(b)))
            EXPECT_EQ(ours.at(0).unicode(), *reference) << "byte " << b;
        else
            rejected.push_back(b);
    }
    EXPECT_EQ(rejected, p.undefinedBytes);
#endif
}

TEST_P(CodePageTest, EveryByteEncodesBack)
{
    const Page& p = GetParam();
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString ours = sb::decodeText(byte, p.page);
        ASSERT_EQ(ours.size(), 1) << "byte " << b;
        // A stored name must survive being shown and applied unchanged, defined byte or not.
        const auto back = sb::encodeText(ours, p.page);
        ASSERT_TRUE(back.ok()) << "byte " << b << ": " << back.error().toStdString();
        EXPECT_EQ(*back, byte) << "byte " << b;
    }

    const QByteArray all = allBytes();
    const QString text = sb::decodeText(all, p.page);
    ASSERT_EQ(text.size(), 256);
    const auto encoded = sb::encodeText(text, p.page);
    ASSERT_TRUE(encoded.ok()) << encoded.error().toStdString();
    EXPECT_EQ(*encoded, all);
}

// Qt's ICU converters, which the Linux build used before the pages were tables of our own: the
// same character for every byte, and the same byte for every character either of them maps.
TEST_P(CodePageTest, MatchesQtsIcuConverter)
{
    const Page& p = GetParam();
    const char* name = p.page == sb::CodePage::CentralEuropean ? "windows-1250" : "windows-1252";
    if (!QStringDecoder(name).isValid())
        GTEST_SKIP() << "this Qt is built without ICU, so it has no " << name << " converter to compare with";
    const auto flags = QStringConverter::Flag::Stateless;
    QStringDecoder decoder(name, flags);
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        EXPECT_EQ(sb::decodeText(byte, p.page), decoder.decode(byte)) << "byte " << b;
    }
    int mapped = 0;
    for (char32_t c = 0; c < 0x110000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const QString one = QStringView(QChar::fromUcs4(c)).toString();
        QStringEncoder encoder(name, flags);
        const QByteArray icu = encoder.encode(one);
        const bool icuMaps = !encoder.hasError() && icu.size() == 1 && decoder.decode(icu) == one;
        const auto ours = sb::encodeText(one, p.page);
        ASSERT_EQ(ours.ok(), icuMaps) << "U+" << std::hex << uint(c);
        if (icuMaps) {
            EXPECT_EQ(*ours, icu) << "U+" << std::hex << uint(c);
            ++mapped;
        }
    }
    EXPECT_EQ(mapped, 256);
}

TEST_P(CodePageTest, NoCharacterIsEncodedAsASubstitute)
{
    // Every character of the Basic Multilingual Plane either fails or comes back as itself.
    const sb::CodePage page = GetParam().page;
    int encodable = 0;
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const QString one = QStringView(QChar::fromUcs4(c)).toString(); // fromUcs4 would drop U+FEFF
        const auto bytes = sb::encodeText(one, page);
        if (!bytes)
            continue;
        ++encodable;
        ASSERT_EQ(bytes->size(), 1) << "U+" << std::hex << uint(c);
        EXPECT_EQ(sb::decodeText(*bytes, page), one) << "U+" << std::hex << uint(c);
    }
    EXPECT_EQ(encodable, 255); // every byte but zero, each from exactly one character
}

INSTANTIATE_TEST_SUITE_P(Pages, CodePageTest, testing::ValuesIn(kPages), [](const auto& info) {
    return std::string(info.param.iconvName) + (info.param.page == sb::CodePage::Western ? "_Western" : "");
});

TEST(CodePage, TheTwoPagesDiffer)
{
    const QByteArray b3(1, char(0xB3));
    EXPECT_EQ(sb::decodeText(b3, sb::CodePage::CentralEuropean), QStringLiteral("\u0142")); // ł
    EXPECT_EQ(sb::decodeText(b3, sb::CodePage::Ansi), QStringLiteral("\u00B3"));            // ³
}

TEST(CodePage, ACharacterThePageLacksIsNamedNeverReplaced)
{
    struct Case
    {
        sb::CodePage page;
        QString text;
        QString named;
    };
    const Case cases[] = {
        {sb::CodePage::CentralEuropean, QStringLiteral("Li \u4E2D"), QStringLiteral("\"\u4E2D\" (U+4E2D)")},
        {sb::CodePage::Ansi, QStringLiteral("Pawe\u0142"), QStringLiteral("\"\u0142\" (U+0142)")},
        {sb::CodePage::Ansi, QStringLiteral("ab\u00E9\u0142\u4E2D"), QStringLiteral("\"\u0142\" (U+0142)")},
        {sb::CodePage::CentralEuropean, QStringLiteral("x\U0001F600"),
         QStringLiteral("\"\U0001F600\" (U+1F600)")},
        // a leading byte-order mark would be dropped silently by the converter
        {sb::CodePage::Ansi, QStringLiteral("\uFEFFAnna"), QStringLiteral("\"\uFEFF\" (U+FEFF)")},
    };
    for (const auto& c : cases) {
        const auto bytes = sb::encodeText(c.text, c.page);
        ASSERT_FALSE(bytes.ok()) << c.text.toStdString();
        EXPECT_TRUE(bytes.error().contains(c.named)) << bytes.error().toStdString();
        EXPECT_TRUE(bytes.error().contains(sb::codePageName(c.page))) << bytes.error().toStdString();
    }
    // Half a surrogate pair is named as what it is, and leaves nothing behind for the next text.
    for (const sb::CodePage page : {sb::CodePage::CentralEuropean, sb::CodePage::Ansi}) {
        const QString half = QStringLiteral("ab") + QChar(0xD83D);
        const auto bytes = sb::encodeText(half, page);
        ASSERT_FALSE(bytes.ok());
        EXPECT_TRUE(bytes.error().contains(QStringLiteral("U+D83D without its pair")))
            << bytes.error().toStdString();
        EXPECT_EQ(*sb::encodeText(QStringLiteral("Anna"), page), QByteArray("Anna"));
    }
    // The same characters where the page has them.
    EXPECT_EQ(*sb::encodeText(QStringLiteral("Pawe\u0142"), sb::CodePage::CentralEuropean),
              QByteArray("Pawe\xB3"));
    EXPECT_EQ(*sb::encodeText(QStringLiteral("\u20AC\u00E9"), sb::CodePage::Ansi), QByteArray("\x80\xE9"));
}

} // namespace
