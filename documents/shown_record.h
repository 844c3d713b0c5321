#pragma once

#include "documents/shown_player.h"
#include "format/ability_block.h"
#include "format/player_record.h"
#include "format/result.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace sb {

// The player record the player document shows: where it starts, its list row (none for a record
// shown by offset alone), and its span (the 228 bytes from N - 50) as last read or written, with
// the fields the span holds, decoded whenever it is read or written, for the views to show.
struct ShownRecord
{
    qint64 nameOffset = 0;
    std::optional<int> row;
    QByteArray span;
    player::PlayerFields fields;
    player::AbilityValues abilities;

    // A whole record span: the bytes and their fields.
    void setSpan(QByteArray recordSpan);
};

namespace player {

// Why an edit has no record to go to when no player is shown.
inline const QString kSelectPlayerFirst = QStringLiteral("select a player in the list first");

// The record span of the shown player, read in one read, or why it cannot be read (a clause; the
// caller names its action).
Result<QByteArray> readShownRecord(const std::optional<ShownPlayer>& player);

} // namespace player
} // namespace sb
