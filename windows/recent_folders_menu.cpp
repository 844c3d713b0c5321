/*
 * Fills a submenu with the recently used game folders and opens the player file of the one picked.
 * The list lives in the settings behind game_folders, and refresh() rebuilds the entries from it.
 * A pick goes to choose(), which checks the disk at that moment, then either warns or passes the
 * file's full path to the callback.
 */
#include "windows/recent_folders_menu.h"

#include "windows/game_folders.h"
#include "windows/prompts.h"
#include "wording/message_text.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace sb {

namespace {

const QString kPlayerFile = QStringLiteral("unnamed_25.bin");

} // namespace

// `prompts` is kept by reference, so it must outlive this object, which the window owns.
RecentFoldersMenu::RecentFoldersMenu(QMenu* fileMenu, QAction* before, QWidget* window,
                                     const Prompts& prompts, std::function<void(const QString&)> open)
    : QObject(window), m_menu(new QMenu(tr("Recent game &folders"), fileMenu)), m_window(window),
      m_prompts(prompts), m_open(std::move(open))
{
    m_menu->setObjectName(QStringLiteral("mnuRecentFolders"));
    fileMenu->insertMenu(before, m_menu);
    // Another editor may have opened a folder since: the list is read again each time File opens.
    connect(fileMenu, &QMenu::aboutToShow, this, &RecentFoldersMenu::refresh);
    refresh();
}

void RecentFoldersMenu::refresh()
{
    m_menu->clear();
    const QStringList folders = game_folders::recent();
    for (int i = 0; i < folders.size(); ++i) {
        const QString& folder = folders[i];
        // The first nine carry a number to press; "&" in a folder's name stays a letter.
        const QString shown = QDir::toNativeSeparators(folder).replace(u'&', QStringLiteral("&&"));
        // The path is filled in last, so a "%1" in a folder's name is not taken for a place
        // marker. As first entry, C:/R&D gives "&1 C:\R&&D" on Windows.
        QAction* entry = m_menu->addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(shown) : shown);
        entry->setData(folder);
        // The folder is captured by value, because the list it comes from ends with this call.
        connect(entry, &QAction::triggered, this, [this, folder] { choose(folder); });
    }
    m_menu->setEnabled(!folders.isEmpty());
}

void RecentFoldersMenu::choose(const QString& folder)
{
    const QString action = tr("Open a recent game folder");
    const QString shown = QDir::toNativeSeparators(folder);
    if (!QFileInfo(folder).isDir()) {
        // Forgotten before the refresh, which reads the stored list again and would otherwise
        // bring the entry back.
        game_folders::forget(folder);
        refresh();
        m_prompts.warn(m_window, failedText(action, tr("the folder %1 no longer exists, so it was taken off "
                                                       "the list")
                                                        .arg(shown)));
        return;
    }
    const QString playerFile = QDir(folder).filePath(kPlayerFile);
    // Unlike a folder that is gone, one without the player file stays on the list.
    if (!QFileInfo(playerFile).isFile()) {
        m_prompts.warn(m_window, failedText(action, tr("the folder %1 holds no %2; choose the player file "
                                                       "with File, Open")
                                                        .arg(shown, kPlayerFile)));
        return;
    }
    m_open(playerFile);
}

} // namespace sb
