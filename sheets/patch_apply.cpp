/*
 * Works out what a patch would do to a folder's files and returns it as a Plan; nothing is written
 * to disk here. Each player or team change is compared with the value the folder holds and gets a
 * verdict. Those that write are gathered into a Rewrite, laid out as a CSV sheet and run through
 * the ordinary import, so a patch meets the same checks as a sheet. Squad changes come last,
 * because their outcome is appended to the players outcome, which planPlayers assigns whole.
 * Refusals from all three steps meet in one list, and a single one empties the changes to both
 * files.
 */
#include "sheets/patch_apply.h"

#include "format/player_layout.h"
#include "format/player_table.h"
#include "format/team_table.h"
#include "sheets/csv_table.h"
#include "sheets/patch_squads.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"
#include "sheets/team_sheet.h"

#include <algorithm>
#include <map>

namespace sb::patch {

namespace {

// Refusals are reported under this caption whichever column the import refused, since in the patch
// the refused value stands in its New cell.
const QString kNewColumn = QStringLiteral("New");

// Whether the folder's cell and the patch's agree: as texts, and in a column of numbers as numbers
// too (a spreadsheet may have written 70 as 70.0).
bool sameValue(const QString& held, const QString& given, bool numbers)
{
    // Both sides are read and trimmed alike, so blanks around a value never make a conflict.
    const QString a = csv::readText(held).trimmed();
    const QString b = csv::readText(given).trimmed();
    if (a == b)
        return true;
    if (!numbers)
        return false;
    // Both must be numbers: two texts that are none were already found different above.
    const auto x = sheet::cellNumber(a);
    const auto y = sheet::cellNumber(b);
    return x && y && *x == *y;
}

// The order of the tests decides the state. With a change from 65 to 70, a folder holding 70 is
// AlreadyThere, 65 is Written and 68 is a Conflict. With an empty old value, 68 is Forced, but 70
// is still AlreadyThere, because the new value is looked at first.
Verdict judged(const Change& change, const QString& who, const QString& held, bool numbers)
{
    Verdict verdict{Verdict::State::Written,
                    change.sheetRow,
                    change.kind,
                    who,
                    change.field,
                    held,
                    change.old,
                    change.now};
    if (sameValue(held, change.now, numbers))
        verdict.state = Verdict::State::AlreadyThere;
    else if (change.forced())
        verdict.state = Verdict::State::Forced;
    else if (!sameValue(held, change.old, numbers))
        verdict.state = Verdict::State::Conflict;
    return verdict;
}

// The verdict for a row whose record cannot be found. There is no held value to show, so that
// stays empty, and the name is the patch's own.
Verdict missing(const Change& change, QString reason)
{
    Verdict verdict{Verdict::State::Conflict,
                    change.sheetRow,
                    change.kind,
                    change.name,
                    change.field,
                    QString(),
                    change.old,
                    change.now};
    verdict.reason = std::move(reason);
    return verdict;
}

// The writes of one file as the rows of its import's sheet: by record (its Index and ID cells),
// the New cell of each column and the patch row it came from.
struct Rewrite
{
    QStringList columns;
    // Ordered by record, so the rows come out ascending. The inner pair is the cell's new text and
    // the patch row that gave it.
    std::map<qint64, std::pair<qint32, QHash<QString, std::pair<QString, int>>>> records;

    void add(qint64 record, qint32 id, const Change& change)
    {
        auto& entry = records[record];
        entry.first = id;
        // insert replaces: a later change to the same field of a record takes the earlier one's
        // place, value and patch row together.
        entry.second.insert(change.field, {change.now, change.sheetRow});
    }
    // The sheet, its columns in `order`; `rowOf` gets the patch row of each of its cells.
    QByteArray sheet(const QStringList& order, QHash<std::pair<int, QString>, int>& rowOf) const
    {
        // The two identifying columns always stand first; of the others only those with a write in
        // some record follow, in the order of `order`. Writes to two different fields thus make a
        // sheet of four columns.
        QStringList header = order.mid(0, 2);
        for (const QString& column : order.mid(2))
            for (const auto& [record, entry] : records)
                if (entry.second.contains(column) && !header.contains(column))
                    header.append(column);
        csv::TableWriter writer(header, qsizetype(records.size()));
        qsizetype j = 0;
        for (const auto& [record, entry] : records) {
            // This has to be the row number the import will report, since its refusals are looked
            // up by it.
            const int sheetRow = csv::sheetRow(j++);
            QStringList cells{QString::number(record), QString::number(entry.first)};
            for (const QString& column : header.mid(2)) {
                const auto cell = entry.second.constFind(column);
                // A record without a write in this column gets an empty cell, which the import
                // takes as keeping the field.
                cells.append(cell == entry.second.cend() ? QString() : cell->first);
                if (cell != entry.second.cend())
                    rowOf.insert({sheetRow, column}, cell->second);
            }
            // The entry with an empty column stands in for refusals that match no written cell.
            // cbegin() is valid because add() puts in a field whenever it creates a record.
            rowOf.insert({sheetRow, QString()}, entry.second.cbegin()->second);
            writer.appendRow(cells);
        }
        return writer.take();
    }
};

// Runs the import on the rewrite's sheet and names what it refuses by the patch's rows.
template <class Import>
Result<sheet::ImportOutcome> imported(const Rewrite& rewrite, const QStringList& order, Plan& plan,
                                      const Import& import)
{
    // With nothing to write, the import is not run and the outcome stays empty.
    if (rewrite.records.empty())
        return sheet::ImportOutcome{};
    QHash<std::pair<int, QString>, int> rowOf;
    const QByteArray csv = rewrite.sheet(order, rowOf);
    // The patch names its old and new values outright: a text that looks converted is meant.
    auto outcome = import(sheet::RowSource(csv), sheet::ImportOptions{true});
    if (!outcome)
        return outcome;
    for (const sheet::Refusal& refusal : outcome->refusals) {
        // The exact cell is tried first, then the record's own entry. If the patch's row 12 gave
        // the refused cell, the refusal names row 12, not the row of the temporary sheet.
        const int row = rowOf.value({refusal.row, refusal.column}, rowOf.value({refusal.row, QString()}));
        plan.refusals.append({row, kNewColumn, refusal.text, refusal.accepted, {}, refusal.who});
    }
    return outcome;
}

// The record a player row names: the one holding its Player ID, or of several, the one at its Index.
std::optional<qint64> recordOf(const QList<qint64>& holders, const Change& change)
{
    // A single holder is taken even if the Index differs, so a player who has moved to another
    // record is still found. With holders 40 and 907, Index 907 picks the second, while 12 or no
    // Index picks none.
    if (holders.size() == 1)
        return holders.front();
    if (change.index && holders.contains(*change.index))
        return change.index;
    return std::nullopt;
}

// Why no record is: "no player with ID 1040 at index 40", and the records holding it where several do.
QString notFound(const QList<qint64>& holders, const Change& change)
{
    // Called once recordOf has failed, so `holders` is empty or has at least two entries. A given
    // Index is named in both cases.
    QString reason = QStringLiteral("no player with ID %1").arg(change.playerId);
    reason += change.index        ? QStringLiteral(" at index %1").arg(*change.index)
              : holders.isEmpty() ? QString()
                                  : QStringLiteral(" and no index given");
    if (holders.isEmpty())
        return reason;
    QStringList named;
    for (const qint64 k : holders)
        named << QString::number(k);
    return QStringLiteral("%1: records %2 hold it").arg(reason, sheet::firstNamed(named, 5));
}

// The player file is read even if the patch has no player rows, so an unreadable one fails here.
Result<void> planPlayers(const QList<Change>& changes, QByteArrayView players, Plan& plan)
{
    using namespace player::columns;
    const auto table = player::readPlayerTable(players);
    if (!table)
        return table.takeError();
    QHash<qint32, QList<qint64>> holders;
    // Holders are listed in ascending record order. The lower of the two counts keeps the loop
    // inside the table and the game's player records.
    for (qint64 k = 0; k < std::min<qint64>(table->size(), player::layout::kPlayerCount); ++k)
        holders[(*table)[k].id].append(k);
    const QStringList& header = player::playerSheetHeader();
    Rewrite rewrite;
    for (const Change& change : changes) {
        if (change.kind != Kind::Player)
            continue;
        const QList<qint64> records = holders.value(change.playerId);
        const std::optional<qint64> record = recordOf(records, change);
        if (!record) {
            plan.verdicts.append(missing(change, notFound(records, change)));
            continue;
        }
        const Record decoded = decodeRecord(*recordSpan(players, *record));
        // The field has to be spelled exactly as in the header, which readPatch sees to.
        const qsizetype column = header.indexOf(change.field);
        const QString who = QStringLiteral("player %1 \"%2\" (ID %3)")
                                .arg(*record)
                                .arg(decoded.fields.name)
                                .arg(change.playerId);
        // Whether the column compares as numbers is decided by this record: it does if numberOf
        // gives a value.
        const Verdict verdict = judged(change, who, cellOf(decoded, *record, column),
                                       numberOf(decoded, *record, column).has_value());
        plan.verdicts.append(verdict);
        if (verdict.writes())
            rewrite.add(*record, change.playerId, change);
    }
    auto outcome =
        imported(rewrite, header, plan, [&](const sheet::RowSource& rows, const sheet::ImportOptions& o) {
            return player::importPlayers(players, rows, o);
        });
    if (!outcome)
        return outcome.takeError();
    plan.players = std::move(outcome).value();
    return {};
}

Result<void> planTeams(const QList<Change>& changes, const FolderFiles& folder, Plan& plan)
{
    // Without team rows the team file is not touched, so a folder that has none can still take the
    // patch.
    if (std::none_of(changes.cbegin(), changes.cend(), [](const Change& c) { return c.kind == Kind::Team; }))
        return {};
    const auto lists = team::loadTeamLists(folder.teams, folder.teamPage);
    if (!lists)
        return lists.takeError();
    const QStringList& header = team::teamSheetHeader();
    Rewrite rewrite;
    for (const Change& change : changes) {
        if (change.kind != Kind::Team)
            continue;
        qsizetype k = 0;
        // The two lists are paired by position, and an entry beyond the shorter one has no
        // partner. The first short-name entry with the team ID wins.
        const qsizetype listed = std::min(lists->teams.size(), lists->shortNames.size());
        while (k < listed && lists->shortNames[k].teamId != change.teamId)
            ++k;
        if (k == listed) {
            plan.verdicts.append(missing(
                change, QStringLiteral("no team with team ID %1 in the team list").arg(change.teamId)));
            continue;
        }
        const QString who =
            QStringLiteral("team %1 \"%2\" (team ID %3)")
                .arg(QString::number(k), lists->teams[k].name, QString::number(change.teamId));
        const QString held =
            change.field == header[2] ? lists->teams[k].name : lists->shortNames[k].shortName;
        // The raw name is guarded because makePatch guards its old and new names too. Names
        // compare as text only: "70" and "70.0" are two names.
        const Verdict verdict = judged(change, who, csv::guardText(held), false);
        plan.verdicts.append(verdict);
        if (verdict.writes())
            rewrite.add(k, change.teamId, change);
    }
    auto outcome =
        imported(rewrite, header, plan, [&](const sheet::RowSource& rows, const sheet::ImportOptions& o) {
            return team::importTeams(folder.teams, rows, folder.teamPage, o);
        });
    if (!outcome)
        return outcome.takeError();
    plan.teams = std::move(outcome).value();
    return {};
}

} // namespace

// A change whose record was not found counts as a conflict as well. Refusals do not, so a caller
// has to look at both.
bool Plan::hasConflicts() const
{
    return std::any_of(verdicts.cbegin(), verdicts.cend(),
                       [](const Verdict& v) { return v.state == Verdict::State::Conflict; });
}

Result<Plan> planPatch(const QList<Change>& changes, const FolderFiles& folder)
{
    Plan plan;
    if (auto players = planPlayers(changes, folder.players, plan); !players)
        return players.takeError();
    if (auto teams = planTeams(changes, folder, plan); !teams)
        return teams.takeError();
    if (std::any_of(changes.cbegin(), changes.cend(),
                    [](const Change& c) { return c.kind == Kind::Squad; })) {
        const auto squads = readSquads(folder.players);
        if (!squads)
            return squads.takeError();
        QHash<qint32, QString> teamNames;
        // A team file that cannot be read leaves the names empty here instead of failing the plan.
        if (!folder.teams.isEmpty())
            if (const auto lists = team::loadTeamLists(folder.teams, folder.teamPage))
                teamNames = team::teamNamesById(*lists);
        sheet::ImportOutcome squadOutcome;
        applySquadChanges(*squads, folder.players, changes, teamNames, plan.verdicts, squadOutcome);
        plan.refusals.append(squadOutcome.refusals);
        // Squads are stored in the player file, so their changes join the players outcome, after
        // the field changes.
        plan.players.changes.append(squadOutcome.changes);
        plan.players.changed.append(squadOutcome.changed);
        plan.players.changedRecords += squadOutcome.changedRecords;
    }
    // The verdicts arrive grouped by kind. A stable sort restores the patch's order and keeps the
    // order of verdicts that share a row, such as changes straight from makePatch, whose sheetRow
    // is 0.
    std::stable_sort(plan.verdicts.begin(), plan.verdicts.end(),
                     [](const Verdict& a, const Verdict& b) { return a.sheetRow < b.sheetRow; });
    // All or nothing: a refused team name also drops the player changes. The verdicts stay for
    // display.
    if (!plan.refusals.isEmpty()) {
        plan.players.changes.clear();
        plan.teams.changes.clear();
    }
    return plan;
}

} // namespace sb::patch
