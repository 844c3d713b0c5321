// File, Apply patch… and File, Make patch… in the real main window: the dry run's dialog with its
// conflicts, the steps of both documents, and the patch made since the season's original.
#include "documents/byte_step.h"
#include "documents/patch_run.h"
#include "documents/player_sheets.h"
#include "opened_editor.h"
#include "season_update.h"
#include "temp_folder.h"
#include "windows/patch_dialog.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the modal dialog the next action opens, once it is shown.
void whenShown(const std::function<void(sb::ApplyPatchDialog& dialog)>& answer)
{
    // Queued before the action is triggered and run by the dialog's own event loop, so this has to
    // be called ahead of the action that blocks. `answer` is copied because this function has
    // returned by then; whatever the answer itself captures by reference has to outlive the
    // dialog.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<sb::ApplyPatchDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

// Sets up two lines of change from one base: `own` gives player 0 an Attack of 77, and the patch
// holds the changes from the base to the season. The editor opens `own`, so the patch meets an
// edit it does not know. Members are built in order, each from those above it, so they cannot be
// rearranged freely.
struct PatchEditor
{
    sbtest::TempFolder temp;
    sbtest::Files base = sbtest::demo();
    sbtest::Files own = [this] {
        sbtest::Files files = base;
        sbtest::editPlayers(files, "Index,Player ID,Attack\n0,1000,77\n");
        return files;
    }();
    sbtest::OpenedEditor editor{own.players, own.teams};
    // Made from `base` and not from `own`; otherwise the patch would already start from 77 and
    // there would be no conflict to show.
    QString patch = temp.write(
        "season-2027.csv",
        sb::patch::writePatch(sb::patch::makePatch(base.folder(), sbtest::season(base).folder())->changes));

    PatchEditor()
    {
        editor.load();
        editor.recorder.log->answers[QStringLiteral("season-patch")] = patch;
    }
    void apply() const { editor.window->findChild<QAction*>(QStringLiteral("mnuApplyPatch"))->trigger(); }
    // Reads both working copies from disk, so the tests check what was written and not what the
    // documents hold in memory.
    sbtest::Files working() const
    {
        return {sbtest::readFile(editor.copy()),
                sbtest::readFile(editor.teamFile + QStringLiteral(".unzlib"))};
    }
};

TEST(PatchMenu, ApplyShowsTheConflictWithItsThreeValuesAndWritesTheRestAsOneStepOfEachFile)
{
    PatchEditor patched;
    QStringList conflict;
    QString button;
    whenShown([&](sb::ApplyPatchDialog& dialog) {
        const QTableWidget* table = dialog.changes();
        // Column 0 holds the state and the last column is left out, so a conflict row gives five
        // texts: the player, the field and three values. Two conflict rows would give ten and fail
        // the comparison.
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == QStringLiteral("CONFLICT"))
                for (int column = 1; column < table->columnCount() - 1; ++column)
                    conflict << table->item(row, column)->text();
        button = dialog.applyButton()->text();
        dialog.applyButton()->click();
    });
    patched.apply();
    EXPECT_EQ(conflict, QStringList({"player 0 \"Kamil Novák\" (ID 1000)", "Attack", "77", "74", "80"}));
    // The 8 covers both files: 6 changes in the player step and 2 in the team step, as the two
    // histories show below.
    EXPECT_EQ(button, QStringLiteral("Apply 8, skip 1 conflict"));

    const sbtest::Files result = patched.working();
    // The conflict skips one field, not the whole player: Attack keeps 77 while the same player's
    // name is changed by the patch.
    EXPECT_EQ(sbtest::cell(result, 0, "Attack"), "77");
    EXPECT_EQ(sbtest::cell(result, 0, "Player Name"), "Kamil Nowak");
    EXPECT_EQ(sbtest::numberIn(result, 102, 1004), 99);

    QUndoStack* players = patched.editor.window->playerDocument().undoStack();
    ASSERT_EQ(players->count(), 1);
    EXPECT_EQ(players->command(0)->actionText(), QStringLiteral("Apply patch season-2027.csv: 6 changes"));
    // The cast is unchecked and relies on the count above and on the patch being pushed as a
    // `ByteStep`.
    const QString detail = static_cast<const sb::ByteStep*>(players->command(0))->detail();
    EXPECT_TRUE(
        detail.contains(QStringLiteral("Szymon Żurawski: Atlético Cagliari (No. 15) → SV Žilina (No. 99)")))
        << detail.toStdString();
    EXPECT_TRUE(detail.contains(QStringLiteral("Player Name \"Kamil Novák\" → \"Kamil Nowak\"")))
        << detail.toStdString();
    QUndoStack* teams = patched.editor.window->teamDocument().undoStack();
    ASSERT_EQ(teams->count(), 1);
    EXPECT_EQ(teams->command(0)->actionText(), QStringLiteral("Apply patch season-2027.csv: 2 changes"));

    // One undo has to bring back the player file byte for byte, which holds only if all 6 changes
    // sit in a single step.
    players->undo();
    EXPECT_EQ(sbtest::readFile(patched.editor.copy()), patched.own.players);
    ASSERT_FALSE(patched.editor.recorder.log->informed.isEmpty());
    EXPECT_EQ(patched.editor.recorder.log->informed.last(),
              QStringLiteral(
                  "Apply patch season-2027.csv: 8 changes written, 0 already there, 1 conflict skipped."));
}

TEST(PatchMenu, CancelWritesNothing)
{
    PatchEditor patched;
    whenShown([](sb::ApplyPatchDialog& dialog) { dialog.reject(); });
    patched.apply();
    EXPECT_EQ(sbtest::readFile(patched.editor.copy()), patched.own.players);
    EXPECT_EQ(patched.editor.window->playerDocument().undoStack()->count(), 0);
    EXPECT_EQ(patched.editor.window->teamDocument().undoStack()->count(), 0);
}

TEST(PatchMenu, MakeSinceTheSeasonsOriginalHoldsTheWorkingCopysEdits)
{
    sbtest::OpenedEditor editor;
    editor.load();
    sb::PlayerDocument& players = editor.window->playerDocument();
    // Makes the one edit the patch should hold, through the sheet import and without any widget.
    // The age has to differ from the original's, or there would be nothing to write.
    ASSERT_TRUE(sb::player_sheets::applyPlayerImport(
        players, *sb::player_sheets::checkPlayerImport(
                     players, sb::sheet::RowSource(QByteArray("Index,Player ID,Age\n3,1003,30\n")))));
    const sbtest::TempFolder temp;
    const QString out = temp.file(QStringLiteral("mine.csv"));
    // The same key answers the prompt for the file to write as for the file to apply; here it
    // names a file that does not exist yet.
    editor.recorder.log->answers[QStringLiteral("season-patch")] = out;
    editor.recorder.log->choices << QStringLiteral("Since the season's original");
    editor.window->findChild<QAction*>(QStringLiteral("mnuMakePatch"))->trigger();
    ASSERT_EQ(editor.recorder.log->warned, QStringList());
    const QByteArray written = sbtest::readFile(out);
    EXPECT_TRUE(written.contains("player,1003,,3,Grzegorz Lăcătuş,Age,")) << written.constData();
    // Two line ends leave room for the edited field's row and one line besides, so any further
    // difference from the original would fail here.
    EXPECT_EQ(written.count('\n'), 2) << written.constData();
}

} // namespace
