#include "windows/help_menu.h"

#include "documents/message_text.h"
#include "windows/about_box.h"
#include "windows/prompts.h"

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

QStringList readmePlaces(const QString& programFolder)
{
    const QDir programs(programFolder);
    return {programs.filePath(QStringLiteral("README.txt")),
            programs.filePath(QStringLiteral(SB_README_FROM_PROGRAMS))};
}

} // namespace

QString installedReadme(const QString& programFolder)
{
    for (const QString& place : readmePlaces(programFolder))
        if (QFileInfo(place).isFile())
            return QDir::cleanPath(place);
    return {};
}

void addHelpMenu(QMainWindow* window, const Prompts& prompts)
{
    QMenu* help = window->menuBar()->addMenu(QCoreApplication::translate("HelpMenu", "&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* readme = help->addAction(QCoreApplication::translate("HelpMenu", "&README"));
    readme->setObjectName(QStringLiteral("mnuReadme"));
    readme->setShortcut(QKeySequence::HelpContents);
    QObject::connect(readme, &QAction::triggered, window, [window, prompts] {
        const QString folder = QCoreApplication::applicationDirPath();
        const QString found = installedReadme(folder);
        if (found.isEmpty()) {
            prompts.warn(window,
                         failedText(QCoreApplication::translate("HelpMenu", "The README cannot be opened"),
                                    QCoreApplication::translate("HelpMenu", "it does not lie beside the "
                                                                            "programs, as %1")
                                        .arg(QDir::toNativeSeparators(
                                            QDir::cleanPath(readmePlaces(folder).first())))));
            return;
        }
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(found)))
            prompts.warn(window,
                         failedText(QCoreApplication::translate("HelpMenu", "The README cannot be opened"),
                                    QCoreApplication::translate("HelpMenu", "the system has no program "
                                                                            "to show %1")
                                        .arg(QDir::toNativeSeparators(found))));
    });
    help->addSeparator();
    QAction* about = help->addAction(QCoreApplication::translate("HelpMenu", "&About squadbench"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    QObject::connect(about, &QAction::triggered, window, [window] {
        auto* box = new AboutBox(window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
}

} // namespace sb
