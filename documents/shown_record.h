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

// The record span (the 228 bytes from N - 50) of the shown player. `action` names the button at
// the start of every message, e.g. "Apply Abilities".
sb::Result<QByteArray> readShownRecord(const std::optional<ShownPlayer>& player, const QString& action);

// "Apply Abilities: the box "Stamina" accepts ratings from 0 to 99; it holds "300".
// Nothing was written." The text a box holds is told for text boxes only.
QString refusedMessage(const QString& action, const FieldError& error, const QString& caption,
                       const std::optional<QString>& held);

} // namespace sb::player
