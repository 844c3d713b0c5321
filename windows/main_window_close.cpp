// The main window's questions before it drops work: typed text not yet applied, unsaved files,
// and a save still under way when it is closed.
#include "windows/main_window.h"

#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "ui_form1.h"
#include "windows/ability_panel.h"
#include "windows/face_relink_frame.h"
#include "windows/pending_edit_question.h"
#include "windows/player_details_view.h"
#include "windows/running_saves.h"
#include "windows/team_window.h"
#include "windows/unsaved_question.h"
#include "wording/action_names.h"
#include "wording/message_text.h"

#include <QApplication>
#include <QCloseEvent>

namespace sb {

QList<FileDocument*> MainWindow::unsavedForSave() const
{
    // SAVE packs the player file, and the team file too when it holds unsaved changes.
    QList<FileDocument*> documents{m_players};
    if (m_teams->isModified())
        documents << m_teams;
    return documents;
}

bool MainWindow::refuseWhileSaving(const QString& what)
{
    const auto refused = m_saves->refuseWhileSaving(what);
    if (refused)
        return false;
    showError(failedText({}, refused.error()));
    return true;
}

bool MainWindow::settlePendingEdits(const QString& before)
{
    QList<PendingEdit> pending;
    if (m_details->hasPendingEdit())
        pending.append({action::kApplyChanges, [this] { return m_details->applyChanges(); }});
    if (m_ui->Frame1->hasPendingEdit())
        pending.append({action::kApplyAbilities, [this] { return m_ui->Frame1->writeAbilities(); }});
    if (m_ui->frameface->hasPendingEdit())
        pending.append({action::kRelink, [this] { return m_ui->frameface->relink(); }});
    const auto& shown = m_players->shown();
    const QString name = shown && shown->row ? m_players->players()->entry(*shown->row).name : QString();
    return sb::settlePendingEdits(
        this, m_prompts, name, pending, before, [this](const QString& message) { showError(message); },
        [this] {
            if (auto shown = m_details->showAgain(); !shown)
                showError(shown.error());
        });
}

bool MainWindow::settleBothWindowsEdits(const QString& before)
{
    return settlePendingEdits(before) && (!m_teamWindow || m_teamWindow->settlePendingEdit(before));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        // A save under way is never dropped: the window closes when it has ended.
        if (m_saves->any()) {
            event->ignore();
            m_saves->closeWhenEnded([this] { close(); });
            showTitle(tr(" (closing when SAVE has finished)"));
            return;
        }
        // Typed text is settled first: applied, it is part of what the next question saves.
        if (!settleBothWindowsEdits(QStringLiteral("closing"))) {
            event->ignore();
            return;
        }
        const Settled settled = settleUnsaved(this, m_prompts, m_saveRun, {m_players, m_teams},
                                              QStringLiteral("closing"), [this] {
                                                  m_closing = true;
                                                  close();
                                              });
        if (settled == Settled::AfterSave || settled == Settled::Cancelled) {
            event->ignore();
            return;
        }
    }
    // The team window, shown or hidden, goes with the main window.
    if (m_teamWindow)
        m_teamWindow->hide();
    // Saved or discarded, what the working copies hold is settled: a working copy found at a later
    // File, Open then always means an editor that stopped.
    m_players->leaveWorkingCopy(true);
    m_teams->leaveWorkingCopy(true);
    event->accept();
    QApplication::quit();
}

} // namespace sb
