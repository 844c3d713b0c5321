/*
 * Keeps the player rows in one flat list and serves them to Qt views by role. The whole list is
 * swapped inside a model reset, while a single row is replaced in place and announced with
 * dataChanged, and only if something listed differs. PlayerDocument copies the identifiers from
 * here and builds its lookups on them.
 */
#include "documents/player_list_model.h"

namespace sb::player {

PlayerListModel::PlayerListModel(QObject* parent) : QAbstractListModel(parent) {}

int PlayerListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row has no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : count();
}

QVariant PlayerListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const PlayerListEntry& e = m_entries[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return e.name;
    case ShirtNameRole:
        return e.shirtName;
    case IdRole:
        return e.id;
    case NameOffsetRole:
        return e.nameOffset;
    default:
        return {};
    }
}

void PlayerListModel::setEntries(QList<PlayerListEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

void PlayerListModel::clear()
{
    // An empty model stays quiet, so no needless reset reaches the views.
    if (m_entries.isEmpty())
        return;
    setEntries({});
}

std::vector<qint32> PlayerListModel::identifiers() const
{
    // Position i is row i, repeats included; PlayerDocument's row lookup relies on that.
    std::vector<qint32> ids;
    ids.reserve(std::size_t(m_entries.size()));
    for (const PlayerListEntry& e : m_entries)
        ids.push_back(e.id);
    return ids;
}

void PlayerListModel::setEntry(int row, PlayerListEntry entry)
{
    if (row < 0 || row >= count())
        return;
    // A record rewritten in its ratings alone lists the same: its views have nothing to show again.
    const PlayerListEntry& old = m_entries[row];
    if (old.name == entry.name && old.shirtName == entry.shirtName && old.id == entry.id &&
        old.nameOffset == entry.nameOffset)
        return;
    m_entries[row] = std::move(entry);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole, ShirtNameRole});
}

} // namespace sb::player
