/*
 * Builds an Edit menu over one undo stack and opens a dialog listing the stack's steps. Both forms
 * of addEditMenu end in the one that takes a menu bar. Undo and Redo are made by the stack, which
 * keeps their texts and enabled states current, while History calls showHistory(). The stack is
 * held as a bare pointer, so it must live as long as the menu can be used.
 */
#include "windows/edit_menu.h"

#include "windows/accessible_names.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>
#include <QUndoView>
#include <QVBoxLayout>

namespace sb {

namespace {

void showHistory(QWidget* window, QUndoStack* history)
{
    // Only the window's own: the team window, a child of the main window, has one too.
    auto* dialog = window->findChild<QDialog*>(QStringLiteral("historyDialog"), Qt::FindDirectChildrenOnly);
    // Built on first use and found by its name after that, since closing it only hides it. The
    // view keeps the stack of the first call.
    if (!dialog) {
        dialog = new QDialog(window);
        dialog->setObjectName(QStringLiteral("historyDialog"));
        dialog->setWindowTitle(QCoreApplication::translate("EditMenu", "History"));
        auto* view = new QUndoView(history, dialog);
        view->setObjectName(QStringLiteral("history"));
        view->setEmptyLabel(QCoreApplication::translate("EditMenu", "<as opened or loaded>"));
        view->setWordWrap(true);
        nameControls(dialog, kHistoryNames);
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(view);
        dialog->resize(460, 320);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace

QList<QKeySequence> redoKeys()
{
    // The platform's own first (Ctrl+Y on Windows, Ctrl+Shift+Z elsewhere), so that the menu
    // shows it; the other one works too.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    // A key the platform already lists is not added twice: a list of Ctrl+Y alone becomes Ctrl+Y,
    // Ctrl+Shift+Z.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

QMenu* addEditMenu(QMainWindow* window, QUndoStack* history, QAction* before)
{
    return addEditMenu(window, window->menuBar(), history, before);
}

QMenu* addEditMenu(QWidget* window, QMenuBar* bar, QUndoStack* history, QAction* before)
{
    auto* menu = new QMenu(QCoreApplication::translate("EditMenu", "&Edit"), bar);
    menu->setObjectName(QStringLiteral("mnuEdit"));
    // The text is a prefix that the stack puts before the step's own, so a step "Rename" reads
    // "Undo Rename".
    QAction* undo = history->createUndoAction(menu, QCoreApplication::translate("EditMenu", "&Undo"));
    undo->setObjectName(QStringLiteral("mnuUndo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = history->createRedoAction(menu, QCoreApplication::translate("EditMenu", "&Redo"));
    redo->setObjectName(QStringLiteral("mnuRedo"));
    redo->setShortcuts(redoKeys());
    menu->addAction(undo);
    menu->addAction(redo);
    menu->addSeparator();
    QAction* show = menu->addAction(QCoreApplication::translate("EditMenu", "&History…"));
    show->setObjectName(QStringLiteral("mnuHistory"));
    QObject::connect(show, &QAction::triggered, window, [window, history] { showHistory(window, history); });
    // With a null `before` the menu goes to the end of the bar.
    bar->insertMenu(before, menu);
    return menu;
}

} // namespace sb
