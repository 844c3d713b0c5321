/*
 * Makes patches by comparing two states of the data files, each given as unpacked player and team
 * bytes with a code page. The two public makers differ in where those bytes come from: saved
 * originals against working copies, or two folders of packed files. Both end in madeFrom(), which
 * compares the states and writes the changes out as a sheet. The first read or unpack that fails
 * ends the work with its error.
 */
#include "documents/patch_sources.h"

#include "documents/player_document.h"
#include "documents/team_document.h"
#include "storage/backup_file.h"
#include "storage/bounded_read.h"
#include "storage/file_installer.h"
#include "storage/packed_file.h"
#include "storage/working_copy.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace sb {

namespace {

Result<MadePatch> madeFrom(const patch::FolderFiles& base, const patch::FolderFiles& now,
                           sheet::SheetForm form)
{
    auto made = patch::makePatch(base, now);
    if (!made)
        return made.takeError();
    auto sheet = sheet::sheetInForm(patch::writePatch(made->changes), sheet::SheetKind::Patch, {form},
                                    QDateTime::currentDateTimeUtc());
    if (!sheet)
        return sheet.takeError();
    return MadePatch{std::move(sheet).value(), made->changes.size(), made->warnings};
}

} // namespace

Result<QByteArray> readPackedDataFile(const QString& path, FileKind kind)
{
    const QFileInfo info(path);
    // Folders and missing paths are turned away here, before a read is tried.
    if (!info.isFile())
        return fail(QStringLiteral("%1 is not a file").arg(QDir::toNativeSeparators(path)));
    // This bounds the packed bytes; unpackDataFile() then bounds the unpacked size and checks it
    // against the kind.
    const auto packed = readAtMost(path, kMaximumWorkingCopySize, QStringLiteral("any game file"));
    if (!packed)
        return packed.takeError();
    return unpackDataFile(*packed, kind, path);
}

Result<QByteArray> originalOf(const QString& dataFile, FileKind kind)
{
    // Once a backup exists it is the one read. If that fails, the error is returned and the data
    // file does not stand in for it, as it may hold saved changes.
    if (QFileInfo::exists(FileInstaller::backupPathFor(dataFile)))
        return readBackup(dataFile, kind);
    return readPackedDataFile(dataFile, kind);
}

Result<MadePatch> patchSinceOriginal(const PlayerDocument& players, const TeamDocument& teams,
                                     sheet::SheetForm form)
{
    const auto playersNow = WorkingCopy(players.workingCopyPath()).readAll();
    if (!playersNow)
        return playersNow.takeError();
    const auto playersThen = originalOf(players.dataFile(), FileKind::Player);
    if (!playersThen)
        return playersThen.takeError();
    // Both stay empty without a loaded team file, so neither side of the comparison has teams.
    QByteArray teamsNow;
    QByteArray teamsThen;
    if (!teams.loadedFrom().isEmpty()) {
        auto now = WorkingCopy(teams.workingCopyPath()).readAll();
        if (!now)
            return now.takeError();
        auto then = originalOf(teams.dataFile(), FileKind::Team);
        if (!then)
            return then.takeError();
        teamsNow = std::move(now).value();
        teamsThen = std::move(then).value();
    }
    return madeFrom({*playersThen, teamsThen, teams.codePage()}, {*playersNow, teamsNow, teams.codePage()},
                    form);
}

Result<MadePatch> patchBetweenFolders(const QString& base, const QString& now, const QString& teamFile,
                                      CodePage page, sheet::SheetForm form)
{
    // The first index is 0 for `base` and 1 for `now`, the second 0 for players and 1 for teams:
    // files[1][0] is the player file of `now`.
    QByteArray files[2][2];
    const QString folders[2] = {base, now};
    for (int k = 0; k < 2; ++k) {
        auto players =
            readPackedDataFile(QDir(folders[k]).filePath(QStringLiteral("unnamed_25.bin")), FileKind::Player);
        if (!players)
            return players.takeError();
        auto teams = readPackedDataFile(QDir(folders[k]).filePath(teamFile), FileKind::Team);
        if (!teams)
            return teams.takeError();
        files[k][0] = std::move(players).value();
        files[k][1] = std::move(teams).value();
    }
    return madeFrom({files[0][0], files[0][1], page}, {files[1][0], files[1][1], page}, form);
}

} // namespace sb
