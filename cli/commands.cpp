#include "cli/commands.h"

#include "cli/packed_file.h"
#include "documents/change_text.h"
#include "documents/data_file_lock.h"
#include "documents/file_installer.h"
#include "documents/message_text.h"
#include "documents/save_file.h"
#include "documents/sheet_file.h"
#include "format/team_table.h"
#include "sheets/player_diff.h"
#include "sheets/player_sheet.h"
#include "sheets/squad_sheet.h"
#include "sheets/team_sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace sb::cli {

namespace {

const QString kPlayerFile = QStringLiteral("unnamed_25.bin");

int error(Streams io, const QString& message)
{
    io.err << "squadbench-cli: " << message << Qt::endl;
    return kError;
}

Result<QString> dataFile(const Target& target, const QString& name)
{
    const QFileInfo folder(target.folder);
    if (!folder.exists())
        return fail(
            QStringLiteral("the game folder %1 does not exist").arg(QDir::toNativeSeparators(target.folder)));
    if (!folder.isDir())
        return fail(QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(target.folder)));
    return QDir(target.folder).filePath(name);
}

// A sheet goes to a file of its own: never over one of the game's data files or their copies.
// Without a file it goes to standard output as it stands, through the messages' device (which
// gives a console its characters).
Result<void> writeOutput(const QString& path, const QByteArray& bytes, QTextStream& out)
{
    if (path.isEmpty()) {
        out.flush();
        QIODevice* device = out.device();
        const auto file = qobject_cast<QFileDevice*>(device);
        if (!device || device->write(bytes) != bytes.size() || (file && !file->flush()))
            return fail(QStringLiteral("cannot write to standard output"));
        return {};
    }
    if (auto target = checkSheetTarget(path, {}); !target)
        return target;
    if (auto saved = saveFile(path, bytes); !saved)
        return fail(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), saved.error()));
    return {};
}

// The CSV an export made, written in the form the run asks for.
int exportSheet(Result<QByteArray> csv, sheet::SheetKind kind, const QString& dataPath, const ExportRun& run,
                Streams io)
{
    if (!csv)
        return error(io, csv.error());
    const auto sheet = sheet::sheetInForm(std::move(csv).value(), kind, run.form,
                                          QFileInfo(dataPath).lastModified().toUTC());
    if (!sheet)
        return error(io, sheet.error());
    if (const auto written = writeOutput(run.file, *sheet, io.out); !written)
        return error(io, written.error());
    return kDone;
}

using Import = std::function<Result<sheet::ImportOutcome>(QByteArrayView data, QByteArrayView sheet,
                                                          const sheet::ImportOptions& options)>;

// Checks the sheet against the data file and, unless refused or a dry run, writes the data
// file once: packed, verified, put in place atomically with the backup rule.
int importSheet(const QString& path, FileKind kind, sheet::SheetKind sheetKind, const Target& target,
                const ImportRun& run, const Import& import, const QString& what, Streams io)
{
    const QString& sheetFile = run.sheetFile;
    // Taken before the data file is read and held until it is replaced, so that two imports at
    // once cannot both start from the same version and lose one's changes.
    DataFileLock lock(path);
    if (!run.dryRun) {
        auto locked = lock.acquire();
        if (!locked && lock.holder() && lock.holder()->unknown && target.breakLock)
            locked = lock.takeOver();
        if (!locked) {
            const auto& holder = lock.holder();
            QString advice;
            if (holder && holder->notAFile)
                advice =
                    QStringLiteral("; if no editor has it open, delete %1 by hand and run the command again")
                        .arg(QDir::toNativeSeparators(lock.lockPath()));
            else if (holder && holder->unknown)
                advice = QStringLiteral("; if no editor has it open, run the command again with --break-lock "
                                        "to take the lock over");
            return error(io, notWrittenText({}, reasonClause(locked.error()) + advice));
        }
    }
    const auto bytes = readDataFile(path, kind);
    if (!bytes)
        return error(io, bytes.error());
    auto sheetBytes = readSheetFile(sheetFile);
    if (!sheetBytes)
        return error(io, sheetBytes.error());
    const auto sheet = sheet::SheetInput::read(std::move(sheetBytes).value(), run.form, sheetKind);
    if (!sheet)
        return error(io, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(sheetFile), sheet.error()));
    const auto outcome = sheet->finish(
        import(*bytes, sheet->csv(), sheet->options(sheet::ImportOptions{run.acceptConverted})));
    if (!outcome)
        return error(io, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(sheetFile), outcome.error()));
    // Warnings stop nothing; they are said before what was done.
    for (const QString& warning : outcome->warnings)
        io.err << QDir::toNativeSeparators(sheetFile) << ": warning: " << warning << Qt::endl;
    if (!outcome->ok()) {
        for (const sheet::Refusal& refusal : outcome->refusals)
            io.err << QDir::toNativeSeparators(sheetFile) << ": " << sheet::refusalLine(refusal) << Qt::endl;
        if (outcome->moreRefusals > 0)
            io.err << QDir::toNativeSeparators(sheetFile) << ": " << outcome->moreRefusalsLine() << Qt::endl;
        io.err << "squadbench-cli: " << outcome->refusedCells() << " cells refused; nothing written"
               << Qt::endl;
        return kRefused;
    }
    for (const sheet::ConvertedCell& cell : outcome->converted)
        io.err << QDir::toNativeSeparators(sheetFile) << ": warning: " << sheet::convertedLine(cell)
               << (run.acceptConverted ? QStringLiteral("; imported as the sheet has it (--accept-converted)")
                                       : QStringLiteral("; a spreadsheet seems to have made it a number or a "
                                                        "date, so the file keeps its text (import it with "
                                                        "--accept-converted)"))
               << Qt::endl;
    const auto listChanges = [&] {
        for (const QString& line : changedRecordLines(outcome->changed))
            io.out << line << Qt::endl;
    };
    if (outcome->changedRecords == 0) {
        io.out << "No " << what << " changed; nothing written." << Qt::endl;
        return kDone;
    }
    if (run.dryRun) {
        listChanges();
        io.out << sheet::counted(outcome->changedRecords, what) << " would change; dry run, nothing written."
               << Qt::endl;
        return kDone;
    }

    QByteArray changed = *bytes;
    applyChanges(changed, outcome->changes);
    const auto packed = pack(changed);
    if (!packed)
        return error(io, packed.error());
    if (const auto verified = FileInstaller::verifyPacked(*packed, changed, path); !verified)
        return error(io, verified.error());
    FileInstaller installer;
    const auto installed = installer.install(path, kind, *packed);
    if (!installed)
        return error(io, notWrittenText({}, installed.error()));
    if (!installed->isEmpty())
        io.err << "squadbench-cli: " << *installed << Qt::endl;
    listChanges();
    io.out << sheet::counted(outcome->changedRecords, what) << " changed; wrote "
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
    auto lists = teamBytes ? team::loadTeamLists(*teamBytes, target.teamPage) : fail(teamBytes.error());
    if (!lists) {
        if (!consequence.isEmpty())
            io.err << "squadbench-cli: " << consequence << ": " << lists.error() << Qt::endl;
        return std::nullopt;
    }
    return std::move(lists).value();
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
    return exportSheet(make(*players, teamListsOf(target, io).value_or(team::TeamLists{})), kind, *path, run,
                       io);
}

} // namespace

int exportPlayers(const Target& target, const ExportRun& run, Streams io)
{
    return exportFromPlayers(target, run, sheet::SheetKind::Players, io,
                             [](QByteArrayView players, const team::TeamLists& teams) {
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
    const team::TeamPages pages{target.teamPage, [&](CodePage page) -> std::optional<team::TeamLists> {
                                    Target other = target;
                                    other.teamPage = page;
                                    return teamListsOf(other, io, QString());
                                }};
    return importSheet(
        *path, FileKind::Player, sheet::SheetKind::Squads, target, run,
        [&](QByteArrayView players, QByteArrayView csv, const sheet::ImportOptions&) {
            return team::importSquads(players, teams, csv, pages);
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
    return exportSheet(team::exportTeams(*teams, target.teamPage), sheet::SheetKind::Teams, *path, run, io);
}

int importPlayers(const Target& target, const ImportRun& run, Streams io)
{
    const auto path = dataFile(target, kPlayerFile);
    if (!path)
        return error(io, path.error());
    return importSheet(
        *path, FileKind::Player, sheet::SheetKind::Players, target, run,
        [&](QByteArrayView data, QByteArrayView sheet, const sheet::ImportOptions& options) {
            // Read once the player file is locked and read; without them the Teams cells are not
            // compared with the file, which only a warning needs.
            const auto teams = teamListsOf(target, io, QString());
            return player::importPlayers(data, sheet, options, teams ? &*teams : nullptr);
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
        [&](QByteArrayView data, QByteArrayView sheet, const sheet::ImportOptions& options) {
            return team::importTeams(data, sheet, target.teamPage, options);
        },
        QStringLiteral("teams"), io);
}

// The team names of the team file beside `player` (or none): a diff of two player files names
// the rosters' teams by them.
player::TeamNames teamNamesBeside(const QString& player, const Target& teams, Streams io)
{
    const QString path = QFileInfo(player).dir().filePath(teams.teamFile);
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
        for (const QString& line : difference->lines())
            io.out << line << Qt::endl;
    }
    return difference->differs() ? kDiffer : kDone;
}

} // namespace sb::cli
