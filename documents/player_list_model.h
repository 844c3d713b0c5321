#pragma once

#include "format/player_table.h"

#include <QAbstractListModel>
#include <QList>

#include <vector>

namespace sb::player {

// The player list and its companions in one model, so they always share an index: row i holds
// the name List1 shows (and odabir_timova mirrors), the shirt-name text of igraci_skraceno, the
// identifier of listaid and the name offset of adrese_naziv.
class PlayerListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        ShirtNameRole = Qt::UserRole + 1, // igraci_skraceno
        IdRole,                           // listaid, as a number
        NameOffsetRole,                   // adrese_naziv, as a number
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
