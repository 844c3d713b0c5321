#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cmath>
#include <cstdint>
#include <limits>

// Values a user could type, drawn from the fuzzer's bytes: numbers near and across the edges of
// the fields' ranges, halves for the rounding, and the odd ones (NaN, infinities, huge).
namespace fuzz_values {

inline double number(FuzzedDataProvider& in)
{
    const int near = in.ConsumeIntegralInRange<int>(-300, 600);
    switch (in.ConsumeIntegralInRange<int>(0, 9)) {
    case 0:
        return near + 0.5;
    case 1:
        return near - 0.5;
    case 2:
        return near + in.ConsumeProbability<double>();
    case 3:
        return std::numeric_limits<double>::quiet_NaN();
    case 4:
        return in.ConsumeBool() ? std::numeric_limits<double>::infinity()
                                : -std::numeric_limits<double>::infinity();
    case 5:
        return in.ConsumeFloatingPoint<double>();
    case 6:
        return in.ConsumeIntegralInRange<int>(-70000, 70000);
    case 7:
        return std::nextafter(double(near) + 0.5, in.ConsumeBool() ? 1e9 : -1e9);
    default:
        return near;
    }
}

// Mostly Latin-1 characters, some of them outside the code pages, now and then any UTF-16 unit
// (a zero character and lone surrogates included).
inline QString text(FuzzedDataProvider& in, int maxLength)
{
    const int length = in.ConsumeIntegralInRange<int>(0, maxLength);
    QString out;
    for (int i = 0; i < length && in.remaining_bytes() > 0; ++i) {
        const std::uint8_t b = in.ConsumeIntegral<std::uint8_t>();
        out.append(b < 0xF0 ? QChar(char16_t(b)) : QChar(in.ConsumeIntegral<char16_t>()));
    }
    return out;
}

// Printable ASCII only: every code page has it, so an encoder must take it when it fits.
inline bool isPlainAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

} // namespace fuzz_values
