#pragma once

#include <QtGlobal>

#include <array>
#include <span>
#include <string_view>

class QWidget;

// What a screen reader calls the controls that have no caption beside them. A box with a caption
// is named by it: the caption's label has the box as its buddy.
namespace sb {

struct AccessibleName
{
    std::string_view control; // objectName
    std::string_view name;    // the English name, translated when given
};

inline constexpr std::array<AccessibleName, 7> kMainWindowNames = {{
    {"List1", QT_TRANSLATE_NOOP("AccessibleName", "Players")},
    {"trazi_tim", QT_TRANSLATE_NOOP("AccessibleName", "Search player")},
    {"timovi_lista", QT_TRANSLATE_NOOP("AccessibleName", "Team")},
    {"List4", QT_TRANSLATE_NOOP("AccessibleName", "Shirt numbers")},
    {"List2", QT_TRANSLATE_NOOP("AccessibleName", "Team's squad")},
    {"Label16", QT_TRANSLATE_NOOP("AccessibleName", "Close Special Options")},
    {"puni", QT_TRANSLATE_NOOP("AccessibleName", "Progress")},
}};

inline constexpr std::array<AccessibleName, 3> kTeamWindowNames = {{
    {"List1", QT_TRANSLATE_NOOP("AccessibleName", "Teams")},
    {"trazi_tim", QT_TRANSLATE_NOOP("AccessibleName", "Search team")},
    {"puni", QT_TRANSLATE_NOOP("AccessibleName", "Progress")},
}};

inline constexpr std::array<AccessibleName, 2> kPlayerTableNames = {{
    {"tableFilter", QT_TRANSLATE_NOOP("AccessibleName", "Find players")},
    {"playerTableView", QT_TRANSLATE_NOOP("AccessibleName", "Players")},
}};

inline constexpr std::array<AccessibleName, 1> kHistoryNames = {{
    {"history", QT_TRANSLATE_NOOP("AccessibleName", "Steps")},
}};

inline constexpr std::array<AccessibleName, 1> kAboutNames = {{
    {"aboutLicence", QT_TRANSLATE_NOOP("AccessibleName", "Licence")},
}};

inline constexpr std::array<AccessibleName, 1> kListDialogNames = {{
    {"listLines", QT_TRANSLATE_NOOP("AccessibleName", "Details")},
}};

// Gives each control of `window` named in `names` its accessible name.
void nameControls(QWidget* window, std::span<const AccessibleName> names);

} // namespace sb
