#pragma once

#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QHash>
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
// fills it, and rows rewritten by a step of the history are read again after it. A cell edit is
// written through the document by writeCells().
class PlayerTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // A player as read: his record's values, the squads he is in, and the text of his names with
    // their case and, for the second, their accents folded away, so that a keystroke in the
    // filter compares plain strings. Cells are worded from the values only when shown.
    struct Row
    {
        columns::Record record;
        RosterPlaces squads;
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
    // A cell as the table shows it.
    QString cellText(int r, int column) const;
    // A cell of a column of numbers (the position column by the combo's order); NaN for words.
    double number(int r, int column) const;
    const QStringList& captions() const { return m_captions; }
    // Index, Player ID and the squad columns are shown, never written.
    static bool isReadOnly(int column);
    // A column whose cells are numbers, which sort as numbers and take "Add".
    static bool isNumberColumn(int column);
    static bool isNameColumn(int column);
    int teamsColumn() const { return int(m_captions.size()) - 2; }
    // Names in the player's language: the accents of the code page are letters after their base.
    const QCollator& collator() const { return m_collator; }
    // The sort key of a cell of words, made when first sorted by and kept until the row changes.
    const QCollatorSortKey& sortKey(int r, int column) const;

    // Reads every row again (Load, or a change the table cannot place).
    void reload();

signals:
    // A refused cell edit: what to tell the user; nothing was written.
    void editRefused(const QString& message);
    // A cell edit to the value the cell holds: nothing was written and no step made.
    void nothingChanged(const QString& message);
    // A team of the team list now has another name (a rename, or its undo).
    void teamNameChanged(const QString& from, const QString& to);

private:
    void readRow(Row& row, QByteArrayView file, qint64 record) const;
    void readSquads(QByteArrayView file);
    void readChanged();
    void forgetSortKeys(int r);
    QStringList listedTeamNames() const;

    PlayerDocument* m_document;
    QPointer<const TeamDocument> m_teams;
    QStringList m_captions;
    QCollator m_collator;
    std::vector<Row> m_rows;
    // By column, each empty until that column is first sorted by.
    mutable std::vector<std::vector<std::optional<QCollatorSortKey>>> m_sortKeys;
    // One key for each text of a column, so that equal texts have one key: Qt's keys on Windows
    // carry bytes the system did not write, and two keys of one text need not compare equal.
    mutable std::vector<QHash<QString, QCollatorSortKey>> m_keysOfTexts;
    QSet<int> m_changed;
    bool m_squadsChanged = false;
    // The team list's names as last read, to tell what a rename renamed.
    QStringList m_teamNames;
};

// Lower case without the accents of the code page ("Ł" and "Đ" included), for a filter that
// ignores them.
QString withoutAccents(const QString& text);

} // namespace player
} // namespace sb
