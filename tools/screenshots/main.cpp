// Takes the pictures of both windows in their main states for the documentation:
// run in a demo game folder under a display (scripts/screenshots does both). With --placed, the
// main window as it opens on the screen instead (scripts/screenshots-windows); with --language, the
// main window in that language.
#include "apply_patch.h"
#include "demo_editor.h"
#include "language_picture.h"
#include "pictures.h"
#include "placed_window.h"
#include "table_undo.h"

#include "documents/player_document.h"
#include "documents/player_table_filter.h"
#include "documents/team_document.h"
#include "sheets/player_columns.h"
#include "sheets/player_sheet.h"
#include "windows/display_scaling.h"
#include "windows/finished_progress.h"
#include "windows/main_window.h"
#include "windows/player_table_window.h"
#include "windows/team_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>

namespace {

void settle(int milliseconds = 300)
{
    const qint64 until = QDateTime::currentMSecsSinceEpoch() + milliseconds;
    while (QDateTime::currentMSecsSinceEpoch() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// Waits, up to a few seconds, until the button can be pressed (a Load after its unpack).
void waitForEnabled(QPushButton* button)
{
    for (int i = 0; button && !button->isEnabled() && i < 100; ++i)
        settle(50);
}

void trigger(QWidget* window, const char* action)
{
    if (auto* found = window->findChild<QAction*>(QLatin1String(action)))
        found->trigger();
}

bool save(QWidget* window, const QString& path)
{
    settle();
    const bool ok = window->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

// The menu bar with `menu` open, as the screen shows it: the window and the menu over it.
bool saveOpenMenu(QMainWindow& window, const char* menu, const QString& path)
{
    auto* found = window.findChild<QMenu*>(QLatin1String(menu));
    if (!found)
        return false;
    window.activateWindow();
    window.menuBar()->setActiveAction(found->menuAction());
    settle();
    const QRect area = window.frameGeometry().united(found->geometry());
    const bool ok =
        window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    found->hide();
    settle(100);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    sb::chooseDisplayScaling();
    QApplication app(argc, argv);
    // The windows as on a first start, whatever a user's settings keep (the player table's sort).
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    // Through Qt, which on Windows reads the wide command line: any letters of a folder name hold.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == u"--placed")
        return showPlacedWindow(QDir(arguments[2]), arguments[3]) ? 0 : 1;
    if (arguments.size() == 3 && arguments[1] == u"--table-undo")
        return showTableUndo(QDir(arguments[2])) ? 0 : 1;
    if (arguments.size() == 3 && arguments[1] == u"--apply-patch")
        return showApplyPatch(QDir(arguments[2])) ? 0 : 1;
    if (arguments.size() == 4 && arguments[1] == u"--language")
        return saveMainWindowInLanguage(QDir(arguments[3]), arguments[2]) ? 0 : 1;
    if (arguments.size() != 2) {
        std::fprintf(stderr,
                     "usage: sb-screenshots OUTDIR, sb-screenshots --placed OUTDIR NAME, sb-screenshots "
                     "--table-undo OUTDIR, sb-screenshots --apply-patch OUTDIR or sb-screenshots "
                     "--language CODE OUTDIR (run in a demo game folder)\n");
        return 2;
    }
    const QDir out(arguments[1]);
    const QDir game = QDir::current();

    QStringList problems;
    sb::Prompts prompts;
    prompts.chooseFile = [&](QWidget*, const QString&, const QStringList& fileNames, const QString&) {
        return game.filePath(fileNames.value(0));
    };
    prompts.inform = [](QWidget*, const QString&) {};
    prompts.warn = [&](QWidget*, const QString& text) { problems << text; };
    prompts.ask = sb::Prompts::interactive().ask;
    prompts.choose = demoChoice;

    sb::MainWindow window(prompts);
    window.show();
    settle();
    bool ok = save(&window, out.filePath(QStringLiteral("main-window-start.png")));

    window.findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    // Load goes on from the unpacks' ends, as a user waits for the button.
    waitForEnabled(window.findChild<QPushButton*>(QStringLiteral("Command2")));
    while (window.teamDocument().isUnpacking())
        settle(50);
    window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    auto* list = window.findChild<QAbstractItemView*>(QStringLiteral("List1"));
    if (list && list->model() && list->model()->rowCount() > 1)
        list->setCurrentIndex(list->model()->index(1, 0));
    ok = save(&window, out.filePath(QStringLiteral("main-window-player.png"))) && ok;
    ok = savePlayerCardPicture(window, out) && ok;

    // A typo: marked as it is typed, and refused by Apply Changes with a message.
    const qsizetype problemsBefore = problems.size();
    QString refusal;
    auto* weight = window.findChild<QLineEdit*>(QStringLiteral("weight"));
    auto* stamina = window.findChild<QLineEdit*>(QStringLiteral("stamina"));
    const QString weightShown = weight ? weight->text() : QString();
    const QString staminaShown = stamina ? stamina->text() : QString();
    if (weight && stamina) {
        weight->setText(QStringLiteral("80kg"));
        stamina->setText(QStringLiteral("85x"));
        window.findChild<QPushButton*>(QStringLiteral("promjena_imena"))->click();
        if (problems.size() == problemsBefore + 1)
            refusal = problems.takeLast();
        else
            problems << QStringLiteral("Apply Changes did not refuse the typo");
    }
    ok = save(&window, out.filePath(QStringLiteral("main-window-typo.png"))) && ok;
    if (!refusal.isEmpty()) {
        QMessageBox message(QMessageBox::Warning, sb::messageTitle(true), refusal, QMessageBox::Ok, &window);
        message.show();
        ok = save(&message, out.filePath(QStringLiteral("typo-message.png"))) && ok;
    }
    // The typos put back, as a user would before choosing another player (or be asked about them).
    if (weight && stamina) {
        weight->setText(weightShown);
        stamina->setText(staminaShown);
    }
    // The player shown afresh, for the pictures that follow.
    if (list && list->model() && list->model()->rowCount() > 2) {
        list->setCurrentIndex(list->model()->index(2, 0));
        list->setCurrentIndex(list->model()->index(1, 0));
    }
    // A roster being edited: another team chosen, one of its players moved up a place.
    auto* teamsCombo = window.findChild<QComboBox*>(QStringLiteral("timovi_lista"));
    auto* roster = window.findChild<QListWidget*>(QStringLiteral("List2"));
    if (teamsCombo && roster && teamsCombo->count() > 1) {
        teamsCombo->setCurrentIndex(1);
        roster->setCurrentRow(std::min(4, roster->count() - 1));
        if (auto* up = window.findChild<QPushButton*>(QStringLiteral("moveup")))
            up->click();
    }
    ok = save(&window, out.filePath(QStringLiteral("main-window-roster.png"))) && ok;
    // Transfer to… for the player shown, cancelled once its picture is taken.
    if (auto* transferTo = window.findChild<QPushButton*>(QStringLiteral("transferTo"))) {
        transferTo->click();
        if (auto* dialog = window.findChild<QDialog*>(QStringLiteral("transferDialog"))) {
            ok = save(dialog, out.filePath(QStringLiteral("transfer-dialog.png"))) && ok;
            dialog->reject();
        } else {
            problems << QStringLiteral("Transfer to… opened no dialog");
        }
    }
    window.playerDocument().undoStack()->undo();
    if (teamsCombo)
        teamsCombo->setCurrentIndex(0);
    if (list && list->model() && list->model()->rowCount() > 1)
        list->setCurrentIndex(list->model()->index(1, 0));

    if (auto* special = window.findChild<QPushButton*>(QStringLiteral("Command6")))
        special->click();
    ok = save(&window, out.filePath(QStringLiteral("main-window-options-open.png"))) && ok;

    ok = saveOpenMenu(window, "mnuFile", out.filePath(QStringLiteral("menu-file.png"))) && ok;
    trigger(&window, "mnuAbout");
    if (auto* about = window.findChild<QDialog*>(QStringLiteral("aboutBox"))) {
        ok = save(about, out.filePath(QStringLiteral("about-box.png"))) && ok;
        about->close();
    } else {
        problems << QStringLiteral("Help, About squadbench opened no box");
    }

    // A few edits of the shown player, the last one undone, and the history of them.
    QWidget* central = window.centralWidget();
    if (auto* attack = central->findChild<QLineEdit*>(QStringLiteral("attack"))) {
        attack->setText(QString::number(std::min(attack->text().toInt() + 5, 99)));
        central->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    }
    if (auto* special = central->findChild<QCheckBox*>(QStringLiteral("Check25"))) {
        special->toggle();
        central->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    }
    if (auto* name = central->findChild<QLineEdit*>(QStringLiteral("nazivigraca"))) {
        name->setText(QStringLiteral("Ivan Horvat"));
        central->findChild<QPushButton*>(QStringLiteral("promjena_imena"))->click();
    }
    trigger(&window, "mnuUndo");
    trigger(&window, "mnuHistory");
    if (auto* history = window.findChild<QDialog*>(QStringLiteral("historyDialog")))
        ok = save(history, out.filePath(QStringLiteral("history-view.png"))) && ok;
    else
        ok = false;

    // The player table as a modder finds the best young strikers: two conditions, sorted by Attack.
    if (sb::player::PlayerTableWindow* table = window.showPlayerTable()) {
        namespace c = sb::player::columns;
        using sb::player::TableCondition;
        table->addCondition({c::PositionCell, TableCondition::Is, 0, QStringLiteral("CF")});
        table->addCondition({c::AgeCell, TableCondition::AtMost, 21, {}});
        const int attack = int(sb::player::playerSheetHeader().indexOf(QStringLiteral("Attack")));
        // Two clicks on the header, as the user sorts: the second turns it to descending.
        QHeaderView* header = table->view()->horizontalHeader();
        emit header->sectionClicked(attack);
        emit header->sectionClicked(attack);
        table->view()->setCurrentIndex(table->rows()->index(0, attack));
        ok = save(table, out.filePath(QStringLiteral("player-table.png"))) && ok;
        ok = saveComparePictures(*table, out) && ok;
        // Change selected… over the strikers found, one special ability added to each.
        table->view()->selectAll();
        table->openChangeDialog();
        if (auto* dialog = table->findChild<QDialog*>(QStringLiteral("changeSelectedDialog"))) {
            auto* columnBox = dialog->findChild<QComboBox*>(QStringLiteral("changeColumn"));
            columnBox->setCurrentIndex(columnBox->findData(int(c::SpecialCell)));
            dialog->findChild<QAbstractButton*>(QStringLiteral("changeAdd"))->click();
            dialog->findChild<QComboBox*>(QStringLiteral("changeValue"))
                ->setEditText(QStringLiteral("Dribbling"));
            ok = save(dialog, out.filePath(QStringLiteral("change-selected-dialog.png"))) && ok;
            dialog->reject();
        } else {
            problems << QStringLiteral("Change selected… opened no dialog");
        }
        table->close();
    } else {
        ok = false;
    }

    sb::TeamWindow* teams = window.teamWindow();
    teams->show();
    if (auto* load = teams->findChild<QPushButton*>(QStringLiteral("Command2")))
        load->click();
    if (auto* teamList = teams->findChild<QListWidget*>(QStringLiteral("List1"));
        teamList && teamList->count() > 0)
        teamList->setCurrentRow(0);
    // As the user sees it once Load's bar has emptied.
    settle(sb::kFinishedProgressMs);
    ok = save(teams, out.filePath(QStringLiteral("team-window.png"))) && ok;

    // Closing with both files unsaved asks first; the picture is taken and the question cancelled.
    if (auto* name = teams->findChild<QLineEdit*>(QStringLiteral("nazivigraca"))) {
        name->setText(name->text() + QStringLiteral(" FC"));
        teams->findChild<QPushButton*>(QStringLiteral("promjena_imena"))->click();
    }
    bool asked = false;
    QTimer::singleShot(300, &window, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            ok = save(box, out.filePath(QStringLiteral("unsaved-question.png"))) && ok;
            box->button(QMessageBox::Cancel)->click();
        }
    });
    window.close();
    ok = asked && ok;

    for (const QString& problem : problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    return ok && problems.isEmpty() ? 0 : 1;
}
