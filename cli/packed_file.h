#pragma once

#include "format/file_kinds.h"
#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The game's data files as plain zlib streams (RFC 1950), packed and unpacked in-process.
namespace sb::cli {

// Exactly one complete stream: a wrong header, a cut-off stream, a bad checksum and bytes after
// the end are errors naming `name`. The unpacked size is bounded by kMaximumWorkingCopySize.
Result<QByteArray> unpack(QByteArrayView packed, const QString& name);

// At the default level, as the compressor tool packs.
Result<QByteArray> pack(QByteArrayView unpacked);

// Whether the bytes begin with a zlib header.
bool looksPacked(QByteArrayView bytes);

// Reads a packed data file and unpacks it, checking the size its kind needs.
Result<QByteArray> readDataFile(const QString& path, FileKind kind);

// Reads a player file that may be packed or unpacked (a working copy): it is taken as unpacked
// only when it has a working copy's size for its kind and is no whole packed file.
Result<QByteArray> readPackedOrUnpacked(const QString& path, FileKind kind);
// The same on bytes already read from `path`.
Result<QByteArray> readPackedOrUnpacked(QByteArray bytes, FileKind kind, const QString& path);

} // namespace sb::cli
