/*
 * Fixes the rules for reading numbers from text and for narrowing them to whole numbers.
 * leadingNumber takes the number a text starts with and gives 0 if there is none, while
 * typedNumber wants the whole text to be one number and otherwise returns an error; where both
 * accept a text they must agree. The conversions to a byte, a signed word or a qint64 round halves
 * to even first and check the range afterwards. A value that does not fit is reported, not clamped
 * or wrapped.
 */
#include "format/numbers.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <tuple>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct LeadingCase
{
    // UTF-16, so that a row can also hold characters outside Latin-1, such as full-width digits.
    const char16_t* text;
    double value;
};

class LeadingNumberTest : public testing::TestWithParam<LeadingCase>
{
};

TEST_P(LeadingNumberTest, ReadsTheNumberAtTheStart)
{
    const auto& c = GetParam();
    EXPECT_EQ(sb::leadingNumber(c.text), c.value) << QString::fromUtf16(c.text).toStdString();
}

// Blanks are skipped inside the number too, so "1 2" is 12 and "- 3" is -3. An exponent may be
// marked by "d" as well as "e", and one without digits is dropped: "1e+" reads as 1. The row
// -1e-400 passes for 0.0 and for -0.0, since the two compare equal.
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest,
                         testing::Values(
                             // not a number at the start
                             LeadingCase{u"", 0}, LeadingCase{u"   ", 0}, LeadingCase{u"abc", 0},
                             LeadingCase{u"nan", 0}, LeadingCase{u"inf", 0}, LeadingCase{u"-", 0},
                             LeadingCase{u".", 0}, LeadingCase{u"+-3", 0}, LeadingCase{u"e5", 0},
                             LeadingCase{u"0x1A", 0}, LeadingCase{u"\uFF11\uFF12", 0}, // full-width digits
                             // sign, blanks and what ends the number
                             LeadingCase{u"12abc", 12}, LeadingCase{u" 40", 40}, LeadingCase{u"+7", 7},
                             LeadingCase{u"- 3", -3}, LeadingCase{u"1 2", 12}, LeadingCase{u"\t\r\n 8", 8},
                             LeadingCase{u"12,5", 12}, LeadingCase{u"3.25.5", 3.25}, LeadingCase{u"7-1", 7},
                             // decimal point
                             LeadingCase{u".5", 0.5}, LeadingCase{u"5.", 5}, LeadingCase{u"-.5", -0.5},
                             LeadingCase{u"5 . 2 5", 5.25},
                             // exponent
                             LeadingCase{u"1e3", 1000}, LeadingCase{u"1E-2", 0.01}, LeadingCase{u"2d3", 2000},
                             LeadingCase{u"1 e 2", 100}, LeadingCase{u"1.5e1x", 15}, LeadingCase{u"1e", 1},
                             LeadingCase{u"1e+", 1}, LeadingCase{u"1ex", 1}, LeadingCase{u"0e999999", 0},
                             // beyond double's range
                             LeadingCase{u"1e400", kInf}, LeadingCase{u"-1e400", -kInf},
                             LeadingCase{u"1e99999999999999999999", kInf}, LeadingCase{u"1e-400", 0},
                             LeadingCase{u"-1e-400", 0}));

TEST(LeadingNumber, LongDigitRunsOverflowOrUnderflowByTheirMagnitude)
{
    // A 1 with 400 zeros is 1e400, above the largest double of about 1.8e308.
    const QString huge = QStringLiteral("1") + QString(400, u'0');
    // 400 zeros after the point and then a 1 make 1e-401, which is 0 as a double.
    const QString tiny = QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1");
    const QString tinyTimesBig = tiny + QStringLiteral("e500"); // 1e99, in range again
    EXPECT_EQ(sb::leadingNumber(huge), kInf);
    EXPECT_EQ(sb::leadingNumber(u'-' + huge), -kInf);
    EXPECT_EQ(sb::leadingNumber(tiny), 0.0);
    EXPECT_DOUBLE_EQ(sb::leadingNumber(tinyTimesBig), 1e99);
    // Digits and exponent have to be combined before the size is judged: 1e400 times 1e-400 is 1,
    // though the digits alone would already be infinite.
    EXPECT_EQ(sb::leadingNumber(huge + QStringLiteral("e-400")), 1.0);
}

TEST(LeadingNumber, DecimalPointIgnoresTheLocale)
{
    // A default-constructed QLocale is a copy of the current default. It is kept because both
    // locales set here apply to the whole process and would otherwise carry over into later tests.
    const QLocale before;
    // German writes the decimal point as a comma and groups thousands with a dot, so code that
    // followed the locale would misread "1.5" and could put separators into -1234567.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // may be missing here; the Qt default is set either way
    EXPECT_EQ(sb::leadingNumber(u"1.5"), 1.5);
    EXPECT_EQ(sb::leadingNumber(u"1,5"), 1.0);
    EXPECT_EQ(*sb::typedNumber(u"2.25"), 2.25);
    EXPECT_EQ(sb::numberText(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(sb::numberText(-1234567.0), QStringLiteral("-1234567"));
    // The checks above are EXPECT ones, which do not leave the test when they fail, so the locales
    // are put back either way.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(before);
}

TEST(TypedNumber, AcceptsOnlyATextThatIsOneNumberBetweenBlanks)
{
    struct Case
    {
        const char16_t* text;
        std::optional<double> value;
    };
    // The texts with inner blanks, a "d" exponent or a tail are the ones where this reader is
    // stricter than leadingNumber: "2 5", "2d3" and "12abc" are refused here. Blanks at the ends
    // are still allowed.
    const Case cases[] = {
        // typos and texts that only start with a number
        {u"", std::nullopt},
        {u"  \t ", std::nullopt},
        {u"abc", std::nullopt},
        {u"x", std::nullopt},
        {u"80kg", std::nullopt},
        {u"15OO", std::nullopt}, // letters O for zeros
        {u"12abc", std::nullopt},
        {u"2 5", std::nullopt},
        {u"12,5", std::nullopt},
        {u"- 3", std::nullopt},
        {u"1 e2", std::nullopt},
        {u"3.2.1", std::nullopt},
        {u"+-3", std::nullopt},
        {u"+", std::nullopt},
        {u".", std::nullopt},
        {u"1e", std::nullopt},
        {u"1e+", std::nullopt},
        {u"e5", std::nullopt},
        {u"2d3", std::nullopt}, // only "e" marks an exponent
        {u"0x1A", std::nullopt},
        {u"nan", std::nullopt},
        {u"inf", std::nullopt},
        {u"\uFF11\uFF12", std::nullopt}, // full-width digits
        // numbers
        {u" 12 ", 12},
        {u"\t\r\n8\n", 8},
        {u"12.5", 12.5},
        {u"-3", -3},
        {u"+7", 7},
        {u"1e2", 100},
        {u"1E-2", 0.01},
        {u"2.5e+1", 25},
        {u".5", 0.5},
        {u"5.", 5},
        {u"-.5", -0.5},
        {u"007", 7},
        {u"1e400", kInf}, // a number, too large for any box's range
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const auto typed = sb::typedNumber(text);
        // Has to stop the test on a mismatch, because the branches below read the value or the
        // error according to what the row expects.
        ASSERT_EQ(typed.ok(), c.value.has_value()) << text.toStdString();
        if (c.value) {
            EXPECT_EQ(*typed, *c.value) << text.toStdString();
            EXPECT_EQ(*typed, sb::leadingNumber(text)) << text.toStdString();
        } else {
            // Whatever the reason for the refusal, the message must also tell the user what a
            // number looks like.
            EXPECT_TRUE(typed.error().contains(sb::typedNumberRule())) << typed.error().toStdString();
        }
    }
}

TEST(TypedNumber, ErrorQuotesTheTextWithoutItsBlanks)
{
    EXPECT_EQ(sb::typedNumber(u" 80kg ").error(),
              QStringLiteral("\"80kg\" is not a number; a number is ") + sb::typedNumberRule());
    EXPECT_EQ(sb::typedNumber(u"  ").error(),
              QStringLiteral("the text is empty; a number is ") + sb::typedNumberRule());
    // A long paste is cut in the message: the first 40 of its 200 characters are quoted, then an
    // ellipsis.
    const QString paste = QString(200, u'x');
    EXPECT_TRUE(sb::typedNumber(paste).error().startsWith(u'"' + QString(40, u'x') + u'…' + u'"'));
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    // The even neighbour of 12.5 is 12 and that of 13.5 is 14; values off the half go to the
    // nearest whole number. At 1e17 doubles lie 16 apart, so 1e17 + 2 is already whole and must
    // come back unchanged.
    const std::pair<double, double> cases[] = {
        {12.5, 12},  {13.5, 14},  {-0.5, 0},  {0.5, 0},     {1.5, 2},     {-1.5, -2},           {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {254.5, 254}, {255.5, 256}, {1e17 + 2, 1e17 + 2},
    };
    for (const auto& [value, whole] : cases)
        EXPECT_EQ(sb::roundHalfEven(value), whole) << value;
    // NaN is unequal even to itself, so it cannot be a row of the table compared with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(sb::roundHalfEven(kNaN)));
    EXPECT_EQ(sb::roundHalfEven(-kInf), -kInf);
}

// The value a conversion gives, or its error.
template <class T> std::pair<std::optional<int>, QString> converted(const sb::Result<T>& result)
{
    // A byte and a signed word both fit an int, which lets results of two different types share
    // one table and one comparison.
    if (result)
        return {int(*result), QString()};
    return {std::nullopt, result.error()};
}

// A byte and a signed word: halves round to even, and what lies outside is refused with the range.
TEST(ToByteAndInt16, RoundAndRefuseWhatLiesOutside)
{
    enum class Into
    {
        Byte,
        Int16
    };
    // The range applies to the rounded value: 255.4 becomes 255 and fits, 255.5 goes to 256 and
    // does not; -0.5 becomes 0, -0.6 becomes -1. The rows 511, 70000 and -98304 would turn into
    // plausible values if their upper bits were cut off, for example 511 into 255.
    const std::tuple<Into, double, std::optional<int>> cases[] = {
        {Into::Byte, 0, 0},
        {Into::Byte, 255, 255},
        {Into::Byte, 12.5, 12},
        {Into::Byte, 13.5, 14},
        {Into::Byte, -0.5, 0},
        {Into::Byte, -0.4, 0},
        {Into::Byte, 254.5, 254},
        {Into::Byte, 255.4, 255},
        {Into::Byte, 255.5, std::nullopt},
        {Into::Byte, -0.6, std::nullopt},
        {Into::Byte, -1, std::nullopt},
        {Into::Byte, 256, std::nullopt},
        {Into::Byte, 511, std::nullopt},
        {Into::Byte, 1e300, std::nullopt},
        {Into::Byte, kInf, std::nullopt},
        {Into::Byte, -kInf, std::nullopt},
        {Into::Byte, kNaN, std::nullopt},
        {Into::Int16, -32768, -32768},
        {Into::Int16, 32767, 32767},
        {Into::Int16, 32766.5, 32766},
        {Into::Int16, -32768.5, -32768},
        {Into::Int16, -1.5, -2},
        {Into::Int16, 32767.5, std::nullopt},
        {Into::Int16, -32768.6, std::nullopt},
        {Into::Int16, 32768, std::nullopt},
        {Into::Int16, 70000, std::nullopt},
        {Into::Int16, -98304, std::nullopt},
        {Into::Int16, kInf, std::nullopt},
        {Into::Int16, kNaN, std::nullopt},
    };
    for (const auto& [into, value, expected] : cases) {
        const bool byte = into == Into::Byte;
        SCOPED_TRACE(testing::Message() << (byte ? "byte " : "int16 ") << value);
        const auto [got, error] = byte ? converted(sb::toByte(value)) : converted(sb::toInt16(value));
        EXPECT_EQ(got, expected);
        if (!expected) {
            EXPECT_TRUE(error.contains(byte ? QStringLiteral("0 to 255") : QStringLiteral("-32768 to 32767")))
                << error.toStdString();
        }
    }
}

TEST(ToWhole, ValuesBeyondQint64AreErrorsNotOverflow)
{
    // The highest qint64, 2^63 - 1, has no exact double and becomes 2^63 when converted. A plain
    // comparison of doubles would therefore let 9223372036854775808.0 through, and casting it
    // would overflow.
    const qint64 lowest = std::numeric_limits<qint64>::min();
    const qint64 highest = std::numeric_limits<qint64>::max();
    EXPECT_FALSE(sb::toWhole(9223372036854775808.0, lowest, highest).ok());
    EXPECT_FALSE(sb::toWhole(1e19, lowest, highest).ok());
    EXPECT_FALSE(sb::toWhole(-1e19, lowest, highest).ok());
    // The lowest qint64 is a power of two and exact as a double, so this end of the range is
    // reachable.
    EXPECT_EQ(*sb::toWhole(-9223372036854775808.0, lowest, highest), lowest);
    EXPECT_EQ(*sb::toWhole(-300.5, -1000, 1000), -300);
}

TEST(HexToDec, AddsEachDigitAtItsPlace)
{
    // A digit counts by its distance from the end: "1G2" is 1 * 256 + 0 * 16 + 2 = 258, and the
    // blank in "1 " moves the 1 up to 16. The limit is the value, not the length: leading zeros
    // are free, but anything above 7FFFFFFF gives no value.
    const std::pair<const char16_t*, std::optional<qint32>> cases[] = {
        {u"D81A", 55322},
        {u"d81a", 55322},
        {u"D810", 55312},
        {u"1G2", 258}, // G adds nothing but keeps its place
        {u"1 ", 16},
        {u"\uFF21", 0}, // a full-width A is no digit
        {u"", 0},
        {u"0", 0},
        {u"7FFFFFFF", 2147483647},
        {u"000000001", 1},
        {u"00000000000000FF", 255},
        {u"FFFFFFFF", std::nullopt},
        {u"80000000", std::nullopt},
        {u"100000000", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        const QString held = QString::fromUtf16(text);
        EXPECT_EQ(sb::hexToDec(held), value) << held.toStdString();
    }
}

} // namespace
