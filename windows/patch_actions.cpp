/*
 * Runs the two patch commands from the first question to the closing message, leaving the
 * comparing and writing to the patch functions it calls. Making a patch collects the source,
 * folders and target name before anything is compared, then writes one sheet. Applying one goes
 * through a preview, which can end the command early with a message, then a dialog, and last
 * applyPatch. In both, an empty or cancelled answer ends the command without a message, and each
 * failure is shown once and stops the rest.
 */
#include "windows/patch_actions.h"

#include "documents/file_document.h"
#include "documents/patch_run.h"
#include "documents/patch_sources.h"
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "documents/user_file.h"
#include "sheets/import_listing.h"
#include "windows/game_folders.h"
#include "windows/patch_dialog.h"
#include "windows/prompts.h"
#include "wording/message_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sb {

namespace {

const QString kMake = QStringLiteral("Make patch");
const QString kApply = QStringLiteral("Apply patch");
const QString kNotLoaded =
    QStringLiteral("There are no players to compare yet: open the player file with File, "
                   "Open and press Load first.");

// Both commands start from the same suggestion, so a patch saved under it is easy to find again
// when applying: a start folder of C:/game gives C:/game/season-patch. The name has no extension.
QString offered(const FileDocument& document)
{
    return QDir(game_folders::dialogStart(document.dataFile())).filePath(QStringLiteral("season-patch"));
}

// The folder of a game's player file, chosen in the file dialog; empty when cancelled.
QString chooseFolder(QWidget* window, const Prompts& prompts, const QString& title, const QString& start)
{
    const QString file = prompts.chooseFile(window, title, {QStringLiteral("unnamed_25.bin")}, start);
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

} // namespace

// Both documents are const: the result goes to the user's file alone.
void makePatchSheet(QWidget* window, const Prompts& prompts, const PlayerDocument& players,
                    const TeamDocument& teams)
{
    const int source = prompts.choose(
        window, QCoreApplication::translate("PatchActions", "Make patch: which changes should it hold?"),
        {QCoreApplication::translate("PatchActions", "Since the season's original"),
         QCoreApplication::translate("PatchActions", "Between two game folders"),
         QCoreApplication::translate("PatchActions", "Cancel")});
    // Choices 0 and 1 are the two sources by position in the list above; Cancel and any other
    // value leave here.
    if (source != 0 && source != 1)
        return;
    QString base;
    QString now;
    // Only the comparison with the original needs a loaded player list; the other source is given
    // two folders and does not use the players document.
    if (source == 0 && players.players()->count() == 0) {
        prompts.warn(window, kNotLoaded);
        return;
    }
    if (source == 1) {
        const QString start = game_folders::dialogStart(players.dataFile());
        base =
            chooseFolder(window, prompts, QStringLiteral("Select the base folder's unnamed_25.bin:"), start);
        if (base.isEmpty())
            return;
        // The second dialog starts in the base folder just chosen, as that is where the user was
        // last looking.
        now = chooseFolder(window, prompts, QStringLiteral("Select the new folder's unnamed_25.bin:"), base);
        if (now.isEmpty())
            return;
    }
    const QString path =
        prompts.chooseSheet(window, QStringLiteral("Save the patch as:"), offered(players), true).path;
    if (path.isEmpty())
        return;
    // Settled before the patch is made because both builders take the form; a name that formOfName
    // cannot place falls back to CSV.
    const sheet::SheetForm form = sheet::formOfName(path).value_or(sheet::SheetForm::Csv);
    // Only the file name is kept, since one name has to serve in both folders: C:/game/teams.bin
    // becomes teams.bin. With no team file open the usual name is used.
    const QString teamFile = teams.dataFile().isEmpty() ? QStringLiteral("unnamed_32.bin")
                                                        : QFileInfo(teams.dataFile()).fileName();
    const auto made = source == 0 ? patchSinceOriginal(players, teams, form)
                                  : patchBetweenFolders(base, now, teamFile, teams.codePage(), form);
    if (!made) {
        prompts.warn(window, notWrittenText(kMake, made.error()));
        return;
    }
    // This error is shown as it comes, because writeUserFile was given the action's name; the
    // builders above were not, so their errors are wrapped with it.
    if (auto written = writeUserFile(kMake, path, made->sheet); !written) {
        prompts.warn(window, written.error());
        return;
    }
    const QString text =
        QStringLiteral("The patch was written to %1: %2.")
            .arg(QDir::toNativeSeparators(path), sheet::counted(made->changes, QStringLiteral("changes")));
    // Warnings do not undo anything: the sheet is already written at this point, and the list
    // names what it leaves out.
    if (made->warnings.isEmpty())
        prompts.inform(window, text);
    else
        prompts.showList(window, QStringLiteral("%1 It leaves out:").arg(text), made->warnings);
}

// The same preview object is shown in the dialog and then handed to applyPatch, so what the user
// accepts is what is applied.
void applyPatchSheet(QWidget* window, const Prompts& prompts, PlayerDocument& players, TeamDocument& teams)
{
    if (players.players()->count() == 0) {
        prompts.warn(window, kNotLoaded);
        return;
    }
    const QString path =
        prompts.chooseSheet(window, QStringLiteral("Apply patch from:"), offered(players), false).path;
    if (path.isEmpty())
        return;
    const QString action = QStringLiteral("%1 %2").arg(kApply, QFileInfo(path).fileName());
    const auto preview = previewPatch(path, players, teams);
    if (!preview) {
        prompts.warn(window, notWrittenText(action, preview.error()));
        return;
    }
    // A single refused cell stops the whole patch before the dialog. The list can be shorter than
    // the total, so the count adds the rest: 20 listed and 5 more are reported as 25.
    if (!preview->refusals.isEmpty()) {
        prompts.showList(
            window,
            notWrittenText(action, QStringLiteral("%1 refused")
                                       .arg(sheet::counted(preview->refusals.size() + preview->moreRefusals,
                                                           QStringLiteral("cells"), QStringLiteral("was"),
                                                           QStringLiteral("were")))),
            sheet::refusalLines(preview->refusals, preview->moreRefusals));
        return;
    }
    // Both counts must be zero. A patch with conflicts alone still goes to the dialog, where the
    // user can see them although its Apply button is disabled.
    if (preview->counts.written == 0 && preview->counts.conflicts == 0) {
        prompts.inform(window,
                       nothingChangedText(action, QStringLiteral("the files hold its %1 already")
                                                      .arg(sheet::counted(preview->counts.already,
                                                                          QStringLiteral("changes")))));
        return;
    }
    ApplyPatchDialog dialog(*preview, window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (auto applied = applyPatch(*preview, players, teams); !applied) {
        prompts.warn(window, notWrittenText(action, applied.error()));
        return;
    }
    // The figures are those of the preview. Without conflicts the fourth part is empty, so the
    // sentence ends right after "already there".
    prompts.inform(
        window,
        QStringLiteral("%1: %2 written, %3 already there%4.")
            .arg(action, sheet::counted(preview->counts.written, QStringLiteral("changes")))
            .arg(preview->counts.already)
            .arg(preview->counts.conflicts == 0
                     ? QString()
                     : QStringLiteral(", %1 skipped")
                           .arg(sheet::counted(preview->counts.conflicts, QStringLiteral("conflicts")))));
}

} // namespace sb
