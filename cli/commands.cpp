#include "cli/commands.h"

#include "cli/command_steps.h"
#include "cli/console_text.h"
#include "cli/game_folder_argument.h"
#include "documents/sheet_import_run.h"
#include "format/quoted_text.h"
#include "format/team_table.h"
#include "sheets/import_listing.h"
#include "sheets/player_diff.h"
#include "sheets/player_sheet.h"
#include "sheets/sheet_fingerprint.h"
#include "sheets/sheet_kinds.h"
#include "sheets/squad_sheet.h"
#include "sheets/team_sheet.h"
#include "storage/data_file_lock.h"
#include "storage/file_installer.h"
#include "storage/packed_file.h"
#include "storage/save_file.h"
#include "storage/sheet_file.h"
#include "wording/message_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace sb::cli {

// Returns the exit code, so that a command can report and leave in one statement.
int error(Streams io, const QString& message)
{
    io.err << "squadbench-cli: " << message << Qt::endl;
    return kError;
}

namespace {

const QString kPlayerFile = QStringLiteral("unnamed_25.bin");

// The longest path the systems take (Linux's PATH_MAX); a longer one is said to be too long, not missing.
constexpr qsizetype kLongestPath = 4096;

Result<void> checkPathLength(const QString& path)
{
    if (path.size() <= kLongestPath)
        return {};
    return fail(QStringLiteral("the path \"%1\" is %2 characters long, too long for the system, which takes "
                               "at most %3")
                    .arg(quotedStart(QDir::toNativeSeparators(path)))
                    .arg(path.size())
                    .arg(kLongestPath));
}

} // namespace

Result<QString> dataFile(const Target& target, const QString& name)
{
    if (auto length = checkPathLength(target.folder); !length)
        return length.takeError();
    const QFileInfo folder(target.folder);
    if (!folder.exists())
        return fail(QStringLiteral("the game folder %1 does not exist%2")
                        .arg(QDir::toNativeSeparators(target.folder), trailingBackslashHint(target.folder)));
    if (!folder.isDir())
        return fail(QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(target.folder)));
    return QDir(target.folder).filePath(name);
}

// A listing, one line each, with one flush at its end: a flush a line makes a long listing crawl
// through a pipe on Windows.
void writeLines(QTextStream& out, const QStringList& lines)
{
    for (const QString& line : lines)
        out << line << '\n';
    out.flush();
}

// A sheet goes to a file of its own: never over one of the game's data files or their copies.
// Without a file it goes to standard output as it stands, through the messages' device (which
// gives a console its characters).
Result<void> writeOutput(const QString& path, const QByteArray& bytes, QTextStream& out)
{
    // "-" is standard output, as on every command line.
    if (path.isEmpty() || path == u"-") {
        if (!writeBytes(out, bytes))
            return fail(QStringLiteral("cannot write to standard output"));
        return {};
    }
    if (auto length = checkPathLength(path); !length)
        return length;
    if (auto target = checkSheetTarget(path, {}); !target)
        return target;
    if (auto saved = saveFile(path, bytes); !saved)
        return fail(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), saved.error()));
    return {};
}

namespace {

// The CSV an export made from `data`, written in the form the run asks for.
int exportSheet(Result<QByteArray> csv, sheet::SheetKind kind, const QString& dataPath, QByteArrayView data,
                const ExportRun& run, Streams io)
{
    if (!csv)
        return error(io, csv.error());
    // Only a workbook keeps the data file's fingerprint: a CSV export need not hash the file.
    const QString fingerprint =
        run.form.form == sheet::SheetForm::Workbook ? sheet::dataFingerprint(data) : QString();
    const auto sheet = sheet::sheetInForm(std::move(csv).value(), kind, run.form,
                                          QFileInfo(dataPath).lastModified().toUTC(), fingerprint);
    if (!sheet)
        return error(io, sheet.error());
    if (const auto written = writeOutput(run.file, *sheet, io.out); !written)
        return error(io, written.error());
    return kDone;
}

using Import = std::function<Result<sheet::ImportOutcome>(QByteArrayView data, const sheet::RowSource& sheet,
                                                          const sheet::ImportOptions& options)>;

} // namespace

// Takes the data file's lock, so that two imports at once cannot both start from the same version
// and lose one's changes, and holds it until the lock goes.
Result<void> lockDataFile(DataFileLock& lock, const Target& target)
{
    auto locked = lock.acquire();
    // The lock is taken over only when the holder is unknown and the run asks for it. A holder
    // that is known keeps the lock even with --break-lock.
    if (!locked && lock.holder() && lock.holder()->unknown && target.breakLock)
        locked = lock.takeOver();
    if (locked)
        return {};
    const auto& holder = lock.holder();
    QString advice;
    // Tested before unknown, so if both are set the advice is to delete the lock by hand. A holder
    // with neither flag gets the reason alone, without advice.
    if (holder && holder->notAFile)
        advice = QStringLiteral("; if no editor has it open, delete %1 by hand and run the command again")
                     .arg(QDir::toNativeSeparators(lock.lockPath()));
    else if (holder && holder->unknown)
        advice = QStringLiteral("; if no editor has it open, run the command again with --break-lock "
                                "to take the lock over");
    return fail(notWrittenText({}, reasonClause(locked.error()) + advice));
}

// The changed data file written once: packed, verified, put in place atomically with the backup
// rule; `note` is what the backup rule has to say.
Result<void> installChanged(const QString& path, FileKind kind, QByteArray changed, QString& note)
{
    // Packing and verifying both come before the install, so a failure in either leaves the data
    // file as it was.
    const auto packed = pack(changed);
    if (!packed)
        return fail(notReplacedText(packed.error(), path));
    // Compares against the unpacked bytes, so changed must still hold them at this point.
    if (const auto verified = FileInstaller::verifyPacked(*packed, changed, path); !verified)
        return fail(notReplacedText(verified.error(), path));
    FileInstaller installer;
    const auto installed = installer.install(path, kind, *packed);
    if (!installed)
        return fail(notReplacedText(installed.error(), path));
    // Set only after a successful install; the caller prints it unless it is empty.
    note = *installed;
    return {};
}

namespace {

// Checks the sheet against the data file and, unless refused or a dry run, writes the data
// file once.
int importSheet(const QString& path, FileKind kind, sheet::SheetKind sheetKind, const Target& target,
                const ImportRun& run, const Import& import, const QString& what, Streams io)
{
    if (auto length = checkPathLength(run.sheetFile); !length)
        return error(io, length.error());
    const QString sheetFile = QDir::toNativeSeparators(run.sheetFile);
    // Taken before the data file is read and held until it is replaced.
    DataFileLock lock(path);
    QByteArray data;
    QString installNote;
    bool stale = false;
    const SheetImport sheetImport{
        run.sheetFile,
        run.form,
        sheetKind,
        [&]() -> Result<void> {
            if (!run.dryRun)
                if (auto locked = lockDataFile(lock, target); !locked)
                    return locked;
            auto bytes = readDataFile(path, kind);
            if (!bytes)
                return fail(bytes.error());
            data = std::move(bytes).value();
            return {};
        },
        [&](const sheet::RowSource& rows, const sheet::ImportOptions& options) {
            return import(data, rows, options);
        },
        [&](const QList<sheet::ConvertedCell>&) { return std::optional<bool>(run.acceptConverted); },
        [&](const sheet::ImportOutcome&) { return !run.dryRun; },
        [&](const sheet::ImportOutcome& outcome) {
            QByteArray changed = data;
            applyChanges(changed, outcome.changes);
            return installChanged(path, kind, std::move(changed), installNote);
        },
        [&] {
            return std::optional(
                sheet::DataFileState{sheet::dataFingerprint(data), QFileInfo(path).lastModified()});
        },
        [&](const QString&) {
            stale = true;
            return run.acceptStale || run.dryRun;
        },
        kind == FileKind::Team ? QStringLiteral("teams") : QStringLiteral("players"),
        [](sheet::SheetKind kind) { return QStringLiteral("import %1").arg(sheet::kindWord(kind)); }};
    const SheetImportEnd end = runSheetImport(sheetImport);
    using Stage = SheetImportEnd::Stage;
    if (end.stage == Stage::NoTarget || end.stage == Stage::Unreadable)
        return error(io, end.error);
    if (end.stage == Stage::NotASheet)
        return error(io, QStringLiteral("%1: %2").arg(sheetFile, end.error));

    const sheet::ImportOutcome& outcome = end.import;
    const sheet::ImportListing listing = sheet::importListing(outcome);
    // Warnings stop nothing; they are said before what was done.
    for (const QString& warning : outcome.warnings)
        io.err << sheetFile << ": warning: " << warning << Qt::endl;
    if (end.stage == Stage::Refused) {
        for (const QString& line : listing.refusals)
            io.err << sheetFile << ": " << line << Qt::endl;
        io.err << "squadbench-cli: "
               << briefNotWrittenText(
                      QStringLiteral("%1 refused")
                          .arg(sheet::counted(outcome.refusedCells(), QStringLiteral("cells"))))
               << Qt::endl;
        return kRefused;
    }
    if (end.stage == Stage::Stale) {
        io.err << "squadbench-cli: "
               << notWrittenText({}, QStringLiteral("%1 was exported before the data file's last change; "
                                                    "pass --accept-stale to import it all the same")
                                         .arg(sheetFile))
               << Qt::endl;
        return kRefused;
    }
    for (const QString& line : listing.converted)
        io.err << sheetFile << ": warning: " << line
               << (run.acceptConverted ? QStringLiteral("; imported as the sheet has it (--accept-converted)")
                                       : QStringLiteral("; a spreadsheet seems to have made it a number or a "
                                                        "date, so the file keeps its text (import it with "
                                                        "--accept-converted)"))
               << Qt::endl;
    const auto listChanges = [&] { writeLines(io.out, listing.changes); };
    switch (end.stage) {
    case Stage::Unchanged:
        io.out << briefNotWrittenText(QStringLiteral("No %1 changed").arg(what)) << Qt::endl;
        return kDone;
    case Stage::NotWritten:
        listChanges();
        io.out << briefNotWrittenText(
                      QStringLiteral("%1 would change").arg(sheet::counted(outcome.changedRecords, what)),
                      QStringLiteral("dry run"))
               << Qt::endl;
        if (stale && !run.acceptStale)
            io.out << "The sheet is older than the data file: the import needs --accept-stale." << Qt::endl;
        return kDone;
    case Stage::Failed:
        return error(io, end.error);
    default:
        break;
    }
    if (!installNote.isEmpty())
        io.err << "squadbench-cli: " << installNote << Qt::endl;
    listChanges();
    io.out << sheet::counted(outcome.changedRecords, what) << " changed; wrote "
           << QDir::toNativeSeparators(path) << '.' << Qt::endl;
    return kDone;
}

// The team lists that name the rosters' teams; without a readable team file, none, and a note
// of `consequence` unless that is empty.
std::optional<team::TeamLists>
teamListsOf(const Target& target, Streams io,
            const QString& consequence = QStringLiteral("teams are named by their team ID"))
{
    const QString teamPath = QDir(target.folder).filePath(target.teamFile);
    const auto teamBytes = readDataFile(teamPath, FileKind::Team);
    // A failed read and a failed parse end in the same Result, so the one test below reports
    // either.
    auto lists = teamBytes ? team::loadTeamLists(*teamBytes, target.teamPage) : fail(teamBytes.error());
    if (!lists) {
        // Callers pass an empty text where missing lists need no word to the user.
        if (!consequence.isEmpty())
            io.err << "squadbench-cli: " << consequence << ": " << lists.error() << Qt::endl;
        return std::nullopt;
    }
    return std::move(lists).value();
}

// The team file as the other code pages read it, for the imports' hints of a sheet exported in one.
team::TeamPages otherTeamPages(const Target& target, Streams io)
{
    return {target.teamPage, [target, io](CodePage page) -> std::optional<team::TeamLists> {
                Target other = target;
                other.teamPage = page;
                return teamListsOf(other, io, QString());
            }};
}

// A sheet made from the player file, with the team lists naming the rosters' teams.
int exportFromPlayers(const Target& target, const ExportRun& run, sheet::SheetKind kind, Streams io,
                      const std::function<Result<QByteArray>(QByteArrayView, const team::TeamLists&)>& make)
{
    const auto path = dataFile(target, kPlayerFile);
    if (!path)
        return error(io, path.error());
    const auto players = readDataFile(*path, FileKind::Player);
    if (!players)
        return error(io, players.error());
    return exportSheet(make(*players, teamListsOf(target, io).value_or(team::TeamLists{})), kind, *path,
                       *players, run, io);
}

} // namespace

int exportPlayers(const Target& target, const ExportRun& run, Streams io)
{
    return exportFromPlayers(target, run, sheet::SheetKind::Players, io,
                             [](QByteArrayView players, const team::TeamLists& teams) {
                                 // The roster index is built from the same player bytes as the
                                 // export, so the two cannot disagree.
                                 return player::exportPlayers(players, player::rosterIndex(players, teams));
                             });
}

int exportSquads(const Target& target, const ExportRun& run, Streams io)
{
    return exportFromPlayers(target, run, sheet::SheetKind::Squads, io, team::exportSquads);
}

int importSquads(const Target& target, const ImportRun& run, Streams io)
{
    const auto path = dataFile(target, kPlayerFile);
    if (!path)
        return error(io, path.error());
    const team::TeamLists teams = teamListsOf(target, io).value_or(team::TeamLists{});
    const team::TeamPages pages = otherTeamPages(target, io);
    return importSheet(
        *path, FileKind::Player, sheet::SheetKind::Squads, target, run,
        [&](QByteArrayView players, const sheet::RowSource& rows, const sheet::ImportOptions&) {
            return team::importSquads(players, teams, rows, pages);
        },
        QStringLiteral("squads"), io);
}

int exportTeams(const Target& target, const ExportRun& run, Streams io)
{
    const auto path = dataFile(target, target.teamFile);
    if (!path)
        return error(io, path.error());
    const auto teams = readDataFile(*path, FileKind::Team);
    if (!teams)
        return error(io, teams.error());
    return exportSheet(team::exportTeams(*teams, target.teamPage), sheet::SheetKind::Teams, *path, *teams,
                       run, io);
}

int importPlayers(const Target& target, const ImportRun& run, Streams io)
{
    const auto path = dataFile(target, kPlayerFile);
    if (!path)
        return error(io, path.error());
    return importSheet(
        *path, FileKind::Player, sheet::SheetKind::Players, target, run,
        [&](QByteArrayView data, const sheet::RowSource& sheet, const sheet::ImportOptions& options) {
            // Read once the player file is locked and read; without them the Teams cells are not
            // compared with the file, which only a warning needs.
            const auto teams = teamListsOf(target, io, QString());
            const team::TeamPages pages = otherTeamPages(target, io);
            return player::importPlayers(data, sheet, options, teams ? &*teams : nullptr, &pages);
        },
        QStringLiteral("players"), io);
}

int importTeams(const Target& target, const ImportRun& run, Streams io)
{
    const auto path = dataFile(target, target.teamFile);
    if (!path)
        return error(io, path.error());
    return importSheet(
        *path, FileKind::Team, sheet::SheetKind::Teams, target, run,
        [&](QByteArrayView data, const sheet::RowSource& sheet, const sheet::ImportOptions& options) {
            return team::importTeams(data, sheet, target.teamPage, options);
        },
        QStringLiteral("teams"), io);
}

// The team names of the team file beside `player` (or none): a diff of two player files names
// the rosters' teams by them.
player::TeamNames teamNamesBeside(const QString& player, const Target& teams, Streams io)
{
    // Only the file name is taken from the target. The folder is the player file's own, so
    // target.folder plays no part in a diff.
    const QString path = QFileInfo(player).dir().filePath(teams.teamFile);
    // No team file there is an ordinary case and passes without a word; one that is there but
    // cannot be read gets a note.
    if (!QFileInfo(path).isFile())
        return {};
    const auto bytes = readPackedOrUnpacked(path, FileKind::Team);
    auto lists = bytes ? team::loadTeamLists(*bytes, teams.teamPage) : fail(bytes.error());
    if (!lists) {
        io.err << "squadbench-cli: teams are named by their team ID: " << lists.error() << Qt::endl;
        return {};
    }
    return team::teamNamesById(*lists);
}

int diff(const QString& before, const QString& after, const Target& teams, bool asCsv, Streams io)
{
    for (const QString& path : {before, after})
        if (auto length = checkPathLength(path); !length)
            return error(io, length.error());
    const auto old = readPackedOrUnpacked(before, FileKind::Player);
    if (!old)
        return error(io, old.error());
    const auto now = readPackedOrUnpacked(after, FileKind::Player);
    if (!now)
        return error(io, now.error());
    player::TeamNames names = teamNamesBeside(after, teams, io);
    if (names.isEmpty())
        names = teamNamesBeside(before, teams, io);
    const auto difference = player::diffPlayerFiles(*old, *now, names);
    if (!difference)
        return error(io, difference.error());
    if (asCsv) {
        if (const auto written = writeOutput(QString(), difference->csv(), io.out); !written)
            return error(io, written.error());
    } else {
        writeLines(io.out, difference->differs() ? difference->lines()
                                                 : QStringList{QStringLiteral("The files are equal.")});
    }
    return difference->differs() ? kDiffer : kDone;
}

} // namespace sb::cli
