/*
 * Serves the player list to Qt views from compact rows whose texts share one buffer. A full load
 * replaces rows and buffer inside a model reset, while a change to one row appends its new texts
 * and leaves the old ones behind as counted waste. Once that waste passes half the buffer, the
 * texts still in use are packed together again. Reads slice the buffer by a row's start and
 * lengths, so rows and buffer must always change together.
 */
#include "documents/player_list_model.h"

#include <utility>

namespace sb::player {

PlayerListModel::PlayerListModel(QObject* parent) : QAbstractListModel(parent) {}

int PlayerListModel::rowCount(const QModelIndex& parent) const
{
    // Only the invalid root index has rows; reporting some under a valid one would make the flat
    // list a tree.
    return parent.isValid() ? 0 : count();
}

QVariant PlayerListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return name(index.row()).toString();
    case ShirtNameRole:
        return shirtName(row).toString();
    case IdRole:
        return row.id;
    case NameOffsetRole:
        return row.nameOffset;
    default:
        return {};
    }
}

PlayerListEntry PlayerListModel::entry(int row) const
{
    // The row is not checked here: callers keep it from 0 to count() - 1.
    const Row& r = m_rows[std::size_t(row)];
    return {name(row).toString(), shirtName(r).toString(), r.id, r.nameOffset};
}

QList<PlayerListEntry> PlayerListModel::entries() const
{
    QList<PlayerListEntry> all;
    all.reserve(count());
    for (int row = 0; row < count(); ++row)
        all.append(entry(row));
    return all;
}

QStringView PlayerListModel::name(int row) const
{
    const Row& r = m_rows[std::size_t(row)];
    return QStringView(m_texts).mid(r.textAt, r.nameLength);
}

QStringView PlayerListModel::shirtName(const Row& row) const
{
    // The shirt name starts where the name ends: with textAt 10, nameLength 5 and shirtNameLength
    // 3, the name is characters 10 to 14 and the shirt name 15 to 17.
    return QStringView(m_texts).mid(row.textAt + row.nameLength, row.shirtNameLength);
}

PlayerListModel::Row PlayerListModel::appendRow(const PlayerListEntry& entry)
{
    // The start is the buffer's size before the appends below, so the row must be built first.
    const Row row{entry.nameOffset, entry.id, qint32(m_texts.size()), qint32(entry.name.size()),
                  qint32(entry.shirtName.size())};
    m_texts.append(entry.name);
    m_texts.append(entry.shirtName);
    return row;
}

void PlayerListModel::setEntries(QList<PlayerListEntry> entries)
{
    beginResetModel();
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_texts.clear();
    m_replacedTexts = 0;
    qsizetype length = 0;
    for (const PlayerListEntry& e : std::as_const(entries))
        length += e.name.size() + e.shirtName.size();
    m_texts.reserve(length);
    m_rows.reserve(std::size_t(entries.size()));
    for (const PlayerListEntry& e : std::as_const(entries))
        m_rows.push_back(appendRow(e));
    endResetModel();
}

void PlayerListModel::clear()
{
    if (m_rows.empty())
        return;
    setEntries({});
}

std::vector<qint32> PlayerListModel::identifiers() const
{
    std::vector<qint32> ids;
    ids.reserve(m_rows.size());
    for (const Row& r : m_rows)
        ids.push_back(r.id);
    return ids;
}

void PlayerListModel::setEntry(int row, PlayerListEntry entry)
{
    if (row < 0 || row >= count())
        return;
    // A record rewritten in its ratings alone lists the same: its views have nothing to show again.
    Row& old = m_rows[std::size_t(row)];
    if (name(row) == entry.name && shirtName(old) == entry.shirtName && old.id == entry.id &&
        old.nameOffset == entry.nameOffset)
        return;
    // Counted before the row is overwritten, since its old lengths are lost then.
    m_replacedTexts += old.nameLength + old.shirtNameLength;
    old = appendRow(entry);
    // An import rewriting every player would otherwise grow the buffer each time.
    if (m_replacedTexts > m_texts.size() / 2)
        dropReplacedTexts();
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole, ShirtNameRole});
}

void PlayerListModel::dropReplacedTexts()
{
    // The old buffer stays whole until the loop ends, because rows changed since loading point to
    // places out of row order.
    const QString all = std::exchange(m_texts, QString());
    m_texts.reserve(all.size() - m_replacedTexts);
    for (Row& r : m_rows) {
        const qint32 at = qint32(m_texts.size());
        m_texts.append(QStringView(all).mid(r.textAt, r.nameLength + r.shirtNameLength));
        r.textAt = at;
    }
    m_replacedTexts = 0;
}

} // namespace sb::player
