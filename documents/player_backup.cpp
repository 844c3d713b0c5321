/*
 * Sets the player file's backup against the working copy, either to list the differences or to
 * write the backup's content back. Both ways start in readBoth(), so each needs a loaded player
 * list and two files that can be read. Restoring writes the changes backupChanges() finds as one
 * step through the document, which then refreshes its list, shown record and roster.
 */
#include "documents/player_backup.h"

#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "sheets/player_diff.h"
#include "storage/backup_file.h"
#include "storage/working_copy.h"
#include "wording/action_names.h"
#include "wording/message_text.h"
#include "wording/step_names.h"

#include <QFileInfo>

namespace sb::backup {

namespace {

// The working copy and its backup, both whole, or why not (a clause).
struct BackupAndCopy
{
    QByteArray backup;
    QByteArray current;
};

Result<BackupAndCopy> readBoth(const PlayerDocument& document)
{
    // An empty list stands for a player file not yet loaded, in which case neither file is read.
    if (document.players()->count() == 0)
        return fail(QStringLiteral("open the player file with File, Open and press Load first"));
    auto backup = readBackup(document.dataFile(), FileKind::Player);
    if (!backup)
        return backup.takeError();
    auto current = WorkingCopy(document.workingCopyPath()).readAll();
    if (!current)
        return current.takeError();
    return BackupAndCopy{std::move(backup).value(), std::move(current).value()};
}

} // namespace

Result<QStringList> compare(const PlayerDocument& players, const team::TeamLists& teams)
{
    const auto files = readBoth(players);
    if (!files)
        return files.takeError();
    const auto difference =
        player::diffPlayerFiles(files->backup, files->current, team::teamNamesById(teams));
    if (!difference)
        return difference.takeError();
    return difference->lines();
}

Result<bool> restore(PlayerDocument& players)
{
    const auto files = readBoth(players);
    if (!files)
        return fail(notWrittenText(action::kRestoreBackup, files.error()));
    const auto changes = backupChanges(files->backup, files->current, players.dataFile());
    if (!changes)
        return fail(notWrittenText(action::kRestoreBackup, changes.error()));
    const QString backup = QFileInfo(players.dataFile()).fileName() + QStringLiteral(".bak");
    // Without changes no step is written, so the history gains no entry that would undo nothing.
    if (changes->isEmpty())
        return false;
    // The error is worded with the action here, as writeChangesStep() does not know which action
    // it serves.
    if (auto written =
            players.writeChangesStep(step::named(action::kRestoreBackup, backup),
                                     QStringLiteral("the working copy as %1 unpacks").arg(backup), *changes);
        !written)
        return fail(notWrittenText(action::kRestoreBackup, written.error()));
    return true;
}

} // namespace sb::backup
