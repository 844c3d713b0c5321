#pragma once

class QWidget;

namespace sb {

class PlayerDocument;
class TeamDocument;
struct Prompts;

// File, Export and Import of the players and the teams as spreadsheets (CSV). An import checks
// every cell first: refused cells are listed and nothing is written; an accepted one is one write
// of what changed, one step of the history, and says how many players or teams changed.
void exportPlayerSheet(QWidget* window, const Prompts& prompts, const PlayerDocument& players,
                       const TeamDocument& teams);
void importPlayerSheet(QWidget* window, const Prompts& prompts, PlayerDocument& players);
// The squads: one row per roster slot; an import writes the whole squads it lists.
void exportSquadSheet(QWidget* window, const Prompts& prompts, const PlayerDocument& players,
                      const TeamDocument& teams);
void importSquadSheet(QWidget* window, const Prompts& prompts, PlayerDocument& players,
                      const TeamDocument& teams);
void exportTeamSheet(QWidget* window, const Prompts& prompts, const TeamDocument& teams);
void importTeamSheet(QWidget* window, const Prompts& prompts, TeamDocument& teams);

} // namespace sb
