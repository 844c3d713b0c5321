#pragma once

#include "format/ability_table.h"

#include <QGroupBox>

#include <array>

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

    // The box CheckNN of this frame, or null for a box that stands elsewhere.
    QCheckBox* checkBox(int number) const;

    // The sum of the weights of the checked weighted boxes (`zbirocjene`), the special-ability
    // byte that Apply Abilities writes.
    int specialSum() const { return m_specialSum; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<QCheckBox*, sb::player::kCheckBoxCount> m_boxes{}; // by number, from Check1
    QFrame* m_shape = nullptr;
    QLabel* m_close = nullptr;
    int m_specialSum = 0;
};

} // namespace sb
