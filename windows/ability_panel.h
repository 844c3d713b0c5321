#pragma once

#include "documents/shown_player.h"
#include "format/ability_table.h"
#include "format/result.h"

#include <QByteArrayView>
#include <QGroupBox>

#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
namespace sb {
class SpecialOptionsFrame;
}

namespace sb {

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
    // Only ever checks boxes; a span too short for a record is reported through failed().
    void showAbilities(QByteArrayView recordSpan);
    // The user chose a playing position: its registered-position box is ticked.
    void checkRegisteredPosition(int positionEntry);
    // Apply Abilities: checks every box, then writes the block in one write.
    sb::Result<void> writeAbilities();

    // `zbirocjene`, the special-ability sum the weighted boxes keep.
    int zbirocjene() const;
    SpecialOptionsFrame* specialOptions() const { return m_special; }

signals:
    void failed(const QString& message);

private:
    void addRatingColumn(const auto& column, int x);
    QCheckBox* checkBox(const sb::player::CheckBoxInfo& box) const;
    void check(const sb::player::CheckBoxInfo& box);
    void resetProgress();
    sb::Result<void> report(sb::Error error);

    std::array<QLineEdit*, sb::player::kAbilityBytes.size()> m_ratings{}; // as kAbilityBytes
    std::array<QCheckBox*, sb::player::kCheckBoxCount> m_checks{};        // by number, from Check1
    SpecialOptionsFrame* m_special = nullptr;
    QPushButton* m_showSpecial = nullptr;
    QPushButton* m_apply = nullptr;
    QProgressBar* m_puni = nullptr;
    std::optional<sb::player::ShownPlayer> m_player;
};

} // namespace sb
