// squadbench-cli: the player and team files to and from sheets (CSV or Excel workbooks), and the difference
// of two player files, on a game folder's packed files, without a display.
#include "cli/command_help.h"
#include "cli/commands.h"
#include "cli/console_text.h"
#include "cli/game_folder_argument.h"
#include "cli/patch_arguments.h"
#include "cli/team_page_default.h"
#include "wording/field_captions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {

// Every line within 80 columns, the width of a console window.
const char* const kDescription =
    "Bulk editing of the game's player and team files.\n"
    "\n"
    "  export players GAME_FOLDER [-o FILE]\n"
    "      the players of unnamed_25.bin as a sheet\n"
    "  export teams GAME_FOLDER [-o FILE]\n"
    "      the teams of unnamed_32.bin (or --team-file) as a sheet\n"
    "  import players GAME_FOLDER FILE [--dry-run]\n"
    "      check every cell, then write unnamed_25.bin\n"
    "  import teams GAME_FOLDER FILE [--dry-run]\n"
    "      check every cell, then write the team file\n"
    "  export squads GAME_FOLDER [-o FILE]\n"
    "      every squad of unnamed_25.bin as a sheet, one row per player in a roster\n"
    "  import squads GAME_FOLDER FILE [--dry-run]\n"
    "      the squads the sheet lists, whole and in order, into unnamed_25.bin\n"
    "  diff OLD NEW [--csv]\n"
    "      what differs between two player files, packed or unpacked; the teams\n"
    "      named from the team file beside NEW (or OLD), when one is there\n"
    "  patch make BASE_FOLDER NEW_FOLDER [-o PATCH]\n"
    "      what changed from one game folder to another, as a patch sheet\n"
    "  patch apply GAME_FOLDER PATCH [--dry-run] [--skip-conflicts]\n"
    "      the patch's changes onto a folder with edits of its own\n"
    "\n"
    "A sheet is an Excel workbook when its name ends in .xlsx and CSV otherwise;\n"
    "--format xlsx or --format csv says which for standard output and other names.\n"
    "A workbook's cells are typed and its number columns take only what the import\n"
    "accepts.\n"
    "The player sheet's Teams and Shirt numbers columns are written only; squads\n"
    "change through the squads sheet (\"rosters\" is another name for it:\n"
    "export rosters, import rosters).\n"
    "An import with a refused cell lists every refused cell and writes nothing. A\n"
    "written data file replaces the old one atomically. The game's original is kept\n"
    "as FILE.bak: written before the file is first replaced and never replaced\n"
    "after, unless it is empty, cut short or does not unpack (then it is replaced,\n"
    "with a note).\n"
    "A sheet may leave out every column but Index and Player ID (teams: Index and\n"
    "Team ID); a missing column or an empty cell keeps its field. A text cell that a\n"
    "spreadsheet seems to have made a number or a date (\"007\" saved as \"7\") is a\n"
    "warning and keeps the file's text, unless --accept-converted.\n"
    "A workbook exported before the data file's last change is imported only with\n"
    "--accept-stale.\n"
    "A GAME_FOLDER may be given as one of its data files (unnamed_25.bin).\n"
    "squadbench-cli export --help, import --help, diff --help and patch --help say\n"
    "more of each command.\n"
    "Exit status: 0 done (diff: equal), 1 cells refused or a stale workbook\n"
    "(diff: the files differ; patch: a conflict),\n"
    "2 an error.";

} // namespace

// Works in stages: parse, answer help or version, check the values, hand diff and patch on, check
// what is left for export and import, then call one command function. A refused line returns
// kError before any command runs; otherwise the command's own exit code becomes the program's.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("squadbench-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    // Both must outlive every command, since io holds references to their streams and not copies.
    sb::cli::ConsoleText out(stdout);
    sb::cli::ConsoleText err(stderr);
    const sb::cli::Streams io{out.stream(), err.stream()};

    QCommandLineParser parser;
    // Latin-1 reads one byte as one character, so kDescription has to stay plain ASCII; a UTF-8
    // letter in it would show as two or more wrong ones.
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    // The option is kept so that a single isSet below covers both -h and --help.
    const QCommandLineOption help = parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write the sheet to FILE instead of standard output (\"-\" is standard output)."),
        QStringLiteral("FILE"));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"),
                                    QStringLiteral("Check and list the changes; write nothing."));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("diff: print a CSV table."));
    // Because of the default value, value(teamFile) gives unnamed_32.bin when the option is
    // absent, and the name check below needs no separate case for that.
    const QCommandLineOption teamFile(QStringLiteral("team-file"),
                                      QStringLiteral("The team file: unnamed_32.bin (the default) or "
                                                     "unnamed_11.bin."),
                                      QStringLiteral("NAME"), QStringLiteral("unnamed_32.bin"));
    const QCommandLineOption acceptConverted(
        QStringLiteral("accept-converted"),
        QStringLiteral("import: take text cells that a spreadsheet seems to have turned into numbers or "
                       "dates as the sheet has them."));
    const QCommandLineOption acceptStale(
        QStringLiteral("accept-stale"),
        QStringLiteral("import: take a workbook exported before the data file's last change; its "
                       "rows put back what they held then."));
    // These entries pair each key with its caption for the help text; the refusal further down
    // lists the bare keys, which are what the option takes.
    QStringList pageKeys;
    for (const sb::TeamCodePageChoice& choice : sb::teamCodePageChoices())
        pageKeys << QStringLiteral("%1 (%2)").arg(choice.key, sb::teamCodePageCaption(choice.page));
    // The default value given here does not decide the page of a run without the option: isSet is
    // asked first, and defaultTeamPage answers then. constFirst needs at least one choice in the
    // list.
    const QCommandLineOption teamCodePage(
        QStringLiteral("team-code-page"),
        QStringLiteral("The code page of the team file's names: %1. The default is the page the editor "
                       "keeps (File, Team file code page), else %2.")
            .arg(pageKeys.join(QStringLiteral(", ")), sb::teamCodePageChoices().constFirst().key),
        QStringLiteral("PAGE"), sb::teamCodePageChoices().constFirst().key);
    const QCommandLineOption breakLock(
        QStringLiteral("break-lock"),
        QStringLiteral("import: take over a lock file (FILE.lock) that cannot be "
                       "read; only when no editor has the file open."));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("export, import: the sheet's form, csv or xlsx (an Excel "
                                                   "workbook); by default the file's extension says."),
                                    QStringLiteral("FORM"));
    // The "comma" default also lets an import, which may not set this option, pass the check of
    // the separator's name.
    const QCommandLineOption separator(QStringLiteral("separator"),
                                       QStringLiteral("export: comma (the default) or semicolon, the CSV "
                                                      "separator of spreadsheets whose locale lists with "
                                                      "\";\"."),
                                       QStringLiteral("SEPARATOR"), QStringLiteral("comma"));
    const QCommandLineOption skipConflicts(
        QStringLiteral("skip-conflicts"),
        QStringLiteral("patch apply: write the changes that do not conflict; the conflicts stay listed."));
    // An option has to be registered before parse, or the parser refuses it as unknown.
    parser.addOptions({output, dryRun, csv, teamFile, breakLock, acceptConverted, acceptStale, teamCodePage,
                       format, separator, skipConflicts});
    // Serves the help text only; the parser does not count or check positional arguments, so that
    // is done by hand below.
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("export, import, diff or patch"));

    // Returns the exit code so that a check can report and leave in one statement. The message
    // goes to the error stream, which keeps it out of a sheet sent to standard output.
    const auto usage = [&](const QString& message) {
        err.stream() << "squadbench-cli: " << message << "; see squadbench-cli --help" << Qt::endl;
        return sb::cli::kError;
    };
    // Unlike process, parse neither prints nor exits. It fails on an unknown option or a missing
    // value, and that comes before help: a line with --help and a misspelt option is refused.
    if (!parser.parse(QCoreApplication::arguments()))
        return usage(parser.errorText());
    // Printed here, not by the parser, which raises a message box on Windows when no console is attached;
    // "export --help" tells of that command alone.
    if (parser.isSet(help)) {
        // Without a command, value(0) is an empty string and not an out-of-range access. Where
        // commandHelp has no text, the general help is printed. Output that cannot be written
        // gives kError.
        const auto told = sb::cli::commandHelp(parser.positionalArguments().value(0));
        return sb::cli::printText(out.stream(), told ? *told + u'\n' : parser.helpText()) ? sb::cli::kDone
                                                                                          : sb::cli::kError;
    }
    // Asking by the long name finds -v too. With both help and version on the line, help has
    // already returned.
    if (parser.isSet(QStringLiteral("version")))
        return sb::cli::printText(out.stream(),
                                  QStringLiteral("squadbench-cli %1\n").arg(QStringLiteral(PROJECT_VERSION)))
                   ? sb::cli::kDone
                   : sb::cli::kError;

    // The program's name is not in this list: args[0] is the command, so "diff OLD NEW" has size
    // 3.
    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    if (command != u"export" && command != u"import" && command != u"diff" && command != u"patch")
        return usage(command.isEmpty() ? QStringLiteral("no command given")
                                       : QStringLiteral("unknown command \"%1\"").arg(command));
    // Checked for every command, even one that only deals with players.
    const QString team = parser.value(teamFile);
    if (team != u"unnamed_32.bin" && team != u"unnamed_11.bin")
        return usage(
            QStringLiteral("--team-file takes unnamed_32.bin or unnamed_11.bin, not \"%1\"").arg(team));

    // A page named on the line wins; only without one is defaultTeamPage asked, with the error
    // stream at hand for what it has to say.
    const auto page = parser.isSet(teamCodePage) ? sb::teamCodePageFromKey(parser.value(teamCodePage))
                                                 : sb::cli::defaultTeamPage(err.stream());
    // Everything below dereferences page, so this test has to stay ahead of the commands.
    if (!page) {
        QStringList keys;
        for (const sb::TeamCodePageChoice& choice : sb::teamCodePageChoices())
            keys << choice.key;
        return usage(QStringLiteral("--team-code-page takes %1, not \"%2\"")
                         .arg(keys.join(QStringLiteral(" or ")), parser.value(teamCodePage)));
    }

    // The Target has an empty folder, as both files come with their own paths, and its lock flag
    // is plainly false.
    if (command == u"diff") {
        if (args.size() != 3)
            return usage(QStringLiteral("diff takes two player files, OLD and NEW"));
        return sb::cli::diff(args[1], args[2], sb::cli::Target{QString(), team, false, *page},
                             parser.isSet(csv), io);
    }
    // The patch command gets the parser and all the words because it checks its own arguments. It
    // must leave before the next test, which refuses --skip-conflicts for whatever is still here,
    // namely export and import.
    if (command == u"patch")
        return sb::cli::patchCommand(parser, args,
                                     sb::cli::Target{QString(), team, parser.isSet(breakLock), *page}, io);
    if (parser.isSet(skipConflicts))
        return usage(QStringLiteral("--skip-conflicts belongs to patch apply"));
    // "rosters" was the squads sheet's first name; scripts written with it keep working.
    const QString word = args.value(1);
    // Two names are kept: "what" picks the function, while "word" goes into messages as typed, so
    // "export rosters" without a folder is answered with "export rosters takes a GAME_FOLDER".
    const QString what = word == u"rosters" ? QStringLiteral("squads") : word;
    // A missing second word is an empty string and is refused here as well.
    if (what != u"players" && what != u"teams" && what != u"squads")
        return usage(QStringLiteral("%1 takes players, teams or squads").arg(command));
    const bool isExport = command == u"export";
    // Counts the command and the sheet's name too: "export players FOLDER" is 3, "import players
    // FOLDER FILE" is 4. The args[2] and args[3] reads below rely on this.
    if (args.size() != (isExport ? 3 : 4))
        return usage(isExport ? QStringLiteral("export %1 takes a GAME_FOLDER").arg(word)
                              : QStringLiteral("import %1 takes a GAME_FOLDER and a FILE").arg(word));
    // An option of the other command is refused, not ignored: whoever adds --dry-run to an export
    // expects nothing to be written, yet the export would write its file.
    if (isExport && parser.isSet(dryRun))
        return usage(QStringLiteral("--dry-run belongs to import"));
    if (isExport && parser.isSet(acceptConverted))
        return usage(QStringLiteral("--accept-converted belongs to import"));
    if (isExport && parser.isSet(acceptStale))
        return usage(QStringLiteral("--accept-stale belongs to import"));
    if (!isExport && parser.isSet(output))
        return usage(QStringLiteral("-o belongs to export"));
    // Export therefore always carries a false breakLock in its Target.
    if (isExport && parser.isSet(breakLock))
        return usage(QStringLiteral("--break-lock belongs to import"));

    if (!isExport && parser.isSet(separator))
        return usage(QStringLiteral("--separator belongs to export; import reads either"));
    const QString separatorName = parser.value(separator);
    if (separatorName != u"comma" && separatorName != u"semicolon")
        return usage(QStringLiteral("--separator takes comma or semicolon, not \"%1\"").arg(separatorName));
    // Without -o this is empty for an export, which stands for standard output.
    const QString sheetFile = isExport ? parser.value(output) : args[3];
    // The name is asked first and --format then replaces its answer, so "-o list.txt --format
    // xlsx" makes a workbook. An unknown format is refused and does not fall back on the name.
    std::optional<sb::sheet::SheetForm> form = sb::sheet::formOfName(sheetFile);
    if (parser.isSet(format)) {
        form = sb::sheet::formOfKey(parser.value(format));
        if (!form)
            return usage(QStringLiteral("--format takes csv or xlsx, not \"%1\"").arg(parser.value(format)));
    }
    // With neither a telling name nor --format, as for an export to standard output, the form is
    // CSV.
    const sb::sheet::SheetForm sheetForm = form.value_or(sb::sheet::SheetForm::Csv);
    // Has to wait until the form is settled, since the name or --format may decide it. Even
    // "--separator comma" is refused for a workbook, as isSet asks whether it was given, not what
    // it says.
    if (parser.isSet(separator) && sheetForm != sb::sheet::SheetForm::Csv)
        return usage(QStringLiteral("--separator belongs to CSV; a workbook has none"));

    // Resolved after the checks, so the note about a data file standing for its folder is not
    // printed for a line that is then refused.
    const sb::cli::Target target{sb::cli::gameFolderOf(args[2], err.stream()), team, parser.isSet(breakLock),
                                 *page};
    if (isExport) {
        // The three functions share one signature, which lets the choice yield a plain function
        // pointer. The last branch can only be squads, as other words were refused above.
        const auto exporter = what == u"players" ? sb::cli::exportPlayers
                              : what == u"teams" ? sb::cli::exportTeams
                                                 : sb::cli::exportSquads;
        return exporter(target, {sheetFile, {sheetForm, separatorName == u"semicolon"}}, io);
    }
    const auto importer = what == u"players" ? sb::cli::importPlayers
                          : what == u"teams" ? sb::cli::importTeams
                                             : sb::cli::importSquads;
    // ImportRun is filled by position and ends in three bools: dry run, accept converted, accept
    // stale. Swapping two of them still compiles, and could turn a dry run into a real write, so
    // keep them in the struct's order.
    return importer(target,
                    sb::cli::ImportRun{sheetFile, sheetForm, parser.isSet(dryRun),
                                       parser.isSet(acceptConverted), parser.isSet(acceptStale)},
                    io);
}
