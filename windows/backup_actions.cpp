/*
 * Compares the player working copy with its backup, and puts the backup back on request. Both
 * actions start from backup::compare: an error ends them with a warning, and an empty list of
 * differences with a message. With differences, one action lists them and the other asks before it
 * changes the document.
 */
#include "windows/backup_actions.h"

#include "documents/player_backup.h"
#include "documents/player_document.h"
#include "documents/team_document.h"
#include "sheets/sheet_rows.h"
#include "storage/file_installer.h"
#include "windows/prompts.h"
#include "wording/action_names.h"
#include "wording/message_text.h"

#include <QDir>
#include <QFileInfo>

namespace sb {

namespace {

QString backupName(const PlayerDocument& players)
{
    // The messages show the backup's file name alone, without its folder.
    return QFileInfo(FileInstaller::backupPathFor(players.dataFile())).fileName();
}

} // namespace

void compareWithBackup(QWidget* window, const Prompts& prompts, const PlayerDocument& players,
                       const TeamDocument& teams)
{
    const auto lines = backup::compare(players, teams.lists());
    if (!lines) {
        prompts.warn(window, failedText(action::kCompareBackup, lines.error()));
        return;
    }
    if (lines->isEmpty()) {
        prompts.inform(window, QStringLiteral("The working copy holds what %1 holds: nothing differs.")
                                   .arg(backupName(players)));
        return;
    }
    // Close is the only answer offered, so the result is not looked at.
    prompts.chooseAfterList(
        window,
        QStringLiteral("%1 between %2 (before) and the working copy (now):")
            .arg(sheet::counted(lines->size(), QStringLiteral("differences")), backupName(players)),
        *lines, {QStringLiteral("Close")});
}

// The comparison here gets an empty team list, because its lines are never shown: only whether it
// failed, whether it is empty and how many lines it has matter.
void restoreBackup(QWidget* window, const Prompts& prompts, PlayerDocument& players)
{
    // Checked before the question, so that a backup that cannot be restored is said at once.
    const auto lines = backup::compare(players, {});
    if (!lines) {
        prompts.warn(window, notWrittenText(action::kRestoreBackup, lines.error()));
        return;
    }
    if (lines->isEmpty()) {
        prompts.inform(window,
                       QStringLiteral("The working copy holds what %1 holds already: nothing to restore.")
                           .arg(backupName(players)));
        return;
    }
    const int answer = prompts.choose(
        window,
        QStringLiteral(
            "Put the content of %1 into the working copy? %2 (File, Compare with backup lists them). "
            "It is one step that Edit, Undo takes back; SAVE writes it into %3.")
            .arg(backupName(players), sheet::counted(lines->size(), QStringLiteral("differences")),
                 QDir::toNativeSeparators(players.dataFile())),
        {QStringLiteral("Restore"), QStringLiteral("Cancel")});
    // The answer is an index into the list of buttons, so 0 is Restore; with any other value the
    // working copy stays as it is.
    if (answer != 0)
        return;
    const auto restored = backup::restore(players);
    if (!restored) {
        // This error is shown as it comes, while one from the comparison above is first worded by
        // notWrittenText.
        prompts.warn(window, restored.error());
        return;
    }
    prompts.inform(window,
                   QStringLiteral("The working copy now holds what %1 holds; SAVE puts it in place of %2.")
                       .arg(backupName(players), QFileInfo(players.dataFile()).fileName()));
}

} // namespace sb
