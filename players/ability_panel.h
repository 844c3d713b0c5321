#pragma once

#include "common/result.h"
#include "players/shown_player.h"

#include <QByteArrayView>
#include <QGroupBox>

#include <optional>

class QProgressBar;

// The frame "Abilities": the 26 rating boxes, the registered-position boxes, the special options
// frame over it, and Apply Abilities.
class AbilityPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit AbilityPanel(QWidget* parent = nullptr);

    void setProgressBar(QProgressBar* puni) { m_puni = puni; }
    void setShownPlayer(std::optional<sb::player::ShownPlayer> player) { m_player = std::move(player); }

    // First step of showing a player: every box unchecked, the special-ability sum back to 0.
    void uncheckAll();
    // Fills the boxes from the record span (the 228 bytes from N - 50) the details view read.
    void showAbilities(QByteArrayView recordSpan);
    // The user chose a playing position: its registered-position box is ticked.
    void checkRegisteredPosition(int positionEntry);
    // Apply Abilities: checks every box, then writes the block in one write.
    sb::Result<void> writeAbilities();

signals:
    void failed(const QString& message);

private:
    QProgressBar* m_puni = nullptr;
    std::optional<sb::player::ShownPlayer> m_player;
};
