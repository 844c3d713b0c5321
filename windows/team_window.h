#pragma once

#include "documents/tool_bridge.h"
#include "format/result.h"
#include "format/team_table.h"
#include "windows/prompts.h"

#include <QMainWindow>

#include <memory>
#include <optional>

namespace Ui {
class Form2;
}

namespace sb {

// The team window: the team list of the team file, renaming, search and its own SAVE.
// It serves the main window hidden as well: its loader fills the team names and identifiers
// that the main window's team combo and roster view use.
class TeamWindow : public QMainWindow
{
    Q_OBJECT

public:
    TeamWindow(sb::Prompts prompts, const QString& toolPath, QWidget* parent = nullptr);
    ~TeamWindow() override;

    // The window's load handler: asks for the team file and starts unpacking it.
    void askForTeamFile();
    // File, Open of this window: the same for unnamed_11.bin.
    void openOtherFile();

    // The loader behind "Load": fills the lists from the team working copy, waiting for
    // an unpack still under way. On failure the lists end empty.
    sb::Result<void> loadTeamList();

    // What the main window reads after a load: the listed team names, and the identifier
    // list paired with them by position.
    int teamCount() const;
    QString teamName(int index) const;
    std::optional<qint16> teamIdAt(int index) const;

    // Both groups as loaded (and renamed since): entry k of List1 is teams[k].
    const sb::team::TeamLists& lists() const { return m_lists; }

    sb::ToolBridge& bridge() { return *m_bridge; }

signals:
    void teamListLoaded();

private:
    void chooseAndUnpack(const QString& fileName);
    void clearLists();
    // The title names the file the lists were read from, or says there is none.
    void showLoadedFile();
    void showTeam(int row);
    void changeName();
    void search();
    void showError(const QString& message);

    std::unique_ptr<Ui::Form2> m_ui;
    sb::Prompts m_prompts;
    sb::ToolBridge* m_bridge;
    sb::team::TeamLists m_lists;
    // The data file the lists were read from; Change name writes only into that file's copy.
    QString m_loadedFrom;
};

} // namespace sb
