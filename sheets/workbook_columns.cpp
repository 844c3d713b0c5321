/*
 * Maps a sheet kind and a header text to the way that column stands in a workbook. columnLook()
 * picks the sheet's own function, which finds the column by comparing it with the header the CSV
 * export uses, so both formats follow one list of names. The look it returns carries the cell
 * type, the permitted values and the wording of a refusal; inputMessage() turns the same look into
 * a prompt. Nothing here keeps state.
 */
#include "sheets/workbook_columns.h"

#include "format/player_layout.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"
#include "sheets/squad_sheet.h"
#include "sheets/team_sheet.h"

#include <limits>

namespace sb::sheet {

namespace {

using namespace player::columns;

ColumnLook number(const FieldRange& range)
{
    return {ColumnLook::Number, range, {}, acceptedText(range)};
}

// Without a range the column is still numeric and shaded, but it carries no limits and so gets no
// input message.
ColumnLook key(const std::optional<FieldRange>& range = std::nullopt)
{
    return {ColumnLook::Key, range, {}, range ? acceptedText(*range) : QString()};
}

// The indices a sheet of `rows` rows names its records by.
FieldRange indices(qsizetype rows)
{
    // Counting at least one row keeps the range from turning upside down: 20 rows give 0 to 19,
    // and 0 rows give 0 to 0.
    return {"record indices", 0, int(std::max<qsizetype>(rows, 1) - 1)};
}

// Identifiers in a squads row are what the import reads: any 32-bit number.
constexpr FieldRange kIdentifier{"identifiers", std::numeric_limits<qint32>::min(),
                                 std::numeric_limits<qint32>::max()};

ColumnLook playerColumn(const QString& column, qsizetype rows)
{
    namespace ranges = player::ranges;
    const QStringList& header = player::playerSheetHeader();
    const qsizetype at = header.indexOf(column);
    if (at == IndexCell)
        return key(indices(rows));
    if (at == IdCell)
        return key();
    // The test relies on the rating columns standing side by side in the header; RegisteredCell is
    // the first column past them and is not a rating.
    if (at >= FirstRatingCell && at < RegisteredCell)
        return number(ranges::kRating);
    switch (at) {
    case AgeCell:
        return number(ranges::kAge);
    case HeightCell:
        return number(ranges::kHeight);
    case WeightCell:
        return number(ranges::kWeight);
    case SpacingCell:
        return number(ranges::kSpacing);
    case FaceCell:
        return number(ranges::kFaceNumber);
    case HairCell:
        return number(ranges::kHairNumber);
    case PositionCell:
        return {ColumnLook::Text, std::nullopt, positionWords(), positionAccepted()};
    case FootCell:
        return {ColumnLook::Text, std::nullopt, {kRight, kLeft}, footAccepted()};
    default:
        return {};
    }
}

ColumnLook teamColumn(const QString& column, qsizetype rows)
{
    const QStringList& header = team::teamSheetHeader();
    if (column == header[0])
        return key(indices(rows));
    if (column == header[1])
        return key();
    return {};
}

// Team index, Team ID, Team, Slot, Player ID, Player, Number: the IDs and the number are what a
// squads sheet edits; the team's place and the slot only say where a row stood.
ColumnLook squadColumn(const QString& column)
{
    // Columns are picked by position, so a change to the order of squadSheetHeader() has to be
    // followed in the numbers below.
    const QStringList& header = team::squadSheetHeader();
    if (column == header[0] || column == header[3])
        return key();
    if (column == header[1] || column == header[4])
        return number(kIdentifier);
    if (column == header[6])
        return number(team::ranges::kShirtNumber);
    return {};
}

} // namespace

QString worksheetName(SheetKind kind)
{
    switch (kind) {
    case SheetKind::Players:
        return QStringLiteral("Players");
    case SheetKind::Teams:
        return QStringLiteral("Teams");
    // Squads leaves the switch for the return below it, which gives every path a value.
    case SheetKind::Squads:
        break;
    case SheetKind::Patch:
        return QStringLiteral("Patch");
    }
    return QStringLiteral("Squads");
}

ColumnLook columnLook(SheetKind kind, const QString& column, qsizetype rows)
{
    switch (kind) {
    case SheetKind::Players:
        return playerColumn(column, rows);
    case SheetKind::Teams:
        return teamColumn(column, rows);
    case SheetKind::Squads:
        break;
    case SheetKind::Patch:
        return {};
    }
    return squadColumn(column);
}

QString inputMessage(const QString& column, const ColumnLook& look)
{
    // A range wins over a word list; a look with neither gives an empty message.
    if (look.range)
        return QStringLiteral("%1: a whole number from %2 to %3")
            .arg(column)
            .arg(look.range->lowest)
            .arg(look.range->highest);
    if (!look.choices.isEmpty())
        return QStringLiteral("%1: one of %2").arg(column, look.choices.join(QStringLiteral(", ")));
    return QString();
}

QString columnLetters(qsizetype index)
{
    QString letters;
    // Letters count from 1 with no zero digit, hence the n - 1 in both places. Index 27 starts at
    // n = 28: 27 % 26 gives B, then n = 27 / 26 = 1 gives A in front, so "AB".
    for (qsizetype n = index + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + char16_t((n - 1) % 26)));
    return letters;
}

QString cellReference(qsizetype column, int row)
{
    return columnLetters(column) + QString::number(row);
}

} // namespace sb::sheet
