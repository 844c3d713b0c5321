#pragma once

#include <QAbstractTableModel>
#include <QCollator>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <optional>
#include <vector>

namespace sb {

class PlayerDocument;
class TeamDocument;

namespace player {

// Every loaded player as a row of the players sheet's columns: one read of the working copy
// fills it, and rows rewritten by a step of the history are read again after it. The table's
// edits are handed to `edit`, which writes them through the document.
class PlayerTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The text of a name column with its case and, for the second, its accents folded away, so
    // that a keystroke in the filter compares plain strings.
    struct Row
    {
        QStringList cells;
        std::vector<double> numbers; // NaN for a column of words
        QStringList teams;
        QString foldedNames;
        QString bareNames;
    };

    PlayerTableModel(PlayerDocument* document, const TeamDocument* teams, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const Row& row(int r) const { return m_rows[std::size_t(r)]; }
    const QStringList& captions() const { return m_captions; }
    // Index, Player ID and the squad columns are shown, never written.
    static bool isReadOnly(int column);
    // A column whose cells are numbers, which sort as numbers and take "Add".
    static bool isNumberColumn(int column);
    static bool isNameColumn(int column);
    int teamsColumn() const { return int(m_captions.size()) - 2; }
    // Names in the player's language: the accents of the code page are letters after their base.
    const QCollator& collator() const { return m_collator; }
    // The sort key of a name cell, made once per read of the row.
    const QCollatorSortKey& nameKey(int r, int column) const;

    // Reads every row again (Load, or a change the table cannot place).
    void reload();

signals:
    // A refused cell edit: what to tell the user; nothing was written.
    void editRefused(const QString& message);

private:
    Row readRow(QByteArrayView file, qint64 record) const;
    void readSquads(QByteArrayView file);
    void readChanged();

    PlayerDocument* m_document;
    QPointer<const TeamDocument> m_teams;
    QStringList m_captions;
    QCollator m_collator;
    std::vector<Row> m_rows;
    mutable std::vector<std::optional<QCollatorSortKey>> m_nameKeys;
    mutable std::vector<std::optional<QCollatorSortKey>> m_shirtKeys;
    QSet<int> m_changed;
    bool m_squadsChanged = false;
};

// Lower case without the accents of the code page ("Ł" and "Đ" included), for a filter that
// ignores them.
QString withoutAccents(const QString& text);

} // namespace player
} // namespace sb
