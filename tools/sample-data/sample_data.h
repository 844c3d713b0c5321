#pragma once

#include "format/result.h"

#include <QByteArray>
#include <QString>

// A demo game folder: the player file, two team files and the scoreboard, with made-up but
// plausible content laid out as the game's files are. The same bytes on every run.
namespace sb::sample {

enum class TeamVariant
{
    Clubs,  // unnamed_32.bin, the file the team window asks for at start
    Nations // unnamed_11.bin, the one its File, Open asks for
};

// Whether every player has an identifier of his own, or two records share one as a real file may
// (the demo's old form, which shows that record's club with 33 players).
enum class PlayerIds
{
    Unique,
    SharedPair // records kDuplicatePlayerA and kDuplicatePlayerB
};

// The unpacked files ("working copies").
QByteArray playerFile(PlayerIds ids = PlayerIds::Unique);
QByteArray teamFile(TeamVariant variant);
QByteArray scoreboardFile();

// Writes unnamed_25.bin, unnamed_32.bin, unnamed_11.bin and scoreboard.bin packed into the folder,
// making it when missing; with alsoUnpacked each FILE.unzlib beside it too. A link in the folder
// under one of these names is replaced by the file, never written through.
Result<void> writeGameFolder(const QString& folder, bool alsoUnpacked, PlayerIds ids = PlayerIds::Unique);

// Facts of the demo data that tests rely on.
inline constexpr qint32 kUnknownPlayerId = 999999; // in the first club's roster, no such player
inline constexpr int kDuplicatePlayerA =
    40; // with PlayerIds::SharedPair, these two records share an identifier
inline constexpr int kDuplicatePlayerB = 6440;
inline constexpr int kListedTeams = 180;      // non-dummy team records in each team file
inline constexpr int kListedShortNames = 199; // non-dummy short-name entries in each team file

} // namespace sb::sample
