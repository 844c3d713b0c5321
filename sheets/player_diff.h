#pragma once

#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QStringList>

// What differs between two player working copies, in words: players field by field, then the
// squads player by player.
namespace sb::player {

struct DiffEntry
{
    QString kind;  // "player", "squad", "roster" or "file"
    qint64 index;  // the player record or the roster record; -1 for the file
    QString which; // the player's name and identifier, or the team's name
    QString field;
    QString before;
    QString after;
    bool names = false; // the values are names, quoted where they are shown
    QString line{};     // the entry's line where it has one of its own (a squad's change)
};

struct FileDiff
{
    QList<DiffEntry> entries;
    bool differs() const { return !entries.isEmpty(); }
    // One line per entry, a change worded as the history words it: player 12 "Name" (ID 345):
    // Age 23 → 24; what is only counted without a before: bytes outside the tables: 3 bytes differ.
    QStringList lines() const;
    // The same as a CSV table.
    QByteArray csv() const;
};

// Team names by team identifier, from a team file; a team without one is named by its identifier.
using TeamNames = QHash<qint32, QString>;

// Fails when either file is too short for the player table.
Result<FileDiff> diffPlayerFiles(QByteArrayView before, QByteArrayView after, const TeamNames& teams = {});

} // namespace sb::player
