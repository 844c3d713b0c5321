#pragma once

#include "format/result.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace sb::player {

// One record of the player table as the player list shows it.
struct PlayerListEntry
{
    QString name;
    // The text of the 26 bytes from the shirt name on: it runs into the bytes after the 16-byte
    // field when that field has no zero byte.
    QString shirtName;
    qint32 id = 0;
    qint64 nameOffset = 0;
};

// Walks the whole player table of a working copy's bytes. A file too short for the table is an
// error giving its length and the length needed; the caller adds the file's name.
sb::Result<QList<PlayerListEntry>> readPlayerTable(QByteArrayView file);

// The list entry of one record from its span (the 228 bytes from N - 50), as the walk reads it.
PlayerListEntry readPlayerEntry(QByteArrayView span, qint64 nameOffset);

} // namespace sb::player
