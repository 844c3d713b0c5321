#pragma once

class QWidget;

namespace sb {

class PlayerDocument;
class TeamDocument;
struct Prompts;

// File, Make patch…: what changed since the season's original (each data file's .bak against the
// working copy) or between two game folders, written as a patch sheet.
void makePatchSheet(QWidget* window, const Prompts& prompts, const PlayerDocument& players,
                    const TeamDocument& teams);
// File, Apply patch…: the dry run in ApplyPatchDialog, then each file's changes as one step of
// its history.
void applyPatchSheet(QWidget* window, const Prompts& prompts, PlayerDocument& players, TeamDocument& teams);

} // namespace sb
