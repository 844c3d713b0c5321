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
// `teams` name the rosters of the Teams column, which is never read: an edit there is warned of.
// Text cells a spreadsheet seems to have turned into numbers or dates are asked about.
void importPlayerSheet(QWidget* window, const Prompts& prompts, PlayerDocument& players,
                       const TeamDocument& teams);
// The squads: one row per roster slot; an import writes the whole squads it lists.
void exportSquadSheet(QWidget* window, const Prompts& prompts, const PlayerDocument& players,
                      const TeamDocument& teams);
void importSquadSheet(QWidget* window, const Prompts& prompts, PlayerDocument& players,
                      const TeamDocument& teams);
void exportTeamSheet(QWidget* window, const Prompts& prompts, const TeamDocument& teams);
void importTeamSheet(QWidget* window, const Prompts& prompts, TeamDocument& teams);

} // namespace sb
