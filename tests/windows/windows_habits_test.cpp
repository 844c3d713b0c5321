// The menus as each system's users expect them: mnemonics on every menu of both windows, File,
// Exit on Windows and Quit elsewhere, Redo shown with the platform's keys, Team Editor in a menu,
// and Help with the README and About squadbench.
#include "opened_editor.h"
#include "temp_folder.h"
#include "window_action.h"
#include "windows/about_box.h"
#include "windows/help_menu.h"
#include "windows/team_window.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

// The menu bar's titles, as shown (with their mnemonics).
QStringList menuTitles(QMainWindow* window)
{
    QStringList titles;
    for (QAction* entry : window->menuBar()->actions()) {
        EXPECT_NE(entry->menu(), nullptr) << entry->text().toStdString() << ": a bare action on the bar";
        titles << entry->text();
    }
    return titles;
}

TEST(WindowsHabits, EveryMenuOfBothWindowsHasItsMnemonic)
{
    OpenedEditor e;
    EXPECT_EQ(menuTitles(e.window.get()),
              (QStringList{"&File", "&Edit", "&Players", "&Teams", "&Language", "&Help"}));
    EXPECT_EQ(menuTitles(e.window->teamWindow()), (QStringList{"&File", "&Edit", "&Help"}));
    // Team Editor keeps its name, in the Teams menu.
    QAction* teamEditor = action(e.window.get(), "mnuTeamEdit");
    ASSERT_NE(teamEditor, nullptr);
    EXPECT_TRUE(e.window->findChild<QMenu*>(QStringLiteral("mnuTeams"))->actions().contains(teamEditor));
}

TEST(WindowsHabits, QuitAndRedoAreTheSystemsOwn)
{
    OpenedEditor e;
    QAction* quit = action(e.window.get(), "mnuQuit");
    QAction* redo = action(e.window.get(), "mnuRedo");
    ASSERT_TRUE(quit && redo);
#ifdef Q_OS_WIN
    EXPECT_EQ(quit->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
#else
    EXPECT_EQ(quit->text(), QStringLiteral("&Quit"));
    // The one the platform (its theme) names first.
    EXPECT_EQ(redo->shortcut(), QKeySequence::keyBindings(QKeySequence::Redo).value(0));
#endif
    EXPECT_EQ(quit->shortcut(), QKeySequence(QKeySequence::Quit));
    // Both keys of Redo work everywhere.
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
}

TEST(WindowsHabits, TheReadmeIsFoundBesideTheProgramsOrTold)
{
    struct Case
    {
        const char* name;
        bool zip;     // README.txt beside the programs, as the Windows zip and installer have it
        bool package; // the Linux package's README.md among its documents
        bool zipFound;
    };
#ifdef Q_OS_WIN
    const bool zipFirst = true;
#else
    const bool zipFirst = false;
#endif
    const Case cases[] = {
        {"the zip's", true, false, true},
        {"the package's", false, true, false},
        {"both: the system's own", true, true, zipFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const QString programs = temp.file(QStringLiteral("lib/squadbench"));
        const QString zip = QDir(programs).filePath(QStringLiteral("README.txt"));
        const QString packaged = temp.file(QStringLiteral("share/doc/squadbench/README.md"));
        ASSERT_TRUE(QDir().mkpath(programs) && QDir().mkpath(QFileInfo(packaged).path()));
        EXPECT_EQ(sb::installedReadme(programs), QString());
        if (c.zip)
            writeFile(zip, "squadbench\r\n");
        if (c.package)
            writeFile(packaged, "# squadbench\n");
        EXPECT_EQ(QFileInfo(sb::installedReadme(programs)), QFileInfo(c.zipFound ? zip : packaged));
    }

    // None lies beside the test's programs: the user is told where it was looked for.
    OpenedEditor e;
    action(e.window.get(), "mnuReadme")->trigger();
    ASSERT_EQ(e.recorder.log->warned.size(), 1);
    const QString& told = e.recorder.log->warned.first();
    EXPECT_TRUE(told.startsWith(QStringLiteral("The README cannot be opened: ")) &&
                told.endsWith(" is missing."))
        << told.toStdString();
    EXPECT_TRUE(told.contains(zipFirst ? QStringLiteral("README.txt") : QStringLiteral("README.md")))
        << told.toStdString();
}

TEST(WindowsHabits, TheAboutBoxNamesTheVersionAndEveryLicence)
{
    OpenedEditor e;
    action(e.window.get(), "mnuAbout")->trigger();
    auto* box = e.window->findChild<sb::AboutBox*>(QStringLiteral("aboutBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    const QString summary = box->findChild<QLabel*>(QStringLiteral("aboutSummary"))->text();
    for (const char* named : {"squadbench " SB_TEST_VERSION, "GPL-3.0-or-later", "Qt: ", "LGPL-3.0",
                              "zlib: ", "libcsv: ", "LGPL-2.1-or-later",
                              "minizip: ", "libxlsxwriter: ", "BSD-2-Clause", "expat: ", "MIT"})
        EXPECT_TRUE(summary.contains(QString::fromUtf8(named))) << named;
    const QString licence = box->findChild<QPlainTextEdit*>(QStringLiteral("aboutLicence"))->toPlainText();
    EXPECT_TRUE(licence.contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
    EXPECT_TRUE(licence.contains(QStringLiteral("Version 3, 29 June 2007")));
    EXPECT_GT(licence.size(), 30000);
}

} // namespace
