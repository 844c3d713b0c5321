/*
 * Turns the rows of a player sheet into byte changes for a player file, and builds the index of
 * the teams and shirt numbers each player is listed with. The file is only read; changes, refusals
 * and warnings are gathered in the outcome. A row first has to name its record by index and
 * matching ID. Its edits then start from the record's own values, the cells replace some of them,
 * and the edited parts are encoded into a copy of the span, whose difference from the original is
 * the change. Roster cells are compared with the file along the way, and what differs becomes
 * warnings after the last row.
 */
#include "sheets/player_sheet.h"

#include "sheets/player_columns.h"

#include "format/ability_block.h"
#include "format/numbers.h"
#include "format/player_changes.h"
#include "format/player_record.h"
#include "format/position_codes.h"
#include "format/roster_table.h"
#include "format/team_code_page.h"
#include "sheets/csv_table.h"
#include "sheets/row_reader.h"
#include "sheets/sheet_words.h"
#include "sheets/squad_sheet.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sb::player {

using namespace layout;

using namespace columns;

namespace {

using sheet::RowReader;

// The list and kPositionCodes have to keep the same order, since the index found in one is used in
// the other. An unknown word gives none, so that the caller can try the cell as a number.
std::optional<const PositionCode*> positionByWord(QStringView text)
{
    const auto entry = registeredList().find(text);
    return entry ? std::optional(&kPositionCodes[std::size_t(*entry)]) : std::nullopt;
}

// What a row asks for, starting from what the record holds.
struct RowEdits
{
    PlayerEdits details;
    // Each of the three flags decides whether its part of the record is encoded at all, so a part
    // that no cell changed keeps its bytes as they are.
    bool detailsEdited = false;
    AbilityEdits abilities;
    bool abilitiesEdited = false;
    double face = 0;
    double hair = 0;
    bool relinkEdited = false;
};

// Starting from the record's values means that a column the sheet lacks, or a cell left empty,
// writes back what was there.
RowEdits shownEdits(const Record& r)
{
    RowEdits e;
    const PlayerFields& f = r.fields;
    // The values go in by position, in the order in which PlayerEdits declares its members and not
    // in the order of the columns. Weight and height are both doubles, so swapping them would
    // still compile.
    e.details = {f.name,        f.shirtName, double(f.positionCode), double(f.spacing),
                 double(f.age), f.foot,      double(f.weight),       double(f.height)};
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
        e.abilities.ratings[i] = r.abilities.ratings[i];
    e.abilities.checks = r.abilities.checks;
    e.abilities.specialSum = specialSum(r.abilities.checks);
    e.face = faceNumber(f.faceIndex);
    e.hair = hairNumber(f.hairIndex);
    return e;
}

void readDetails(RowReader& reader, const Record& r, RowEdits& e)
{
    const PlayerFields& f = r.fields;
    reader.text(kNameColumn, f.name, e.details.name, e.detailsEdited);
    reader.text(kShirtNameColumn, f.shirtName, e.details.shirtName, e.detailsEdited);
    reader.number(kAgeColumn, f.age, e.details.age, e.detailsEdited);
    reader.number(kHeightColumn, f.height, e.details.height, e.detailsEdited);
    reader.number(kWeightColumn, f.weight, e.details.weight, e.detailsEdited);
    reader.number(kSpacingColumn, f.spacing, e.details.spacing, e.detailsEdited);

    // A word is tried first, then a number, which is taken as the code itself. Its range is not
    // tested here but left to the encoding of the details.
    if (const auto text = reader.cell(kPositionColumn)) {
        // As in the position combo: an entry that already shows the stored code keeps that code.
        if (const auto position = positionByWord(text->trimmed())) {
            if (!(*position)->shows(f.positionCode))
                e.details.positionCode = (*position)->storedCode;
        } else if (const auto code = sb::sheet::cellNumber(*text)) {
            e.details.positionCode = *code;
        } else {
            reader.refuse(kPositionColumn, positionAccepted());
        }
        // Compared with the stored code and not simply set, so that a cell repeating what the
        // record holds is no edit. The flag's earlier value is kept, as other cells may have set
        // it.
        e.detailsEdited = e.detailsEdited || e.details.positionCode != f.positionCode;
    }

    // A refused word leaves the foot at the record's value. It is the count of refused cells, not
    // this flag, that later stops the row.
    if (const auto text = reader.cell(kFootColumn)) {
        const QString foot = text->trimmed();
        if (foot.compare(kRight, Qt::CaseInsensitive) == 0)
            e.details.foot = Foot::Right;
        else if (foot.compare(kLeft, Qt::CaseInsensitive) == 0)
            e.details.foot = Foot::Left;
        else
            reader.refuse(kFootColumn, footAccepted());
        e.detailsEdited = e.detailsEdited || e.details.foot != f.foot;
    }
}

// A list cell: the boxes it names, all of them checked and the others cleared; "none" clears
// them all. An unknown name refuses the cell.
void readList(RowReader& reader, const QString& column, const QStringList& names, const BoxList& list,
              CheckStates& checks)
{
    // Names are collected here first and the boxes set only once all of them are found, so a
    // refused cell leaves the checks untouched. A name given twice marks the same place twice and
    // does no harm.
    std::vector<bool> named(list.flags.size(), false);
    // The word for an empty list counts only when it stands alone. Beside other names it is looked
    // up like any of them.
    if (!(names.size() == 1 && names.front().compare(kNone, Qt::CaseInsensitive) == 0))
        for (const QString& name : names) {
            const auto at = list.find(name);
            if (!at) {
                reader.refuse(column, QStringLiteral("has \"%1\"; %2").arg(name, list.accepted));
                return;
            }
            named[std::size_t(*at)] = true;
        }
    // Only this list's own flags are touched. Positions and special abilities share one
    // CheckStates, so reading one column must not clear the boxes of the other.
    for (std::size_t i = 0; i < list.flags.size(); ++i)
        checks.setChecked(list.flags[i], named[i]);
}

void readAbilities(RowReader& reader, const Record& r, RowEdits& e)
{
    // Built on the first call and kept, since the same headers are needed for every row.
    static const QStringList headers = [] {
        QStringList names;
        for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
            names.append(ratingColumnHeader(i));
        return names;
    }();
    for (std::size_t i = 0; i < kAbilityBytes.size(); ++i)
        reader.number(headers[qsizetype(i)], r.abilities.ratings[i], e.abilities.ratings[i],
                      e.abilitiesEdited);

    // Runs of blanks are reduced to one before the split, so "A   B" gives two names and no empty
    // one between them.
    if (const auto text = reader.cell(kRegisteredColumn))
        readList(reader, kRegisteredColumn, text->simplified().split(u' '), registeredList(),
                 e.abilities.checks);
    // Split at semicolons only, so a word may itself hold blanks: "Alpha; Beta Two;" gives "Alpha"
    // and "Beta Two", and the empty piece at the end is dropped.
    if (const auto text = reader.cell(kSpecialColumn)) {
        QStringList names;
        for (const QString& piece : text->split(u';'))
            if (!piece.trimmed().isEmpty())
                names.append(piece.trimmed());
        readList(reader, kSpecialColumn, names, specialList(), e.abilities.checks);
    }
    // The sum follows from the boxes and has to be taken after both lists are read, or it would
    // describe the record's old boxes.
    e.abilities.specialSum = specialSum(e.abilities.checks);
    // Compares the resulting boxes and not the text, so the same words in another order are no
    // edit.
    e.abilitiesEdited = e.abilitiesEdited || !(e.abilities.checks == r.abilities.checks);
}

// Checks the row's Index and Player ID; the record it names, or none.
std::optional<qint64> rowRecord(RowReader& reader, QByteArrayView file, std::optional<Record>& decoded)
{
    const auto index = sheet::cellIndex(reader.text(kIndexColumn), kPlayerCount);
    if (!index) {
        reader.refuse(kIndexColumn, QStringLiteral("needs the record index of the player, from 0 to %1, as "
                                                   "export wrote it")
                                        .arg(kPlayerCount - 1));
        return std::nullopt;
    }
    const qint64 record = *index;
    // The dereference relies on two earlier checks: cellIndex was given the record count as its
    // limit, and importPlayers has tested the file's length.
    decoded = decodeRecord(*recordSpan(file, record));
    const qint32 id = decoded->fields.id;
    // The ID guards against a sheet that belongs to another file or whose index was altered. A row
    // with index 12 and ID 345 is refused when record 12 holds ID 346.
    if (reader.id(kIdColumn) != id) {
        reader.refuse(
            kIdColumn,
            QStringLiteral("does not match record %1, which holds player ID %2").arg(record).arg(id));
        return std::nullopt;
    }
    return record;
}

// Between the rosters of a player in the "Teams" and the "Shirt numbers" cells alike.
constexpr QChar kRosterSeparator = u';';

// The cells of the roster columns as export writes them for a player.
std::pair<QStringList, QStringList> rosterCells(const RosterIndex& rosters, qint32 playerId)
{
    // A player in no roster gives two empty lists, the same as an empty cell reads as, so the two
    // compare equal.
    const auto places = rosters.constFind(playerId);
    if (places == rosters.constEnd())
        return {};
    QStringList numbers;
    for (int n : places->numbers)
        numbers.append(QString::number(n));
    return {places->teams, numbers};
}

// The numbers of a "Shirt numbers" cell. Sheets exported before it was separated by ";" as the
// "Teams" cell is hold them separated by blanks, and are still read.
QStringList numbersInCell(QString cell)
{
    // "7;10" and "7 10" both give 7 and 10. The cell is taken by value because replace changes the
    // string in place.
    return cell.replace(kRosterSeparator, u' ').simplified().split(u' ', Qt::SkipEmptyParts);
}

// Splits before readText, the reverse of export, which guards each name on its own and then joins
// them. Empty pieces are dropped, so an empty cell gives an empty list.
QStringList teamsInCell(const QString& cell)
{
    QStringList teams;
    for (const QString& piece : cell.split(kRosterSeparator))
        if (!piece.trimmed().isEmpty())
            teams.append(csv::readText(piece.trimmed()));
    return teams;
}

// The warning for roster cells that differ from the file: those columns are never read.
// The cells of the roster columns that differ from the file: by sheet row and column.
using UnreadCells = QList<std::pair<int, QString>>;

QString unreadCellsWarning(const UnreadCells& cells, const sheet::CellNamer& name)
{
    constexpr qsizetype kNamed = 10;
    QStringList names;
    for (const auto& [row, column] : cells)
        names << name(row, column);
    const QString named = sheet::firstNamed(names, kNamed);
    return QStringLiteral("%1 differ from the file but were not imported: the \"%2\" and \"%3\" columns are "
                          "written by export and never read; squads change through the squads sheet.")
        .arg(named, kTeamsColumn, kNumbersColumn);
}

// The Teams cells that differ from the file: the player and the teams the cell names.
using DifferingTeams = QList<std::pair<qint32, QStringList>>;

// A warning when some of them name the teams as another code page reads the team file; empty
// when none do.
QString otherPageWarning(QByteArrayView playerFile, const DifferingTeams& differing,
                         const team::TeamPages& pages)
{
    // Rebuilds the roster index under each other code page and counts the differing cells that it
    // would explain. The first page with a match is the one reported: if 3 of 5 cells match, the
    // warning speaks of 3 and no further page is tried.
    for (const TeamCodePageChoice& other : teamCodePageChoices()) {
        if (codePageName(other.page) == codePageName(pages.used))
            continue;
        const std::optional<team::TeamLists> lists = pages.listsIn(other.page);
        if (!lists)
            continue;
        const RosterIndex there = rosterIndex(playerFile, *lists);
        // The whole list has to match, in the same order, for a cell to count.
        const auto matching = std::count_if(differing.cbegin(), differing.cend(), [&](const auto& cell) {
            return rosterCells(there, cell.first).first == cell.second;
        });
        if (matching > 0)
            return exportedInOtherPageWarning(sheet::counted(matching,
                                                             QStringLiteral("\"%1\" cells").arg(kTeamsColumn),
                                                             QStringLiteral("names"), QStringLiteral("name")),
                                              other.page, pages.used);
    }
    return {};
}

} // namespace

RosterIndex rosterIndex(QByteArrayView playerFile, const team::TeamLists& teams)
{
    // Entry k of shortNames supplies the ID and entry k of teams the name, so the two lists run in
    // parallel. The first entry of an ID wins, and an ID beyond the end of teams gets an empty
    // name.
    QHash<qint32, QString> teamNames;
    for (qsizetype k = 0; k < teams.shortNames.size(); ++k)
        if (!teamNames.contains(teams.shortNames[k].teamId))
            teamNames.insert(teams.shortNames[k].teamId,
                             k < teams.teams.size() ? teams.teams[k].name : QString());
    RosterIndex index;
    QSet<qint32> shownTeams;
    // As far as the roster view searches: as many records as the player list has entries.
    for (const team::RosterRecord& record : team::readRosterTable(playerFile, kPlayerCount)) {
        if (shownTeams.contains(record.teamId))
            continue; // a later record of the same team is never shown
        shownTeams.insert(record.teamId);
        // An unknown ID and a known one without a name both come out empty here, and both are
        // shown as, say, "team ID 57".
        QString name = teamNames.value(record.teamId);
        if (name.isEmpty())
            name = QStringLiteral("team ID %1").arg(record.teamId);
        // A player listed twice in one record is taken once, with the first shirt number.
        QSet<qint32> listed;
        for (const team::RosterSlot& slot : record.rosterSlots) {
            if (listed.contains(slot.playerId))
                continue;
            listed.insert(slot.playerId);
            // Name and number are appended together, so the same position in both lists means the
            // same roster. A player in two teams with shirts 7 and 10 has two names and the
            // numbers 7, 10 in that order.
            RosterPlaces& places = index[slot.playerId];
            places.teams.append(name);
            places.numbers.append(slot.shirtNumber);
        }
    }
    return index;
}

Result<sheet::ImportOutcome> importPlayers(QByteArrayView playerFile, const sheet::RowSource& rows,
                                           const sheet::ImportOptions& options, const team::TeamLists* teams,
                                           const team::TeamPages* otherPages)
{
    // Testing record 0 settles whether the file is long enough, so later calls for an index in
    // range are dereferenced without a test.
    if (const auto span = recordSpan(playerFile, 0); !span)
        return span.takeError();
    // Only these two identify a record. The rest of the header is optional, so a sheet may carry
    // just the columns to be changed.
    const QStringList required{kIndexColumn, kIdColumn};
    QStringList optional = playerSheetHeader();
    optional.removeAll(kIndexColumn);
    optional.removeAll(kIdColumn);
    QHash<qint64, int> rowOfRecord;
    // The roster columns are compared with the file only to warn of an edit there.
    std::optional<RosterIndex> rosters;
    UnreadCells unreadCells;
    DifferingTeams differingTeams;
    const auto compareRosterCells = [&](RowReader& reader, qint32 playerId, int sheetRow) {
        const auto teamsCell = reader.cell(kTeamsColumn);
        const auto numbersCell = reader.cell(kNumbersColumn);
        // Without team lists the Teams cell cannot be judged, but the numbers still can.
        if (!(teamsCell && teams) && !numbersCell)
            return;
        // Built at the first row that has a roster cell to compare and kept for the rest. Empty
        // team lists are enough when only the numbers are wanted.
        if (!rosters)
            rosters = rosterIndex(playerFile, teams ? *teams : team::TeamLists{});
        const auto [inFile, numbersInFile] = rosterCells(*rosters, playerId);
        if (teamsCell && teams && teamsInCell(*teamsCell) != inFile) {
            unreadCells.append({sheetRow, kTeamsColumn});
            differingTeams.append({playerId, teamsInCell(*teamsCell)});
        }
        if (numbersCell && numbersInCell(*numbersCell) != numbersInFile)
            unreadCells.append({sheetRow, kNumbersColumn});
    };
    const auto importRow = [&](const sheet::Columns& columns, const QStringList& row, int sheetRow,
                               sheet::ImportOutcome& outcome) {
        RowReader reader(columns, row, sheetRow, outcome, options);
        std::optional<Record> decoded;
        const auto record = rowRecord(reader, playerFile, decoded);
        if (!record)
            return;
        reader.names(decoded->fields.name);
        compareRosterCells(reader, decoded->fields.id, sheetRow);
        // Each row starts from the file's bytes and not from an earlier row's result, so two rows
        // for one record could ask for conflicting changes. If rows 3 and 8 both name record 12,
        // row 8 is refused.
        if (const auto earlier = rowOfRecord.constFind(*record); earlier != rowOfRecord.constEnd()) {
            reader.refuse(
                kIndexColumn,
                QStringLiteral("names record %1 again; row %2 already does").arg(*record).arg(*earlier));
            return;
        }
        rowOfRecord.insert(*record, sheetRow);

        const QByteArrayView span = *recordSpan(playerFile, *record);
        const Record& r = *decoded;
        RowEdits e = shownEdits(r);
        // The outcome counts refusals over all rows, so this row's own are found by comparing with
        // the count from before its cells were read.
        const qsizetype refusedBefore = outcome.refusedCells();
        readDetails(reader, r, e);
        readAbilities(reader, r, e);
        reader.number(kFaceColumn, faceNumber(r.fields.faceIndex), e.face, e.relinkEdited);
        reader.number(kHairColumn, hairNumber(r.fields.hairIndex), e.hair, e.relinkEdited);

        // Each part of the record is written when all its values pass; when one is refused, every
        // refusal of that part is told.
        const auto refuseAll = [&](const FieldErrors& refused) {
            // The checks name fields of the record, while the user sees columns, so columnOf gives
            // the place in the header. A reason that names a flag gets the flag's word in place of
            // its key.
            for (const FieldError& error : refused) {
                const auto named = flagOfKey(error.named);
                reader.refuse(playerSheetHeader()[columnOf(error.field)],
                              error.reasonNaming(named ? flagWord(*named) : QString()));
            }
        };
        // The encoders work one after another on this copy, while the span keeps the original for
        // the comparison at the end.
        QByteArray edited = span.toByteArray();
        // A failed encoding only stops the part. The matching check is then run to find the
        // reasons to tell.
        if (e.detailsEdited && !encodePlayer(edited, e.details))
            refuseAll(checkPlayer(span, e.details));
        if (e.abilitiesEdited && !encodeAbilities(edited, e.abilities))
            refuseAll(checkAbilities(edited, e.abilities));
        // The link text is passed on as the record holds it, since a sheet changes only the face
        // and hair numbers.
        if (e.relinkEdited && !encodeRelink(edited, linkText(r.fields.faceLink), e.face, e.hair))
            refuseAll(checkRelink(span, e.face, e.hair));
        // One refused cell drops the whole row, even when other parts were encoded. A row that
        // asks for what is already there adds no change either.
        if (outcome.refusedCells() > refusedBefore || edited == span)
            return;
        // The span's own place in the file is passed along, so that the changes carry file offsets
        // and not offsets within the record.
        outcome.changes.append(changedBytes(span, edited, spanStart(nameOffset(*record))));
        ++outcome.changedRecords;
        outcome.changed.append(
            {QStringLiteral("player %1 \"%2\" (ID %3)").arg(*record).arg(r.fields.name).arg(r.fields.id),
             playerChanges(span, edited)});
    };
    auto outcome = sheet::importRows(rows, required, optional, importRow);
    // The list is captured by value because the outcome is returned and may call the function
    // after this one's locals are gone.
    if (outcome && !unreadCells.isEmpty())
        outcome.value().warnOfCells(
            [unreadCells](const sheet::CellNamer& name) { return unreadCellsWarning(unreadCells, name); },
            [](int row, const QString& column) {
                return QStringLiteral("row %1 \"%2\"").arg(row).arg(column);
            });
    // Said first: it explains the cells the warning above names.
    if (outcome && !differingTeams.isEmpty() && otherPages && otherPages->listsIn)
        if (const QString warning = otherPageWarning(playerFile, differingTeams, *otherPages);
            !warning.isEmpty())
            outcome.value().warnings.prepend(warning);
    return outcome;
}

} // namespace sb::player
