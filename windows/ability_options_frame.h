#pragma once

#include "windows/check_box_column.h"

#include <QGroupBox>

class QCheckBox;
class QFrame;
class QLabel;

namespace sb {

// The frame "Special Options": the 23 special-ability boxes over the ability panel, and the
// special-ability sum that the eight weighted boxes keep in step. Its "X" hides it.
class SpecialOptionsFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit SpecialOptionsFrame(QWidget* parent = nullptr);

    // The box of this frame that shows the flag, or null for a box that stands elsewhere.
    QCheckBox* checkBox(sb::player::Flag flag) const { return m_boxes[std::size_t(flag)]; }

    // The sum of the weights of the checked weighted boxes (`zbirocjene`), the special-ability
    // byte that Apply Abilities writes.
    int specialSum() const { return m_specialSum; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    sb::player::CheckBoxes m_boxes{};
    QFrame* m_shape = nullptr;
    QLabel* m_close = nullptr;
    int m_specialSum = 0;
};

} // namespace sb
