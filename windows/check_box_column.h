#pragma once

#include "format/table_text.h"
#include "windows/ability_widgets.h"
#include "wording/field_captions.h"

#include <QCheckBox>
#include <QRect>

#include <array>

namespace sb::player {

// The check boxes of the ability panel and the special options frame, by the flag each shows.
using CheckBoxes = std::array<QCheckBox*, kFlagCount>;

// One column of check boxes from a table, top to bottom, starting at `first` and `step` pixels
// apart; each box is kept by its flag.
template <class Column>
void addCheckBoxColumn(QWidget* parent, const Column& column, QRect first, int step, CheckBoxes& byFlag)
{
    for (const CheckBoxPlace& place : column) {
        auto* box = new QCheckBox(sb::fieldCaption(place.flag), parent);
        box->setObjectName(tableText(place.name));
        box->setGeometry(first);
        byFlag[std::size_t(place.flag)] = box;
        first.translate(0, step);
    }
}

} // namespace sb::player
