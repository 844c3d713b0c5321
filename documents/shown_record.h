#pragma once

#include "documents/shown_player.h"
#include "format/player_record.h"
#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// What the panels that write into the shown player's record have in common: finding the record,
// reading it in one read, and putting a refused value into words.
namespace sb::player {

// Why an edit has no record to go to when no player is shown.
inline const QString kSelectPlayerFirst = QStringLiteral("select a player in the list first");

// The record span (the 228 bytes from N - 50) of the shown player, or why it cannot be read (a
// clause; the caller names its action).
sb::Result<QByteArray> readShownRecord(const std::optional<ShownPlayer>& player);

// "Apply Abilities: the box "Stamina" accepts ratings from 0 to 99; it holds "300".
// Nothing was written." The text a box holds is told for text boxes only.
QString refusedMessage(const QString& action, const FieldError& error, const QString& caption,
                       const std::optional<QString>& held);

} // namespace sb::player
