#include "format/numbers.h"

#include "format/quoted_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace sb {

namespace {

// The blanks a typed number may hold between its characters; reading skips them.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool isSign(QChar c)
{
    return c == u'+' || c == u'-';
}
// "D" marks an exponent as well as "E", as in the tools' number syntax ("1D3" is 1000).
bool isExponentMark(QChar c)
{
    return c == u'e' || c == u'E' || c == u'd' || c == u'D';
}

struct Scan
{
    bool found = false;
    double value = 0.0;
    qsizetype end = 0; // index just past the last character taken
};

// The pieces of a scanned number, digits only, so they can be handed to a locale-free parser.
struct Pieces
{
    bool negative = false;
    std::string whole;
    std::string fraction;
    bool negativeExponent = false;
    std::string exponent;
};

constexpr long long kExponentCap = 1'000'000'000;

long long exponentValue(const Pieces& p)
{
    long long e = 0;
    for (char c : p.exponent)
        e = std::min(kExponentCap, e * 10 + (c - '0'));
    return p.negativeExponent ? -e : e;
}

// from_chars reports a value beyond double's range without giving it; the decimal place of the
// first significant digit tells an overflow (infinity) from an underflow (zero).
double outOfRange(const Pieces& p)
{
    const std::string digits = p.whole + p.fraction;
    const auto first = digits.find_first_not_of('0');
    double magnitude = 0.0;
    if (first != std::string::npos) {
        const long long place = qsizetype(p.whole.size()) - 1 - qsizetype(first) + exponentValue(p);
        magnitude = place >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return p.negative ? -magnitude : magnitude;
}

double valueOf(const Pieces& p)
{
    std::string chars = p.negative ? "-" : "";
    chars += p.whole.empty() ? "0" : p.whole;
    if (!p.fraction.empty())
        chars += '.' + p.fraction;
    if (!p.exponent.empty())
        chars += (p.negativeExponent ? "e-" : "e") + p.exponent;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(chars.data(), chars.data() + chars.size(), value);
    (void)ptr;
    return ec == std::errc::result_out_of_range ? outOfRange(p) : value;
}

Scan scanNumber(QStringView text)
{
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };
    // Takes the digits at i into `out`, blanks between them skipped; gives how many it took.
    auto takeDigits = [&](std::string& out) {
        const auto before = out.size();
        for (skipBlanks(); i < text.size() && isDigit(text[i]); skipBlanks())
            out += char(text[i++].unicode());
        return out.size() - before;
    };

    Pieces p;
    skipBlanks();
    if (i < text.size() && isSign(text[i]))
        p.negative = text[i++] == u'-';
    takeDigits(p.whole);
    qsizetype end = i;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        takeDigits(p.fraction);
        end = i;
    }
    if (p.whole.empty() && p.fraction.empty())
        return {};

    if (i < text.size() && isExponentMark(text[i])) {
        ++i;
        skipBlanks();
        bool negativeExponent = false;
        if (i < text.size() && isSign(text[i]))
            negativeExponent = text[i++] == u'-';
        // An exponent mark without digits ("1e", "1e+") is not part of the number.
        if (takeDigits(p.exponent) > 0) {
            p.negativeExponent = negativeExponent;
            end = i;
        }
    }
    return {true, valueOf(p), end};
}

} // namespace

double leadingNumber(QStringView text)
{
    return scanNumber(text).value;
}

QString typedNumberRule()
{
    return QStringLiteral("digits with an optional sign, decimal point and exponent, such as 75, -3, 12.5 "
                          "or 1e2");
}

Result<double> typedNumber(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    const QStringView core = text.sliced(first, last - first);

    // Signs and digits in the shape of a number, checked before the value is worked out.
    qsizetype i = 0;
    const auto digitsAt = [&] {
        const qsizetype start = i;
        while (i < core.size() && isDigit(core[i]))
            ++i;
        return i - start;
    };
    if (i < core.size() && isSign(core[i]))
        ++i;
    qsizetype mantissaDigits = digitsAt();
    if (i < core.size() && core[i] == u'.') {
        ++i;
        mantissaDigits += digitsAt();
    }
    bool shaped = mantissaDigits > 0;
    if (shaped && i < core.size() && (core[i] == u'e' || core[i] == u'E')) {
        ++i;
        if (i < core.size() && isSign(core[i]))
            ++i;
        shaped = digitsAt() > 0;
    }
    if (shaped && i == core.size())
        return scanNumber(core).value;

    const QString quoted = quotedStart(core);
    const QString what = core.isEmpty() ? QStringLiteral("the text is empty")
                                        : QStringLiteral("\"%1\" is not a number").arg(quoted);
    return fail(QStringLiteral("%1; a number is %2").arg(what, typedNumberRule()));
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double down = std::floor(value);
    const double diff = value - down; // exact for every double
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1.0;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

Result<qint64> toWhole(double value, qint64 lowest, qint64 highest)
{
    const double whole = roundHalfEven(value);
    // Compared as doubles, so the bounds of qint64 itself must be kept clear of rounding.
    constexpr double kBeyondInt64 = 9223372036854775808.0; // 2^63
    if (std::isnan(whole) || whole < -kBeyondInt64 || whole >= kBeyondInt64 || qint64(whole) < lowest ||
        qint64(whole) > highest) {
        const QString shown = std::isnan(value) ? QStringLiteral("the value is not a number")
                                                : numberText(value) + QStringLiteral(" lies outside");
        return fail(
            QStringLiteral("%1; a whole number from %2 to %3 is needed").arg(shown).arg(lowest).arg(highest));
    }
    return qint64(whole);
}

Result<quint8> toByte(double value)
{
    auto whole = toWhole(value, 0, std::numeric_limits<quint8>::max());
    if (!whole)
        return whole.takeError();
    return quint8(*whole);
}

Result<qint16> toInt16(double value)
{
    auto whole = toWhole(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    if (!whole)
        return whole.takeError();
    return qint16(*whole);
}

std::optional<qint32> hexToDec(QStringView text)
{
    qint64 result = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = text[i].toUpper().unicode();
        int digit = 0;
        if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        if (digit == 0)
            continue; // leading zeros of a long text, and characters that are no digit, add nothing
        // Eight hexadecimal digits of four bits each fill 32 bits.
        constexpr qsizetype kDigitsInWord = 8;
        constexpr int kBitsPerDigit = 4;
        const qsizetype power = length - 1 - i;
        if (power >= kDigitsInWord)
            return std::nullopt;
        result += qint64(digit) << (kBitsPerDigit * power);
        if (result > std::numeric_limits<qint32>::max())
            return std::nullopt;
    }
    return qint32(result);
}

QString numberText(double value)
{
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-infinity") : QStringLiteral("infinity");
    if (std::isnan(value))
        return QStringLiteral("not a number");
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

} // namespace sb
