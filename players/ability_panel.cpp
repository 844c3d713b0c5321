/*
 * Sets up the abilities frame as a bare group box; writeAbilities returns success without writing.
 */
#include "players/ability_panel.h"

AbilityPanel::AbilityPanel(QWidget* parent) : QGroupBox(parent) {}

void AbilityPanel::uncheckAll() {}

void AbilityPanel::showAbilities(QByteArrayView) {}

void AbilityPanel::checkRegisteredPosition(int) {}

sb::Result<void> AbilityPanel::writeAbilities() { return {}; }
