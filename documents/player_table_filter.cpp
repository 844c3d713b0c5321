/*
 * Filters and sorts the player table between a PlayerTableModel and its views. A row passes when
 * its names contain the search text and it meets every condition; a change to either refilters
 * first and then emits filterChanged, so listeners see the new rows. Sorting follows a list of
 * keys, which clickColumn() builds up and lessThan() goes through in order. Filter and comparison
 * both read the source model directly by source row.
 */
#include "documents/player_table_filter.h"

#include "documents/player_table_model.h"
#include "sheets/player_columns.h"

#include <cmath>

namespace sb::player {

using namespace columns;

namespace {

// The words of a list cell: registered positions by blanks, special abilities and teams by ";".
QStringList wordsOf(const QString& cell, int column)
{
    const QChar separator = column == RegisteredCell ? u' ' : (column == SpecialCell ? u';' : u' ');
    QStringList words;
    for (const QString& word : cell.split(separator, Qt::SkipEmptyParts))
        words.append(word.trimmed());
    return words;
}

} // namespace

QString testWord(TableCondition::Test test)
{
    switch (test) {
    case TableCondition::AtLeast:
        return QStringLiteral("≥");
    case TableCondition::AtMost:
        return QStringLiteral("≤");
    case TableCondition::Above:
        return QStringLiteral(">");
    case TableCondition::Below:
        return QStringLiteral("<");
    case TableCondition::Equal:
        return QStringLiteral("=");
    case TableCondition::NotEqual:
        return QStringLiteral("≠");
    case TableCondition::Is:
        return QStringLiteral("is");
    case TableCondition::Has:
        return QStringLiteral("has");
    case TableCondition::Contains:
        return QStringLiteral("contains");
    case TableCondition::InSquad:
        return QStringLiteral("In squad:");
    }
    return {};
}

QList<TableCondition::Test> testsFor(int column)
{
    using T = TableCondition;
    if (PlayerTableModel::isNumberColumn(column))
        return {T::AtLeast, T::AtMost, T::Above, T::Below, T::Equal, T::NotEqual};
    if (PlayerTableModel::isNameColumn(column))
        return {T::Contains, T::Is};
    if (column == RegisteredCell || column == SpecialCell || column == RecordCellCount + 1)
        return {T::Has};
    if (column == RecordCellCount)
        return {T::InSquad};
    return {T::Is};
}

QString TableCondition::caption(const QStringList& captions) const
{
    if (test == InSquad)
        return QStringLiteral("In squad: %1").arg(text);
    // A number column's condition keeps its value in number, the others in text, so the column
    // decides which one is shown.
    const QString value = PlayerTableModel::isNumberColumn(column) ? QString::number(number) : text;
    return QStringLiteral("%1 %2 %3").arg(captions.value(column), testWord(test), value);
}

PlayerTableProxy::PlayerTableProxy(PlayerTableModel* table, QObject* parent)
    : QSortFilterProxyModel(parent), m_table(table)
{
    setSourceModel(table);
}

void PlayerTableProxy::setText(const QString& text, bool ignoreAccents)
{
    // The needle is put in the same form as the names filterAcceptsRow() will search with this
    // flag.
    const QString needle = ignoreAccents ? withoutAccents(text) : text.toCaseFolded();
    // The flag is compared too: a text without accents can give the same needle in both modes
    // while the names searched differ.
    if (needle == m_needle && ignoreAccents == m_ignoreAccents)
        return;
    m_needle = needle;
    m_ignoreAccents = ignoreAccents;
    invalidateFilter();
    emit filterChanged();
}

void PlayerTableProxy::addCondition(const TableCondition& condition)
{
    if (m_conditions.contains(condition))
        return;
    m_conditions.append(condition);
    invalidateFilter();
    emit filterChanged();
}

void PlayerTableProxy::removeCondition(qsizetype at)
{
    if (at < 0 || at >= m_conditions.size())
        return;
    m_conditions.removeAt(at);
    invalidateFilter();
    emit filterChanged();
}

// Conditions hold team names, so one for a renamed team would go on looking for the old name. Two
// conditions may become equal: with squads A and B present, renaming A to B leaves a single B.
void PlayerTableProxy::renameSquadConditions(const QString& from, const QString& to)
{
    QList<TableCondition> renamed;
    for (TableCondition condition : std::as_const(m_conditions)) {
        if (condition.test == TableCondition::InSquad && condition.text == from)
            condition.text = to;
        if (!renamed.contains(condition))
            renamed.append(condition);
    }
    if (renamed == m_conditions)
        return;
    m_conditions = renamed;
    invalidateFilter();
    emit filterChanged();
}

// A plain click leaves one key, turned only if its column was already the first key; an extending
// click turns or appends. From column 2 ascending, an extending click on 5 gives 2 and 5
// ascending, another turns 5 to descending, and a plain click on 5 then leaves 5 ascending alone.
void PlayerTableProxy::clickColumn(int column, bool extend)
{
    QList<SortKey> keys = m_keys;
    const auto turned = [](Qt::SortOrder order) {
        return order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    };
    if (extend && !keys.isEmpty()) {
        auto found =
            std::find_if(keys.begin(), keys.end(), [column](const SortKey& k) { return k.column == column; });
        if (found != keys.end())
            found->order = turned(found->order);
        else
            keys.append({column, Qt::AscendingOrder});
    } else if (!keys.isEmpty() && keys.front().column == column) {
        keys = {{column, turned(keys.front().order)}};
    } else {
        keys = {{column, Qt::AscendingOrder}};
    }
    setSortKeys(std::move(keys));
}

void PlayerTableProxy::setSortKeys(QList<SortKey> keys)
{
    m_keys = std::move(keys);
    // Each key carries its own order, so the proxy always sorts "ascending" by the keys' rule.
    if (m_keys.isEmpty()) {
        // Column -1 puts the rows back in source order.
        sort(-1);
        return;
    }
    // Qt can skip a sort by the column and order already in force, so without this reset a change
    // in a later key, or in the first key's direction, could go unseen.
    sort(-1);
    sort(m_keys.front().column, Qt::AscendingOrder);
}

bool PlayerTableProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const PlayerTableModel::Row& row = m_table->row(sourceRow);
    // An empty needle lets every row through to the conditions.
    if (!m_needle.isEmpty() && !(m_ignoreAccents ? row.bareNames : row.foldedNames).contains(m_needle))
        return false;
    for (const TableCondition& condition : m_conditions)
        if (!holds(condition, sourceRow))
            return false;
    return true;
}

bool PlayerTableProxy::holds(const TableCondition& c, int sourceRow) const
{
    // If this is NaN, NotEqual holds and the other number tests fail.
    const double value = m_table->number(sourceRow, c.column);
    const auto cell = [&] { return m_table->cellText(sourceRow, c.column); };
    switch (c.test) {
    case TableCondition::AtLeast:
        return value >= c.number;
    case TableCondition::AtMost:
        return value <= c.number;
    case TableCondition::Above:
        return value > c.number;
    case TableCondition::Below:
        return value < c.number;
    case TableCondition::Equal:
        return value == c.number;
    case TableCondition::NotEqual:
        return value != c.number;
    case TableCondition::Is:
        return cell().compare(c.text, Qt::CaseInsensitive) == 0;
    case TableCondition::Contains:
        return cell().contains(c.text, Qt::CaseInsensitive);
    case TableCondition::Has:
        return wordsOf(cell(), c.column).contains(c.text, Qt::CaseInsensitive);
    case TableCondition::InSquad:
        // Looks in the row's squads, not in the cell text.
        return m_table->row(sourceRow).squads.teams.contains(c.text);
    }
    return false;
}

// Two numbers are compared as numbers, so 9 comes before 10; if either is NaN, both sides are
// compared by their sort keys instead. Negative means left comes first in ascending order.
int PlayerTableProxy::compare(int column, int left, int right) const
{
    const double a = m_table->number(left, column);
    const double b = m_table->number(right, column);
    if (!std::isnan(a) && !std::isnan(b))
        return a < b ? -1 : (b < a ? 1 : 0);
    return m_table->sortKey(left, column).compare(m_table->sortKey(right, column));
}

bool PlayerTableProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    for (const SortKey& key : m_keys) {
        const int order = compare(key.column, left.row(), right.row());
        if (order != 0)
            return key.order == Qt::AscendingOrder ? order < 0 : order > 0;
    }
    // Rows equal under every key keep their source order, under descending keys too, because the
    // direction is applied per key above and the proxy itself sorts ascending.
    return left.row() < right.row();
}

} // namespace sb::player
