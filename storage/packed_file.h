#pragma once

#include "format/file_kinds.h"
#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The game's data files as plain zlib streams (RFC 1950): packed and unpacked in-process, the unpack
// bounded, and read from the disk packed or as a working copy.
namespace sb {

// Exactly one complete stream, zero padding after it allowed: a wrong header, a cut-off stream, a
// bad checksum and other bytes after the end are errors naming `name`. The unpacked size is bounded by
// kMaximumWorkingCopySize, so a small file that unpacks to gigabytes is refused early.
Result<QByteArray> unpackStream(QByteArrayView packed, const QString& name);

// At the default level, as the compressor tool packs.
Result<QByteArray> pack(QByteArrayView unpacked);

// Whether the bytes begin with a zlib header.
bool looksPacked(QByteArrayView bytes);

// Whether the bytes are deflate data from their start: a whole stream, one cut short or one that
// runs past any game file's size. Bytes that merely begin as a stream would are not.
bool readsAsStream(QByteArrayView bytes);

// Why a working copy of `size` bytes cannot be a data file of `kind` ("… is 1500000 bytes long; a
// team file holds 276362 to 1470675 bytes"), or an empty text when it can.
QString sizeProblem(FileKind kind, qint64 size, const QString& name);

// Unpacks a packed data file and checks that it unpacks to a size of its kind.
Result<QByteArray> unpackDataFile(QByteArrayView packed, FileKind kind, const QString& name);

// Reads a packed data file and unpacks it, checking the size its kind needs.
Result<QByteArray> readDataFile(const QString& path, FileKind kind);

// Reads a player file that may be packed or unpacked (a working copy): it is taken as unpacked
// only when it has a working copy's size for its kind and is no whole packed file.
Result<QByteArray> readPackedOrUnpacked(const QString& path, FileKind kind);
// The same on bytes already read from `path`.
Result<QByteArray> readPackedOrUnpacked(QByteArray bytes, FileKind kind, const QString& path);

} // namespace sb
