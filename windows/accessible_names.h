#pragma once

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
    std::string_view name;
};

inline constexpr std::array<AccessibleName, 7> kMainWindowNames = {{
    {"List1", "Players"},
    {"trazi_tim", "Search player"},
    {"timovi_lista", "Team"},
    {"List4", "Shirt numbers"},
    {"List2", "Team's squad"},
    {"Label16", "Close Special Options"},
    {"puni", "Progress"},
}};

inline constexpr std::array<AccessibleName, 3> kTeamWindowNames = {{
    {"List1", "Teams"},
    {"trazi_tim", "Search team"},
    {"puni", "Progress"},
}};

inline constexpr std::array<AccessibleName, 2> kPlayerTableNames = {{
    {"tableFilter", "Find players"},
    {"playerTableView", "Players"},
}};

inline constexpr std::array<AccessibleName, 1> kHistoryNames = {{
    {"history", "Steps"},
}};

inline constexpr std::array<AccessibleName, 1> kAboutNames = {{
    {"aboutLicence", "Licence"},
}};

inline constexpr std::array<AccessibleName, 1> kListDialogNames = {{
    {"listLines", "Details"},
}};

// Gives each control of `window` named in `names` its accessible name.
void nameControls(QWidget* window, std::span<const AccessibleName> names);

} // namespace sb
