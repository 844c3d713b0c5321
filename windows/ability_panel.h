#pragma once

#include "format/ability_block.h"
#include "format/result.h"
#include "windows/check_box_column.h"

#include <QGroupBox>

#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace sb {
class SpecialOptionsFrame;
class PlayerDocument;
class ShownValueMarks;
} // namespace sb

namespace sb {

// The frame "Abilities": the 26 rating boxes, the registered-position boxes, the special options
// frame over it, and Apply Abilities.
class AbilityPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit AbilityPanel(QWidget* parent = nullptr);

    // The document whose shown player Apply Abilities writes.
    void setDocument(PlayerDocument* document) { m_document = document; }

    // Before a player is shown: every box unchecked, the special-ability sum back to 0.
    void uncheckAll();
    // Fills the boxes from the shown player's ratings and flags. Only ever checks boxes.
    void showAbilities(const sb::player::AbilityValues& values);
    // No player shown: every rating box empty, every box unchecked.
    void clearAbilities();
    // The user chose a playing position: its registered-position box is ticked.
    void checkRegisteredPosition(int positionEntry);
    // Apply Abilities: the boxes as one edit of the shown player.
    sb::Result<void> writeAbilities();

    // A rating box holds a text the user typed, or a box a tick, that Apply Abilities would write
    // (or refuse).
    bool hasPendingEdit() const;

    // The special-ability sum the weighted boxes keep (`zbirocjene`).
    int specialSum() const;
    SpecialOptionsFrame* specialOptions() const { return m_special; }

signals:
    // Apply Abilities pressed and refused or failed.
    void failed(const QString& message);

private:
    void addRatingColumn(const auto& column, int x);
    void check(sb::player::Flag flag);
    // A box a refusal names is shown, uncovered or with the special options opened, and focused.
    void bringIntoView(QWidget* box);
    // The boxes as an edit; a rating box holding a typo is refused (and marked).
    sb::Result<sb::player::AbilityEdits, sb::FieldError> editsFromBoxes() const;

    std::array<QLineEdit*, sb::player::kAbilityBytes.size()> m_ratings{}; // as kAbilityBytes
    sb::player::CheckBoxes m_checks{};
    SpecialOptionsFrame* m_special = nullptr;
    QPushButton* m_showSpecial = nullptr;
    QPushButton* m_apply = nullptr;
    PlayerDocument* m_document = nullptr;
    ShownValueMarks* m_marks = nullptr;
};

} // namespace sb
