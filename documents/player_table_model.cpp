/*
 * Holds the decoded players in memory as table rows and keeps them in step with the working copy.
 * Edits don't touch the rows: setData() writes through the document, whose signals mark what
 * changed, and readChanged() then reads those rows again from the file. When the rows no longer
 * fit the file, reload() starts afresh. Squads are joined to the rows by player ID, and sort keys
 * are made on demand and dropped when the cells they stand for may have changed.
 */
#include "documents/player_table_model.h"

#include "documents/player_cell_edit.h"
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "format/player_layout.h"
#include "format/position_codes.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"
#include "storage/working_copy.h"
#include "wording/message_text.h"
#include "wording/step_names.h"

#include <cmath>
#include <limits>

namespace sb::player {

using namespace columns;

namespace {

// The squads a player is in, as export writes them.
enum SquadColumn
{
    // The squad columns follow directly after the record's cells, so RecordCellCount is both the
    // first of them and the bound isReadOnly() uses. The captions are indexed by the same numbers,
    // so their order has to agree.
    TeamsCell = RecordCellCount,
    NumbersCell,
    TableColumnCount
};

// The position column sorts in the order of the position combo, a code it does not show last.
double positionOrder(int code)
{
    // If code 40 has no entry it sorts at 1040, behind the listed ones and among the other
    // unlisted codes by its number.
    const auto entry = positionEntryFor(code);
    return entry ? double(*entry) : 1000 + double(code);
}

QString squadNumbersText(const QList<int>& numbers)
{
    QStringList texts;
    for (const int n : numbers)
        texts.append(QString::number(n));
    return texts.join(u' ');
}

} // namespace

QString withoutAccents(const QString& text)
{
    QString bare;
    bare.reserve(text.size());
    // Form D splits an accented letter into its base and a combining mark, and the mark is
    // skipped: "Ž" becomes "Z" and a caron, and leaves "z". "Łódź" comes out as "lodz".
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
    // Set before any key is made: the keys are cached, and keys made under different settings
    // could not be compared.
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    PlayerListModel* players = document->players();
    connect(players, &QAbstractItemModel::modelReset, this, &PlayerTableModel::reload);
    connect(document, &PlayerDocument::recordsRewritten, this, [this](const QList<qint64>& records) {
        // A record past the loaded rows has no row to mark; if the number of players has changed,
        // readChanged() reloads the table anyway.
        for (const qint64 k : records)
            if (k < qint64(m_rows.size()))
                m_changed.insert(int(k));
        readChanged();
    });
    // A squad edit changes the squad columns of the players it moves, and a team renamed (or its
    // rename undone) the name those columns give him.
    const auto squadsChanged = [this] {
        m_squadsChanged = true;
        readChanged();
    };
    connect(document, &PlayerDocument::rosterChanged, this, squadsChanged);
    // The table also works without a team document; the squads are then indexed with empty team
    // lists.
    if (teams) {
        m_teamNames = listedTeamNames();
        connect(teams, &TeamDocument::listsChanged, this, [this, squadsChanged] {
            m_teamNames = listedTeamNames();
            squadsChanged();
        });
        connect(teams, &TeamDocument::teamRenamed, this, [this, squadsChanged](int team) {
            // The old name must be taken before the list is read again. The cells are brought up
            // to date before teamNameChanged goes out, so a receiver that looks at the table finds
            // the new name in it.
            const QString from = m_teamNames.value(team);
            m_teamNames = listedTeamNames();
            squadsChanged();
            if (const QString to = m_teamNames.value(team); !from.isEmpty() && to != from)
                emit teamNameChanged(from, to);
        });
    }
    reload();
}

int PlayerTableModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent has none.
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
    // Display and edit share one text, so an editor opens with the text the cell shows.
    return cellText(index.row(), index.column());
}

QString PlayerTableModel::cellText(int r, int column) const
{
    const Row& row = m_rows[std::size_t(r)];
    switch (column) {
    case NameCell:
        return row.record.fields.name;
    case ShirtNameCell:
        return row.record.fields.shirtName;
    case TeamsCell:
        return row.squads.teams.join(QStringLiteral("; "));
    case NumbersCell:
        return squadNumbersText(row.squads.numbers);
    default:
        return cellOf(row.record, r, column);
    }
}

// A position gives its place in the sort order, not its code, so this number is for comparing and
// not for writing back.
double PlayerTableModel::number(int r, int column) const
{
    const Record& record = m_rows[std::size_t(r)].record;
    if (column == PositionCell)
        return positionOrder(record.fields.positionCode);
    const auto value = numberOf(record, r, column);
    return value ? double(*value) : std::numeric_limits<double>::quiet_NaN();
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

// m_rows is left alone here; the row is read again when the document reports the record as
// rewritten. An edit that changes nothing still returns true, as it was accepted.
bool PlayerTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || isReadOnly(index.column()))
        return false;
    const QString step = step::named(step::editCell(m_captions[index.column()]),
                                     m_document->players()->entry(index.row()).name);
    auto written = writeCells(*m_document, {{index.row(), index.column(), value.toString()}}, step);
    if (!written) {
        emit editRefused(written.error());
        return false;
    }
    if (*written == CellsWritten::Unchanged)
        emit nothingChanged(nothingChangedText(step, QStringLiteral("the cell holds this value already")));
    return true;
}

bool PlayerTableModel::isReadOnly(int column)
{
    return column == IndexCell || column == IdCell || column >= RecordCellCount;
}

// The word columns are listed and the rest count as numbers, so a new column of words has to be
// added here. Index and Player ID are numbers too, though read-only.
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

// Two caches work together: one by cell, for quick access while sorting, and one by text, from
// which the cells are filled. Two players of the same name thus get copies of one key. The
// reference holds until the cell's key is forgotten or the table reloads.
const QCollatorSortKey& PlayerTableModel::sortKey(int r, int column) const
{
    auto& keys = m_sortKeys[std::size_t(column)];
    // Sized on first use; the number of rows changes only in reload(), which drops these lists.
    if (keys.empty())
        keys.resize(m_rows.size());
    auto& key = keys[std::size_t(r)];
    if (!key) {
        if (m_keysOfTexts.size() <= std::size_t(column))
            m_keysOfTexts.resize(std::size_t(column) + 1);
        auto& ofTexts = m_keysOfTexts[std::size_t(column)];
        const QString text = cellText(r, column);
        auto found = ofTexts.constFind(text);
        if (found == ofTexts.constEnd())
            found = ofTexts.insert(text, m_collator.sortKey(text));
        key = *found;
    }
    return *key;
}

// The keys by text stay, since a text's key doesn't depend on the row. Columns not yet sorted by
// have an empty list and must be skipped, as there is nothing at r.
void PlayerTableModel::forgetSortKeys(int r)
{
    for (auto& keys : m_sortKeys)
        if (!keys.empty())
            keys[std::size_t(r)].reset();
}

// The record's span is used untested, so callers first make sure that the file reaches as far as
// the last row.
void PlayerTableModel::readRow(Row& row, QByteArrayView file, qint64 record) const
{
    Record read = decodeRecord(*recordSpan(file, record));
    // Folding is the dearest part of a row: a change of every player's rating keeps the names.
    const bool sameNames = !row.foldedNames.isEmpty() && read.fields.name == row.record.fields.name &&
                           read.fields.shirtName == row.record.fields.shirtName;
    // The old record is replaced only after the comparison above, which needs its names.
    row.record = std::move(read);
    if (sameNames)
        return;
    // The line break keeps the end of one name and the start of the other from matching as one
    // word. It also makes the folded text non-empty even for a player without names, so empty
    // means a row not read yet.
    const QString names = row.record.fields.name + u'\n' + row.record.fields.shirtName;
    row.foldedNames = names.toCaseFolded();
    row.bareNames = withoutAccents(names);
}

void PlayerTableModel::reload()
{
    beginResetModel();
    m_rows.clear();
    m_changed.clear();
    // One empty list for each column; readSquads() indexes them, so they must exist before it
    // runs.
    m_sortKeys.assign(std::size_t(TableColumnCount), {});
    m_keysOfTexts.clear();
    const int count = m_document->players()->count();
    // With no players the file is not opened, and the made-up failure leads to an empty table. A
    // read that fails, or a file too short for the last player, also leaves the table empty.
    auto file = count > 0 ? WorkingCopy(m_document->workingCopyPath()).readAll() : fail(QString());
    if (file && recordSpan(*file, count - 1)) {
        m_rows.resize(std::size_t(count));
        for (int k = 0; k < count; ++k)
            readRow(m_rows[std::size_t(k)], *file, k);
        // Comes after the rows, whose player IDs it looks up.
        readSquads(*file);
    }
    endResetModel();
}

QStringList PlayerTableModel::listedTeamNames() const
{
    QStringList names;
    if (m_teams)
        for (const team::TeamEntry& team : m_teams->lists().teams)
            names.append(team.name);
    return names;
}

void PlayerTableModel::readSquads(QByteArrayView file)
{
    // m_teams turns null when the team document is destroyed, and empty lists then take its place.
    const RosterIndex squads = rosterIndex(file, m_teams ? m_teams->lists() : team::TeamLists{});
    for (std::size_t k = 0; k < m_rows.size(); ++k)
        m_rows[k].squads = squads.value(m_rows[k].record.fields.id);
    // A squad edit may alter these two columns in any row, so their keys are dropped as a whole.
    for (const int column : {int(TeamsCell), int(NumbersCell)})
        m_sortKeys[std::size_t(column)].clear();
}

void PlayerTableModel::readChanged()
{
    if (m_changed.isEmpty() && !m_squadsChanged)
        return;
    // With another number of players the marked rows can't be placed, and only a full reset tells
    // the views of added or removed rows.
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
    // Changed rows 7, 3 and 12 give one signal for rows 3 to 12, the unchanged ones between
    // included. With no changed rows last stays -1, below first, and no signal is sent.
    int first = int(m_rows.size());
    int last = -1;
    for (const int r : changed) {
        readRow(m_rows[std::size_t(r)], *file, r);
        // Done before dataChanged goes out, because a view that sorts again on that signal would
        // otherwise get the key of the old text.
        forgetSortKeys(r);
        first = std::min(first, r);
        last = std::max(last, r);
    }
    if (last >= first)
        emit dataChanged(index(first, 0), index(last, RecordCellCount - 1));
    // Follows the records, so that squads are looked up by the IDs just read. The flag is cleared
    // before the signal is sent.
    if (std::exchange(m_squadsChanged, false)) {
        readSquads(*file);
        emit dataChanged(index(0, TeamsCell), index(int(m_rows.size()) - 1, NumbersCell));
    }
}

} // namespace sb::player
