// The squad part of the player document: the roster table held since Load, and the write of its
// edits.
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "format/team_layout.h"
#include "storage/working_copy.h"
#include "wording/action_names.h"
#include "wording/change_text.h"
#include "wording/message_text.h"
#include "wording/step_names.h"

#include <algorithm>

namespace sb {

namespace {

using namespace sb::team;

using action::kNumber;

// The record's index in the table: records lie back to back from the table's start.
qsizetype recordIndex(qint64 offset)
{
    // Integer division takes any byte inside a record to that record: an offset two and a half
    // record sizes past the table's start gives 2.
    return qsizetype((offset - roster_layout::kTableOffset) / roster_layout::kRecordSize);
}

} // namespace

void PlayerDocument::readRoster(QByteArrayView file)
{
    // The set and the rows by identifier are made when an edit or a name first needs them.
    m_loadedIds.clear();
    // Both lookups are rebuilt only when found empty, so they must be cleared whenever m_ids is
    // replaced, or they would go on answering for the former list. The list model has to be filled
    // before this runs, as the identifiers are copied from it.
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
    // A set, so that a record hit by several changes is read once.
    QSet<qsizetype> touched;
    for (const ByteChange& change : written) {
        // A change ending exactly at the table's start touches no record. One that begins 4 bytes
        // before it and is 6 long does, and the clamp below makes its first record 0.
        if (change.offset + change.bytes.size() <= roster_layout::kTableOffset)
            continue;
        const qsizetype first = recordIndex(std::max(change.offset, roster_layout::kTableOffset));
        // The last byte written counts, not the one after it: a change filling exactly record 3
        // gives 3 to 3, not 3 to 4. The loop's bound on the table's size drops whatever lies
        // behind the last record held.
        const qsizetype last = recordIndex(change.offset + change.bytes.size() - 1);
        for (qsizetype k = first; k <= last && k < m_rosterTable.size(); ++k)
            touched.insert(k);
    }
    for (const qsizetype k : touched) {
        RosterRecord& record = m_rosterTable[k];
        // When the read fails, the record stays as it was held.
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
    // Walking backwards lets the earliest row win, since each insert replaces the one before: for
    // the identifiers 7, 9, 7 the entry for 7 is first 2, then 0.
    if (m_firstRowOf.isEmpty() && !m_ids.empty())
        for (int row = int(m_ids.size()) - 1; row >= 0; --row)
            m_firstRowOf.insert(m_ids[row], row);
    return m_firstRowOf;
}

const RosterRecord* PlayerDocument::rosterRecordOf(qint32 teamId) const
{
    // The qualifier is needed: the member rosterOf would otherwise hide the function of the same
    // name in team.
    return team::rosterOf(m_rosterTable, teamId);
}

QList<RosterEntry> PlayerDocument::rosterOf(qint32 teamId) const
{
    const RosterRecord* record = rosterRecordOf(teamId);
    if (!record)
        return {};
    return rosterLines(record->rosterSlots, m_ids);
}

std::optional<int> PlayerDocument::shirtNumberOf(qint32 playerId, qint32 teamId) const
{
    const RosterRecord* record = rosterRecordOf(teamId);
    const std::optional<int> slot = record ? firstSlotOf(*record, playerId) : std::nullopt;
    // Tests whether a slot was found, not its value, so slot 0 counts. A team without a record
    // ends here too.
    if (!slot)
        return std::nullopt;
    return record->rosterSlots[*slot].shirtNumber;
}

QList<RosterPlace> PlayerDocument::rosterPlacesOf(qint32 playerId) const
{
    return rosterPlaces(m_rosterTable, playerId);
}

std::optional<qint32> PlayerDocument::shownPlayerId() const
{
    // A record shown by offset alone has no row, and emptyList can leave a shown row that the list
    // no longer holds.
    if (!m_shown || !m_shown->row || *m_shown->row >= m_players->count())
        return std::nullopt;
    return m_players->entry(*m_shown->row).id;
}

QString PlayerDocument::playerName(qint32 playerId) const
{
    const QHash<qint32, int>& firstRowOf = rowsById();
    const auto row = firstRowOf.constFind(playerId);
    // m_ids keeps the identifiers of the last roster read even after the list is emptied, so a row
    // found here may lie past the list's end.
    if (row == firstRowOf.cend() || *row >= m_players->count())
        return QStringLiteral("player %1").arg(playerId);
    return m_players->entry(*row).name;
}

QString PlayerDocument::teamName(qint32 teamId) const
{
    // The pointer turns null when the team document is destroyed, and names then fall back to the
    // number.
    if (m_teamList) {
        const QString name = m_teamList->nameOfTeam(teamId);
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("team %1").arg(teamId);
}

void PlayerDocument::nameTeamsFrom(const TeamDocument* teams)
{
    m_teamList = teams;
}

RosterNaming PlayerDocument::naming() const
{
    // Both functions capture this document and look names up when called, so they must not outlive
    // it.
    return {[this](qint32 id) { return playerName(id); }, [this](qint32 id) { return teamName(id); }};
}

Result<void> PlayerDocument::writeRosterEdit(const QString& action, const Result<RosterEdit>& edit)
{
    if (!edit)
        return fail(notWrittenText(action, edit.error()));
    return writePendingStep(rosterStep(action, *edit));
}

PlayerDocument::PendingStep PlayerDocument::rosterStep(const QString& action, const RosterEdit& edit) const
{
    // An empty edit becomes a step with an empty `after`, which marks it as nothing to write.
    if (edit.changes.isEmpty())
        return PendingStep{action, {}, {}, {}, {}};
    return PendingStep{action, step::rosterEdit(action, edit, naming()), changeText(edit.fieldChanges()),
                       rosterBytesAt(edit.changes), edit.changes};
}

ByteChanges PlayerDocument::rosterBytesAt(const ByteChanges& changes) const
{
    // The old bytes are those the document holds; the write path checks the file still has them.
    ByteChanges before;
    for (const ByteChange& change : changes) {
        // The record is found from the change's first byte and the index is not checked, so each
        // change must begin in a record held here and stay within that one.
        const RosterRecord& record = m_rosterTable[recordIndex(change.offset)];
        before.append(bytesUnder({change}, encodeRosterRecord(record), record.offset));
    }
    return before;
}

Result<PlayerDocument::PendingStep> PlayerDocument::shirtNumberStep(qint32 teamId, qint32 playerId,
                                                                    int shirtNumber) const
{
    const RosterRecord* record = rosterRecordOf(teamId);
    if (!record)
        return fail(QStringLiteral("%1 has no roster record in the player file, so a shirt number has no "
                                   "place there")
                        .arg(teamName(teamId)));
    const auto edit = setShirtNumberOf(*record, playerId, shirtNumber, loadedIds(), naming());
    // The reason is passed on without the action's name, which writeRosterEdit by contrast adds to
    // its refusals.
    if (!edit)
        return edit.takeError();
    return rosterStep(kNumber, *edit);
}

} // namespace sb
