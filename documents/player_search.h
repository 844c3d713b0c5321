#pragma once

#include "format/player_table.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace sb::player {

// Letter case of A to Z only: accented capitals and every other character stay as they are.
QString foldLetters(QStringView text);

struct SearchOutcome
{
    std::optional<int> match; // the first row whose whole name equals the text, case of A-Z aside
    int examined = 0;         // rows looked at, the match included: the progress bar's value
};

SearchOutcome searchPlayers(const QList<PlayerListEntry>& players, QStringView text);

} // namespace sb::player
