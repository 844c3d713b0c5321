// The player sheet's export: every row formatted straight into one byte buffer, numbers as digits
// and only the text cells through QString, so that a whole table costs little more than reading it.
#include "sheets/player_sheet.h"

#include "sheets/csv_table.h"
#include "sheets/player_columns.h"

#include <charconv>

namespace sb::player {

using namespace layout;
using namespace columns;

namespace {

// Between the rosters of a player in the "Teams" and the "Shirt numbers" cells alike.
constexpr char kRosterSeparator = ';';

// A number cell as QString::number writes it: digits and a minus sign, which never need quotes.
void appendNumber(QByteArray& out, qint64 value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

// The "Teams" and "Shirt numbers" cells, each with the separator before it.
void appendRosterCells(QByteArray& out, const RosterIndex& rosters, qint32 playerId)
{
    const auto places = rosters.constFind(playerId);
    out += ',';
    if (places == rosters.constEnd()) {
        out += ',';
        return;
    }
    QString teams;
    for (qsizetype i = 0; i < places->teams.size(); ++i) {
        if (i > 0)
            teams += QLatin1Char(kRosterSeparator);
        teams += csv::guardText(places->teams[i]);
    }
    csv::appendCell(out, teams);
    out += ',';
    // More than one number holds the separator, which is quoted.
    const bool quoted = places->numbers.size() > 1;
    if (quoted)
        out += '"';
    for (qsizetype i = 0; i < places->numbers.size(); ++i) {
        if (i > 0)
            out += kRosterSeparator;
        appendNumber(out, places->numbers[i]);
    }
    if (quoted)
        out += '"';
}

} // namespace

Result<QByteArray> exportPlayers(QByteArrayView playerFile, const RosterIndex& rosters)
{
    if (const auto span = recordSpan(playerFile, 0); !span)
        return span.takeError();
    QByteArray out = csv::TableWriter(playerSheetHeader(), kPlayerCount).take();
    for (qint64 k = 0; k < kPlayerCount; ++k) {
        const Record r = decodeRecord(*recordSpan(playerFile, k));
        for (qsizetype column = 0; column < RecordCellCount; ++column) {
            if (column > 0)
                out += ',';
            if (const auto number = numberOf(r, k, column))
                appendNumber(out, *number);
            else
                csv::appendCell(out, cellOf(r, k, column));
        }
        appendRosterCells(out, rosters, r.fields.id);
        out += "\r\n";
    }
    return out;
}

} // namespace sb::player
