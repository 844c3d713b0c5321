/*
 * Exports players, squads and teams to spreadsheet files and imports them back, asking and telling
 * the user through Prompts. The public functions pick a Sheet, a test that data is loaded and the
 * callbacks for that data; exportSheet and importSheet hold the common order of steps. An export
 * goes from the loaded test through the path to the bytes and the write. An import packs its
 * questions and callbacks into one SheetImport, lets runSheetImport drive them and shows the end
 * it returns. No state is kept between calls, and the callbacks borrow documents and locals by
 * reference.
 */
#include "windows/sheet_actions.h"

#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/player_sheets.h"
#include "documents/sheet_import_run.h"
#include "documents/team_document.h"
#include "documents/user_file.h"
#include "documents/working_copy_state.h"
#include "sheets/import_listing.h"
#include "sheets/sheet_form.h"
#include "sheets/sheet_kinds.h"
#include "sheets/sheet_rows.h"
#include "windows/game_folders.h"
#include "windows/prompts.h"
#include "wording/message_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace sb {

namespace {

// What tells the players from the teams in the words of the messages.
struct Sheet
{
    // Also the noun of the counts, so a squad import speaks of changed squads although its
    // `records` are players.
    QString what;      // "players"
    QString suggested; // "players", the file's name without its extension
    QString notLoaded; // why there is nothing to export or import yet
    sheet::SheetKind kind;
    QString records; // what its rows put back: "players"
};

const Sheet kPlayers{QStringLiteral("players"), QStringLiteral("players"),
                     QStringLiteral("There are no players to export or import yet: open the player file with "
                                    "File, Open and press Load first."),
                     sheet::SheetKind::Players, QStringLiteral("players")};
// Copies kPlayers.notLoaded, so it has to stay below kPlayers: constants of one source file are
// initialised in the order they are written. Squads share that text because they too depend on the
// player file being loaded.
const Sheet kSquads{QStringLiteral("squads"), QStringLiteral("squads"), kPlayers.notLoaded,
                    sheet::SheetKind::Squads, QStringLiteral("players")};
const Sheet kTeams{QStringLiteral("teams"), QStringLiteral("teams"),
                   QStringLiteral("There are no teams to export or import yet: load the team list first."),
                   sheet::SheetKind::Teams, QStringLiteral("teams")};

// A sheet's form by its name: a workbook for .xlsx, else CSV.
sheet::SheetForm formOf(const QString& path)
{
    // A name that formOfName cannot place is not an error: it counts as CSV, so export and import
    // both go on with a definite form.
    return sheet::formOfName(path).value_or(sheet::SheetForm::Csv);
}

// The sheet's path in the game folder, where the window's data file lies, without its extension, so
// that the dialogs start there whatever folder the editor was started in; without a data file,
// where the file dialogs start.
QString offeredPath(const FileDocument& document, const Sheet& sheet)
{
    return QDir(game_folders::dialogStart(document.dataFile())).filePath(sheet.suggested);
}

// The data file gives a workbook its creation time, so that one file always exports the same bytes,
// and the working copy its fingerprint, so that an import of it after a later change is caught.
void exportSheet(QWidget* window, const Prompts& prompts, const Sheet& sheet, const FileDocument& document,
                 bool loaded, const std::function<Result<QByteArray>()>& make)
{
    // A plain bool is enough here, as nothing is written back to the document. importSheet takes a
    // function instead, so that the test can be repeated.
    if (!loaded) {
        prompts.warn(window, sheet.notLoaded);
        return;
    }
    // The final true asks for a path to write to; importSheet passes false to read.
    const SheetChoice choice = prompts.chooseSheet(window, QStringLiteral("Export %1 to:").arg(sheet.what),
                                                   offeredPath(document, sheet), true);
    const QString& path = choice.path;
    // An empty path means that the dialog was cancelled, which ends the export without a message.
    if (path.isEmpty())
        return;
    const QString action = QStringLiteral("Export %1").arg(sheet.what);
    // The sheet is made only once there is a path, so a cancelled dialog costs no work.
    auto made = make();
    const auto state = workingCopyState(document);
    // A failure of `make` is carried over into the same Result type, so the one test below covers
    // both making the rows and putting them in their form. `made` is moved from here and must not
    // be used afterwards. A working copy whose state cannot be read does not stop the export: the
    // fingerprint is then an empty string.
    const auto csv =
        made ? sheet::sheetInForm(std::move(made).value(), sheet.kind, {formOf(path), choice.semicolons},
                                  QFileInfo(document.dataFile()).lastModified().toUTC(),
                                  state ? state->fingerprint : QString())
             : Result<QByteArray>(made.takeError());
    if (!csv) {
        prompts.warn(window, notWrittenText(action, csv.error()));
        return;
    }
    // writeUserFile is given the action and its error is shown as it comes, whereas the errors
    // above are wrapped by notWrittenText.
    if (auto written = writeUserFile(action, path, *csv); !written) {
        prompts.warn(window, written.error());
        return;
    }
    prompts.inform(
        window,
        QStringLiteral("The %1 were exported to %2.").arg(sheet.what, QDir::toNativeSeparators(path)));
}

// Whether to take the text cells a spreadsheet seems to have turned into numbers or dates: yes,
// no (the file keeps their text), or none at all (Cancel).
std::optional<bool> acceptConverted(QWidget* window, const Prompts& prompts, const QString& what,
                                    const QList<sheet::ConvertedCell>& cells)
{
    // Limits the cells listed, not the cells counted: with 25 converted cells the question still
    // speaks of 25, as that number is taken from `cells`.
    constexpr qsizetype kNamed = 10;
    QStringList lines;
    for (const sheet::ConvertedCell& cell : cells)
        lines << sheet::convertedLine(cell);
    lines = sheet::firstLines(lines, kNamed);
    const QString take = QStringLiteral("Take them as the sheet has them");
    const QString keep = QStringLiteral("Keep the file's text");
    // The answer is the index of the button in the list below: 0 takes the cells, 1 keeps the
    // text. Reordering the buttons means changing the tests that follow.
    const int answer = prompts.choose(
        window,
        QStringLiteral("Import %1: %2 as if a spreadsheet turned %3 into numbers "
                       "or dates:\n\n%4\n\nTake them as the sheet has them, or keep the "
                       "file's text in them and import the rest?")
            .arg(what,
                 sheet::counted(cells.size(), QStringLiteral("text cells"), QStringLiteral("looks"),
                                QStringLiteral("look")),
                 cells.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"), lines.join(u'\n')),
        {take, keep, QStringLiteral("Cancel")});
    if (answer == 0)
        return true;
    if (answer == 1)
        return false;
    // Cancel, and whatever else is neither 0 nor 1, ends here. It has to stay distinct from false,
    // which goes on with the import.
    return std::nullopt;
}

// What an import's end says to the user: nothing for a stop or a no, a list where there is one.
void showImportEnd(QWidget* window, const Prompts& prompts, const Sheet& sheet, const QString& path,
                   const SheetImportEnd& end)
{
    using Stage = SheetImportEnd::Stage;
    const QString action = QStringLiteral("Import %1").arg(sheet.what);
    // For the ends that concern the chosen sheet, whose message then names its path; the others
    // use the shorter `action`.
    const QString actionFrom =
        QStringLiteral("Import %1 from %2").arg(sheet.what, QDir::toNativeSeparators(path));
    const sheet::ImportOutcome& outcome = end.import;
    // There is no default branch, so a compiler that warns of unhandled enumerators can point here
    // when a Stage is added.
    switch (end.stage) {
    case Stage::NoTarget:
        prompts.warn(window, end.error);
        return;
    case Stage::Unreadable:
    case Stage::Failed:
        prompts.warn(window, notWrittenText(action, end.error));
        return;
    case Stage::NotASheet:
        prompts.warn(window, notWrittenText(actionFrom, end.error));
        return;
    case Stage::Refused: {
        prompts.showList(window,
                         notWrittenText(actionFrom, QStringLiteral("%1 refused")
                                                        .arg(sheet::counted(
                                                            outcome.refusedCells(), QStringLiteral("cells"),
                                                            QStringLiteral("was"), QStringLiteral("were")))),
                         sheet::importListing(outcome).refusals);
        return;
    }
    case Stage::Unchanged: {
        const QString text =
            nothingChangedText(actionFrom, QStringLiteral("the sheet holds what the file holds"));
        // A sheet that changes nothing can still carry warnings, for example when only the Teams
        // column of a player sheet was edited. They need the list, since a plain message would
        // drop them.
        if (outcome.warnings.isEmpty())
            prompts.inform(window, text);
        else
            prompts.showList(window, QStringLiteral("%1 Please check:").arg(text), outcome.warnings);
        return;
    }
    case Stage::Imported:
        // Warnings are not repeated here, because confirmImport lists them before the user agrees.
        prompts.inform(window, QStringLiteral("%1: %2 changed.")
                                   .arg(actionFrom, sheet::counted(outcome.changedRecords, sheet.what)));
        return;
    case Stage::Stopped:
    case Stage::Stale:
    case Stage::NotWritten:
        return;
    }
}

// Whether to go on with a workbook exported before the file's last change; the changes follow.
bool takeStaleSheet(QWidget* window, const Prompts& prompts, const Sheet& sheet, const QString& path,
                    const QString& warning)
{
    // `warning` is set between a colon and a full stop, so it has to be a clause without its own
    // final stop. Only the first button, index 0, goes on; any other answer counts as a no.
    return prompts.choose(window,
                          QStringLiteral("Import %1 from %2: %3.\n\nGo on all the same? The next question "
                                         "lists every change the sheet makes.")
                              .arg(sheet.what, QDir::toNativeSeparators(path), warning),
                          {QStringLiteral("Go on"), QStringLiteral("Cancel")}) == 0;
}

// The dry run of an import, before anything is written: the changes, then the warnings.
bool confirmImport(QWidget* window, const Prompts& prompts, const Sheet& sheet, const QString& path,
                   const sheet::ImportOutcome& outcome)
{
    // Changes and warnings share one list, so each warning gets a prefix that tells it from a
    // change.
    QStringList lines = sheet::importListing(outcome).changes;
    for (const QString& warning : outcome.warnings)
        lines << QStringLiteral("warning: %1").arg(warning);
    // Empty without warnings, so the sentence closes directly after "would change"; with two of
    // them it reads "would change, with 2 warnings".
    const QString warned =
        outcome.warnings.isEmpty()
            ? QString()
            : QStringLiteral(", with %1")
                  .arg(sheet::counted(outcome.warnings.size(), QStringLiteral("warnings")));
    return prompts.chooseAfterList(window,
                                   QStringLiteral("Import %1 from %2: %3 would change%4. Import them?")
                                       .arg(sheet.what, QDir::toNativeSeparators(path),
                                            sheet::counted(outcome.changedRecords, sheet.what), warned),
                                   lines, {QStringLiteral("Import"), QStringLiteral("Cancel")}) == 0;
}

// `loaded` tells whether the document can receive a sheet, `check` turns rows into an outcome, and
// `apply` receives the outcome to be put into the document. Keeping check and apply apart is what
// allows the user to be asked in between.
void importSheet(QWidget* window, const Prompts& prompts, const Sheet& sheet, const FileDocument& document,
                 const std::function<bool()>& loaded,
                 const std::function<Result<sheet::ImportOutcome>(const sheet::RowSource&,
                                                                  const sheet::ImportOptions&)>& check,
                 const std::function<Result<void>(const sheet::ImportOutcome&)>& apply)
{
    // A Result rather than a bool, so that the refusal carries its own text. It is called at once,
    // to spare the user a pointless file dialog, and handed to the run as well, so that the
    // document can be tested again later.
    const auto target = [&]() -> Result<void> {
        if (!loaded())
            return fail(sheet.notLoaded);
        return {};
    };
    if (auto ready = target(); !ready) {
        prompts.warn(window, ready.error());
        return;
    }
    // Only the path is used: the semicolon choice belongs to writing.
    const QString path = prompts
                             .chooseSheet(window, QStringLiteral("Import %1 from:").arg(sheet.what),
                                          offeredPath(document, sheet), false)
                             .path;
    if (path.isEmpty())
        return;
    // The members are filled by position, so this order has to follow the declaration of
    // SheetImport. The lambdas refer to locals and parameters of this function, so `run` must not
    // be kept beyond this call.
    const SheetImport run{
        path,
        formOf(path),
        sheet.kind,
        target,
        check,
        [&](const QList<sheet::ConvertedCell>& cells) {
            return acceptConverted(window, prompts, sheet.what, cells);
        },
        [&](const sheet::ImportOutcome& outcome) {
            return confirmImport(window, prompts, sheet, path, outcome);
        },
        apply,
        [&]() -> std::optional<sheet::DataFileState> {
            // An unreadable copy has failed the check already.
            const auto state = workingCopyState(document);
            // Passes on the value alone; the reason for a failure is dropped.
            return state ? std::optional(*state) : std::nullopt;
        },
        [&](const QString& warning) { return takeStaleSheet(window, prompts, sheet, path, warning); },
        sheet.records,
        [](sheet::SheetKind kind) { return QStringLiteral("File, Import %1…").arg(sheet::kindWord(kind)); }};

    // The whole import runs while this argument is evaluated, so the closing message comes after
    // its last question.
    showImportEnd(window, prompts, sheet, path, runSheetImport(run));
}

// The team file as the other code pages read it, for the imports' hints of a sheet exported in one.
team::TeamPages otherTeamPages(const TeamDocument& teams)
{
    // The function holds a reference to `teams`, so the result must not outlive that document.
    // Lists in a given code page are fetched only when the function is called.
    return {teams.codePage(), [&teams](CodePage page) { return teams.listsIn(page); }};
}

} // namespace

void exportPlayerSheet(QWidget* window, const Prompts& prompts, const PlayerDocument& players,
                       const TeamDocument& teams)
{
    // The players are the document here, so their data file decides the offered folder, the
    // workbook's time and the fingerprint.
    exportSheet(window, prompts, kPlayers, players, players.players()->count() > 0,
                [&] { return player_sheets::exportPlayers(players, teams.lists()); });
}

void importPlayerSheet(QWidget* window, const Prompts& prompts, PlayerDocument& players,
                       const TeamDocument& teams)
{
    // The count is read anew at each call, so a repeated test sees the document as it is then.
    importSheet(
        window, prompts, kPlayers, players, [&] { return players.players()->count() > 0; },
        [&](const sheet::RowSource& rows, const sheet::ImportOptions& options) {
            // Handed over by address below, so it is valid only during this check.
            const team::TeamPages pages = otherTeamPages(teams);
            // With no team list loaded the check gets a null pointer instead of empty lists, which
            // lets it tell a missing list from one without teams.
            return player_sheets::checkPlayerImport(
                players, rows, options, teams.loadedFrom().isEmpty() ? nullptr : &teams.lists(), &pages);
        },
        [&](const sheet::ImportOutcome& outcome) {
            return player_sheets::applyPlayerImport(players, outcome);
        });
}

void exportTeamSheet(QWidget* window, const Prompts& prompts, const TeamDocument& teams)
{
    // Being loaded is judged by the source of the list, not by a count as for the players.
    exportSheet(window, prompts, kTeams, teams, !teams.loadedFrom().isEmpty(),
                [&] { return teams.exportSheet(); });
}

void importTeamSheet(QWidget* window, const Prompts& prompts, TeamDocument& teams)
{
    // The teams are both the document that supplies the folder and state and the one that is
    // checked and changed.
    importSheet(
        window, prompts, kTeams, teams, [&] { return !teams.loadedFrom().isEmpty(); },
        [&](const sheet::RowSource& rows, const sheet::ImportOptions& options) {
            return teams.checkImport(rows, options);
        },
        [&](const sheet::ImportOutcome& outcome) { return teams.applyImport(outcome); });
}

void exportSquadSheet(QWidget* window, const Prompts& prompts, const PlayerDocument& players,
                      const TeamDocument& teams)
{
    // Squads are exported from the player document, with the team lists as a second source, so the
    // loaded test counts players.
    exportSheet(window, prompts, kSquads, players, players.players()->count() > 0,
                [&] { return player_sheets::exportSquads(players, teams.lists()); });
}

void importSquadSheet(QWidget* window, const Prompts& prompts, PlayerDocument& players,
                      const TeamDocument& teams)
{
    importSheet(
        window, prompts, kSquads, players, [&] { return players.players()->count() > 0; },
        [&](const sheet::RowSource& rows, const sheet::ImportOptions&) {
            // The options stay unnamed because checkSquadImport takes none.
            return player_sheets::checkSquadImport(players, rows, teams.lists(), otherTeamPages(teams));
        },
        [&](const sheet::ImportOutcome& outcome) {
            // The outcome goes into the players; `teams` is const here and only read.
            return player_sheets::applySquadImport(players, outcome);
        });
}

} // namespace sb
