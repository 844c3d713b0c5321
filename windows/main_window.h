#pragma once

#include "format/result.h"
#include "windows/prompts.h"

#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QPointer>

#include <memory>

class QUndoGroup;

namespace Ui {
class Form1;
}
namespace sb {
class FileDocument;
class FileInstaller;
class PlayerDocument;
class SaveRun;
class TeamDocument;
class TeamWindow;
namespace player {
class PlayerDetailsView;
} // namespace player
namespace team {
class RosterView;
class TransferFrame;
} // namespace team
} // namespace sb

namespace sb {

// The main window: a view of the player document (File, Open, Load, the player list and
// details, the ability panel, face and hair, the roster view, SAVE) and, through the team combo,
// of the team document that the team window shows too.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(Prompts prompts = Prompts::interactive(), QString toolPath = QString(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    PlayerDocument& playerDocument() { return *m_players; }
    TeamDocument& teamDocument() { return *m_teams; }
    // The team window, made (hidden) when there is none.
    TeamWindow* teamWindow();
    player::PlayerDetailsView& details() { return *m_details; }
    team::RosterView& roster() { return *m_roster; }
    team::TransferFrame& transfer() { return *m_transfer; }
    QUndoGroup* undoGroup() const { return m_undoGroup; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillLetterLists();
    void addSheetActions();
    void fileOpen();
    void openPlayerFile();
    bool refuseWhileSaving(const QString& what);
    bool anySaveRunning() const;
    QList<FileDocument*> unsavedForSave() const;
    // Asks about typed, unapplied text before `before` ("closing"); true when it may go on.
    bool settlePendingEdits(const QString& before);
    void showModified();
    void showTeamEditor();
    void updateLoadButton();
    void load();
    void showProgress(int players);
    void handOverTeams();
    void showTeamList();
    void showRenamedTeam(int row);
    void search();
    void showSelectedPlayer();
    void showRoster(int teamIndex);
    void setUpRoster();
    void selectListedPlayer(int row);
    void showPlayerMenu(const QPoint& at);
    void showError(const QString& message);

    std::unique_ptr<Ui::Form1> m_ui;
    Prompts m_prompts;
    QString m_toolPath;
    // One installer for both files.
    std::shared_ptr<FileInstaller> m_installer;
    PlayerDocument* m_players;
    TeamDocument* m_teams;
    QPointer<TeamWindow> m_teamWindow;
    player::PlayerDetailsView* m_details;
    team::RosterView* m_roster;
    team::TransferFrame* m_transfer;
    SaveRun* m_saveRun;
    QUndoGroup* m_undoGroup;
    // The row shown, to go back to when the user keeps his typing.
    QPersistentModelIndex m_shownIndex;
    bool m_closing = false;
    bool m_closeWhenSaved = false;
    // Load waits for the team file's unpack before it hands the team list over.
    bool m_handOverWaiting = false;
    // The team file whose list the combo shows.
    QString m_comboFrom;
};

} // namespace sb
