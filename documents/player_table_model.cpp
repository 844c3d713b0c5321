#include "documents/player_table_model.h"

#include "documents/player_cell_edit.h"
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "format/player_layout.h"
#include "format/working_copy.h"
#include "sheets/csv_table.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"

#include <cmath>
#include <limits>

namespace sb::player {

using namespace columns;

namespace {

// The squads a player is in, as export writes them.
enum SquadColumn
{
    TeamsCell = RecordCellCount,
    NumbersCell,
    TableColumnCount
};

// The position column sorts in the order of the position combo, a code it does not show last.
double positionOrder(const QString& cell)
{
    const qsizetype entry = positionWords().indexOf(cell);
    return entry >= 0 ? double(entry) : 1000 + cell.toDouble();
}

} // namespace

QString withoutAccents(const QString& text)
{
    QString bare;
    bare.reserve(text.size());
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // Letters with a stroke have no decomposition.
        switch (c.unicode()) {
        case u'Ł':
        case u'ł':
            bare.append(u'l');
            break;
        case u'Đ':
        case u'đ':
            bare.append(u'd');
            break;
        default:
            bare.append(c.toCaseFolded());
        }
    }
    return bare;
}

PlayerTableModel::PlayerTableModel(PlayerDocument* document, const TeamDocument* teams, QObject* parent)
    : QAbstractTableModel(parent), m_document(document), m_teams(teams), m_captions(playerSheetHeader()),
      m_collator(QLocale(QLocale::Slovenian, QLocale::Slovenia))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    PlayerListModel* players = document->players();
    connect(players, &QAbstractItemModel::modelReset, this, &PlayerTableModel::reload);
    connect(document, &PlayerDocument::recordsRewritten, this, [this](const QList<qint64>& records) {
        for (const qint64 k : records)
            m_changed.insert(int(k));
        readChanged();
    });
    connect(document, &PlayerDocument::rosterChanged, this, [this] {
        // A squad edit changes the squad columns of the players it moves.
        m_squadsChanged = true;
        readChanged();
    });
    reload();
}

int PlayerTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PlayerTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_captions.size());
}

QVariant PlayerTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_rows[std::size_t(index.row())].cells[index.column()];
}

QVariant PlayerTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_captions.value(section);
    return section + 1;
}

Qt::ItemFlags PlayerTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && !isReadOnly(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool PlayerTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || isReadOnly(index.column()))
        return false;
    const QString text = value.toString();
    if (text == m_rows[std::size_t(index.row())].cells[index.column()])
        return true;
    const QString step = QStringLiteral("Edit %1: %2")
                             .arg(m_captions[index.column()], m_document->players()->entry(index.row()).name);
    if (auto written = writeCells(*m_document, {{index.row(), index.column(), text}}, step); !written) {
        emit editRefused(written.error());
        return false;
    }
    return true;
}

bool PlayerTableModel::isReadOnly(int column)
{
    return column == IndexCell || column == IdCell || column >= RecordCellCount;
}

bool PlayerTableModel::isNumberColumn(int column)
{
    switch (column) {
    case NameCell:
    case ShirtNameCell:
    case PositionCell:
    case FootCell:
    case RegisteredCell:
    case SpecialCell:
    case TeamsCell:
    case NumbersCell:
        return false;
    default:
        return column >= 0 && column < TableColumnCount;
    }
}

bool PlayerTableModel::isNameColumn(int column)
{
    return column == NameCell || column == ShirtNameCell;
}

const QCollatorSortKey& PlayerTableModel::nameKey(int r, int column) const
{
    auto& keys = column == NameCell ? m_nameKeys : m_shirtKeys;
    auto& key = keys[std::size_t(r)];
    if (!key)
        key = m_collator.sortKey(m_rows[std::size_t(r)].cells[column]);
    return *key;
}

PlayerTableModel::Row PlayerTableModel::readRow(QByteArrayView file, qint64 record) const
{
    Row row;
    const Record decoded = decodeRecord(*recordSpan(file, record));
    row.cells = cellsOf(decoded, record);
    for (QString& cell : row.cells)
        cell = csv::readText(cell);
    row.numbers.assign(TableColumnCount, std::numeric_limits<double>::quiet_NaN());
    for (int column = 0; column < RecordCellCount; ++column)
        if (isNumberColumn(column))
            row.numbers[std::size_t(column)] = row.cells[column].toDouble();
    row.numbers[PositionCell] = positionOrder(row.cells[PositionCell]);
    const QString names = row.cells[NameCell] + u'\n' + row.cells[ShirtNameCell];
    row.foldedNames = names.toCaseFolded();
    row.bareNames = withoutAccents(names);
    return row;
}

void PlayerTableModel::reload()
{
    beginResetModel();
    m_rows.clear();
    m_changed.clear();
    const int count = m_document->players()->count();
    auto file = count > 0 ? WorkingCopy(m_document->workingCopyPath()).readAll() : fail(QString());
    if (file && recordSpan(*file, count - 1)) {
        m_rows.reserve(std::size_t(count));
        for (int k = 0; k < count; ++k)
            m_rows.push_back(readRow(*file, k));
        readSquads(*file);
    }
    m_nameKeys.assign(m_rows.size(), std::nullopt);
    m_shirtKeys.assign(m_rows.size(), std::nullopt);
    endResetModel();
}

void PlayerTableModel::readSquads(QByteArrayView file)
{
    const RosterIndex squads = rosterIndex(file, m_teams ? m_teams->lists() : team::TeamLists{});
    for (std::size_t k = 0; k < m_rows.size(); ++k) {
        Row& row = m_rows[k];
        const RosterPlaces places = squads.value(m_document->players()->entry(int(k)).id);
        QStringList numbers;
        for (int n : places.numbers)
            numbers.append(QString::number(n));
        row.teams = places.teams;
        row.cells.resize(RecordCellCount);
        row.cells << places.teams.join(QStringLiteral("; ")) << numbers.join(u' ');
    }
}

void PlayerTableModel::readChanged()
{
    if (m_changed.isEmpty() && !m_squadsChanged)
        return;
    if (int(m_rows.size()) != m_document->players()->count()) {
        reload();
        return;
    }
    auto file = WorkingCopy(m_document->workingCopyPath()).readAll();
    if (!file || !recordSpan(*file, qint64(m_rows.size()) - 1)) {
        reload();
        return;
    }
    // The rows change in place, so that the views keep their sort, filter and selection.
    const QSet<int> changed = std::exchange(m_changed, {});
    int first = int(m_rows.size());
    int last = -1;
    for (const int r : changed) {
        Row row = readRow(*file, r);
        Row& old = m_rows[std::size_t(r)];
        row.teams = old.teams;
        row.cells << old.cells.sliced(RecordCellCount);
        old = std::move(row);
        m_nameKeys[std::size_t(r)].reset();
        m_shirtKeys[std::size_t(r)].reset();
        first = std::min(first, r);
        last = std::max(last, r);
    }
    if (std::exchange(m_squadsChanged, false)) {
        readSquads(*file);
        first = 0;
        last = int(m_rows.size()) - 1;
    }
    if (last >= first)
        emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

} // namespace sb::player
