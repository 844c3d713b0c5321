/*
 * Runs sb::runSheetImport on sample team files held in memory, with callbacks that stand in for
 * the user and for the disk. A sheet is exported from the bytes, edited, written to a temporary
 * folder and imported again; the check callback works out the changes, and the write callback
 * applies them to the same bytes. Each test then compares the stage the run ended at with what the
 * callbacks noted and, where it matters, with the names now in the file. So a run that reports the
 * right stage but asks, checks or writes at the wrong time still fails.
 */
#include "documents/sheet_import_run.h"
#include "format/team_table.h"
#include "sheets/csv_table.h"
#include "sheets/sheet_fingerprint.h"
#include "sheets/team_sheet.h"
#include "sheets/workbook_writer.h"
#include "temp_folder.h"
#include "tools/sample-data/sample_data.h"

#include <gtest/gtest.h>

namespace {

using Stage = sb::SheetImportEnd::Stage;
using sb::team::loadTeamLists;

// A team file whose team 7 has the short name "007", and the run of an import into it that notes
// every question asked and every write.
struct TeamImport
{
    sbtest::TempFolder temp;
    // "007" is a text that a spreadsheet turns into the number 7. A sheet cell "7" against it is
    // therefore a cell that may have been converted, which is what the question is about.
    QByteArray file = [] {
        QByteArray bytes = sb::sample::teamFile(sb::sample::TeamVariant::Clubs);
        auto lists = loadTeamLists(bytes).value();
        EXPECT_TRUE(sb::team::renameTeam(bytes, lists, 7, lists.teams[7].name, "007").ok());
        return bytes;
    }();
    // The reply to the question about converted cells: false keeps the file's text, true takes the
    // cell's, and no value stops the import.
    std::optional<bool> answer = false;
    bool confirmed = true;
    int questions = 0;
    // Counts the passes over the rows. A second one is expected when converted cells are taken,
    // because they then have to be checked like the others.
    int checks = 0;
    int writes = 0;

    // The exported sheet with some cells edited: (row, column, text).
    QString sheet(const QList<std::tuple<int, QString, QString>>& edits)
    {
        // Rows count from 0 without the header, and the tests rely on row n being team n: an edit
        // in row 7 is looked up as shortName(7).
        auto table = *sb::csv::readTable(sb::team::exportTeams(file).value());
        // The column has to be spelled exactly as in the header. indexOf gives -1 for an unknown
        // name, which is no valid index into the row.
        for (const auto& [row, column, text] : edits)
            table.rows[row][table.header.indexOf(column)] = text;
        return temp.write(QStringLiteral("teams.csv"), sb::csv::writeTable(table.header, table.rows));
    }

    sb::SheetImportEnd run(const QString& sheetFile)
    {
        // The members are filled by position, so the order matters. The empty fourth one is the
        // target check, left out here, and the members after the write, which deal with stale
        // workbooks, are not set at all.
        return sb::runSheetImport(
            {sheetFile,
             sb::sheet::SheetForm::Csv,
             sb::sheet::SheetKind::Teams,
             {},
             [&](const sb::sheet::RowSource& rows, const sb::sheet::ImportOptions& options) {
                 ++checks;
                 return sb::team::importTeams(file, rows, sb::CodePage::Ansi, options);
             },
             [&](const QList<sb::sheet::ConvertedCell>&) {
                 ++questions;
                 return answer;
             },
             [&](const sb::sheet::ImportOutcome&) { return confirmed; },
             [&](const sb::sheet::ImportOutcome& outcome) -> sb::Result<void> {
                 // The bytes change here and not in the check, so a run that ends earlier leaves
                 // the file as it was.
                 ++writes;
                 sb::applyChanges(file, outcome.changes);
                 return {};
             }});
    }

    // Loads the lists anew from the current bytes, so it shows what the import really left in the
    // file.
    QString shortName(int team) const { return loadTeamLists(file)->shortNames[team].shortName; }
};

TEST(SheetImportRun, AsksAboutConvertedCellsOnlyOnceTheRestIsAcceptedAndChecksTakenOnesAgain)
{
    struct Case
    {
        const char* what;
        std::optional<bool> answer;
        Stage stage;
        int checks;
        const char* shortName7;
    };
    // Each sheet has a doubtful cell in row 7 and a plain edit in row 8. The plain edit makes
    // "kept" write too: team 7 stays "007" after one check, while team 8 changes. "taken" needs
    // two checks and ends with "7"; "stopped" writes neither edit.
    for (const Case& c :
         {Case{"kept", false, Stage::Imported, 1, "007"}, Case{"taken", true, Stage::Imported, 2, "7"},
          Case{"stopped", std::nullopt, Stage::Stopped, 1, "007"}}) {
        TeamImport teams;
        teams.answer = c.answer;
        const auto end = teams.run(teams.sheet({{7, "Short Name", "7"}, {8, "Short Name", "XYZ"}}));
        EXPECT_EQ(end.stage, c.stage) << c.what;
        EXPECT_EQ(teams.questions, 1) << c.what;
        EXPECT_EQ(teams.checks, c.checks) << c.what;
        EXPECT_EQ(teams.shortName(7), c.shortName7) << c.what;
        EXPECT_EQ(teams.writes, c.stage == Stage::Imported ? 1 : 0) << c.what;
    }

    // With a cell refused beside it, the sheet is refused without the question.
    TeamImport teams;
    // "x" cannot be a team's number, so this row is refused whatever the answer about row 7 would
    // be.
    const auto refused = teams.run(teams.sheet({{7, "Short Name", "7"}, {8, "Team ID", "x"}}));
    EXPECT_EQ(refused.stage, Stage::Refused);
    EXPECT_FALSE(refused.import.refusals.isEmpty());
    EXPECT_EQ(teams.questions, 0);
    EXPECT_EQ(teams.writes, 0);
}

TEST(SheetImportRun, WritesNothingUnlessEverythingBeforeTheWriteSaysYes)
{
    TeamImport unconfirmed;
    unconfirmed.confirmed = false;
    const auto notWritten = unconfirmed.run(unconfirmed.sheet({{8, "Short Name", "XYZ"}}));
    EXPECT_EQ(notWritten.stage, Stage::NotWritten);
    EXPECT_EQ(notWritten.import.changedRecords, 1) << "a dry run still lists the changes";
    EXPECT_EQ(unconfirmed.writes, 0);

    TeamImport unchanged;
    // The export goes back in unedited. Confirmation is left at yes, so the missing write comes
    // from there being nothing to change.
    EXPECT_EQ(unchanged.run(unchanged.sheet({})).stage, Stage::Unchanged);
    EXPECT_EQ(unchanged.writes, 0);

    TeamImport missing;
    // file() gives a path at which nothing was written, so the run fails on reading, before any
    // check.
    const auto unreadable = missing.run(missing.temp.file(QStringLiteral("none.csv")));
    EXPECT_EQ(unreadable.stage, Stage::Unreadable);
    EXPECT_FALSE(unreadable.error.isEmpty());
    EXPECT_EQ(missing.checks, 0);

    TeamImport empty;
    // This file exists and can be read but has no content, which is a different end from a file
    // that cannot be opened.
    const auto notASheet = empty.run(empty.temp.write(QStringLiteral("teams.csv"), {}));
    EXPECT_EQ(notASheet.stage, Stage::NotASheet);
    EXPECT_FALSE(notASheet.error.isEmpty());
    EXPECT_EQ(empty.writes, 0);
}

// A workbook carries the fingerprint of the file it was exported from. Imported after the file
// changed, it would put back what its rows held then: that is said first and asked; a CSV, a
// workbook without a fingerprint and a stale one that changes nothing are not asked about.
TEST(SheetImportRun, AWorkbookExportedBeforeTheFilesLastChangeIsAskedAbout)
{
    if (!sb::sheet::workbooksAvailable())
        GTEST_SKIP() << "this build reads CSV sheets only";
    struct Case
    {
        const char* what;
        bool workbook;
        bool fingerprinted;
        bool fileChangedSince;
        bool editedSheet;
        // The reply to the stale warning. The three cases that import without being asked have
        // false here, so a question put by mistake would also end them as Stale instead of
        // Imported.
        bool answer;
        Stage stage;
        int asked;
    };
    const Case cases[] = {
        {"stale, taken", true, true, true, true, true, Stage::Imported, 1},
        {"stale, not taken", true, true, true, true, false, Stage::Stale, 1},
        {"current", true, true, false, true, false, Stage::Imported, 0},
        {"a workbook without a fingerprint", true, false, true, true, false, Stage::Imported, 0},
        {"a CSV", false, false, true, true, false, Stage::Imported, 0},
        {"stale but changing nothing", true, true, true, false, true, Stage::Unchanged, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TeamImport teams;
        // Keeps the bytes as they were at the export. teams.file is changed further down, and the
        // fingerprint in the workbook must be that of the older state.
        const QByteArray exportedFrom = teams.file;
        const QString csv =
            teams.sheet(c.editedSheet ? QList<std::tuple<int, QString, QString>>{{8, "Short Name", "XYZ"}}
                                      : QList<std::tuple<int, QString, QString>>{});
        QString sheetFile = csv;
        if (c.workbook) {
            const auto book = sb::sheet::writeWorkbook(
                sb::sheet::SheetKind::Teams, sbtest::readFile(csv), {},
                c.fingerprinted ? sb::sheet::dataFingerprint(exportedFrom) : QString());
            ASSERT_TRUE(book.ok());
            sheetFile = teams.temp.write(QStringLiteral("teams.xlsx"), *book);
        }
        // Renaming team 3 after the export leaves its old short name in the sheet, so the import
        // would put that name back as well as setting team 8 to "XYZ".
        if (c.fileChangedSince && c.editedSheet) {
            auto lists = loadTeamLists(teams.file).value();
            ASSERT_TRUE(sb::team::renameTeam(teams.file, lists, 3, lists.teams[3].name, "NEW").ok());
        } else if (c.fileChangedSince) {
            // Flipping the lowest bit changes the fingerprint but no exported cell. The workbook
            // is stale, yet the import finds no change and has nothing to ask about.
            teams.file[teams.file.size() - 1] = char(teams.file.back() ^ 1); // a byte no sheet shows
        }
        int asked = 0;
        QString said;
        const auto end = sb::runSheetImport(
            {sheetFile,
             c.workbook ? sb::sheet::SheetForm::Workbook : sb::sheet::SheetForm::Csv,
             sb::sheet::SheetKind::Teams,
             {},
             [&](const sb::sheet::RowSource& sheet, const sb::sheet::ImportOptions& options) {
                 return sb::team::importTeams(teams.file, sheet, sb::CodePage::Ansi, options);
             },
             [](const QList<sb::sheet::ConvertedCell>&) { return std::optional<bool>(false); },
             [](const sb::sheet::ImportOutcome&) { return true; },
             [&](const sb::sheet::ImportOutcome& outcome) -> sb::Result<void> {
                 sb::applyChanges(teams.file, outcome.changes);
                 return {};
             },
             [&] {
                 // The fingerprint is taken from the current bytes when the run asks for it, so it
                 // differs from the workbook's exactly where the case changed the file. The fixed
                 // time lets the warning be compared word for word.
                 return std::optional(sb::sheet::DataFileState{sb::sheet::dataFingerprint(teams.file),
                                                               QDateTime(QDate(2027, 1, 4), QTime(18, 20))});
             },
             [&](const QString& warning) {
                 ++asked;
                 said = warning;
                 return c.answer;
             },
             QStringLiteral("teams")});
        EXPECT_EQ(end.stage, c.stage);
        EXPECT_EQ(asked, c.asked);
        // Compares two truths: team 8 has the new name if the import was done, and does not have
        // it if the run ended as Stale or Unchanged.
        EXPECT_EQ(teams.shortName(8) == "XYZ", c.stage == Stage::Imported);
        // Holds for the declined case too: its changes are still listed though none was written,
        // so the check has run by the time the warning is put.
        EXPECT_EQ(end.import.changes.isEmpty(), !c.editedSheet);
        if (c.asked > 0) {
            EXPECT_EQ(said,
                      QStringLiteral("this sheet was exported before the file's last change (2027-01-04 "
                                     "18:20): rows it lists as they were then put those teams back"));
            // value(0) gives an empty string when there are no warnings, so a missing one fails
            // the comparison instead of reading past the end of the list.
            EXPECT_EQ(end.import.warnings.value(0), said);
        }
    }
}

TEST(SheetImportRun, TheTargetIsAskedBeforeTheSheetIsRead)
{
    TeamImport teams;
    QStringList order;
    // The sheet is sound and has a real edit, so the refusal can come from the target alone. The
    // last three callbacks are left empty because the run has to end before it needs them.
    const auto end =
        sb::runSheetImport({teams.sheet({{8, "Short Name", "XYZ"}}),
                            sb::sheet::SheetForm::Csv,
                            sb::sheet::SheetKind::Teams,
                            [&]() -> sb::Result<void> {
                                order << QStringLiteral("target");
                                return sb::fail(QStringLiteral("the team file is locked"));
                            },
                            [&](const sb::sheet::RowSource&,
                                const sb::sheet::ImportOptions&) -> sb::Result<sb::sheet::ImportOutcome> {
                                order << QStringLiteral("check");
                                return sb::sheet::ImportOutcome{};
                            },
                            {},
                            {},
                            {}});
    EXPECT_EQ(end.stage, Stage::NoTarget);
    EXPECT_EQ(end.error, QStringLiteral("the team file is locked"));
    // A run that went on to the rows would have added "check" to the list.
    EXPECT_EQ(order, QStringList{QStringLiteral("target")});
}

} // namespace
