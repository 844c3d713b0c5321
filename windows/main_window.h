#pragma once

#include "format/result.h"
#include "windows/prompts.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

namespace Ui {
class Form1;
}
namespace sb {
class ToolBridge;
namespace player {
class PlayerDetailsView;
class PlayerListModel;
} // namespace player
namespace team {
class RosterView;
}
} // namespace sb
namespace sb {
class TeamWindow;
}

namespace sb {

// The main window: File, Open, Load, the player list and details, the ability panel,
// face and hair, the roster view, and SAVE of the player file.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(sb::Prompts prompts = sb::Prompts::interactive(), QString toolPath = QString(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // Hexadecimal text to a number, as the face relink uses it; no value when it does not fit 32 bits.
    static std::optional<qint32> HextoDec(const QString& text);

    // The team window, loaded first when it is not (which asks for the team file).
    TeamWindow* teamWindow();
    sb::ToolBridge& bridge() { return *m_bridge; }

    // List1 and its companion lists, one row per player record.
    sb::player::PlayerListModel& players() { return *m_players; }
    sb::player::PlayerDetailsView& details() { return *m_details; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillLetterLists();
    void fileOpen();
    void showTeamEditor();
    void load();
    sb::Result<void> loadPlayers();
    void handOverTeams();
    void search();
    void showSelectedPlayer();
    void showRoster(int teamIndex);
    void showError(const QString& message);

    std::unique_ptr<Ui::Form1> m_ui;
    sb::Prompts m_prompts;
    QString m_toolPath;
    sb::ToolBridge* m_bridge;
    QPointer<TeamWindow> m_teamWindow;
    sb::player::PlayerListModel* m_players;
    sb::player::PlayerDetailsView* m_details;
    sb::team::RosterView* m_roster;
};

} // namespace sb
