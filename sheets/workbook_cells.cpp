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

std::optional<double> plainNumber(QStringView text)
{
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
