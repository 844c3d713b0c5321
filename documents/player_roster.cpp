// The squad part of the player document: the roster table held since Load, and its edits.
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "format/roster_sheet.h"
#include "format/team_layout.h"
#include "format/working_copy.h"

#include <algorithm>

namespace sb {

namespace {

using namespace sb::team;

const QString kNumber = QStringLiteral("Number");
const QString kRemove = QStringLiteral("Remove");
const QString kTransfer = QStringLiteral("Transfer");

QString directionName(RosterDirection direction)
{
    return direction == RosterDirection::Up ? QStringLiteral("Move UP") : QStringLiteral("Down");
}

// The record's index in the table: records lie back to back from the table's start.
qsizetype recordIndex(qint64 offset)
{
    return qsizetype((offset - roster_layout::kTableOffset) / roster_layout::kRecordSize);
}

} // namespace

void PlayerDocument::readRoster(QByteArrayView file)
{
    // The set and the rows by identifier are made when an edit or a name first needs them.
    m_loadedIds.clear();
    m_firstRowOf.clear();
    m_ids = m_players->identifiers();
    // The search for a team's record is bounded by the player count and the file's end.
    m_rosterTable = file.isEmpty() ? QList<RosterRecord>() : readRosterTable(file, qint64(m_ids.size()));
    emit rosterChanged();
}

void PlayerDocument::refreshRoster(const ByteChanges& written)
{
    // Only the records a write touched are read again.
    const WorkingCopy copy(workingCopyPath());
    QSet<qsizetype> touched;
    for (const ByteChange& change : written) {
        if (change.offset + change.bytes.size() <= roster_layout::kTableOffset)
            continue;
        const qsizetype first = recordIndex(std::max(change.offset, roster_layout::kTableOffset));
        const qsizetype last = recordIndex(change.offset + change.bytes.size() - 1);
        for (qsizetype k = first; k <= last && k < m_rosterTable.size(); ++k)
            touched.insert(k);
    }
    for (const qsizetype k : touched) {
        RosterRecord& record = m_rosterTable[k];
        if (const auto bytes = copy.read(record.offset, roster_layout::kRecordSize))
            record = decodeRosterRecord(*bytes, record.offset);
    }
    emit rosterChanged();
}

const QSet<qint32>& PlayerDocument::loadedIds() const
{
    if (m_loadedIds.isEmpty() && !m_ids.empty())
        m_loadedIds = QSet<qint32>(m_ids.begin(), m_ids.end());
    return m_loadedIds;
}

const QHash<qint32, int>& PlayerDocument::rowsById() const
{
    if (m_firstRowOf.isEmpty() && !m_ids.empty())
        for (int row = int(m_ids.size()) - 1; row >= 0; --row)
            m_firstRowOf.insert(m_ids[row], row);
    return m_firstRowOf;
}

const RosterRecord* PlayerDocument::rosterRecordOf(qint32 teamId) const
{
    return team::rosterOf(m_rosterTable, teamId);
}

QList<RosterEntry> PlayerDocument::rosterOf(qint32 teamId) const
{
    const RosterRecord* record = rosterRecordOf(teamId);
    if (!record)
        return {};
    return rosterEntries(record->rosterSlots, m_ids);
}

QList<RosterPlace> PlayerDocument::rosterPlacesOf(qint32 playerId) const
{
    return rosterPlaces(m_rosterTable, playerId);
}

std::optional<qint32> PlayerDocument::shownPlayerId() const
{
    if (!m_shown || !m_shown->row || *m_shown->row >= m_players->count())
        return std::nullopt;
    return m_players->entry(*m_shown->row).id;
}

QString PlayerDocument::playerName(qint32 playerId) const
{
    const QHash<qint32, int>& firstRowOf = rowsById();
    const auto row = firstRowOf.constFind(playerId);
    if (row == firstRowOf.cend() || *row >= m_players->count())
        return QStringLiteral("player %1").arg(playerId);
    return m_players->entry(*row).name;
}

QString PlayerDocument::teamName(qint32 teamId) const
{
    if (m_teamName) {
        const QString name = m_teamName(teamId);
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("team %1").arg(teamId);
}

void PlayerDocument::setTeamNames(std::function<QString(qint32 teamId)> name)
{
    m_teamName = std::move(name);
}

void PlayerDocument::setRosterTeam(std::optional<qint32> teamId)
{
    m_rosterTeam = teamId;
    emit rosterChanged();
}

RosterNaming PlayerDocument::naming() const
{
    return {[this](qint32 id) { return playerName(id); }, [this](qint32 id) { return teamName(id); }};
}

Result<void> PlayerDocument::writeRosterEdit(const QString& name, const QString& detail,
                                             const Result<ByteChanges>& changes)
{
    const QString action = name.section(u':', 0, 0);
    if (!changes)
        return fail(QStringLiteral("%1: %2 Nothing was written.").arg(action, changes.error()));
    if (changes->isEmpty())
        return {};
    if (auto written = writeEdit(name, detail, rosterBytesAt(*changes), *changes); !written)
        return fail(QStringLiteral("%1: %2").arg(action, written.error()));
    refreshRoster(*changes);
    return {};
}

ByteChanges PlayerDocument::rosterBytesAt(const ByteChanges& changes) const
{
    // The old bytes are those the document holds; the write path checks the file still has them.
    ByteChanges before;
    for (const ByteChange& change : changes) {
        const RosterRecord& record = m_rosterTable[recordIndex(change.offset)];
        const QByteArray bytes = encodeRosterRecord(record);
        before.append({change.offset, bytes.mid(change.offset - record.offset, change.bytes.size())});
    }
    return before;
}

Result<PlayerDocument::PendingStep> PlayerDocument::shirtNumberStep(qint32 teamId, qint32 playerId,
                                                                    int shirtNumber) const
{
    const RosterRecord* record = rosterRecordOf(teamId);
    if (!record)
        return fail(QStringLiteral("%1 has no roster record in the player file, so a shirt number has no "
                                   "place there. Nothing was written.")
                        .arg(teamName(teamId)));
    const auto changes = setShirtNumberOf(*record, playerId, shirtNumber, loadedIds(), naming());
    if (!changes)
        return fail(QStringLiteral("%1 Nothing was written.").arg(changes.error()));
    if (changes->isEmpty())
        return PendingStep{kNumber, {}, {}, {}, {}};
    const int slot = *firstSlotOf(*record, playerId);
    return PendingStep{kNumber,
                       QStringLiteral("%1: %2 in %3").arg(kNumber, playerName(playerId), teamName(teamId)),
                       QStringLiteral("slot %1: No. %2 → No. %3")
                           .arg(slot)
                           .arg(record->rosterSlots[slot].shirtNumber)
                           .arg(shirtNumber),
                       rosterBytesAt(*changes), *changes};
}

bool PlayerDocument::canMove(qint32 teamId, int slot, RosterDirection direction) const
{
    const RosterRecord* record = rosterRecordOf(teamId);
    return record && team::moveInRoster(*record, slot, direction, loadedIds()).ok();
}

Result<void> PlayerDocument::moveInRoster(qint32 teamId, int slot, RosterDirection direction)
{
    const QString action = directionName(direction);
    const RosterRecord* record = rosterRecordOf(teamId);
    if (!record)
        return fail(QStringLiteral("%1: %2 has no roster record in the player file. Nothing was written.")
                        .arg(action, teamName(teamId)));
    const auto changes = team::moveInRoster(*record, slot, direction, loadedIds(), naming());
    // The slot swapped with: the nearest one that holds a loaded player.
    const int step = direction == RosterDirection::Up ? -1 : 1;
    int other = slot + step;
    while (changes && other >= 0 && other < roster_layout::kSlotCount &&
           !loadedIds().contains(record->rosterSlots[other].playerId))
        other += step;
    const qint32 playerId =
        slot >= 0 && slot < roster_layout::kSlotCount ? record->rosterSlots[slot].playerId : 0;
    return writeRosterEdit(QStringLiteral("%1: %2 in %3").arg(action, playerName(playerId), teamName(teamId)),
                           QStringLiteral("slot %1 ↔ slot %2").arg(slot).arg(other), changes);
}

Result<void> PlayerDocument::removeFromRoster(qint32 teamId, int slot)
{
    const RosterRecord* record = rosterRecordOf(teamId);
    if (!record)
        return fail(QStringLiteral("%1: %2 has no roster record in the player file. Nothing was written.")
                        .arg(kRemove, teamName(teamId)));
    const qint32 playerId =
        slot >= 0 && slot < roster_layout::kSlotCount ? record->rosterSlots[slot].playerId : 0;
    return writeRosterEdit(
        QStringLiteral("%1: %2 from %3").arg(kRemove, playerName(playerId), teamName(teamId)),
        QStringLiteral("slot %1 emptied, the later slots move up").arg(slot),
        team::removeFromRoster(*record, slot, m_rosterTable, loadedIds(), naming()));
}

Result<void> PlayerDocument::transferToTeam(qint32 playerId, qint32 teamId, std::optional<int> shirtNumber,
                                            TransferKind kind)
{
    const auto changes =
        team::transferToTeam(m_rosterTable, playerId, teamId, shirtNumber, kind, loadedIds(), naming());
    QString name = QStringLiteral("%1: %2 to %3").arg(kTransfer, playerName(playerId), teamName(teamId));
    QString detail = kind == TransferKind::Add ? QStringLiteral("added") : QStringLiteral("moved");
    if (changes) {
        const RosterRecord& target = *rosterRecordOf(teamId);
        const int slot = *firstUnusedSlot(target, loadedIds());
        // The number the edit gives him is in the change of the target record's shirt bytes.
        QByteArray after = encodeRosterRecord(target);
        for (const ByteChange& c : *changes)
            if (c.offset >= target.offset && c.offset + c.bytes.size() <= target.offset + after.size())
                after.replace(c.offset - target.offset, c.bytes.size(), c.bytes);
        const RosterRecord edited = decodeRosterRecord(after, target.offset);
        detail = QStringLiteral("%1: slot %2, No. %3")
                     .arg(detail)
                     .arg(slot)
                     .arg(edited.rosterSlots[slot].shirtNumber);
        const QList<RosterPlace> places = rosterPlacesOf(playerId);
        if (kind == TransferKind::Move && !places.isEmpty()) {
            name =
                QStringLiteral("%1: %2 from %3 to %4")
                    .arg(kTransfer, playerName(playerId), teamName(places.first().teamId), teamName(teamId));
        }
    }
    return writeRosterEdit(name, detail, changes);
}

Result<QByteArray> PlayerDocument::exportSquads(const team::TeamLists& teams) const
{
    const auto file = WorkingCopy(workingCopyPath()).readAll();
    if (!file)
        return file.takeError();
    return exportRosters(*file, teams);
}

Result<sheet::ImportOutcome> PlayerDocument::checkSquadImport(QByteArrayView csv,
                                                              const team::TeamLists& teams) const
{
    const auto file = WorkingCopy(workingCopyPath()).readAll();
    if (!file)
        return file.takeError();
    return importRosters(*file, teams, csv);
}

Result<void> PlayerDocument::applySquadImport(const sheet::ImportOutcome& import)
{
    if (import.changes.isEmpty())
        return {};
    const QString name = import.changedRecords == 1
                             ? QStringLiteral("Import squads: 1 team changed")
                             : QStringLiteral("Import squads: %1 teams changed").arg(import.changedRecords);
    if (auto written = writeChanges(name, import.changed.join(u'\n'), import.changes); !written)
        return written;
    refreshAfterWrite(import.changes, true);
    return {};
}

} // namespace sb
