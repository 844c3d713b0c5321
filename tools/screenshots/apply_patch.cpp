/*
 * Takes the picture of the patch dialog. It edits copies of the demo player and team files in
 * memory, turns the differences into a patch workbook in a temporary folder, and previews that
 * workbook against a loaded window holding one edit of the user's own. The patch is previewed but
 * not applied, and the game files are only read. A failed step returns false at once.
 */
#include "apply_patch.h"

#include "demo_editor.h"

#include "documents/patch_run.h"
#include "documents/patch_sources.h"
#include "documents/player_document.h"
#include "documents/player_sheets.h"
#include "documents/team_document.h"
#include "sheets/patch_make.h"
#include "sheets/player_sheet.h"
#include "sheets/team_sheet.h"
#include "storage/save_file.h"
#include "windows/main_window.h"
#include "windows/patch_dialog.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The modder's season: new ratings and ages, a renamed team.
QByteArray edited(const QByteArray& file, const sb::Result<sb::sheet::ImportOutcome>& outcome)
{
    QByteArray changed = file;
    // When the import failed or has errors, the copy comes back unchanged, and the patch then
    // lacks those edits.
    if (outcome && outcome->ok())
        sb::applyChanges(changed, outcome->changes);
    return changed;
}

} // namespace

bool showApplyPatch(const QDir& out)
{
    // The current folder must be the demo game folder, as both packed files are looked for there.
    const QDir game = QDir::current();
    const auto players =
        sb::readPackedDataFile(game.filePath(QStringLiteral("unnamed_25.bin")), sb::FileKind::Player);
    const auto teams =
        sb::readPackedDataFile(game.filePath(QStringLiteral("unnamed_32.bin")), sb::FileKind::Team);
    if (!players || !teams)
        return false;
    // Each row pairs an index with the identifier the demo gives it, 1000 plus the index, so row 5
    // names player 1005. The team row below does the same with 102 for the second club.
    const QByteArray season = edited(
        *players, sb::player::importPlayers(*players, sb::sheet::RowSource(QByteArray(
                                                          "Index,Player ID,Attack,Age,Speed\n0,1000,80,28,\n"
                                                          "1,1001,71,,\n2,1002,,31,77\n5,1005,64,,81\n"))));
    const QByteArray renamed = edited(
        *teams, sb::team::importTeams(*teams,
                                      sb::sheet::RowSource(QByteArray("Index,Team ID,Team Name,Short Name\n"
                                                                      "1,102,MŠK Žilina,MSK\n")),
                                      sb::CodePage::CentralEuropean));
    const auto made = sb::patch::makePatch({*players, *teams, sb::CodePage::CentralEuropean},
                                           {season, renamed, sb::CodePage::CentralEuropean});
    if (!made)
        return false;
    // Deleted with its contents when the function returns, so the workbook lasts through the
    // preview and the picture.
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("season-2027.xlsx"));
    const auto book =
        sb::sheet::sheetInForm(sb::patch::writePatch(made->changes), sb::sheet::SheetKind::Patch,
                               {sb::sheet::SheetForm::Workbook}, QDateTime::currentDateTimeUtc());
    if (!book || !sb::saveFile(path, *book))
        return false;

    // Declared before the window so that it outlives it; its final value decides the result
    // together with the saved picture.
    bool quiet = true;
    sb::MainWindow window(demoPrompts(quiet));
    window.show();
    waitFor(500);
    openAndLoad(window);
    // The user's own Attack for the first player, which the patch changes too.
    sb::PlayerDocument& document = window.playerDocument();
    const auto own = sb::player_sheets::checkPlayerImport(
        document, sb::sheet::RowSource(QByteArray("Index,Player ID,Attack\n0,1000,77\n")));
    if (!own || !sb::player_sheets::applyPlayerImport(document, *own))
        return false;
    // Has to come after the import above, so that the preview meets the user's 77 where the patch
    // brings 80.
    const auto preview = sb::previewPatch(path, document, window.teamDocument());
    if (!preview)
        return false;
    sb::ApplyPatchDialog dialog(*preview, &window);
    dialog.show();
    waitFor(500);
    const QString picture = out.filePath(QStringLiteral("apply-patch-dialog.png"));
    const bool ok = dialog.grab().save(picture);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(picture));
    // Closes the dialog without accepting it; the undo then takes back the user's imported Attack.
    dialog.reject();
    document.undoStack()->undo();
    return ok && quiet;
}
