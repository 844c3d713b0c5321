#include "sheets/workbook_cells.h"

#include "sheets/csv_table.h"

#include <QLocale>

#include <cmath>

namespace sb::sheet {

QString numberText(double value)
{
    // Below 2^53 every whole number is exact, and spreadsheets show whole numbers as digits.
    constexpr double kExactWhole = 9007199254740992.0;
    if (value == std::floor(value) && std::abs(value) < kExactWhole)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

namespace {

// "0", "23", "-4": what nearly every number cell holds, read without a conversion. Leading zeros
// and "-0" are left to the general reading, which keeps them text.
std::optional<double> wholeNumber(QStringView text)
{
    constexpr qsizetype kDigits = 15; // exact as a double
    const qsizetype first = text.startsWith(u'-') ? 1 : 0;
    const qsizetype digits = text.size() - first;
    if (digits < 1 || digits > kDigits || (text[first] == u'0' && (digits > 1 || first == 1)))
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return double(first == 1 ? -value : value);
}

} // namespace

std::optional<double> writtenNumber(QStringView text)
{
    if (const auto whole = wholeNumber(text))
        return whole;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || numberText(value) != text)
        return std::nullopt;
    return value;
}

QString workbookText(const QString& cell)
{
    const QString text = csv::readText(cell);
    return csv::readText(text) == text ? text : cell;
}

} // namespace sb::sheet
