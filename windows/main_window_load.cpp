// The main window's File, Open and Load: the player file chosen and unpacked, then read with the
// team list that the combo and the rosters name their teams by.
#include "windows/main_window.h"

#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "format/player_layout.h"
#include "ui_form1.h"
#include "windows/finished_progress.h"
#include "windows/game_folders.h"
#include "windows/history_question.h"
#include "windows/open_file.h"
#include "windows/player_details_view.h"
#include "windows/recent_folders_menu.h"
#include "windows/running_saves.h"
#include "windows/team_combo.h"
#include "windows/team_window.h"
#include "windows/unsaved_question.h"

#include <QFileInfo>

namespace sb {

void MainWindow::fileOpen(const QString& playerFile)
{
    // A new unpack would go over the working copy the save is packing, or over unsaved changes.
    if (refuseWhileSaving(QStringLiteral("open a file")))
        return;
    if (!settleBothWindowsEdits(QStringLiteral("opening another file")))
        return;
    goOnWhenSettled({m_players}, QStringLiteral("opening another file"),
                    [this, playerFile] { openPlayerFile(playerFile); });
}

void MainWindow::goOnWhenSettled(const QList<FileDocument*>& documents, const QString& before,
                                 const std::function<void()>& goOn)
{
    const Settled settled = settleUnsaved(this, m_prompts, m_saveRun, documents, before, goOn);
    if (settled == Settled::Now || settled == Settled::Discarded)
        goOn();
}

void MainWindow::openPlayerFile(const QString& given)
{
    // The lists are emptied even when the dialog is then cancelled.
    m_players->emptyList();
    m_teamCombo->clear();
    m_ui->List2->clear();

    const QString chosen =
        given.isEmpty()
            ? m_prompts.chooseFile(this, tr("Select unnamed_25.bin:"), {QStringLiteral("unnamed_25.bin")},
                                   game_folders::dialogStart(m_players->dataFile()))
            : given;
    activateWindow();
    if (chosen.isEmpty())
        return;
    // The team file of a folder left goes with it: its unsaved changes are asked about first.
    goOnWhenSettled(teamFileElsewhere(chosen) ? QList<FileDocument*>{m_teams} : QList<FileDocument*>{},
                    QStringLiteral("opening another game folder"), [this, chosen] { openInFolder(chosen); });
}

bool MainWindow::teamFileElsewhere(const QString& playerFile) const
{
    if (!m_teams->hasDataFile())
        return false;
    return QFileInfo(QFileInfo(playerFile).absolutePath()) !=
           QFileInfo(QFileInfo(m_teams->dataFile()).absolutePath());
}

void MainWindow::openInFolder(const QString& playerFile)
{
    const bool otherFolder = teamFileElsewhere(playerFile);
    // A cancelled question (another editor has the file open) opens nothing and asks nothing more.
    if (!openChosenFile(this, m_prompts, *m_players, playerFile,
                        [this](const QString& file) { return m_players->open(file); })) {
        updateLoadButton();
        return;
    }
    game_folders::remember(playerFile);
    m_recentFolders->refresh();
    showTitle();
    // The player shown before is of the file left: his boxes are emptied.
    m_details->clear();
    updateLoadButton();
    if (otherFolder)
        m_teams->release();
    // The team window is loaded with the player file; it asks for its own file when it has none,
    // or when the unpack of the one it has failed.
    const bool hadTeamWindow = bool(m_teamWindow);
    TeamWindow* teams = teamWindow();
    if (hadTeamWindow &&
        (!m_teams->hasDataFile() || m_teams->bridge().unpackState() == ToolBridge::RunState::Failed))
        teams->askForTeamFile(QFileInfo(playerFile).absolutePath());
    raise();
    activateWindow();
    // The next step is Load: the hint says so, and Enter presses it; without a team file it says
    // how to choose one.
    m_ui->lblOpenHint->setText(
        m_teams->hasDataFile()
            ? tr("Press Load (or Enter) to read the players")
            : tr("No team file was chosen: choose unnamed_32.bin with Team Editor, File, Open, "
                 "then press Load"));
    m_ui->Command2->setAutoDefault(true);
    m_focusLoadWhenReady = true;
    updateLoadButton();
}

void MainWindow::updateLoadButton()
{
    m_ui->Command2->setEnabled(m_players->hasDataFile() && !m_players->isUnpacking());
    // A disabled button takes no focus: it is given when the unpack has ended.
    if (m_focusLoadWhenReady && m_ui->Command2->isEnabled()) {
        m_focusLoadWhenReady = false;
        m_ui->Command2->setFocus();
    }
}

void MainWindow::load()
{
    // Both files are checked before anything changes: a refused Load keeps the lists, the roster
    // and the history. A team file still unpacking is waited for below.
    auto ready = m_players->readyToLoad();
    if (ready && !m_teams->isUnpacking())
        ready = m_teams->readyToLoad();
    if (!ready) {
        showError(ready.error());
        return;
    }
    // Load reads both files again, and shows them in both windows' boxes.
    if (!settleBothWindowsEdits(QStringLiteral("loading")))
        return;
    if (!settleHistoryAtLoad(this, m_prompts, {m_players, m_teams}))
        return;
    m_teamCombo->clear();
    m_ui->puni->setRange(0, int(player::layout::kPlayerCount));
    showProgress(0);
    if (auto loaded = m_players->load(); !loaded) {
        showError(loaded.error());
        return;
    }
    showProgress(m_players->players()->count());
    emptyWhenFinished(m_ui->puni);
    m_ui->Frame3->hide();
    m_ui->Frame1->show();
    handOverTeams();
}

void MainWindow::showProgress(int players)
{
    // QProgressBar::setValue paints at once, and with it everything else waiting to be painted
    // (the player list before its layout); with updates off the bar is painted with the rest.
    m_ui->puni->setUpdatesEnabled(false);
    m_ui->puni->setValue(players);
    m_ui->puni->setUpdatesEnabled(true);
}

void MainWindow::handOverTeams()
{
    // The team list comes from the team file's working copy, which its unpack may still be writing.
    m_handOverWaiting = m_teams->isUnpacking();
    if (m_handOverWaiting)
        return;
    if (auto loaded = m_teams->load(); !loaded) {
        showError(loaded.error());
        return;
    }
    m_teamCombo->showTeams();
}

} // namespace sb
