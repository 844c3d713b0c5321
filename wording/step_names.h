#pragma once

#include "format/roster_edit.h"

#include <QString>

// The names of the history's steps, in one grammar: the action, then a colon and what it acted
// on: "Edit Age: Ivan Nagy", "Change 3 players: Age +1", "Transfer: Ivan Nagy from SV Žilina to
// Cagliari". The messages about a step start with its name too.
namespace sb::step {

// "Apply Changes: Ivan Nagy".
QString named(const QString& action, const QString& subject);

// A cell typed into the player table: "Edit Age".
QString editCell(const QString& caption);

// An action over things it counts: "Change 3 players", "Paste 1 cell".
QString counting(const QString& verb, qsizetype count, const QString& plural);

// An import of a sheet: "Import players: 3 players changed".
QString imported(const QString& sheet, const QString& changedCount);

// A roster edit: "Transfer: Ivan Nagy from SV Žilina to Cagliari", "Transfer: Ivan Nagy to
// Cagliari", "Remove: Ivan Nagy from Cagliari", "Number: Ivan Nagy in Cagliari".
QString rosterEdit(const QString& action, const team::RosterEdit& edit, const team::RosterNaming& naming);

} // namespace sb::step
