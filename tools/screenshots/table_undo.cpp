/*
 * Edits one cell of the filtered and sorted player table, opens the Edit menu and photographs the
 * screen area that holds both. The edit goes in through the table's filtered rows, and is taken
 * back through the player document's undo stack once the picture is saved. Waits between the steps
 * let the title and the menu appear before the grab.
 */
#include "table_undo.h"

#include "demo_editor.h"

#include "documents/player_document.h"
#include "documents/player_table_filter.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"
#include "windows/main_window.h"
#include "windows/player_table_window.h"

#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>

bool showTableUndo(const QDir& out)
{
    bool quiet = true;
    sb::MainWindow window(demoPrompts(quiet));
    window.show();
    waitFor(500);
    openAndLoad(window);

    sb::player::PlayerTableWindow* table = window.showPlayerTable();
    namespace c = sb::player::columns;
    using sb::player::TableCondition;
    table->addCondition({c::PositionCell, TableCondition::Is, 0, QStringLiteral("CF")});
    // The column is looked up by its header text, and the same number serves the header click and
    // the cell.
    const int attack = int(sb::player::playerSheetHeader().indexOf(QStringLiteral("Attack")));
    // Two clicks on the caption, as the user sorts: the second turns it to descending.
    QHeaderView* header = table->view()->horizontalHeader();
    emit header->sectionClicked(attack);
    emit header->sectionClicked(attack);
    // The best striker's Attack raised by one, as typed into its cell.
    const QModelIndex cell = table->rows()->index(0, attack);
    table->view()->setCurrentIndex(cell);
    // Capped at 99: 98 becomes 99, and 99 stays as it is.
    const int raised = std::min(cell.data().toInt() + 1, 99);
    if (!table->rows()->setData(cell, QString::number(raised)))
        return false;
    waitFor(500);

    auto* edit = table->findChild<QMenu*>(QStringLiteral("mnuEdit"));
    auto* bar = table->findChild<QMenuBar*>();
    if (!edit || !bar)
        return false;
    bar->setActiveAction(edit->menuAction());
    waitFor(800);
    // The menu is a popup window of its own and may reach past the table's frame, so the area is
    // the smallest rectangle around both; grabbing the table widget would miss the menu and the
    // frame.
    const QRect shown = table->frameGeometry().united(edit->geometry());
    const QPixmap picture =
        table->screen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height());
    const QString path = out.filePath(QStringLiteral("player-table-undo.png"));
    const bool ok = !picture.isNull() && picture.save(path);
    std::printf("%s %s (title \"%s\", %s)\n", ok ? "wrote" : "could not write", qPrintable(path),
                qPrintable(table->windowTitle()), qPrintable(edit->actions().value(0)->text()));
    edit->close();
    window.playerDocument().undoStack()->undo();
    return ok && quiet;
}
