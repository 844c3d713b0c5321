#pragma once

#include "field_bytes.h"

#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <QString>

// Game folders that differ from the demo in what the layouts leave open: where a file ends, what
// the bytes outside every field hold, how long the roster table runs.
namespace sbtest {

// `file` with every byte that no field covers replaced by a random one (the same on every run).
QByteArray withRandomOutsideFields(QByteArray file, const QBitArray& fields, unsigned seed);

struct FolderVariant
{
    const char* name;
    QByteArray players; // working copies
    QByteArray teams;
};

// The demo's files with a tail on the team file (64 bytes, 4 KiB, 300 KiB), random bytes wherever
// no field lies, and a roster table longer and shorter than the demo's.
const QList<FolderVariant>& folderVariants();
inline constexpr int kFolderVariantCount = 6;

// The offsets at which two files of one length differ, as a text when they lie outside
// [from, from + size) for every range given, or an empty text when every change lies inside one.
QString changesOutside(const QByteArray& before, const QByteArray& after,
                       const QList<std::pair<qint64, qint64>>& ranges);

} // namespace sbtest
