#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace sb::team {

// Which team's roster the main window shows: view state shared by the roster view, the Number
// box of the details view and the team combo. The rosters themselves are the player document's.
class ShownRoster : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The team's name as the combo shows it; empty when no team is selected.
    const QString& teamName() const { return m_teamName; }
    // None when no team is selected or the team list pairs no identifier with it (no roster).
    std::optional<qint32> teamId() const { return m_teamId; }
    void show(const QString& teamName, std::optional<qint32> teamId);

signals:
    void changed();

private:
    QString m_teamName;
    std::optional<qint32> m_teamId;
};

} // namespace sb::team
