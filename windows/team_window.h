#pragma once

#include "format/code_page.h"
#include "format/result.h"
#include "windows/prompts.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class Form2;
}

namespace sb {

class SaveRun;
class ShownValueMarks;
class TeamDocument;

// The team window: a view of the team document with its team list, renaming, search and its own
// SAVE. The main window's team combo shows the same document.
class TeamWindow : public QMainWindow
{
    Q_OBJECT

public:
    // A team window over another window's team document: closing it only hides it, so nothing
    // is lost and nothing is asked.
    TeamWindow(TeamDocument* document, Prompts prompts, QWidget* parent = nullptr);
    // A team window over a team document of its own: closing it drops the document, after the
    // question about unsaved changes.
    TeamWindow(Prompts prompts, const QString& toolPath, QWidget* parent = nullptr);
    ~TeamWindow() override;

    TeamDocument& document() { return *m_document; }

    // Asks for a file of `fileNames` (the first is the one asked for), the dialog started in
    // `folder` with the first of them there preselected, and has the document unpack the file
    // chosen; false when none was chosen.
    static bool chooseTeamFile(QWidget* parent, const Prompts& prompts, TeamDocument& document,
                               const QStringList& fileNames, const QString& folder);
    // When the window first opens, or another game folder is: asks for the team file in `folder`
    // (none: where the file dialogs start) and starts unpacking it.
    void askForTeamFile(const QString& folder = {});
    // File, Open of this window: the same for unnamed_11.bin, with unnamed_32.bin offered too.
    void openOtherFile();

    // Whether the name boxes hold typed text that Change name has not written.
    bool hasPendingEdit() const;
    // Asks about that text before `before` ("closing"); true when the action may go on.
    bool settlePendingEdit(const QString& before);
    // The same before the team file's code page changes to `page`: Apply writes the typed name in
    // `page`, and when that is refused the page stays as it was. True when the switch may go on.
    bool settleBeforePageSwitch(CodePage page);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setUp();
    void chooseAndUnpack(const QStringList& fileNames, const QString& folder);
    void updateLoadButton();
    void showLoadedFile();
    void showLists();
    void showRenamed(int row);
    // The user (or code) made `row` current: asks about typing in the boxes of the team shown.
    void teamChosen(int row);
    void showTeam(int row);
    void load();
    void changeName();
    Result<void> renameSelected();
    Result<void> renameShown(const QString& action, const QString& name, const QString& shortName);
    Result<void> renameInPage(CodePage page);
    void search();
    void showError(const QString& message);
    void showModified();

    std::unique_ptr<Ui::Form2> m_ui;
    Prompts m_prompts;
    TeamDocument* m_document;
    SaveRun* m_saveRun;
    // Load is usable from the first File, Open on, whether or not a file was chosen.
    bool m_loadUsable = false;
    bool m_ownsDocument;
    // The row whose team the boxes show; the boxes are marked while they differ from it.
    int m_shownRow = -1;
    QString m_listedFrom;
    ShownValueMarks* m_marks = nullptr;
    bool m_closing = false;
};

} // namespace sb
