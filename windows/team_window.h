#pragma once

#include "format/result.h"
#include "windows/prompts.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class Form2;
}

namespace sb {

class SaveRun;
class TeamDocument;

// The team window: a view of the team document with its team list, renaming, search and its own
// SAVE. The main window's team combo shows the same document.
class TeamWindow : public QMainWindow
{
    Q_OBJECT

public:
    TeamWindow(TeamDocument* document, Prompts prompts, QWidget* parent = nullptr);
    // A team window over a team document of its own.
    TeamWindow(Prompts prompts, const QString& toolPath, QWidget* parent = nullptr);
    ~TeamWindow() override;

    TeamDocument& document() { return *m_document; }
    // The main window closes: this window goes with it, its question already asked there.
    void closeWithoutAsking();

    // Asks for `fileName` and has the document unpack the file chosen; false when none was chosen.
    static bool chooseTeamFile(QWidget* parent, const Prompts& prompts, TeamDocument& document,
                               const QString& fileName);
    // The window's load handler: asks for the team file and starts unpacking it.
    void askForTeamFile();
    // File, Open of this window: the same for unnamed_11.bin.
    void openOtherFile();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setUp();
    void chooseAndUnpack(const QString& fileName);
    void updateLoadButton();
    void showLoadedFile();
    void showLists();
    void showRenamed(int row);
    void showTeam(int row);
    void load();
    void changeName();
    void search();
    void showError(const QString& message);
    void showModified();

    std::unique_ptr<Ui::Form2> m_ui;
    Prompts m_prompts;
    TeamDocument* m_document;
    SaveRun* m_saveRun;
    // Load is usable from the first File, Open on, whether or not a file was chosen.
    bool m_loadUsable = false;
    bool m_closing = false;
};

} // namespace sb
