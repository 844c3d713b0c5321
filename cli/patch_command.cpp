/*
 * Makes a patch sheet from two game folders, and applies such a sheet to one folder. Both ways
 * load a folder through readFolder, which hands over the unpacked bytes of its files, and leave
 * comparing and planning to the patch namespace. Applying runs in a fixed order: read the sheet,
 * lock, read the folder, plan, report, install. An earlier stage can end the run, and the data
 * files are replaced only in the last, so a refused cell or a conflict that is not skipped leaves
 * them as they were.
 */
#include "cli/patch_command.h"

#include "cli/command_steps.h"
#include "documents/patch_input.h"
#include "documents/patch_run.h"
#include "sheets/import_listing.h"
#include "sheets/patch_apply.h"
#include "sheets/patch_make.h"
#include "storage/packed_file.h"
#include "wording/message_text.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <optional>

namespace sb::cli {

namespace {

const QString kPlayerFile = QStringLiteral("unnamed_25.bin");

// A game folder's data files, unpacked; the team file only where it is asked for or lies there.
struct FolderData
{
    QString playerPath;
    QString teamPath;
    QByteArray players;
    QByteArray teams;

    patch::FolderFiles files(CodePage page) const { return {players, teams, page}; }
};

// With needsTeams a team file that cannot be read is an error. Without it the file is still read
// when it exists, but a failure leaves teams empty and the player data is returned all the same.
Result<FolderData> readFolder(const Target& target, bool needsTeams)
{
    FolderData data;
    auto player = dataFile(target, kPlayerFile);
    if (!player)
        return player.takeError();
    data.playerPath = *player;
    // The path is set even when no team file lies there, because patchApply installs to it later.
    data.teamPath = QDir(target.folder).filePath(target.teamFile);
    auto players = readDataFile(data.playerPath, FileKind::Player);
    if (!players)
        return players.takeError();
    data.players = std::move(players).value();
    if (needsTeams || QFileInfo::exists(data.teamPath)) {
        auto teams = readDataFile(data.teamPath, FileKind::Team);
        if (teams)
            data.teams = std::move(teams).value();
        else if (needsTeams)
            return teams.takeError();
    }
    return data;
}

bool hasKind(const QList<patch::Change>& changes, patch::Kind kind)
{
    return std::any_of(changes.cbegin(), changes.cend(),
                       [kind](const patch::Change& c) { return c.kind == kind; });
}

// `more` counts refusals beyond those in the list: with 50 listed and 12 more, the closing line
// speaks of 62 cells.
void listRefusals(const QString& patchFile, const sheet::Refusals& refusals, qsizetype more, Streams io)
{
    for (const QString& line : sheet::refusalLines(refusals, more))
        io.err << patchFile << ": " << line << Qt::endl;
    io.err << "squadbench-cli: "
           << briefNotWrittenText(QStringLiteral("%1 refused")
                                      .arg(sheet::counted(refusals.size() + more, QStringLiteral("cells"))))
           << Qt::endl;
}

// With 1 change already there and 2 conflicts the line ends in "1 already there, 2 conflicts".
// `written` only picks the wording, so the same counts serve before and after the write.
QString countsLine(const patch::VerdictCounts& counts, bool written)
{
    return QStringLiteral("%1 %2, %3 %4, %5 %6")
        .arg(sheet::counted(counts.written, QStringLiteral("changes")),
             written ? QStringLiteral("written") : QStringLiteral("to write"))
        .arg(counts.already)
        .arg(QStringLiteral("already there"))
        .arg(counts.conflicts)
        .arg(counts.conflicts == 1 ? QStringLiteral("conflict") : QStringLiteral("conflicts"));
}

} // namespace

// The new folder borrows everything but its path from `base`, so both team files are looked up
// under the same name and their names are read in the same code page; with two pages, equal bytes
// could compare as different names.
int patchMake(const Target& base, const QString& now, const ExportRun& run, Streams io)
{
    Target newTarget = base;
    newTarget.folder = now;
    const auto before = readFolder(base, true);
    if (!before)
        return error(io, before.error());
    const auto after = readFolder(newTarget, true);
    if (!after)
        return error(io, after.error());
    const auto made = patch::makePatch(before->files(base.teamPage), after->files(base.teamPage));
    if (!made)
        return error(io, made.error());
    for (const QString& warning : made->warnings)
        io.err << "squadbench-cli: warning: " << warning << Qt::endl;
    // The time handed to the sheet is that of the new player file, in UTC, not the time of the
    // run.
    const auto sheet = sheet::sheetInForm(patch::writePatch(made->changes), sheet::SheetKind::Patch, run.form,
                                          QFileInfo(after->playerPath).lastModified().toUTC());
    if (!sheet)
        return error(io, sheet.error());
    if (const auto written = writeOutput(run.file, *sheet, io.out); !written)
        return error(io, written.error());
    // Without a file name, or with "-", no confirmation is printed, since io.out is also the
    // stream given to writeOutput for the sheet.
    if (!run.file.isEmpty() && run.file != u"-")
        io.out << sheet::counted(made->changes.size(), QStringLiteral("changes")) << " written to "
               << QDir::toNativeSeparators(run.file) << '.' << Qt::endl;
    return kDone;
}

int patchApply(const Target& target, const PatchRun& run, Streams io)
{
    const QString patchFile = QDir::toNativeSeparators(run.patchFile);
    const auto input = PatchInput::read(run.patchFile, run.form);
    if (!input)
        return error(io, QStringLiteral("%1: %2").arg(patchFile, input.error()));
    // Refused cells end the run before a lock is taken or the game folder is looked at.
    if (!input->refusals().isEmpty()) {
        listRefusals(patchFile, input->refusals(), input->moreRefusals(), io);
        return kRefused;
    }
    // Decides both whether the team file is locked and whether failing to read it is an error.
    const bool teamRows = hasKind(input->changes(), patch::Kind::Team);
    // Both locks are taken before either file is read and held until both are written.
    std::optional<DataFileLock> playerLock;
    std::optional<DataFileLock> teamLock;
    // A dry run writes nothing and so takes no locks; it also works while another program has the
    // files open.
    if (!run.dryRun) {
        const auto player = dataFile(target, kPlayerFile);
        if (!player)
            return error(io, player.error());
        // The optionals live to the end of the function, so each return below gives up the locks
        // through the DataFileLock destructor.
        playerLock.emplace(*player);
        if (auto locked = lockDataFile(*playerLock, target); !locked)
            return error(io, locked.error());
        if (teamRows) {
            teamLock.emplace(QDir(target.folder).filePath(target.teamFile));
            if (auto locked = lockDataFile(*teamLock, target); !locked)
                return error(io, locked.error());
        }
    }
    const auto folder = readFolder(target, teamRows);
    if (!folder)
        return error(io, folder.error());
    const auto plan = patch::planPatch(input->changes(), folder->files(target.teamPage));
    if (!plan)
        return error(io, plan.error());
    if (!plan->refusals.isEmpty()) {
        // The plan's refusals pass through the input first, which puts them in the form
        // listRefusals prints.
        listRefusals(patchFile, input->named(plan->refusals), 0, io);
        return kRefused;
    }
    for (const QString& warning : plan->players.warnings + plan->teams.warnings)
        io.err << patchFile << ": warning: " << warning << Qt::endl;
    writeLines(io.out, patchLines(*plan));
    const patch::VerdictCounts counts = patch::countVerdicts(plan->verdicts);
    // Fixed before anything is written: a run that skips conflicts and writes the rest still ends
    // with kRefused, as does a dry run that finds a conflict.
    const int ending = counts.conflicts > 0 ? kRefused : kDone;
    if (run.dryRun) {
        io.out << briefNotWrittenText(countsLine(counts, false), QStringLiteral("dry run")) << Qt::endl;
        return ending;
    }
    // One conflict holds back the whole patch unless skipping was asked for, including the changes
    // that would fit.
    if (counts.conflicts > 0 && !run.skipConflicts) {
        io.out << countsLine(counts, false) << '.' << Qt::endl;
        const QString conflicting =
            QStringLiteral("%1 with the game folder")
                .arg(sheet::counted(counts.conflicts, QStringLiteral("changes"), QStringLiteral("conflicts"),
                                    QStringLiteral("conflict")));
        // The hint at --skip-conflicts appears only when other changes are left to write; with
        // counts.written at 0 the option would gain nothing.
        io.err << "squadbench-cli: "
               << notWrittenText({}, counts.written == 0
                                         ? conflicting
                                         : QStringLiteral("%1; pass --skip-conflicts to write the other %2")
                                               .arg(conflicting, sheet::counted(counts.written,
                                                                                QStringLiteral("changes"))))
               << Qt::endl;
        return kRefused;
    }
    QStringList wrote;
    // Installs one file and notes its path in `wrote` only after success, so that list names
    // exactly the files replaced so far. A file without changes is left alone and not listed.
    const auto install = [&](const QString& path, FileKind kind, const QByteArray& data,
                             const ByteChanges& changes) -> Result<void> {
        if (changes.isEmpty())
            return {};
        // The changes go into a copy; the bytes in `folder`, which the plan was made from, stay as
        // read.
        QByteArray changed = data;
        applyChanges(changed, changes);
        QString note;
        if (auto installed = installChanged(path, kind, std::move(changed), note); !installed)
            return installed;
        if (!note.isEmpty())
            io.err << "squadbench-cli: " << note << Qt::endl;
        wrote << QDir::toNativeSeparators(path);
        return {};
    };
    // The player file goes first. If it fails, the run ends before the team file is touched.
    if (auto written = install(folder->playerPath, FileKind::Player, folder->players, plan->players.changes);
        !written)
        return error(io, written.error());
    // The player file may already be replaced here and is not put back, so the error then names it
    // as written. An empty `wrote` means it had no changes.
    if (auto written = install(folder->teamPath, FileKind::Team, folder->teams, plan->teams.changes);
        !written)
        return error(io, wrote.isEmpty()
                             ? written.error()
                             : QStringLiteral("%1 (%2 was written)").arg(written.error(), wrote.join(u", ")));
    // `wrote` is empty when neither file had byte changes, for example when each change was
    // already there.
    io.out << countsLine(counts, true)
           << (wrote.isEmpty() ? QStringLiteral("; nothing to write.")
                               : QStringLiteral("; wrote %1.").arg(wrote.join(QStringLiteral(" and "))))
           << Qt::endl;
    return ending;
}

} // namespace sb::cli
