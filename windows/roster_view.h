#pragma once

#include "format/result.h"
#include "format/roster_edit.h"
#include "format/roster_table.h"

#include <QObject>
#include <QString>

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace sb {
class PlayerDocument;
}

namespace sb::team {

class ShownRoster;

// The widgets of the roster view: the names of the shown team's players (List2), their shirt
// numbers beside them (List4), the caption "Team: " with the team's name (Label13) and the
// buttons under the lists.
struct RosterWidgets
{
    QListWidget* names = nullptr;
    QListWidget* numbers = nullptr;
    QLabel* caption = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* moveUp = nullptr;
    QPushButton* moveDown = nullptr;
};

// The roster view of the main window. It shows the roster of the team `shown` names as the
// document holds it (again after every write, undo and redo, and with the names the player list
// shows now), keeps both lists on the shown player's entry, and turns Remove, Move UP and Down
// into edits of the document.
class RosterView : public QObject
{
    Q_OBJECT

public:
    RosterView(RosterWidgets widgets, PlayerDocument* document, ShownRoster* shown,
               QObject* parent = nullptr);

    // The entry selected in both lists, if any.
    std::optional<int> selectedEntry() const;

    sb::Result<void> moveSelected(RosterDirection direction);
    sb::Result<void> removeSelected();

signals:
    // The user selected the entry of the player at `playerIndex` in the player list.
    void playerChosen(int playerIndex);
    void failed(const QString& message);

private:
    void fill();
    void followShownPlayer();
    void rowChosen(int row);
    void updateButtons();

    RosterWidgets m_w;
    PlayerDocument* m_document;
    ShownRoster* m_shown;
    QList<RosterEntry> m_entries;
};

} // namespace sb::team
