/*
 * Adds the Help menu and finds the README that it opens. The places to look in come as an ordered
 * list, and the first one holding a file wins; when there is none, or the system cannot open it,
 * the user is warned through the prompts. The search runs anew at each click, not when the menu is
 * built.
 */
#include "windows/help_menu.h"

#include "windows/about_box.h"
#include "windows/prompts.h"
#include "wording/message_text.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace sb {

namespace {

// The system's own place first: the one a message names when there is none.
QStringList readmePlaces(const QString& programFolder)
{
    const QDir programs(programFolder);
    const QString zip = programs.filePath(QStringLiteral("README.txt"));
    // cleanPath() folds any ".." in the joined path, so that a warning names a plain one.
    const QString package = QDir::cleanPath(programs.filePath(QStringLiteral(SB_README_FROM_PROGRAMS)));
#ifdef Q_OS_WIN
    return {zip, package};
#else
    return {package, zip};
#endif
}

// The context of this file's texts in the translations.
struct HelpMenu
{
    Q_DECLARE_TR_FUNCTIONS(HelpMenu)
};

void openReadme(QWidget* window, const Prompts& prompts)
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString found = installedReadme(folder);
    const QString refused = HelpMenu::tr("The README cannot be opened");
    if (found.isEmpty())
        prompts.warn(window,
                     failedText(refused, HelpMenu::tr("%1 is missing")
                                             .arg(QDir::toNativeSeparators(readmePlaces(folder).first()))));
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(found)))
        prompts.warn(window, failedText(refused, HelpMenu::tr("the system has no program to show %1")
                                                     .arg(QDir::toNativeSeparators(found))));
}

} // namespace

QString installedReadme(const QString& programFolder)
{
    // isFile() also turns down a folder that happens to bear the README's name.
    for (const QString& place : readmePlaces(programFolder))
        if (QFileInfo(place).isFile())
            return place;
    return {};
}

void addHelpMenu(QMainWindow* window, const Prompts& prompts)
{
    // addMenu() appends, and addLanguageMenu() inserts before the last menu, so Help has to be
    // added before Language.
    QMenu* help = window->menuBar()->addMenu(HelpMenu::tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* readme = help->addAction(HelpMenu::tr("&README"));
    readme->setObjectName(QStringLiteral("mnuReadme"));
    readme->setShortcut(QKeySequence::HelpContents);
    // The lambda holds its own copy of the prompts, since it runs long after this call has
    // returned and the caller's reference may be gone by then.
    QObject::connect(readme, &QAction::triggered, window, [window, prompts] { openReadme(window, prompts); });
    help->addSeparator();
    QAction* about = help->addAction(HelpMenu::tr("&About squadbench"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    QObject::connect(about, &QAction::triggered, window, [window] {
        // open() returns at once, so the box must outlive this lambda: it is made on the heap and
        // deletes itself when closed.
        auto* box = new AboutBox(window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
}

} // namespace sb
