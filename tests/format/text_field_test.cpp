#include "format/text_field.h"

#include <gtest/gtest.h>

namespace {

using sb::CodePage;

TEST(ReadTextField, StopsAtTheFirstZeroOrTakesTheWholeField)
{
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray("ABC\0DEF", 7), QStringLiteral("ABC")},
        {QByteArray(46, '\0'), QString()},
        {QByteArray("\0XYZ", 4), QString()},
        {QByteArray(46, 'n'), QString(46, u'n')}, // a name that fills its field has no zero byte
        {QByteArray("\xA3\xF3\x64\x9F\0\xFF", 6), QStringLiteral("\u0141\u00F3d\u017A")}, // Łódź
    };
    for (const auto& [field, text] : cases)
        EXPECT_EQ(sb::readTextField(field, CodePage::CentralEuropean), text) << field.toHex().toStdString();
    EXPECT_EQ(sb::readTextField(QByteArray("M\xFCller\0", 7), CodePage::Ansi), QStringLiteral("M\u00FCller"));
}

TEST(EncodeTextField, PadsWithZerosToTheWidth)
{
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("Ab"), QByteArray("Ab\0\0\0\0", 6)},
        {QStringLiteral("ABCDEF"), QByteArray("ABCDEF")},
        {QString(), QByteArray(6, '\0')},
    };
    for (const auto& [text, field] : cases) {
        const auto encoded = sb::encodeTextField(text, 6, CodePage::Ansi);
        ASSERT_TRUE(encoded) << text.toStdString();
        EXPECT_EQ(*encoded, field);
    }
}

// The first check that fails is the one reported, with the numbers a caller words its message from.
TEST(EncodeTextField, SaysWhichCheckFailed)
{
    using Kind = sb::TextFieldError::Kind;
    struct Case
    {
        QString text;
        Kind kind;
        qsizetype length;
        const char* reasonHas;
    };
    const Case cases[] = {
        {QStringLiteral("ABCDEFG"), Kind::TooLong, 7, ""},
        {QStringLiteral("Pawe\u0142"), Kind::OutsideCodePage, 0, "(U+0142)"},
        // A zero character is found before the character the page lacks and before the length.
        {QStringView(u"\u0142\0BCDEFGH", 9).toString(), Kind::ZeroCharacter, 0, ""},
        // A character the page lacks is found before the length.
        {QStringLiteral("ABCDEF\u0142"), Kind::OutsideCodePage, 0, "(U+0142)"},
    };
    for (const Case& c : cases) {
        const auto encoded = sb::encodeTextField(c.text, 6, CodePage::Ansi);
        ASSERT_FALSE(encoded) << c.text.toStdString();
        EXPECT_EQ(encoded.error().kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(encoded.error().width, 6);
        EXPECT_EQ(encoded.error().length, c.length);
        EXPECT_TRUE(encoded.error().codePageReason.contains(QLatin1String(c.reasonHas)))
            << encoded.error().codePageReason.toStdString();
    }
}

class WriteTextFieldTest : public testing::Test
{
protected:
    // The field is bytes 5 to 10 of 20; the bytes around it must never change.
    static constexpr qsizetype kAt = 5;
    static constexpr qsizetype kWidth = 6;
    QByteArray buffer = QByteArray(20, '\xEE');
    const QByteArray untouched = buffer;
};

TEST_F(WriteTextFieldTest, WritesTheTextThenZerosAndNothingOutside)
{
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("Ab"), QByteArray("Ab\0\0\0\0", 6)},
        {QStringLiteral("ABCDEF"), QByteArray("ABCDEF")},
        {QString(), QByteArray(6, '\0')},
        {QStringLiteral("\u0141\u00F3d\u017A"), QByteArray("\xA3\xF3\x64\x9F\0\0", 6)},
    };
    for (const auto& [text, field] : cases) {
        buffer = untouched;
        ASSERT_TRUE(sb::writeTextField(buffer, kAt, kWidth, text, CodePage::CentralEuropean).ok());
        EXPECT_EQ(buffer.mid(kAt, kWidth), field) << text.toStdString();
        EXPECT_EQ(buffer.first(kAt), untouched.first(kAt));
        EXPECT_EQ(buffer.sliced(kAt + kWidth), untouched.sliced(kAt + kWidth));
        EXPECT_EQ(sb::readTextField(buffer.mid(kAt, kWidth), CodePage::CentralEuropean), text);
    }
}

TEST_F(WriteTextFieldTest, RefusesAndWritesNothing)
{
    struct Case
    {
        const char* why;
        qsizetype at;
        QString text;
        CodePage page;
        QString inMessage;
    };
    const Case cases[] = {
        {"too long", kAt, QStringLiteral("ABCDEFG"), CodePage::CentralEuropean,
         QStringLiteral("7 characters; the field holds at most 6")},
        {"not in the page", kAt, QStringLiteral("Pawe\u0142"), CodePage::Ansi, QStringLiteral("(U+0142)")},
        {"not in the page", kAt, QStringLiteral("\u4E2D"), CodePage::CentralEuropean,
         QStringLiteral("(U+4E2D)")},
        {"zero character", kAt, QStringView(u"A\0B", 3).toString(), CodePage::Ansi,
         QStringLiteral("zero character")},
        {"field past the end", 15, QStringLiteral("A"), CodePage::Ansi,
         QStringLiteral("does not lie within")},
        {"negative offset", -1, QStringLiteral("A"), CodePage::Ansi, QStringLiteral("does not lie within")},
    };
    for (const auto& c : cases) {
        const auto written = sb::writeTextField(buffer, c.at, kWidth, c.text, c.page);
        ASSERT_FALSE(written.ok()) << c.why;
        EXPECT_TRUE(written.error().contains(c.inMessage)) << c.why << ": " << written.error().toStdString();
        EXPECT_FALSE(written.error().contains(u'?')) << written.error().toStdString();
        EXPECT_EQ(buffer, untouched) << c.why;
    }
}

} // namespace
