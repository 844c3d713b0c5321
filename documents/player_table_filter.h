#pragma once

#include <QList>
#include <QSortFilterProxyModel>
#include <QString>

namespace sb::player {

class PlayerTableModel;

// A column condition of the player table: "Attack ≥ 80", "Position is GK", "In squad: SV Žilina".
struct TableCondition
{
    enum Test
    {
        AtLeast,
        AtMost,
        Above,
        Below,
        Equal,
        NotEqual,
        Is,       // a word column's whole text
        Has,      // a word of a list column (registered positions, special abilities, numbers)
        Contains, // a name column
        InSquad,  // the Teams column
    };
    int column = 0;
    Test test = AtLeast;
    double number = 0;
    QString text;

    // How the chip reads, with the column's caption.
    QString caption(const QStringList& captions) const;
    friend bool operator==(const TableCondition&, const TableCondition&) = default;
};

// The tests a column offers, the first its usual one.
QList<TableCondition::Test> testsFor(int column);
// "≥", "is", "has", …
QString testWord(TableCondition::Test test);

// A sort key of the table: a column and its order.
struct SortKey
{
    int column = 0;
    Qt::SortOrder order = Qt::AscendingOrder;
    friend bool operator==(const SortKey&, const SortKey&) = default;
};

// The player table's rows as shown: filtered by the text box and the conditions (all must hold),
// sorted by one or more keys, each in its own order, ties kept in file order.
class PlayerTableProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit PlayerTableProxy(PlayerTableModel* table, QObject* parent = nullptr);

    void setText(const QString& text, bool ignoreAccents);
    void addCondition(const TableCondition& condition);
    void removeCondition(qsizetype at);
    // "In squad: FROM" becomes "In squad: TO", so that a condition follows its team's rename.
    void renameSquadConditions(const QString& from, const QString& to);
    const QList<TableCondition>& conditions() const { return m_conditions; }

    // A click on a column: sorted by it alone, or, when it is the first key already, the other
    // way. With `extend` (Shift) the column is added as the next key, or turned if it is one.
    void clickColumn(int column, bool extend);
    void setSortKeys(QList<SortKey> keys);
    const QList<SortKey>& sortKeys() const { return m_keys; }

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool holds(const TableCondition& condition, int sourceRow) const;
    int compare(int column, int left, int right) const;

    PlayerTableModel* m_table;
    QString m_needle;
    bool m_ignoreAccents = false;
    QList<TableCondition> m_conditions;
    QList<SortKey> m_keys;
};

} // namespace sb::player
