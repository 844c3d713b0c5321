#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace sb {

struct Prompts;

// File, Recent game folders: the folders the player file was last opened from, newest first.
// Choosing one hands its player file to `open`, as if File, Open had chosen it; a folder that is
// gone is refused with a message and taken off the list.
class RecentFoldersMenu : public QObject
{
    Q_OBJECT

public:
    RecentFoldersMenu(QMenu* fileMenu, QAction* before, QWidget* window, const Prompts& prompts,
                      std::function<void(const QString& playerFile)> open);

    QMenu* menu() const { return m_menu; }
    // The entries as the settings hold them now.
    void refresh();

private:
    void choose(const QString& folder);

    QMenu* m_menu;
    QWidget* m_window;
    const Prompts& m_prompts;
    std::function<void(const QString&)> m_open;
};

} // namespace sb
