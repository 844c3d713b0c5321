#pragma once

#include "format/file_kinds.h"
#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The game's data files as plain zlib streams (RFC 1950), unpacked in-process with a bound.
namespace sb {

// Exactly one complete stream, zero padding after it allowed: a wrong header, a cut-off stream, a
// bad checksum and other bytes after the end are errors naming `name`. The unpacked size is bounded by
// kMaximumWorkingCopySize, so a small file that unpacks to gigabytes is refused early.
Result<QByteArray> unpackStream(QByteArrayView packed, const QString& name);

// Whether the bytes are deflate data from their start: a whole stream, one cut short or one that
// runs past any game file's size. Bytes that merely begin as a stream would are not.
bool readsAsStream(QByteArrayView bytes);

// Why a working copy of `size` bytes cannot be a data file of `kind` ("… is 1500000 bytes long; a
// team file holds 276362 to 1470675 bytes"), or an empty text when it can.
QString sizeProblem(FileKind kind, qint64 size, const QString& name);

// Unpacks a packed data file and checks that it unpacks to a size of its kind.
Result<QByteArray> unpackDataFile(QByteArrayView packed, FileKind kind, const QString& name);

} // namespace sb
