/*
 * Prepares the table behind a comparison of players. comparedColumns settles who gets a column and
 * comparedRows which lines there are; rowCaption, rowValue and bestColumns then work on one such
 * row, whose `group` flag tells which table its index points into.
 */
#include "documents/compared_players.h"

#include "wording/ability_group_words.h"
#include "wording/field_captions.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace sb::player {

QList<ComparedPlayer> comparedColumns(const QList<ComparedPlayer>& players)
{
    if (players.size() <= kMostComparedColumns)
        return players;
    std::vector<Ratings> all;
    all.reserve(std::size_t(players.size()));
    for (const ComparedPlayer& player : players)
        all.push_back(player.ratings);
    // With 32 players the columns are the average of all 32 and then the first 3, which makes 4 in
    // total.
    QList<ComparedPlayer> columns = {
        {QCoreApplication::translate("ComparePlayers", "Average of %n players", nullptr, int(players.size())),
         averageRatings(all)}};
    columns.append(players.first(kMostComparedColumns - 1));
    return columns;
}

QList<ComparedRow> comparedRows()
{
    QList<ComparedRow> rows;
    for (std::size_t g = 0; g < kAbilityGroups.size(); ++g) {
        rows.append({true, g});
        // A rating row carries the rating's own index, not its place `i` within the group, because
        // captions and values are looked up by it.
        for (std::size_t i = 0; i < kAbilityGroups[g].count; ++i)
            rows.append({false, kAbilityGroups[g].ratings[i]});
    }
    return rows;
}

QString rowCaption(const ComparedRow& row)
{
    return row.group
               ? QCoreApplication::translate("ComparePlayers", "%1 (group)").arg(groupCaption(row.index))
               : fieldCaption(kAbilityBytes[row.index].key);
}

double rowValue(const ComparedRow& row, const Ratings& ratings)
{
    return row.group ? groupMeans(ratings)[row.index] : ratings[row.index];
}

// Values are made whole before they are compared, so columns that show the same number tie and all
// of them are returned.
QList<qsizetype> bestColumns(const ComparedRow& row, const QList<ComparedPlayer>& columns)
{
    QList<int> values;
    for (const ComparedPlayer& column : columns)
        values.append(wholeRating(rowValue(row, column.ratings)));
    QList<qsizetype> best;
    // max_element gives the end iterator for an empty list, which must not be dereferenced.
    if (values.isEmpty())
        return best;
    const int top = *std::max_element(values.cbegin(), values.cend());
    for (qsizetype c = 0; c < values.size(); ++c)
        if (values[c] == top)
            best.append(c);
    return best;
}

} // namespace sb::player
