#pragma once

#include "documents/shown_player.h"
#include "format/result.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

namespace sb {
class AbilityPanel;
}
namespace sb {
class FaceRelinkFrame;
}
class QComboBox;
class QLabel;
class QLineEdit;

namespace sb::player {

class PlayerListModel;

// The widgets of the main window's upper part that show one player.
struct PlayerDetailsWidgets
{
    QLineEdit* nazivigraca = nullptr;
    QLineEdit* nazivigraca_dres = nullptr;
    QLabel* lblID = nullptr;
    QLineEdit* age = nullptr;
    QLineEdit* visina = nullptr;
    QLineEdit* weight = nullptr;
    QComboBox* position = nullptr;
    QComboBox* foot = nullptr;
    QLineEdit* spacing = nullptr;
    QLineEdit* plnumber = nullptr;
    QLabel* lblprebaciigrac = nullptr;
    AbilityPanel* abilities = nullptr;
    FaceRelinkFrame* faceRelink = nullptr;
    // Box name (as the record code names it) -> the label beside the box, quoted in messages.
    QHash<QString, QLabel*> captions;
};

// Shows the player selected in the list and writes the boxes back with Apply Changes.
// Every show reads the record once; every apply checks all boxes, then writes once.
class PlayerDetailsView : public QObject
{
    Q_OBJECT

public:
    PlayerDetailsView(PlayerDetailsWidgets widgets, PlayerListModel* players, QObject* parent = nullptr);

    // Shows row `row` of the list from the working copy at `workingCopyPath`. On failure no
    // player is shown, so nothing can be written to a record that was not read.
    sb::Result<void> showPlayer(int row, const QString& workingCopyPath);
    // Apply Changes: checks every box, then writes the record's changed bytes in one write and
    // gives the list the new names.
    sb::Result<void> applyChanges();

    std::optional<int> shownRow() const { return m_row; }
    const std::optional<ShownPlayer>& shownPlayer() const { return m_player; }
    // The hidden companions of the boxes: the position code to write and the identifier shown.
    const QString& pozicija() const { return m_pozicija; }
    const QString& id() const { return m_id; }

private:
    void choosePosition(int entry);
    void forgetPlayer();
    QString captionOf(const QString& box) const;
    QLineEdit* boxNamed(const QString& box) const;

    PlayerDetailsWidgets m_w;
    PlayerListModel* m_players;
    std::optional<int> m_row;
    std::optional<ShownPlayer> m_player;
    QString m_pozicija;
    QString m_id;
};

} // namespace sb::player
