#include "sheets/team_sheet.h"

#include "format/code_page.h"
#include "format/team_code_page.h"
#include "format/team_layout.h"
#include "format/team_table.h"
#include "format/text_field.h"
#include "sheets/csv_table.h"
#include "sheets/row_reader.h"

#include <QSet>

#include <cmath>

namespace sb::team {

namespace {

const QString kIndexColumn = QStringLiteral("Index");
const QString& kIdColumn = sheet::kTeamIdColumn;
const QString kNameColumn = QStringLiteral("Team Name");
const QString kShortNameColumn = QStringLiteral("Short Name");

// The column of a field Change name refuses; the record as a whole is refused by its index.
const QString& columnOf(std::string_view field)
{
    return field == kTeamNameField ? kNameColumn : field == kShortNameField ? kShortNameColumn : kIndexColumn;
}

// What the team window shows for list entry k: the name, and the short name and identifier of
// the short-name entry at the same place, when there is one.
struct ShownTeam
{
    QString name;
    qint64 nameOffset = 0;
    std::optional<ShortNameEntry> shortName;
};

ShownTeam shownTeam(const TeamLists& lists, qsizetype k)
{
    ShownTeam team{lists.teams[k].name, lists.teams[k].nameOffset, std::nullopt};
    if (k < lists.shortNames.size())
        team.shortName = lists.shortNames[k];
    return team;
}

QStringList cellsOf(const ShownTeam& team, qsizetype k)
{
    return {QString::number(k), team.shortName ? QString::number(team.shortName->teamId) : QString(),
            csv::guardText(team.name),
            team.shortName ? csv::guardText(team.shortName->shortName) : QString()};
}

} // namespace

const QStringList& teamSheetHeader()
{
    static const QStringList header{kIndexColumn, kIdColumn, kNameColumn, kShortNameColumn};
    return header;
}

Result<QByteArray> exportTeams(QByteArrayView teamFile, CodePage page)
{
    const auto lists = loadTeamLists(teamFile, page);
    if (!lists)
        return lists.takeError();
    QList<QStringList> rows;
    for (qsizetype k = 0; k < lists->teams.size(); ++k)
        rows.append(cellsOf(shownTeam(*lists, k), k));
    return csv::writeTable(teamSheetHeader(), rows);
}

namespace {

// An import in one code page, with the sheet rows it would refuse or change.
struct PageImport
{
    Result<sheet::ImportOutcome> outcome;
    QSet<int> touchedRows;
};

PageImport importIn(QByteArrayView teamFile, const sheet::RowSource& rows, CodePage page,
                    const sheet::ImportOptions& options)
{
    QSet<int> touched;
    auto loaded = loadTeamLists(teamFile, page);
    if (!loaded)
        return {Result<sheet::ImportOutcome>(loaded.takeError()), {}};
    const TeamLists lists = std::move(loaded).value();
    // The rows are renamed one after another on one copy of the file, as Change name would rename
    // them one after another; the changes are what differs from the file at the end.
    QByteArray renamed = teamFile.toByteArray();
    TeamLists renamedLists = lists;
    QHash<qsizetype, int> rowOfTeam;
    // Each row is renamed in turn; a row refused or renamed is one this code page touches.
    const auto importRow = [&](sheet::RowReader& reader) {
        const auto index = sheet::cellIndex(reader.text(kIndexColumn), lists.teams.size());
        if (!index) {
            reader.refuse(
                kIndexColumn,
                QStringLiteral("needs the index of the team in the list, from 0 to %1, as export wrote it")
                    .arg(lists.teams.size() - 1));
            return;
        }
        const qsizetype k = qsizetype(*index);
        const ShownTeam team = shownTeam(lists, k);
        const QString id = team.shortName ? QString::number(team.shortName->teamId) : QString();
        if (team.shortName ? reader.id(kIdColumn) != team.shortName->teamId
                           : !reader.text(kIdColumn).trimmed().isEmpty()) {
            reader.refuse(kIdColumn,
                          team.shortName
                              ? QStringLiteral("does not match team %1, whose team ID is %2").arg(k).arg(id)
                              : QStringLiteral("must be empty: team %1 has no short-name entry").arg(k));
            return;
        }
        if (const auto earlier = rowOfTeam.constFind(k); earlier != rowOfTeam.constEnd()) {
            reader.refuse(kIndexColumn,
                          QStringLiteral("names team %1 again; row %2 already does").arg(k).arg(*earlier));
            return;
        }
        rowOfTeam.insert(k, reader.sheetRow());
        reader.names(team.name);

        // The boxes show the listed short name; without a partner, the record's own field is kept.
        const QString shownShort =
            team.shortName ? team.shortName->shortName
                           : readTextField(teamFile.sliced(team.nameOffset + layout::kShortNameFieldAt,
                                                           layout::kShortNameSize),
                                           page);
        const QString name = reader.text(kNameColumn, team.name);
        const QString shortName = reader.text(kShortNameColumn, shownShort);
        if (name == team.name && shortName == shownShort)
            return;

        // A refused rename writes nothing; then every refusal of the row is told.
        if (!renameTeam(renamed, renamedLists, k, name, shortName, page)) {
            for (const FieldError& error : checkRename(renamed, renamedLists, k, name, shortName, page))
                reader.refuse(columnOf(error.field), error.reason);
            return;
        }
        sheet::ImportOutcome& outcome = reader.outcome();
        ++outcome.changedRecords;
        outcome.changed.append({QStringLiteral("team %1 \"%2\"").arg(k).arg(team.name),
                                renameChanges(team.name, shownShort, name, shortName)});
    };
    const auto readRow = [&](const sheet::Columns& columns, const QStringList& row, int sheetRow,
                             sheet::ImportOutcome& outcome) {
        const qsizetype refusedBefore = outcome.refusedCells();
        const int changedBefore = outcome.changedRecords;
        sheet::RowReader reader(columns, row, sheetRow, outcome, options);
        importRow(reader);
        if (outcome.refusedCells() > refusedBefore || outcome.changedRecords > changedBefore)
            touched.insert(sheetRow);
    };
    auto outcome =
        sheet::importRows(rows, {kIndexColumn, kIdColumn}, {kNameColumn, kShortNameColumn}, readRow);
    if (outcome && outcome->ok())
        outcome.value().changes.append(changedBytes(teamFile, renamed));
    return {std::move(outcome), touched};
}

} // namespace

Result<sheet::ImportOutcome> importTeams(QByteArrayView teamFile, const sheet::RowSource& rows, CodePage page,
                                         const sheet::ImportOptions& options)
{
    PageImport chosen = importIn(teamFile, rows, page, options);
    if (!chosen.outcome || chosen.touchedRows.isEmpty())
        return std::move(chosen.outcome);
    sheet::ImportOutcome& outcome = chosen.outcome.value();
    // A sheet exported in another code page holds the file's names as that page reads them: its
    // untouched rows look renamed here, or are refused for letters this page lacks. Said first.
    for (const TeamCodePageChoice& other : teamCodePageChoices()) {
        if (other.page == page || codePageName(other.page) == codePageName(page))
            continue;
        const PageImport there = importIn(teamFile, rows, other.page, options);
        if (!there.outcome)
            continue;
        QSet<int> untouchedThere = chosen.touchedRows;
        untouchedThere.subtract(there.touchedRows);
        if (untouchedThere.isEmpty())
            continue;
        const QString hint = chooseCodePageHint(other.page);
        qsizetype refused = 0;
        for (sheet::Refusal& refusal : outcome.refusals)
            if (untouchedThere.contains(refusal.row)) {
                refusal.accepted +=
                    QStringLiteral("; the %1 reads the file's name there as the sheet has it: %2")
                        .arg(codePageName(other.page), hint);
                ++refused;
            }
        const QString effect = refused == 0
                                   ? QStringLiteral("where they would be renamed")
                                   : QStringLiteral("where %1 refused and the other rows would be renamed")
                                         .arg(sheet::counted(refused, QStringLiteral("cells"),
                                                             QStringLiteral("is"), QStringLiteral("are")));
        outcome.warnings.prepend(
            QStringLiteral("%1 the team file's names as the %2 reads them, but this "
                           "import reads the file in the %3, %4; the sheet seems exported "
                           "in the %2: %5")
                .arg(sheet::counted(untouchedThere.size(), QStringLiteral("rows"), QStringLiteral("holds"),
                                    QStringLiteral("hold")),
                     codePageName(other.page), codePageName(page), effect, hint));
        break;
    }
    return std::move(chosen.outcome);
}

} // namespace sb::team
