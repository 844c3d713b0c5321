/*
 * Fills a File menu with saving, sheet export and import, backups and patches, the teams' code
 * page and leaving the program. addFileMenu() sets the order of the groups; two helpers describe
 * their entries as tables of object name, caption and handler, which addActions() turns into menu
 * actions. The handlers run long after these functions have returned and refer to the caller's
 * prompts and documents, so those must outlive the window and its menu.
 */
#include "windows/file_menu.h"

#include "windows/backup_actions.h"
#include "windows/patch_actions.h"
#include "windows/prompts.h"
#include "windows/sheet_actions.h"
#include "windows/team_code_page_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>

namespace sb {

namespace {

using MenuEntry = std::pair<const char*, std::pair<QString, std::function<void()>>>;

// The menu owns the actions it makes here. `window` is the context of each connection, so no
// handler runs once the window is destroyed.
void addActions(QMenu* menu, QWidget* window, std::initializer_list<MenuEntry> actions)
{
    for (const auto& [name, entry] : actions) {
        QAction* action = menu->addAction(entry.first);
        action->setObjectName(QString::fromLatin1(name));
        // connect() keeps its own copy of the handler, so the table may go when the call returns.
        QObject::connect(action, &QAction::triggered, window, entry.second);
    }
}

void addSheetActions(QMenu* menu, QWidget* window, const Prompts& prompts, PlayerDocument& players,
                     TeamDocument& teams)
{
    // Capturing a reference parameter by reference binds to the object it refers to, not to the
    // parameter, so the handlers stay usable after this function ends. The two team entries need
    // only the team document.
    addActions(
        menu, window,
        {
            {"mnuExportPlayers",
             {QCoreApplication::translate("FileMenu", "&Export players…"),
              [window, &prompts, &players, &teams] { exportPlayerSheet(window, prompts, players, teams); }}},
            {"mnuImportPlayers",
             {QCoreApplication::translate("FileMenu", "&Import players…"),
              [window, &prompts, &players, &teams] { importPlayerSheet(window, prompts, players, teams); }}},
            {"mnuExportSquads",
             {QCoreApplication::translate("FileMenu", "Export squa&ds…"),
              [window, &prompts, &players, &teams] { exportSquadSheet(window, prompts, players, teams); }}},
            {"mnuImportSquads",
             {QCoreApplication::translate("FileMenu", "Import sq&uads…"),
              [window, &prompts, &players, &teams] { importSquadSheet(window, prompts, players, teams); }}},
            {"mnuExportTeams",
             {QCoreApplication::translate("FileMenu", "Export &teams…"),
              [window, &prompts, &teams] { exportTeamSheet(window, prompts, teams); }}},
            {"mnuImportTeams",
             {QCoreApplication::translate("FileMenu", "Import te&ams…"),
              [window, &prompts, &teams] { importTeamSheet(window, prompts, teams); }}},
        });
}

void addBackupActions(QMenu* menu, QWidget* window, const Prompts& prompts, PlayerDocument& players,
                      TeamDocument& teams)
{
    // Restoring a backup is given the player document alone; comparing and both patch entries work
    // with the players and the teams.
    addActions(
        menu, window,
        {
            {"mnuCompareBackup",
             {QCoreApplication::translate("FileMenu", "&Compare with backup…"),
              [window, &prompts, &players, &teams] { compareWithBackup(window, prompts, players, teams); }}},
            {"mnuRestoreBackup",
             {QCoreApplication::translate("FileMenu", "&Restore backup…"),
              [window, &prompts, &players] { restoreBackup(window, prompts, players); }}},
            {"mnuMakePatch",
             {QCoreApplication::translate("FileMenu", "&Make patch…"),
              [window, &prompts, &players, &teams] { makePatchSheet(window, prompts, players, teams); }}},
            {"mnuApplyPatch",
             {QCoreApplication::translate("FileMenu", "A&pply patch…"),
              [window, &prompts, &players, &teams] { applyPatchSheet(window, prompts, players, teams); }}},
        });
}

} // namespace

// `saveButton` must exist already, as Save is connected to it at once. The menu is added to in the
// order of the calls, so moving a call moves its group.
void addFileMenu(QMenu* menu, QWidget* window, const Prompts& prompts, PlayerDocument& players,
                 TeamDocument& teams, QAbstractButton* saveButton,
                 std::function<bool(CodePage)> mayRereadTeams)
{
    // Save and the leaving entry are children of the window: QMenu::addAction() with a ready
    // action does not take ownership of it.
    auto* save = new QAction(QCoreApplication::translate("FileMenu", "&Save"), window);
    save->setObjectName(QStringLiteral("mnuSave"));
    save->setShortcut(QKeySequence::Save);
    // Save has no code of its own and presses the window's button. click() does nothing on a
    // disabled button, so while that is disabled the menu entry and its shortcut have no effect
    // either.
    QObject::connect(save, &QAction::triggered, saveButton, &QAbstractButton::click);
    // Each system's word and keys: File, Exit on Windows (Alt+F4 closes the window there), Quit
    // with Ctrl+Q elsewhere.
#ifdef Q_OS_WIN
    auto* quit = new QAction(QCoreApplication::translate("FileMenu", "E&xit"), window);
#else
    auto* quit = new QAction(QCoreApplication::translate("FileMenu", "&Quit"), window);
#endif
    quit->setObjectName(QStringLiteral("mnuQuit"));
    quit->setShortcut(QKeySequence::Quit);
    // close() sends the window a close event, which it can still refuse, where quitting the
    // application outright would pass it by.
    QObject::connect(quit, &QAction::triggered, window, &QWidget::close);
    menu->addAction(save);
    menu->addSeparator();
    addSheetActions(menu, window, prompts, players, teams);
    menu->addSeparator();
    addBackupActions(menu, window, prompts, players, teams);
    menu->addSeparator();
    // Called before the code page menu is built over the same teams, so that the menu starts from
    // what this leaves in them.
    restoreTeamCodePage(teams);
    // The callback is moved on, so it is empty or unspecified from here and must not be used
    // below.
    addTeamCodePageMenu(menu, teams, window, prompts, std::move(mayRereadTeams));
    menu->addSeparator();
    menu->addAction(quit);
}

} // namespace sb
