#pragma once

#include "format/player_record.h"
#include "format/result.h"
#include "windows/shown_value_marks.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace sb {
class AbilityPanel;
class FaceRelinkFrame;
class PlayerDocument;
namespace team {
class ShownRoster;
}
} // namespace sb

namespace sb::player {

// The widgets of the main window's upper part that show one player.
struct PlayerDetailsWidgets
{
    QLineEdit* nameBox = nullptr;
    QLineEdit* shirtNameBox = nullptr;
    QLabel* idLabel = nullptr;
    QLineEdit* ageBox = nullptr;
    QLineEdit* heightBox = nullptr;
    QLineEdit* weightBox = nullptr;
    QComboBox* positionCombo = nullptr;
    QComboBox* footCombo = nullptr;
    QLineEdit* spacingBox = nullptr;
    QLineEdit* numberBox = nullptr;
    QLabel* transferPlayerLabel = nullptr;
    AbilityPanel* abilities = nullptr;
    FaceRelinkFrame* faceRelink = nullptr;
};

// Shows the player document's shown player in the boxes, with his number in the roster `roster`
// names, and turns Apply Changes into an edit of the document.
class PlayerDetailsView : public QObject
{
    Q_OBJECT

public:
    PlayerDetailsView(PlayerDetailsWidgets widgets, PlayerDocument* document, const team::ShownRoster* roster,
                      QObject* parent = nullptr);

    // Shows row `row` of the list. On failure the boxes are emptied and no player is shown.
    sb::Result<void> showPlayer(int row);
    // Apply Changes: the boxes as one edit of the shown player.
    sb::Result<void> applyChanges();
    // The shown player as the file holds him, in every box of the window: typing is dropped.
    sb::Result<void> showAgain();
    // No player shown (another file opened): every box of the window emptied.
    void clear();

    // A box holds a text the user typed that Apply Changes would write (or refuse).
    bool hasPendingEdit() const;
    // The hidden companions of the boxes: the position code to write and the identifier shown.
    const QString& positionCode() const { return m_positionCode; }
    const QString& id() const { return m_id; }

private:
    void choosePosition(int entry);
    void fill();
    void showShirtNumber();
    void clearBoxes();
    QLineEdit* boxFor(std::string_view field) const;
    // The message for a refused value, with the box that held it marked.
    QString refusal(const sb::FieldError& refused) const;
    // The boxes as an edit; a number box holding a typo is refused (and marked).
    sb::Result<PlayerEdits, sb::FieldError> editsFromBoxes() const;

    PlayerDetailsWidgets m_w;
    PlayerDocument* m_document;
    const team::ShownRoster* m_roster;
    ShownValueMarks* m_marks;
    QString m_positionCode;
    QString m_shownPositionCode;
    int m_shownFoot = -1;
    QString m_shownNumber;
    QString m_id;
};

} // namespace sb::player
