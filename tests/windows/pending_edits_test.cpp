// Boxes that hold what the file does not (typed text, a tick, a choice) until a button writes
// them: marked, and asked about before any action that would drop them, SAVE included.
#include "history_editor.h"
#include "window_action.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <functional>

using namespace sbtest;

namespace {

QCheckBox* checkBoxCaptioned(QWidget* in, const QString& caption)
{
    for (QCheckBox* box : in->findChildren<QCheckBox*>())
        if (box->text() == caption)
            return box;
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
}

// The code page of File, Team file code page in `window` that is not chosen now.
QAction* otherCodePage(QWidget* window)
{
    const auto ownWindow = [](QObject* menu) {
        while (menu && !qobject_cast<QMainWindow*>(menu))
            menu = menu->parent();
        return menu;
    };
    for (QMenu* pages : window->findChildren<QMenu*>(QStringLiteral("mnuTeamCodePage")))
        if (ownWindow(pages) == window)
            for (QAction* page : pages->actions())
                if (!page->isChecked())
                    return page;
    ADD_FAILURE() << "no other code page";
    return nullptr;
}

// As a user's choice in a combo box does: the entry changes, then `activated`.
void choose(QComboBox* combo, const QString& text)
{
    const int entry = combo->findText(text);
    ASSERT_GE(entry, 0) << text.toStdString();
    combo->setCurrentIndex(entry);
    emit combo->activated(entry);
}

TEST(PendingEdits, SaveAsksFirstInBothWindows)
{
    struct Case
    {
        const char* what;
        bool inTeamWindow;
        QMessageBox::StandardButton reply;
    };
    const Case cases[] = {
        {"main window, Cancel", false, QMessageBox::Cancel},
        {"main window, Apply", false, QMessageBox::Apply},
        {"main window, Discard", false, QMessageBox::Discard},
        {"team window, Cancel", true, QMessageBox::Cancel},
        {"team window, Apply", true, QMessageBox::Apply},
        {"team window, Discard", true, QMessageBox::Discard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Editor e;
        e.showPlayerAndTeam();
        // The name applied first, as the modder did: only the rating is left unapplied.
        if (!c.inTeamWindow) {
            e.box<QLineEdit>("nazivigraca")->setText(QStringLiteral("Applied Name"));
            e.box<QPushButton>("promjena_imena")->click();
        }
        QLineEdit* box = c.inTeamWindow ? e.teamBox<QLineEdit>("nazivigraca") : e.box<QLineEdit>("attack");
        const QString shown = box->text();
        const QString typed = c.inTeamWindow ? QStringLiteral("Typed Club") : QStringLiteral("80");
        ASSERT_NE(shown, typed);
        box->setText(typed);
        const QByteArray dataFile = readFile(c.inTeamWindow ? e.teamFile : e.playerFile);

        e.recorder.log->replies = {c.reply};
        QWidget* window = c.inTeamWindow ? static_cast<QWidget*>(e.teams()) : e.window.get();
        if (c.reply == QMessageBox::Cancel)
            window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        else
            e.save(window);
        ASSERT_EQ(e.recorder.log->questions.size(), 1);
        const QString question = e.recorder.log->questions.first();
        EXPECT_TRUE(question.contains(c.inTeamWindow ? QStringLiteral("Change name")
                                                     : QStringLiteral("Apply Abilities")))
            << question.toStdString();
        EXPECT_FALSE(question.contains(QStringLiteral("Apply Changes"))) << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("saving"))) << question.toStdString();
        EXPECT_TRUE(e.warned().isEmpty()) << e.warned().join(u'\n').toStdString();

        if (c.reply == QMessageBox::Cancel) {
            EXPECT_TRUE(e.recorder.log->informed.isEmpty());
            EXPECT_EQ(readFile(c.inTeamWindow ? e.teamFile : e.playerFile), dataFile);
            EXPECT_EQ(box->text(), typed);
            EXPECT_TRUE(box->font().italic());
            continue;
        }
        EXPECT_EQ(e.recorder.log->informed, QStringList{QStringLiteral("DONE!")});
        const bool applied = c.reply == QMessageBox::Apply;
        EXPECT_EQ(box->text(), applied ? typed : shown);
        EXPECT_FALSE(box->font().italic());
        // What was saved is what the working copy holds, the rating or team name with it or not.
        e.show(4);
        e.show(3);
        if (c.inTeamWindow)
            EXPECT_EQ(e.teams()->document().teamName(2), applied ? typed : shown);
        else
            EXPECT_EQ(e.box<QLineEdit>("attack")->text(), applied ? typed : shown);
        EXPECT_FALSE((c.inTeamWindow ? static_cast<sb::FileDocument&>(e.teams()->document())
                                     : e.window->playerDocument())
                         .isModified());
    }
}

TEST(PendingEdits, TicksAndChoicesThatDifferFromTheFileAreMarkedAndAskedAbout)
{
    const Editor e;
    e.show(3);
    auto* position = e.box<QComboBox>("position");
    auto* foot = e.box<QComboBox>("foot");
    QCheckBox* centreBack = checkBoxCaptioned(e.box<QWidget>("Frame1"), QStringLiteral("CB"));
    ASSERT_NE(centreBack, nullptr);
    // A player who is not a centre back yet: his CB box is unticked.
    for (int row = 3; centreBack->isChecked() && row < 40; ++row)
        e.show(row + 1);
    ASSERT_FALSE(centreBack->isChecked());
    const int row = e.shownRow();

    // Choosing CB ticks its box; both are marked, and Apply Changes writes the position only.
    choose(position, QStringLiteral("CB"));
    EXPECT_TRUE(centreBack->isChecked());
    EXPECT_TRUE(centreBack->font().italic());
    EXPECT_TRUE(centreBack->toolTip().contains(QStringLiteral("not ticked")))
        << centreBack->toolTip().toStdString();
    EXPECT_TRUE(position->font().italic());
    e.box<QPushButton>("promjena_imena")->click();
    EXPECT_FALSE(position->font().italic());
    EXPECT_TRUE(centreBack->font().italic());

    // The tick alone is asked about; Cancel keeps him shown with it.
    e.recorder.log->replies = {QMessageBox::Cancel};
    e.show(row + 1);
    ASSERT_EQ(e.recorder.log->questions.size(), 1);
    EXPECT_TRUE(e.recorder.log->questions.first().contains(QStringLiteral("Apply Abilities")));
    EXPECT_FALSE(e.recorder.log->questions.first().contains(QStringLiteral("Apply Changes")));
    EXPECT_EQ(e.shownRow(), row);
    EXPECT_TRUE(centreBack->isChecked());

    // Apply writes it: shown again, he is registered as a centre back.
    e.recorder.log->replies = {QMessageBox::Apply};
    e.show(row + 1);
    e.show(row);
    EXPECT_TRUE(centreBack->isChecked());
    EXPECT_FALSE(centreBack->font().italic());

    // A foot chosen, or a special ability ticked by hand, is asked about as well; a tick taken
    // back asks nothing.
    const int otherFoot = foot->currentIndex() == 0 ? 1 : 0;
    foot->setCurrentIndex(otherFoot);
    EXPECT_TRUE(foot->font().italic());
    e.recorder.log->replies = {QMessageBox::Discard};
    e.show(row + 1);
    ASSERT_EQ(e.recorder.log->questions.size(), 3);
    EXPECT_TRUE(e.recorder.log->questions.last().contains(QStringLiteral("Apply Changes")));
    e.show(row);
    EXPECT_NE(foot->currentIndex(), otherFoot);
    QCheckBox* special = e.box<QWidget>("Frame1")->findChildren<QCheckBox*>().last();
    special->toggle();
    EXPECT_TRUE(special->font().italic());
    special->toggle();
    EXPECT_FALSE(special->font().italic());
    e.show(row + 1);
    EXPECT_EQ(e.recorder.log->questions.size(), 3);
    EXPECT_TRUE(e.warned().isEmpty()) << e.warned().join(u'\n').toStdString();
}

// The other actions that drop what the boxes hold ask the same question, and Cancel keeps it.
TEST(PendingEdits, EveryActionThatDropsTypingAsksFirst)
{
    struct Case
    {
        const char* what;
        bool inTeamWindow;
        QString before; // the question's words for the action
        std::function<void(const Editor&)> act;
    };
    const Case cases[] = {
        {"another team selected", true, QStringLiteral("showing another team"),
         [](const Editor& e) { e.teamBox<QListWidget>("List1")->setCurrentRow(5); }},
        {"the team window's code page", true, QStringLiteral("reading the names again"),
         [](const Editor& e) { otherCodePage(e.teams())->trigger(); }},
        {"the main window's code page", true, QStringLiteral("reading the names again"),
         [](const Editor& e) { otherCodePage(e.window.get())->trigger(); }},
        {"the main window's File, Open", false, QStringLiteral("opening another file"),
         [](const Editor& e) { action(e.window.get(), "mnuOpen")->trigger(); }},
        {"the main window's Load", false, QStringLiteral("loading"),
         [](const Editor& e) { e.box<QPushButton>("Command2")->click(); }},
        {"the main window's Load, typed in the team window", true, QStringLiteral("loading"),
         [](const Editor& e) { e.box<QPushButton>("Command2")->click(); }},
        {"the team window's Load", true, QStringLiteral("loading the team list"),
         [](const Editor& e) { e.teamBox<QPushButton>("Command2")->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QMessageBox::StandardButton reply : {QMessageBox::Cancel, QMessageBox::Apply}) {
            Editor e;
            e.showPlayerAndTeam();
            const QString team = e.teams()->document().teamName(2);
            QLineEdit* box =
                c.inTeamWindow ? e.teamBox<QLineEdit>("nazivigraca") : e.box<QLineEdit>("nazivigraca");
            const QString typed = QStringLiteral("Typed Before");
            box->setText(typed);
            const int asked = e.recorder.log->asked.size();

            e.recorder.log->replies = {reply, QMessageBox::Discard};
            c.act(e);
            ASSERT_GE(e.recorder.log->questions.size(), 1);
            const QString question = e.recorder.log->questions.first();
            EXPECT_TRUE(question.contains(c.before)) << question.toStdString();
            EXPECT_TRUE(question.contains(c.inTeamWindow ? QStringLiteral("Change name")
                                                         : QStringLiteral("Apply Changes")))
                << question.toStdString();
            if (reply == QMessageBox::Cancel) {
                // Nothing happened: the typing, the team selected and (at File, Open) no dialog.
                EXPECT_EQ(box->text(), typed);
                EXPECT_EQ(e.teamBox<QListWidget>("List1")->currentRow(), 2);
                EXPECT_EQ(e.recorder.log->asked.size(), asked);
                EXPECT_EQ(e.teams()->document().teamName(2), team);
            } else if (c.inTeamWindow) {
                // Written to the team whose boxes held it, not to the one selected next.
                EXPECT_EQ(e.teams()->document().teamName(2), typed);
            } else if (e.window->playerDocument().players()->count() == 0) {
                // File, Open empties the list; the name applied made the file unsaved.
                ASSERT_EQ(e.recorder.log->questions.size(), 2);
                EXPECT_TRUE(e.recorder.log->questions[1].contains(QStringLiteral("not saved")));
            } else {
                EXPECT_EQ(e.listed(3), typed);
            }
        }
    }
}

// A change of code page reads the names again and keeps the team selected.
TEST(PendingEdits, TheCodePageKeepsTheSelectedTeam)
{
    const Editor e;
    e.teams()->show();
    e.teamBox<QListWidget>("List1")->setCurrentRow(7);
    otherCodePage(e.teams())->trigger();
    EXPECT_EQ(e.teamBox<QListWidget>("List1")->currentRow(), 7);
    EXPECT_EQ(e.teamBox<QLineEdit>("nazivigraca")->text(), e.teams()->document().teamName(7));
    EXPECT_TRUE(e.recorder.log->questions.isEmpty());
}

} // namespace
