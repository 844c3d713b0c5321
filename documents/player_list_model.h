#pragma once

#include "format/player_table.h"

#include <QAbstractListModel>
#include <QList>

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

    int count() const { return int(m_entries.size()); }
    const PlayerListEntry& entry(int row) const { return m_entries[row]; }
    const QList<PlayerListEntry>& entries() const { return m_entries; }
    // The identifiers in list order, for looking players up by identifier.
    std::vector<qint32> identifiers() const;

    // A record rewritten: its row shows what the record now holds.
    void setEntry(int row, PlayerListEntry entry);

private:
    QList<PlayerListEntry> m_entries;
};

} // namespace sb::player
