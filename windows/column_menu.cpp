#include "windows/column_menu.h"

#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

namespace sb {

void addColumnMenu(QMenuBar* bar, QTableView* view)
{
    auto* menu = bar->addMenu(QStringLiteral("&Columns"));
    menu->setObjectName(QStringLiteral("mnuColumns"));
    QHeaderView* header = view->horizontalHeader();
    const auto column = [view] { return view->currentIndex().isValid() ? view->currentIndex().column() : 0; };
    // The caption's click and the caption's menu themselves, so that they do just what the mouse does.
    QAction* sort = menu->addAction(QStringLiteral("&Sort by this column"), view,
                                    [header, column] { emit header->sectionClicked(column()); });
    sort->setObjectName(QStringLiteral("mnuSortByColumn"));
    QAction* captionMenu = menu->addAction(QStringLiteral("Column &menu…"), view, [view, header, column] {
        const int at = column();
        // Its caption in view, for the menu to open under it.
        if (view->currentIndex().isValid())
            view->scrollTo(view->currentIndex());
        emit header->customContextMenuRequested(QPoint(header->sectionViewportPosition(at) + 1, 1));
    });
    captionMenu->setObjectName(QStringLiteral("mnuColumnMenu"));
}

} // namespace sb
