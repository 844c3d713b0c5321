/*
 * Opens a window comparing the players selected in a player table, from a menu action or by a
 * direct call. The selection signal only switches the action on and off; compareSelected reads the
 * selection afresh when it runs.
 */
#include "windows/compare_action.h"

#include "windows/compare_window.h"
#include "windows/player_table_window.h"
#include "windows/window_beside.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QTableView>

namespace sb::player {

QAction* addCompareAction(PlayerTableWindow* window)
{
    auto* compare = new QAction(PlayerTableWindow::tr("Co&mpare…"), window);
    compare->setObjectName(QStringLiteral("tableCompare"));
    compare->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    compare->setShortcutContext(Qt::WindowShortcut);
    window->addAction(compare);
    QObject::connect(compare, &QAction::triggered, window, [window] { compareSelected(window); });
    const auto enable = [window, compare] { compare->setEnabled(window->selectedPlayers().size() >= 2); };
    // This follows the selection model the view has now, so the view must have its model before
    // the action is added.
    QObject::connect(window->view()->selectionModel(), &QItemSelectionModel::selectionChanged, compare,
                     enable);
    // The signal tells of changes only, so the state for the present selection is set here.
    enable();
    return compare;
}

CompareWindow* compareSelected(PlayerTableWindow* window)
{
    const QList<int> players = window->selectedPlayers();
    if (players.size() < 2)
        return nullptr;
    // A window of its own for each comparison, so that two squads' can stand side by side.
    auto* compared = new CompareWindow(window->table(), players, window);
    placeBeside(compared, window);
    compared->show();
    compared->raise();
    compared->activateWindow();
    return compared;
}

} // namespace sb::player
