/*
 * Compares two player files as raw bytes and lists what differs as entries, which can then be told
 * as text lines or as a CSV table. The length check comes first, since the passes after it slice
 * and decode player spans without testing the size again. Three passes follow, over the player
 * records, the rosters and the bytes outside both, and they append to one list, so their order is
 * the order of the report. Differences that no column or squad wording can show are given as a
 * count of bytes. Rendering works from the entries alone and does not go back to the files.
 */
#include "sheets/player_diff.h"

#include "format/player_layout.h"
#include "format/player_record.h"
#include "format/player_table.h"
#include "format/quoted_text.h"
#include "format/roster_table.h"
#include "format/squad_changes.h"
#include "sheets/csv_table.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"
#include "sheets/sheet_rows.h"
#include "wording/change_wording.h"
#include "wording/squad_wording.h"

#include <algorithm>

namespace sb::player {

using namespace layout;

namespace {

// Compares up to the shorter length, so a surplus tail adds nothing: 4 bytes against 6 gives at
// most 4.
qint64 differingBytes(QByteArrayView a, QByteArrayView b)
{
    qint64 count = 0;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        count += a[i] != b[i] ? 1 : 0;
    return count;
}

// "1 byte differs", "3 bytes differ".
QString bytesDiffer(qint64 count)
{
    return sheet::counted(count, QStringLiteral("bytes"), QStringLiteral("differs"),
                          QStringLiteral("differ"));
}

void diffPlayers(QByteArrayView before, QByteArrayView after, QList<DiffEntry>& entries)
{
    for (qint64 k = 0; k < kPlayerCount; ++k) {
        // One offset serves both files, so records are matched by their place in the table and not
        // by player ID. Two players who swapped places are told as changes to both records.
        const qint64 start = spanStart(nameOffset(k));
        const QByteArrayView a = before.sliced(start, kSpanLength);
        const QByteArrayView b = after.sliced(start, kSpanLength);
        if (a == b)
            continue;
        // The label comes from the first file, so a renamed player is listed under the old name.
        const PlayerFields old = decodePlayer(a).value();
        const QString which = QStringLiteral("\"%1\" (ID %2)").arg(old.name, QString::number(old.id));
        const QList<CellChange> changes = cellChanges(a, b);
        for (const CellChange& change : changes)
            entries.append(
                {QStringLiteral("player"), k, which, change.column, change.before, change.after,
                 change.column == columns::kNameColumn || change.column == columns::kShirtNameColumn});
        // The spans are known to differ here, so an empty list means that the difference lies
        // where no column looks. The count keeps such a record from passing as unchanged.
        if (changes.isEmpty())
            entries.append({QStringLiteral("player"), k, which, QStringLiteral("bytes no column shows"),
                            QString(), bytesDiffer(differingBytes(a, b))});
    }
}

// The first record of each team ID, as the roster view shows them, as squads of the file's players.
QList<team::Squad> shownSquads(const QList<team::RosterRecord>& table, const QSet<qint32>& loadedIds)
{
    QList<team::Squad> squads;
    QSet<qint32> seen;
    for (const team::RosterRecord& record : table)
        if (!seen.contains(record.teamId)) {
            seen.insert(record.teamId);
            squads.append(team::squadOf(record, loadedIds));
        }
    return squads;
}

// Gathered once per file, so that naming a player in the roster pass is a hash lookup and not a
// search of the table.
struct FilePlayers
{
    QSet<qint32> ids;
    QHash<qint32, QString> names; // the first player with each identifier
};

FilePlayers playersOf(QByteArrayView file)
{
    FilePlayers players;
    // Both files are long enough for the player table by now.
    const QList<PlayerListEntry> entries = readPlayerTable(file).value();
    // Runs backwards because insert replaces the value of a key already there. With ID 7 at
    // entries 2 and 9, entry 9 goes in first and entry 2 then overwrites it, which leaves the
    // first player's name.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        players.ids.insert(entries[i].id);
        players.names.insert(entries[i].id, entries[i].name);
    }
    return players;
}

// Squad by squad, a player at a time (a move from one squad to another in one entry); what the
// squads do not show of a record that changed (an empty place, a later record of a team) is counted.
void diffRosters(QByteArrayView before, QByteArrayView after, const TeamNames& teams,
                 QList<DiffEntry>& entries)
{
    const auto old = team::readRosterTable(before, kPlayerCount);
    const auto now = team::readRosterTable(after, kPlayerCount);
    const FilePlayers was = playersOf(before);
    const FilePlayers is = playersOf(after);
    // Names come from the second file, with the first as fallback for an ID that only it holds. An
    // ID in neither gives an empty name.
    const team::RosterNaming naming{[&](qint32 id) { return is.names.value(id, was.names.value(id)); },
                                    [&teams](qint32 id) {
                                        const auto name = teams.constFind(id);
                                        return name == teams.cend() ? QStringLiteral("team ID %1").arg(id)
                                                                    : *name;
                                    }};
    // Gives the record's index in the roster table: an offset of kTableOffset + 3 * kRecordSize
    // gives 3. The second file is searched first, then the first for a team no longer there, and
    // -1 means that neither has the team.
    const auto recordOf = [&](qint32 teamId) {
        const team::RosterRecord* record = team::rosterOf(now, teamId);
        if (!record)
            record = team::rosterOf(old, teamId);
        namespace R = team::roster_layout;
        return record ? (record->offset - R::kTableOffset) / R::kRecordSize : qint64(-1);
    };
    // Teams that a squad change already speaks of, on both sides of a move. The loop below leaves
    // their records out of the byte count, so one edit is not told twice.
    QSet<qint32> told;
    for (const team::SquadChange& change :
         team::squadChanges(shownSquads(old, was.ids), shownSquads(now, is.ids), naming)) {
        told.insert(change.teamId);
        told.insert(change.fromTeamId);
        entries.append({QStringLiteral("squad"), recordOf(change.teamId),
                        QStringLiteral("%1 (ID %2)")
                            .arg(naming.playerName(change.playerId), QString::number(change.playerId)),
                        change.field.isEmpty() ? QStringLiteral("squad") : change.field, change.before,
                        change.after, false, team::squadChangeLine(change, naming)});
    }
    // Only places that both tables have are compared. Surplus records show in the entry for the
    // record counts at the end.
    const qsizetype common = std::min(old.size(), now.size());
    for (qsizetype k = 0; k < common; ++k) {
        const team::RosterRecord& a = old[k];
        const team::RosterRecord& b = now[k];
        if (a.teamId != b.teamId)
            entries.append({QStringLiteral("roster"), k, naming.teamName(a.teamId), QStringLiteral("Team ID"),
                            QString::number(a.teamId), QString::number(b.teamId)});
        else if (a != b && !told.contains(a.teamId))
            entries.append(
                {QStringLiteral("roster"), k, naming.teamName(a.teamId),
                 QStringLiteral("bytes no squad shows"), QString(),
                 bytesDiffer(differingBytes(team::encodeRosterRecord(a), team::encodeRosterRecord(b)))});
    }
    if (old.size() != now.size())
        entries.append({QStringLiteral("roster"), -1, QString(), QStringLiteral("roster records"),
                        QString::number(old.size()), QString::number(now.size())});
}

// Bytes outside every player record and roster record: before the first record, between the two
// tables and after the roster table.
void diffRest(QByteArrayView before, QByteArrayView after, QList<DiffEntry>& entries)
{
    if (before.size() != after.size())
        entries.append({QStringLiteral("file"), -1, QString(), QStringLiteral("size in bytes"),
                        QString::number(before.size()), QString::number(after.size())});
    // The offset of the record after the last one is where the table ends: with 20 records, the
    // place where record 20 would start.
    const qint64 rosterEnd =
        team::roster_layout::recordOffset(qint64(team::readRosterTable(before, kPlayerCount).size()));
    const qint64 common = std::min(before.size(), after.size());
    // Both ends are cut to the common size, so that no slice reaches past the shorter file. With
    // 1000 common bytes, 900 to 1200 compares 900 to 1000, and 1100 to 1200 becomes empty and
    // gives 0.
    const auto outside = [&](qint64 from, qint64 to) {
        from = std::min(from, common);
        to = std::min(to, common);
        return from < to ? differingBytes(before.sliced(from, to - from), after.sliced(from, to - from)) : 0;
    };
    // The max keeps the third range from starting before the second one ends, so no byte is
    // counted twice.
    const qint64 count = outside(0, kFirstSpanStart) + outside(kPlayerTableEnd, kRosterTableOffset) +
                         outside(std::max(rosterEnd, kRosterTableOffset), common);
    if (count > 0)
        entries.append({QStringLiteral("file"), -1, QString(), QStringLiteral("bytes outside the tables"),
                        QString(), bytesDiffer(count)});
}

} // namespace

QStringList FileDiff::lines() const
{
    QStringList out;
    for (const DiffEntry& e : entries) {
        if (!e.line.isEmpty()) {
            out.append(withControlPictures(e.line));
            continue;
        }
        // Names come from the files: shown on one line, as refusals show cells.
        QString where = e.kind;
        if (e.index >= 0)
            where += QStringLiteral(" %1").arg(e.index);
        if (!e.which.isEmpty())
            where += u' ' + withControlPictures(e.which);
        const auto value = [&e](const QString& text) {
            return e.names ? quotedName(text) : withControlPictures(text);
        };
        // An empty old value marks an entry that only counts something. Names are excepted because
        // a name can really be empty, and filling it in must still read as a change from old to
        // new.
        if (e.before.isEmpty() && !e.names)
            out.append(QStringLiteral("%1: %2: %3").arg(where, e.field, value(e.after)));
        else
            out.append(
                QStringLiteral("%1: %2").arg(where, changeWording(e.field, value(e.before), value(e.after))));
    }
    return out;
}

QByteArray FileDiff::csv() const
{
    QList<QStringList> rows;
    // The cells that can hold text from the files go through guardText. An index of -1 becomes an
    // empty cell.
    for (const DiffEntry& e : entries)
        rows.append({e.kind, e.index >= 0 ? QString::number(e.index) : QString(), csv::guardText(e.which),
                     e.field, csv::guardText(e.before), csv::guardText(e.after)});
    return csv::writeTable({QStringLiteral("Kind"), QStringLiteral("Index"), QStringLiteral("Which"),
                            QStringLiteral("Field"), QStringLiteral("Old"), QStringLiteral("New")},
                           rows);
}

Result<FileDiff> diffPlayerFiles(QByteArrayView before, QByteArrayView after, const TeamNames& teams)
{
    // The first file is tested first, so its size is the one told when both are too short.
    for (const QByteArrayView file : {before, after})
        if (file.size() < kPlayerTableEnd)
            return fail(QStringLiteral("the file holds %1 bytes; the player table needs %2")
                            .arg(file.size())
                            .arg(kPlayerTableEnd));
    FileDiff diff;
    diffPlayers(before, after, diff.entries);
    diffRosters(before, after, teams, diff.entries);
    diffRest(before, after, diff.entries);
    return diff;
}

} // namespace sb::player
