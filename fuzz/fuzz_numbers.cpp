// How numbers typed into boxes or held as text are read, on arbitrary text. The first byte picks
// how the rest becomes text: even, one character per byte (Latin-1, so typed-looking texts are
// near); odd, pairs of bytes as UTF-16 code units.
//
// leadingNumber is compared with the C library's strtod on the same text with its blanks taken
// out, every character outside the number syntax made a stop and "d" made "e"; typedNumber must
// have a value exactly when strtod takes that whole text and the text between its end blanks has
// no blank and no "d" exponent mark, and then equal leadingNumber; toByte
// and toInt16 must round half to even and refuse exactly the results outside their range;
// hexToDec must equal the digits' sum, worked out here without limits, whenever it fits 32 bits,
// and have no value otherwise.

#include "fuzz_check.h"

#include "format/numbers.h"

#include <QString>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

QString textFrom(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    const std::uint8_t mode = data[0];
    ++data;
    --size;
    QString text;
    if (mode % 2 == 0) {
        for (std::size_t i = 0; i < size; ++i)
            text.append(QChar(char16_t(data[i])));
    } else {
        for (std::size_t i = 0; i + 1 < size; i += 2)
            text.append(QChar(char16_t(data[i] | (data[i + 1] << 8))));
    }
    return text;
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The text as strtod should see it: blanks gone, "d" as the exponent mark "e", and any character
// that cannot be part of a number a stop, so strtod's own extras (hexadecimal, "inf", "nan",
// its wider set of leading blanks) never apply.
std::string forStrtod(const QString& text)
{
    std::string out;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (isBlank(c))
            continue;
        if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E')
            out += char(c);
        else if (c == u'd' || c == u'D')
            out += 'e';
        else
            out += '#';
    }
    return out;
}

// The text between its end blanks, one char per character, anything beyond ASCII a stop.
std::string trimmedAscii(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first].unicode()))
        ++first;
    while (last > first && isBlank(text[last - 1].unicode()))
        --last;
    std::string out;
    for (qsizetype i = first; i < last; ++i) {
        const char16_t c = text[i].unicode();
        out += c > 0 && c < 0x80 ? char(c) : '#';
    }
    return out;
}

bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

void checkNumbers(const QString& text)
{
    const double leading = sb::leadingNumber(text);
    FUZZ_REQUIRE(!std::isnan(leading));

    const std::string plain = forStrtod(text);
    char* end = nullptr;
    const double expected = std::strtod(plain.c_str(), &end);
    const bool tookAny = end != plain.c_str();
    FUZZ_REQUIRE(sameNumber(leading, tookAny ? expected : 0.0));

    const bool whole = tookAny && *end == '\0';

    const bool plainShape = trimmedAscii(text).find_first_of(" \t\r\ndD") == std::string::npos;
    const auto typed = sb::typedNumber(text);
    FUZZ_REQUIRE(typed.ok() == (whole && plainShape));
    FUZZ_REQUIRE(!typed.ok() || sameNumber(*typed, leading));
    FUZZ_REQUIRE(typed.ok() || !typed.error().isEmpty());

    // nearbyint in the default rounding mode goes to the even neighbour on a half.
    const double rounded = std::isfinite(leading) ? std::nearbyint(leading) : leading;
    const auto checkWhole = [&](auto result, double lowest, double highest) {
        const bool fits = std::isfinite(rounded) && rounded >= lowest && rounded <= highest;
        FUZZ_REQUIRE(result.ok() == fits);
        FUZZ_REQUIRE(!result.ok() || double(*result) == rounded);
        FUZZ_REQUIRE(result.ok() || !result.error().isEmpty());
    };
    checkWhole(sb::toByte(leading), 0, 255);
    checkWhole(sb::toInt16(leading), -32768, 32767);
}

void checkHex(const QString& text)
{
    // The digits' sum, saturated just above the 32-bit range: a non-zero digit 8 or more places
    // from the right is past it whatever follows.
    constexpr std::int64_t kBeyond = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t sum = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = text[i].unicode();
        std::int64_t digit = 0;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit == 0)
            continue;
        const qsizetype place = length - 1 - i;
        sum = place >= 8 ? kBeyond : std::min(kBeyond, sum + (digit << (4 * place)));
    }
    const auto value = sb::hexToDec(text);
    if (sum >= kBeyond)
        FUZZ_REQUIRE(!value);
    else
        FUZZ_REQUIRE(value && *value == sum);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (std::fegetround() != FE_TONEAREST)
        std::abort();
    const QString text = textFrom(data, size);
    checkNumbers(text);
    checkHex(text);
    return 0;
}
