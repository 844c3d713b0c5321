#pragma once

#include "format/ability_table.h"
#include "format/table_text.h"

#include <QCheckBox>
#include <QRect>

#include <array>

namespace sb::player {

// One column of check boxes from a table, top to bottom, starting at `first` and `step` pixels
// apart; each box is kept by its number (Check1 at index 0).
template <class Column>
void addCheckBoxColumn(QWidget* parent, const Column& column, QRect first, int step,
                       std::array<QCheckBox*, kCheckBoxCount>& byNumber)
{
    for (const CheckBoxInfo& info : column) {
        auto* box = new QCheckBox(tableText(info.caption), parent);
        box->setObjectName(tableText(info.name));
        box->setGeometry(first);
        byNumber[std::size_t(checkNumber(info.name) - 1)] = box;
        first.translate(0, step);
    }
}

} // namespace sb::player
