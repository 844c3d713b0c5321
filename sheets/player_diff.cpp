/*
 * Compares two player files of the same layout and reports the differences as entries in words.
 * diffPlayerFiles checks both sizes, then lets three passes append to one shared list: player
 * records, roster records, and last the file size and the bytes outside both tables. Records are
 * paired by position, not by identifier, and an entry is labelled with what the old file holds
 * there. FileDiff turns the finished list into lines for reading or into a CSV table, both in the
 * order the passes left it.
 */
#include "sheets/player_diff.h"

#include "format/change_wording.h"
#include "format/player_layout.h"
#include "format/player_record.h"
#include "format/quoted_text.h"
#include "format/roster_table.h"
#include "sheets/csv_table.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"

#include <algorithm>

namespace sb::player {

using namespace layout;

namespace {

// Compares position by position up to the shorter length, so bytes beyond it are not counted.
// Shifted content counts wherever it differs: "abcd" against "bcda" gives 4.
qint64 differingBytes(QByteArrayView a, QByteArrayView b)
{
    qint64 count = 0;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        count += a[i] != b[i] ? 1 : 0;
    return count;
}

void diffPlayers(QByteArrayView before, QByteArrayView after, QList<DiffEntry>& entries)
{
    for (qint64 k = 0; k < kPlayerCount; ++k) {
        // One offset serves both files, and sliced() does not check its range in a release build,
        // so the size check in diffPlayerFiles has to come first.
        const qint64 start = spanStart(nameOffset(k));
        const QByteArrayView a = before.sliced(start, kSpanLength);
        const QByteArrayView b = after.sliced(start, kSpanLength);
        if (a == b)
            continue;
        const PlayerFields old = decodePlayer(a).value();
        const QString which = QStringLiteral("\"%1\" (ID %2)").arg(old.name).arg(old.id);
        const QList<CellChange> changes = cellChanges(a, b);
        for (const CellChange& change : changes)
            entries.append(
                {QStringLiteral("player"), k, which, change.column, change.before, change.after,
                 change.column == columns::kNameColumn || change.column == columns::kShirtNameColumn});
        // The spans differ here, so an empty list means the difference lies in bytes that
        // cellChanges shows in no column. They are counted so that the record is still reported.
        if (changes.isEmpty())
            entries.append({QStringLiteral("player"), k, which, QStringLiteral("bytes no column shows"),
                            QString(), QStringLiteral("%1 bytes differ").arg(differingBytes(a, b))});
    }
}

void diffRosters(QByteArrayView before, QByteArrayView after, const TeamNames& teams,
                 QList<DiffEntry>& entries)
{
    const auto old = team::readRosterTable(before, kPlayerCount);
    const auto now = team::readRosterTable(after, kPlayerCount);
    const auto team = [&teams](qint32 id) {
        const auto name = teams.constFind(id);
        return name == teams.cend() ? QStringLiteral("team ID %1").arg(id)
                                    : QStringLiteral("\"%1\" (team ID %2)").arg(*name).arg(id);
    };
    // Only records present in both tables are compared slot by slot; a difference in their number
    // becomes one entry at the end.
    const qsizetype common = std::min(old.size(), now.size());
    for (qsizetype k = 0; k < common; ++k) {
        const team::RosterRecord& a = old[k];
        const team::RosterRecord& b = now[k];
        if (a.teamId != b.teamId)
            entries.append({QStringLiteral("roster"), k, team(a.teamId), QStringLiteral("Team ID"),
                            QString::number(a.teamId), QString::number(b.teamId)});
        // Slots are compared in place. If slots 2 and 3 held players 10 and 11 and now hold 11 and
        // 10, there are two player ID entries, plus two for the shirt numbers when those differ as
        // well.
        for (int j = 0; j < team::roster_layout::kSlotCount; ++j) {
            const team::RosterSlot& x = a.rosterSlots[std::size_t(j)];
            const team::RosterSlot& y = b.rosterSlots[std::size_t(j)];
            if (x.playerId != y.playerId)
                entries.append({QStringLiteral("roster"), k, team(a.teamId),
                                QStringLiteral("slot %1 player ID").arg(j), QString::number(x.playerId),
                                QString::number(y.playerId)});
            if (x.shirtNumber != y.shirtNumber)
                entries.append({QStringLiteral("roster"), k, team(a.teamId),
                                QStringLiteral("slot %1 shirt number").arg(j), QString::number(x.shirtNumber),
                                QString::number(y.shirtNumber)});
        }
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
    const qint64 rosterEnd =
        team::roster_layout::recordOffset(qint64(team::readRosterTable(before, kPlayerCount).size()));
    const qint64 common = std::min(before.size(), after.size());
    // Clamps a range to the bytes both files have, so sliced() stays in bounds. With 1000 common
    // bytes, 900 to 1200 compares 100 bytes, while 1100 to 1200 shrinks to nothing and gives 0.
    const auto outside = [&](qint64 from, qint64 to) {
        from = std::min(from, common);
        to = std::min(to, common);
        return from < to ? differingBytes(before.sliced(from, to - from), after.sliced(from, to - from)) : 0;
    };
    // The max keeps the last range from starting before the roster table, where it would count
    // bytes of the second range again.
    const qint64 count = outside(0, kFirstSpanStart) + outside(kPlayerTableEnd, kRosterTableOffset) +
                         outside(std::max(rosterEnd, kRosterTableOffset), common);
    if (count > 0)
        entries.append({QStringLiteral("file"), -1, QString(), QStringLiteral("bytes outside the tables"),
                        QString(), QStringLiteral("%1 bytes differ").arg(count)});
}

} // namespace

QStringList FileDiff::lines() const
{
    QStringList out;
    for (const DiffEntry& e : entries) {
        // Names come from the files: shown on one line, as refusals show cells.
        QString where = e.kind;
        if (e.index >= 0)
            where += QStringLiteral(" %1").arg(e.index);
        if (!e.which.isEmpty())
            where += u' ' + withControlPictures(e.which);
        const auto value = [&e](const QString& text) {
            return e.names ? quotedName(text) : withControlPictures(text);
        };
        // Counts have no old value and are printed alone. A name is worded as a change even when
        // it was empty, so that the quotes show the empty text.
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
    // Texts that can come from the files pass through csv::guardText; kind, index and field are
    // made by this program. The index -1 becomes an empty cell.
    for (const DiffEntry& e : entries)
        rows.append({e.kind, e.index >= 0 ? QString::number(e.index) : QString(), csv::guardText(e.which),
                     e.field, csv::guardText(e.before), csv::guardText(e.after)});
    return csv::writeTable({QStringLiteral("Kind"), QStringLiteral("Index"), QStringLiteral("Which"),
                            QStringLiteral("Field"), QStringLiteral("Old"), QStringLiteral("New")},
                           rows);
}

Result<FileDiff> diffPlayerFiles(QByteArrayView before, QByteArrayView after, const TeamNames& teams)
{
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
