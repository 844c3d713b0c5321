#include "format/text_field.h"

#include <gtest/gtest.h>

#include <tuple>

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
    const std::tuple<QString, CodePage, QByteArray> cases[] = {
        {QStringLiteral("Ab"), CodePage::Ansi, QByteArray("Ab\0\0\0\0", 6)},
        {QStringLiteral("ABCDEF"), CodePage::Ansi, QByteArray("ABCDEF")},
        {QString(), CodePage::Ansi, QByteArray(6, '\0')},
        {QStringLiteral("\u0141\u00F3d\u017A"), CodePage::CentralEuropean,
         QByteArray("\xA3\xF3\x64\x9F\0\0", 6)},
        // Accents typed as a letter and a combining mark are composed first.
        {QStringLiteral("Rene\u0301"), CodePage::CentralEuropean, QByteArray("Ren\xE9\0\0", 6)},
        {QStringLiteral("Mu\u0308ller"), CodePage::Western, QByteArray("M\xFCller")},
        {QStringLiteral("Lo\u0301dz\u0301"), CodePage::CentralEuropean, QByteArray("L\xF3\x64\x9F\0\0", 6)},
    };
    for (const auto& [text, page, field] : cases) {
        const auto encoded = sb::encodeTextField(text, 6, page);
        ASSERT_TRUE(encoded) << text.toStdString();
        EXPECT_EQ(*encoded, field);
        EXPECT_EQ(sb::readTextField(*encoded, page), text.normalized(QString::NormalizationForm_C));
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

// A control character is one no box can type: refused in a new text, but a text the field holds
// already (read from the file) is written back as it is.
TEST(EncodeTextField, TakesAControlCharacterOnlyWhereTheFieldHoldsItAlready)
{
    const QString stored = QStringLiteral("A\u0001B\u007F");
    const struct
    {
        QString text;
        QString stored;
        bool accepted;
    } cases[] = {
        {stored, stored, true},
        {stored, QString(), false},
        {QStringLiteral("A\u0001C"), stored, false},
        {QStringLiteral("Tab\tX"), QStringLiteral("TabX"), false},
    };
    for (const auto& c : cases) {
        const auto encoded = sb::encodeTextField(c.text, 6, CodePage::Ansi, c.stored);
        EXPECT_EQ(bool(encoded), c.accepted) << c.text.toStdString();
        if (encoded)
            EXPECT_EQ(sb::readTextField(*encoded, CodePage::Ansi), c.text);
        else
            EXPECT_TRUE(encoded.error().codePageReason.contains(QLatin1String("control character")));
    }
}

} // namespace
