#pragma once

#include <QRect>

class QWidget;

namespace sb {
class PlayerDocument;
}

namespace sb::player {

class AbilityChart;

// The main window's ability chart: in the free room right of the Transfer frame, under the
// Abilities frame, left of Apply Changes and above the credits, clear of every control.
inline constexpr QRect kShownChartPlace(612, 436, 230, 142);

// Makes the chart `abilityChart` on the main window's form, drawn from the document's values for
// the shown player: again whenever another player is shown or his record is rewritten (Apply
// Abilities, undo, redo, an import).
AbilityChart* addShownPlayerChart(QWidget* form, const PlayerDocument* document);

} // namespace sb::player
