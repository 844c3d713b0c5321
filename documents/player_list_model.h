#pragma once

#include "format/player_table.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

namespace sb::player {

// The players of the loaded file in one model, so that every view of them shares an index: row i
// holds the name the player list shows, and the shirt name, identifier and name offset of the
// same player.
class PlayerListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        ShirtNameRole = Qt::UserRole + 1,
        IdRole,         // as a number
        NameOffsetRole, // as a number
    };

    explicit PlayerListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void setEntries(QList<PlayerListEntry> entries);
    void clear();

    int count() const { return int(m_rows.size()); }
    // Made afresh from what the row holds.
    PlayerListEntry entry(int row) const;
    QList<PlayerListEntry> entries() const;
    // The row's name, valid until the list next changes.
    QStringView name(int row) const;
    // The identifiers in list order, for looking players up by identifier.
    std::vector<qint32> identifiers() const;

    // A record rewritten: its row shows what the record now holds.
    void setEntry(int row, PlayerListEntry entry);

private:
    // The texts of every row lie back to back in one buffer: a QString each would take three
    // times the memory (the list holds every player of the file).
    struct Row
    {
        qint64 nameOffset = 0;
        qint32 id = 0;
        qint32 textAt = 0; // the name, then the shirt name
        qint32 nameLength = 0;
        qint32 shirtNameLength = 0;
    };

    Row appendRow(const PlayerListEntry& entry);
    QStringView shirtName(const Row& row) const;
    // The buffer again with only the texts rows hold.
    void dropReplacedTexts();

    std::vector<Row> m_rows;
    QString m_texts;
    qsizetype m_replacedTexts = 0; // characters of texts no row holds
};

} // namespace sb::player
