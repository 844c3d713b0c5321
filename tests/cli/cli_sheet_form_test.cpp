// squadbench-cli and the forms of a sheet: CSV with either separator, workbooks, a sheet of another
// form or kind, and a workbook exported before the file's last change.
#include "cli_fixture.h"
#include "sheet_table.h"
#include "sheets/sheet_form.h"
#include "sheets/workbook_writer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

// A workbook remembers the state of the file it was exported from: imported after a later change
// it would put back what its rows held then, so it needs --accept-stale (a dry run only warns); a
// CSV sheet and a workbook exported after the change import as before.
TEST_F(Cli, AWorkbookExportedBeforeTheFilesLastChangeNeedsAcceptStale)
{
    if (!sb::sheet::workbooksAvailable())
        GTEST_SKIP() << "this build has no workbooks";
    const QString book = temp.file("players.xlsx");
    const QString csv = temp.file("players-then.csv");
    ASSERT_EQ(cli({"export", "players", game, "-o", book}).exitCode, 0);
    ASSERT_EQ(cli({"export", "players", game, "-o", csv}).exitCode, 0);
    const QByteArray exported = sbtest::readFile(book);
    ASSERT_EQ(cli({"export", "players", game, "-o", temp.file("again.xlsx")}).exitCode, 0);
    EXPECT_EQ(sbtest::readFile(temp.file("again.xlsx")), exported) << "one file, one workbook";

    // A later change, made by another sheet.
    ASSERT_EQ(cli({"import", "players", game, editedSheet("players", 4, "Age", "33")}).exitCode, 0);
    const auto changed = snapshot(game);
    const QString stale = "this sheet was exported before the file's last change (";

    const CliRun refused = cli({"import", "players", game, book});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(stale)) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("put those players back")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("pass --accept-stale")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("Nothing was written.")) << refused.err.toStdString();
    EXPECT_EQ(snapshot(game), changed);

    const CliRun dry = cli({"import", "players", game, book, "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.err.contains(stale));
    EXPECT_TRUE(dry.out.contains("1 player would change") && dry.out.contains("needs --accept-stale"))
        << dry.out.toStdString();
    EXPECT_EQ(snapshot(game), changed);

    // A CSV carries no fingerprint: it imports as it always has.
    const CliRun fromCsv = cli({"import", "players", game, csv, "--dry-run"});
    EXPECT_EQ(fromCsv.exitCode, 0);
    EXPECT_FALSE(fromCsv.err.contains(stale)) << fromCsv.err.toStdString();

    const CliRun taken = cli({"import", "players", game, book, "--accept-stale"});
    EXPECT_EQ(taken.exitCode, 0) << taken.err.toStdString();
    EXPECT_TRUE(taken.out.contains("1 player changed")) << taken.out.toStdString();
    EXPECT_NE(snapshot(game), changed);

    // Exported from the file as it is now, the workbook is not stale.
    ASSERT_EQ(cli({"import", "players", game, editedSheet("players", 4, "Age", "34")}).exitCode, 0);
    ASSERT_EQ(cli({"export", "players", game, "-o", book}).exitCode, 0);
    const CliRun current = cli({"import", "players", game, book});
    EXPECT_EQ(current.exitCode, 0);
    EXPECT_FALSE(current.err.contains(stale)) << current.err.toStdString();
}

enum class Written
{
    Workbook,
    Commas,
    Semicolons
};

// The table a sheet holds, whichever form it is in.
sb::csv::Table tableOf(const QByteArray& sheet, Written form, sb::sheet::SheetKind kind)
{
    if (form != Written::Workbook)
        return sb::csv::readTable(sheet).value();
    const auto input = sb::sheet::SheetInput::read(sheet, sb::sheet::SheetForm::Workbook, kind);
    EXPECT_TRUE(input.ok()) << (input.ok() ? std::string() : input.error().toStdString());
    return input.ok() ? sbtest::sheetTable(*input).value() : sb::csv::Table{};
}

// --format decides over the name's extension, and covers standard output; --separator semicolon
// gives CSV with ';'. Every form holds the cells of the plain CSV export.
TEST_F(Cli, ExportsTakeTheFormAndSeparatorAskedFor)
{
    if (!sb::sheet::workbooksAvailable())
        GTEST_SKIP() << "this build has no workbooks";
    using sb::sheet::SheetKind;
    const struct
    {
        const char* what;
        SheetKind kind;
        QStringList options;
        const char* file; // none: standard output
        Written form;
    } cases[] = {
        {"players", SheetKind::Players, {"--format", "xlsx"}, nullptr, Written::Workbook},
        {"teams", SheetKind::Teams, {"--format", "xlsx"}, "teams.sheet", Written::Workbook},
        {"squads", SheetKind::Squads, {}, "squads.XLSX", Written::Workbook},
        {"squads", SheetKind::Squads, {"--format", "csv"}, "squads.xlsx", Written::Commas},
        {"teams", SheetKind::Teams, {"--format", "csv"}, nullptr, Written::Commas},
        {"players", SheetKind::Players, {"--separator", "semicolon"}, nullptr, Written::Semicolons},
        {"teams", SheetKind::Teams, {"--separator", "semicolon"}, "teams.txt", Written::Semicolons},
        {"squads",
         SheetKind::Squads,
         {"--separator", "semicolon", "--format", "csv"},
         "squads",
         Written::Semicolons},
    };
    for (const auto& c : cases) {
        QStringList args{"export", c.what, game};
        args << c.options;
        if (c.file)
            args << "-o" << temp.file(c.file);
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun run = cli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QByteArray sheet = c.file ? sbtest::readFile(temp.file(c.file)) : run.rawOut;
        if (c.form == Written::Workbook) {
            EXPECT_TRUE(sheet.startsWith("PK\x03\x04"));
        } else {
            // The first column's name is a word or two, never quoted: the separator follows it.
            const QByteArray headerLine = sheet.left(sheet.indexOf("\r\n"));
            EXPECT_TRUE(sheet.startsWith("\xEF\xBB\xBF"));
            EXPECT_EQ(headerLine.contains(';'), c.form == Written::Semicolons) << headerLine.toStdString();
            EXPECT_EQ(headerLine.contains(','), c.form == Written::Commas) << headerLine.toStdString();
        }
        const sb::csv::Table plain = sb::csv::readTable(cli({"export", c.what, game}).rawOut).value();
        const sb::csv::Table written = tableOf(sheet, c.form, c.kind);
        EXPECT_EQ(written.header, plain.header);
        EXPECT_TRUE(written.rows == plain.rows);
    }
}

// A workbook under any name, and a CSV sheet with ';', import as their exports' edits.
TEST_F(Cli, ImportsReadTheFormAskedForAndSemicolonSheets)
{
    if (!sb::sheet::workbooksAvailable())
        GTEST_SKIP() << "this build has no workbooks";
    const QByteArray plain = cli({"export", "players", game}).rawOut;
    const struct
    {
        const char* file;
        Written form;
        QStringList options;
    } cases[] = {
        {"players.xlsx", Written::Workbook, {}},
        {"players.sheet", Written::Workbook, {"--format", "xlsx"}},
        {"players", Written::Semicolons, {}},
        {"players.semicolons.csv", Written::Semicolons, {"--format", "csv"}},
        {"players.xlsx.csv", Written::Commas, {"--format", "csv"}},
    };
    int age = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto table = sb::csv::readTable(plain).value();
        table.rows[2][table.header.indexOf("Age")] = QString::number(++age);
        sb::csv::TableWriter writer(table.header, table.rows.size(),
                                    c.form == Written::Semicolons ? ';' : ',');
        for (const QStringList& row : std::as_const(table.rows))
            writer.appendRow(row);
        QByteArray sheet = writer.take();
        if (c.form == Written::Workbook)
            sheet = sb::sheet::sheetInForm(sheet, sb::sheet::SheetKind::Players,
                                           {sb::sheet::SheetForm::Workbook}, QDateTime::fromSecsSinceEpoch(0))
                        .value();
        QStringList args{"import", "players", game, temp.write(c.file, sheet)};
        args << c.options;
        const CliRun run = cli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains("1 player changed")) << run.out.toStdString();
        EXPECT_EQ(playerFields(unpacked(players), 2).age, age);
    }
}

TEST_F(Cli, FormAndSeparatorMistakesAreUsageErrors)
{
    const QString sheet = temp.write("players.csv", cli({"export", "players", game}).rawOut);
    for (const QStringList& args : QList<QStringList>{
             {"export", "players", game, "-o", temp.file("p.xlsx"), "--separator", "semicolon"},
             {"export", "players", game, "--format", "xlsx", "--separator", "semicolon"},
             {"export", "players", game, "--format", "ods"},
             {"export", "players", game, "--separator", "tab"},
             {"import", "players", game, sheet, "--separator", "semicolon"},
             {"import", "players", game, sheet, "--format", "XLS"}}) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(temp.file("p.xlsx")));
}

// A sheet of another form or kind is named for what it is, in one line, and nothing is written.
TEST_F(Cli, SheetsOfAnotherFormOrKindAreNamedInOneLine)
{
    const QString teamSheet = temp.file("teams.csv");
    const QString squadSheet = temp.file("squads.csv");
    const QString playerSheet = temp.file("players.csv");
    ASSERT_EQ(cli({"export", "teams", game, "-o", teamSheet}).exitCode, 0);
    ASSERT_EQ(cli({"export", "squads", game, "-o", squadSheet}).exitCode, 0);
    ASSERT_EQ(cli({"export", "players", game, "-o", playerSheet}).exitCode, 0);
    // A zip whose first entry, stored, is the OpenDocument type; an OLE2 compound file.
    const QByteArray ods = QByteArray("PK\x03\x04", 4) + QByteArray(22, '\0') + QByteArray("\x08\0\0\0", 4) +
                           "mimetypeapplication/vnd.oasis.opendocument.spreadsheet" + QByteArray(300, 'z');
    const QByteArray xls = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(500, '\0');
    const QString odsSays =
        "an OpenDocument spreadsheet: save it as an Excel workbook (.xlsx) or as CSV UTF-8";
    const QString xlsSays =
        "an Excel 97–2003 workbook (.xls): save it as an Excel workbook (.xlsx) or as CSV UTF-8";
    struct Case
    {
        const char* what;
        QString sheet;
        QString says;
    };
    const Case cases[] = {
        {"players", temp.write("players.ods", "Index,Player ID\r\n"), odsSays},
        {"players", temp.write("sheet", ods), odsSays},
        {"teams", temp.write("sheet.csv", ods), odsSays},
        {"players", temp.write("players.xls", "Index,Player ID\r\n"), xlsSays},
        {"squads", temp.write("book", xls), xlsSays},
        {"players", teamSheet, "this is a teams sheet: import it with import teams"},
        {"players", squadSheet, "this is a squads sheet: import it with import squads"},
        {"teams", playerSheet, "this is a players sheet: import it with import players"},
        {"rosters", playerSheet, "this is a players sheet: import it with import players"},
        {"squads", teamSheet, "this is a teams sheet: import it with import teams"},
    };
    const auto before = snapshot(game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says.toStdString());
        const CliRun run = cli({"import", c.what, game, c.sheet, "--dry-run"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err,
                  QStringLiteral("squadbench-cli: %1: %2\n").arg(QDir::toNativeSeparators(c.sheet), c.says));
    }
    EXPECT_EQ(snapshot(game), before);
}

} // namespace
