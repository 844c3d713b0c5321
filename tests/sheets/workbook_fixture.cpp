/*
 * Runs the player, team and squad sheets through one table of exports and imports, so that a test
 * can loop over them or pick one by index. An export gives CSV, workbook() packs it, and
 * importWorkbook() reads the bytes back into rows for the same import that takes CSV. lines() and
 * changedRecords() flatten an outcome into lists that one EXPECT_EQ can compare.
 */
#include "workbook_fixture.h"

#include "sheets/player_sheet.h"
#include "sheets/sheet_form.h"
#include "sheets/squad_sheet.h"
#include "sheets/team_sheet.h"
#include "tools/sample-data/sample_data.h"

namespace sbtest {

using namespace sb::sheet;

const GameFiles& demoFiles()
{
    static const GameFiles files{sb::sample::playerFile(),
                                 sb::sample::teamFile(sb::sample::TeamVariant::Clubs)};
    return files;
}

namespace {

// A squad sheet needs the team lists beside the player file, so both its export and its import
// load them through here.
sb::team::TeamLists listsOf(const GameFiles& files)
{
    return sb::team::loadTeamLists(files.teams).value();
}

} // namespace

// Tests pick entries by position, such as kinds()[2] for squads, so keep the order.
const QList<Kind>& kinds()
{
    static const QList<Kind> all{
        {"players", SheetKind::Players,
         [](const GameFiles& f) { return sb::player::exportPlayers(f.players); },
         [](const GameFiles& f, const RowSource& rows, const ImportOptions& o) {
             return sb::player::importPlayers(f.players, rows, o);
         },
         &GameFiles::players},
        {"teams", SheetKind::Teams, [](const GameFiles& f) { return sb::team::exportTeams(f.teams); },
         [](const GameFiles& f, const RowSource& rows, const ImportOptions& o) {
             return sb::team::importTeams(f.teams, rows, sb::CodePage::Ansi, o);
         },
         &GameFiles::teams},
        {"squads", SheetKind::Squads,
         [](const GameFiles& f) { return sb::team::exportSquads(f.players, listsOf(f)); },
         [](const GameFiles& f, const RowSource& rows, const ImportOptions&) {
             // Import options have no effect on squads: the parameter is left unnamed and not
             // passed on.
             return sb::team::importSquads(f.players, listsOf(f), rows);
         },
         &GameFiles::players},
    };
    return all;
}

QByteArray workbook(const Kind& kind, const QByteArray& csv)
{
    // The fixed creation time lets two workbooks of the same CSV be equal byte for byte.
    return sheetInForm(csv, kind.kind, {SheetForm::Workbook, false}, kCreated).value();
}

sb::Result<ImportOutcome> importWorkbook(const Kind& kind, const QByteArray& bytes, ImportOptions options,
                                         const GameFiles& files)
{
    auto input = SheetInput::read(bytes, SheetForm::Workbook, kind.kind);
    if (!input)
        return input.takeError();
    return input->finish(kind.import(input->rows(), input->options(options), files));
}

QStringList lines(const ImportOutcome& outcome)
{
    QStringList all;
    for (const Refusal& refusal : outcome.refusals)
        all << refusalLine(refusal);
    for (const ConvertedCell& cell : outcome.converted)
        all << convertedLine(cell);
    return all;
}

QList<std::pair<QString, sb::FieldChanges>> changedRecords(const ImportOutcome& outcome)
{
    QList<std::pair<QString, sb::FieldChanges>> all;
    for (const ChangedRecord& record : outcome.changed)
        all.append({record.record, record.fields});
    return all;
}

// Gives -1 when the header lacks the name, which must not be used to index a row.
qsizetype columnOf(const sb::csv::Table& table, const char* name)
{
    return table.header.indexOf(QString::fromUtf8(name));
}

} // namespace sbtest
