#pragma once

#include "format/player_record.h"
#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace sb::team {

// A listed team record: its name (slot 0) and its name offset N.
struct TeamEntry
{
    QString name;
    qint64 nameOffset = 0;

    friend bool operator==(const TeamEntry&, const TeamEntry&) = default;
};

// A listed short-name entry: the short name and its team identifier.
struct ShortNameEntry
{
    QString shortName;
    qint16 teamId = 0;

    friend bool operator==(const ShortNameEntry&, const ShortNameEntry&) = default;
};

// The two groups of lists, dummies left out. Entry k of one group belongs to entry k of the other
// by position only; their lengths may differ.
struct TeamLists
{
    QList<TeamEntry> teams;
    QList<ShortNameEntry> shortNames;
};

// Reads both tables from the whole team working copy. A copy too short to hold them is an error
// and gives no lists at all.
Result<TeamLists> loadTeamLists(QByteArrayView teamFile);

// Writes the name into the name slots Change name owns and the short name into the short-name
// field of the record whose name offset is nameOffset. Everything is checked before the first
// byte changes: on error the bytes are as they were. With nameOffset 0 it works on the span of
// layout::kRenameSpanSize bytes read from N, which the caller then writes back at N.
// A refusal names the field (kTeamNameField, kShortNameField; none for a record outside the bytes).
inline constexpr std::string_view kTeamNameField = "team_name";
inline constexpr std::string_view kShortNameField = "short_name";
[[nodiscard]] player::EncodeOutcome changeName(QByteArray& bytes, qint64 nameOffset, QStringView name,
                                               QStringView shortName);

} // namespace sb::team
