/*
 * Adds a Columns menu whose three actions work on the column of the view's current cell. Both
 * sorts go to sortBy and differ only in addKey. The third emits the header's own context menu
 * signal, so whatever is connected to that signal responds as it would to a right click.
 */
#include "windows/column_menu.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

namespace sb {

void addColumnMenu(QMenuBar* bar, QTableView* view, std::function<void(int column, bool addKey)> sortBy)
{
    auto* menu = bar->addMenu(QCoreApplication::translate("ColumnMenu", "&Columns"));
    menu->setObjectName(QStringLiteral("mnuColumns"));
    QHeaderView* header = view->horizontalHeader();
    // Evaluated when an action is triggered, not when the menu is built; with no current cell it
    // gives column 0.
    const auto column = [view] { return view->currentIndex().isValid() ? view->currentIndex().column() : 0; };
    QAction* sort = menu->addAction(QCoreApplication::translate("ColumnMenu", "&Sort by this column"), view,
                                    [sortBy, column] { sortBy(column(), false); });
    sort->setObjectName(QStringLiteral("mnuSortByColumn"));
    QAction* sortToo = menu->addAction(QCoreApplication::translate("ColumnMenu", "Sort by this column &too"),
                                       view, [sortBy, column] { sortBy(column(), true); });
    sortToo->setObjectName(QStringLiteral("mnuSortByColumnToo"));
    QAction* captionMenu = menu->addAction(
        QCoreApplication::translate("ColumnMenu", "Column &menu…"), view, [view, header, column] {
            const int at = column();
            // Its caption in view, for the menu to open under it; then the caption's own request.
            if (view->currentIndex().isValid())
                view->scrollTo(view->currentIndex());
            // The point lies one pixel inside the caption's left and top edges: a section starting
            // at 120 gives (121, 1). The position is read after scrolling, which moves the
            // sections.
            emit header->customContextMenuRequested(QPoint(header->sectionViewportPosition(at) + 1, 1));
        });
    captionMenu->setObjectName(QStringLiteral("mnuColumnMenu"));
}

} // namespace sb
