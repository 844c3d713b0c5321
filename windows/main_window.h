#pragma once

#include "format/result.h"
#include "windows/prompts.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QUndoGroup;

namespace Ui {
class Form1;
}
namespace sb {
class FileDocument;
class FileInstaller;
class PlayerDocument;
class RecentFoldersMenu;
class RunningSaves;
class SaveRun;
class TeamDocument;
class TeamWindow;
namespace player {
class PlayerDetailsView;
class PlayerListView;
class PlayerTableWindow;
} // namespace player
namespace team {
class RosterView;
class ShownRoster;
class TeamCombo;
class TransferFrame;
} // namespace team
} // namespace sb

namespace sb {

// The main window: a view of the player document (File, Open, Load, the player list and
// details, the ability panel, face and hair, the roster view, SAVE) and, through the team combo,
// of the team document that the team window shows too. Built and wired in main_window.cpp; File,
// Open and Load in main_window_load.cpp; the questions before work is dropped in
// main_window_close.cpp.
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
    // Players, Player table…: made when first opened, shown and raised.
    player::PlayerTableWindow* showPlayerTable();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillLetterLists();
    // File, Open, or a recent game folder's `playerFile` opened without the dialog.
    void fileOpen(const QString& playerFile = {});
    void openPlayerFile(const QString& given);
    // Whether the team file open lies in another folder than `playerFile`: then it goes, and the
    // team file beside the player file is asked for.
    bool teamFileElsewhere(const QString& playerFile) const;
    void openInFolder(const QString& playerFile);
    // Runs `goOn` once unsaved changes of `documents` are settled (at once, or after "DONE!"), not
    // when the user cancels.
    void goOnWhenSettled(const QList<FileDocument*>& documents, const QString& before,
                         const std::function<void()>& goOn);
    // The title names the game folder of the player file open.
    void showTitle(const QString& ending = {});
    bool refuseWhileSaving(const QString& what);
    QList<FileDocument*> unsavedForSave() const;
    // Asks about typed, unapplied text (and changed ticks and choices) before `before` ("closing");
    // true when it may go on. The first asks about this window's boxes, the second about the team
    // window's too, for actions that drop both.
    bool settlePendingEdits(const QString& before);
    bool settleBothWindowsEdits(const QString& before);
    void showModified();
    void showTeamEditor();
    // A row picked in the player table, shown here as a click in the list would.
    void showTableRow(int row);
    void updateLoadButton();
    void load();
    void showProgress(int players);
    void handOverTeams();
    void setUpRoster();
    void showError(const QString& message);

    std::unique_ptr<Ui::Form1> m_ui;
    Prompts m_prompts;
    QString m_toolPath;
    // One installer for both files.
    std::shared_ptr<FileInstaller> m_installer;
    PlayerDocument* m_players;
    TeamDocument* m_teams;
    QPointer<TeamWindow> m_teamWindow;
    QPointer<player::PlayerTableWindow> m_playerTable;
    team::ShownRoster* m_shownRoster;
    player::PlayerDetailsView* m_details;
    player::PlayerListView* m_list = nullptr;
    team::RosterView* m_roster;
    team::TeamCombo* m_teamCombo;
    team::TransferFrame* m_transfer;
    RecentFoldersMenu* m_recentFolders = nullptr;
    SaveRun* m_saveRun;
    RunningSaves* m_saves = nullptr;
    QUndoGroup* m_undoGroup;
    bool m_closing = false;
    // Load waits for the team file's unpack before it hands the team list over.
    bool m_handOverWaiting = false;
    // File, Open chose a file: Load takes the focus once it can be pressed.
    bool m_focusLoadWhenReady = false;
};

} // namespace sb
