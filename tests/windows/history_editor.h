#pragma once

// The main window on the demo folder with Load done, and the team window over its team document:
// what the history and the questions before work is dropped are tried on.
#include "documents/player_list_model.h"
#include "opened_editor.h"
#include "unpack_wait.h"
#include "windows/team_window.h"

#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

namespace sbtest {

struct Editor : OpenedEditor
{
    Editor() { load(); }

    sb::TeamWindow* teams() const { return window->teamWindow(); }
    QString teamCopy() const { return teamFile + QStringLiteral(".unzlib"); }
    QByteArray players() const { return readFile(copy()); }
    QByteArray teamBytes() const { return readFile(teamCopy()); }
    const QStringList& warned() const { return recorder.log->warned; }

    // Boxes of the main window only: the team window, its child, has boxes of the same names.
    template <class T> T* box(const char* name) const
    {
        return window->centralWidget()->findChild<T*>(QString::fromLatin1(name));
    }
    template <class T> T* teamBox(const char* name) const
    {
        return teams()->findChild<T*>(QString::fromLatin1(name));
    }
    QItemSelectionModel* selection() const { return box<QListView>("List1")->selectionModel(); }
    int shownRow() const { return selection()->currentIndex().row(); }
    QString listed(int row) const { return window->playerDocument().players()->entry(row).name; }

    // As a click on the list does.
    void show(int row) const
    {
        selection()->setCurrentIndex(window->playerDocument().players()->index(row),
                                     QItemSelectionModel::ClearAndSelect);
    }
    // Player 3 shown, and team 2 in the team window beside.
    void showPlayerAndTeam() const
    {
        show(3);
        teams()->show();
        teamBox<QListWidget>("List1")->setCurrentRow(2);
    }
    void renamePlayer(int row, const QString& name) const
    {
        show(row);
        box<QLineEdit>("nazivigraca")->setText(name);
        box<QPushButton>("promjena_imena")->click();
    }
    // A rating that differs from the shown one and stays in range.
    void raiseAttack(int row) const
    {
        show(row);
        QLineEdit* attack = box<QLineEdit>("attack");
        attack->setText(QString::number(attack->text().toInt() % 98 + 1));
        box<QPushButton>("Command4")->click();
    }
    void renameTeam(int row, const QString& name) const
    {
        teamBox<QListWidget>("List1")->setCurrentRow(row);
        teamBox<QLineEdit>("nazivigraca")->setText(name);
        teamBox<QPushButton>("promjena_imena")->click();
    }
    // SAVE in the given window, to its message.
    void save(QWidget* in) const
    {
        const qsizetype told = recorder.log->informed.size() + warned().size();
        in->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        ASSERT_TRUE(waitUntil([&] { return recorder.log->informed.size() + warned().size() > told; }, 15000));
    }
};

} // namespace sbtest
