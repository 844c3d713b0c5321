#include "windows/file_menu.h"

#include "windows/backup_actions.h"
#include "windows/prompts.h"
#include "windows/sheet_actions.h"
#include "windows/team_code_page_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>

namespace sb {

namespace {

using MenuEntry = std::pair<const char*, std::pair<QString, std::function<void()>>>;

void addActions(QMenu* menu, QWidget* window, std::initializer_list<MenuEntry> actions)
{
    for (const auto& [name, entry] : actions) {
        QAction* action = menu->addAction(entry.first);
        action->setObjectName(QString::fromLatin1(name));
        QObject::connect(action, &QAction::triggered, window, entry.second);
    }
}

void addSheetActions(QMenu* menu, QWidget* window, const Prompts& prompts, PlayerDocument& players,
                     TeamDocument& teams)
{
    addActions(
        menu, window,
        {
            {"mnuExportPlayers",
             {QStringLiteral("Export players…"),
              [window, &prompts, &players, &teams] { exportPlayerSheet(window, prompts, players, teams); }}},
            {"mnuImportPlayers",
             {QStringLiteral("Import players…"),
              [window, &prompts, &players, &teams] { importPlayerSheet(window, prompts, players, teams); }}},
            {"mnuExportSquads",
             {QStringLiteral("Export squads…"),
              [window, &prompts, &players, &teams] { exportSquadSheet(window, prompts, players, teams); }}},
            {"mnuImportSquads",
             {QStringLiteral("Import squads…"),
              [window, &prompts, &players, &teams] { importSquadSheet(window, prompts, players, teams); }}},
            {"mnuExportTeams",
             {QStringLiteral("Export teams…"),
              [window, &prompts, &teams] { exportTeamSheet(window, prompts, teams); }}},
            {"mnuImportTeams",
             {QStringLiteral("Import teams…"),
              [window, &prompts, &teams] { importTeamSheet(window, prompts, teams); }}},
        });
}

void addBackupActions(QMenu* menu, QWidget* window, const Prompts& prompts, PlayerDocument& players,
                      TeamDocument& teams)
{
    addActions(
        menu, window,
        {
            {"mnuCompareBackup",
             {QStringLiteral("Compare with backup…"),
              [window, &prompts, &players, &teams] { compareWithBackup(window, prompts, players, teams); }}},
            {"mnuRestoreBackup",
             {QStringLiteral("Restore backup…"),
              [window, &prompts, &players] { restoreBackup(window, prompts, players); }}},
        });
}

} // namespace

void addFileMenu(QMenu* menu, QWidget* window, const Prompts& prompts, PlayerDocument& players,
                 TeamDocument& teams, QAbstractButton* saveButton,
                 std::function<bool(CodePage)> mayRereadTeams)
{
    auto* save = new QAction(QStringLiteral("Save"), window);
    save->setObjectName(QStringLiteral("mnuSave"));
    save->setShortcut(QKeySequence::Save);
    QObject::connect(save, &QAction::triggered, saveButton, &QAbstractButton::click);
    auto* quit = new QAction(QStringLiteral("Quit"), window);
    quit->setObjectName(QStringLiteral("mnuQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QObject::connect(quit, &QAction::triggered, window, &QWidget::close);
    menu->addAction(save);
    menu->addSeparator();
    addSheetActions(menu, window, prompts, players, teams);
    menu->addSeparator();
    addBackupActions(menu, window, prompts, players, teams);
    menu->addSeparator();
    restoreTeamCodePage(teams);
    addTeamCodePageMenu(menu, teams, window, prompts, std::move(mayRereadTeams));
    menu->addSeparator();
    menu->addAction(quit);
}

} // namespace sb
