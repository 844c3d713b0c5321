#pragma once

class QWidget;

namespace sb {

class PlayerDocument;
class TeamDocument;
struct Prompts;

// File, Compare with backup…: what differs between the player file's backup (FILE.bak) and the
// working copy, in a list that scrolls, the teams named by the team list.
void compareWithBackup(QWidget* window, const Prompts& prompts, const PlayerDocument& players,
                       const TeamDocument& teams);
// File, Restore backup…: asks, then puts the backup's content into the working copy as one step
// that Edit, Undo takes back; SAVE writes it into the game's file.
void restoreBackup(QWidget* window, const Prompts& prompts, PlayerDocument& players);

} // namespace sb
