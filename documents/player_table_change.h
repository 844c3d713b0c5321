#pragma once

#include "documents/player_table_edits.h"
#include "format/field_ranges.h"

#include <QList>
#include <QString>

#include <optional>

namespace sb::player {

class PlayerTableModel;

// What "Change selected…" does to the column it names.
enum class ChangeKind
{
    SetTo,          // one value for every player, a whole set of a set column included
    Add,            // a number added to each player's own, refused where it leaves the range; or one
                    // ability or position added to each player's set
    AddWithinRange, // a number added, each player's stopping at the end of the range
    Remove          // one ability or position taken out of each player's set
};

// The columns whose cells are sets (Registered positions, Special abilities): Add and Remove take
// one of their words.
bool isSetColumn(int column);
// The range of a column of numbers; none for the others.
std::optional<FieldRange> columnRange(int column);
// Whether a change of this kind can be made to the column.
bool takesChange(int column, ChangeKind kind);

// Why Change selected… is refused when no player is selected.
EditRefusal noPlayersToChange();

// The change of `column` for each of `players` (their list rows), or why it cannot be made.
TableEditResult changeEdit(const PlayerTableModel& table, const QList<int>& players, int column,
                           ChangeKind kind, const QString& value);

} // namespace sb::player
