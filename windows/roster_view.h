#pragma once

#include "format/result.h"

#include <QObject>
#include <QString>

#include <optional>

class QLabel;
class QListWidget;

namespace sb {
class PlayerDocument;
}

namespace sb::team {

// The roster view of the main window: the names of the shown team's players (List2), their
// shirt numbers beside them (List4) and the caption "Team: " with the team's name (Label13).
// Read only: the lists stay disabled and no slot is ever selected.
class RosterView : public QObject
{
    Q_OBJECT

public:
    RosterView(QListWidget* names, QListWidget* numbers, QLabel* caption, const PlayerDocument* document,
               QObject* parent = nullptr);

    // Shows the roster of the team named `teamName` whose identifier is `teamId` (none when the
    // team list has no identifier at that place: no roster), read in one read of the player
    // working copy. The caption is set whatever happens; a failed read leaves the lists empty.
    sb::Result<void> showTeam(const QString& teamName, std::optional<qint32> teamId);
    // No team selected: empty lists under a bare caption.
    void clear();

private:
    QListWidget* m_names;
    QListWidget* m_numbers;
    QLabel* m_caption;
    const PlayerDocument* m_document;
};

} // namespace sb::team
