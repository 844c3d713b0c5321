#include "sheets/spreadsheet_conversion.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <optional>

namespace sb::sheet {

namespace {

// A plain number as a spreadsheet reads one: sign, digits, a decimal point, an exponent.
std::optional<double> plainNumber(QStringView text)
{
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    const QString trimmed = text.trimmed().toString();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// How far a number shown by a spreadsheet may lie from the value it stands for: half its last
// shown digit ("1.23E+05" stands for anything from 122500 to 123500).
double shownPrecision(QStringView shown, double value)
{
    const QString text = shown.trimmed().toString();
    const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    const QString mantissa = e < 0 ? text : text.left(e);
    const qsizetype point = mantissa.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
    const int exponent = e < 0 ? 0 : text.mid(e + 1).toInt();
    // Spreadsheets keep 15 significant digits of a long number.
    return std::max(0.5 * std::pow(10.0, exponent - decimals), std::abs(value) * 1e-14);
}

bool sameNumber(QStringView before, QStringView after)
{
    const auto was = plainNumber(before);
    const auto now = plainNumber(after);
    return was && now && std::abs(*was - *now) <= shownPrecision(after, *now);
}

// A day and a month, perhaps a year: "12/03", "3-4", "12.03.99".
QList<int> dateParts(QStringView text)
{
    static const QRegularExpression date(QStringLiteral(R"(^(\d{1,4})([/.\-])(\d{1,2})(?:\2(\d{1,4}))?$)"));
    const auto match = date.match(text.trimmed().toString());
    QList<int> parts;
    if (match.hasMatch())
        for (int group : {1, 3, 4})
            if (match.capturedLength(group) > 0)
                parts.append(match.captured(group).toInt());
    return parts;
}

const QStringList& monthNames()
{
    static const QStringList names{"jan", "feb", "mar", "apr", "may", "jun",
                                   "jul", "aug", "sep", "oct", "nov", "dec"};
    return names;
}

// A date as a spreadsheet shows one, holding the numbers of the text it was made from (a month
// may stand as its name), or a date's serial number.
bool showsDate(QStringView after, const QList<int>& parts)
{
    const QString text = after.trimmed().toString();
    static const QRegularExpression serial(QStringLiteral(R"(^\d{1,7}$)"));
    if (serial.match(text).hasMatch())
        return true;
    static const QRegularExpression shape(QStringLiteral(R"(^[0-9A-Za-z]+([/.\-, ]+[0-9A-Za-z]+)+$)"));
    if (!shape.match(text).hasMatch())
        return false;
    QList<int> numbers;
    static const QRegularExpression piece(QStringLiteral(R"([0-9]+|[A-Za-z]+)"));
    for (auto it = piece.globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured();
        if (word.front().isDigit()) {
            numbers.append(word.toInt());
            continue;
        }
        const qsizetype month = monthNames().indexOf(word.left(3).toLower());
        if (month < 0)
            return false;
        numbers.append(int(month) + 1);
    }
    // The day and the month of the text stand in the date (a two-digit year may become four).
    for (qsizetype i = 0; i < std::min<qsizetype>(parts.size(), 2); ++i)
        if (!numbers.contains(parts[i]))
            return false;
    return true;
}

} // namespace

bool looksConverted(QStringView before, QStringView after)
{
    if (before == after || after.trimmed().isEmpty())
        return false;
    if (sameNumber(before, after))
        return true;
    const QList<int> parts = dateParts(before);
    return !parts.isEmpty() && showsDate(after, parts);
}

} // namespace sb::sheet
