#pragma once

#include "format/result.h"
#include "windows/prompts.h"

class QAction;
class QMenu;
class QWidget;

namespace sb {

class PlayerDocument;

namespace player {

class AbilityChart;

// Players, Copy player card (`mnuCopyCard`) and Save player card… (`mnuSaveCard`), for the player
// the main window shows; the chart's right-click menu offers the same two.
struct PlayerCardActions
{
    QAction* copy;
    QAction* save;
};
PlayerCardActions addPlayerCardActions(QMenu* menu, QWidget* window, const PlayerDocument* document,
                                       Prompts prompts, AbilityChart* chart);

// The shown player's card on the clipboard; refused when no player is shown.
Result<void> copyPlayerCard(const PlayerDocument& document);
// The shown player's card as a PNG file at `path`, checked as a sheet's target is and written as a
// sheet is; refused when no player is shown.
Result<void> savePlayerCard(const PlayerDocument& document, const QString& path);

} // namespace player
} // namespace sb
