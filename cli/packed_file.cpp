#include "cli/packed_file.h"

#include "documents/bounded_read.h"
#include "documents/packed_stream.h"

#include <QDir>
#include <QFileInfo>

#include <zlib.h>

namespace sb::cli {

namespace {

Result<QByteArray> readWhole(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return fail(QStringLiteral("%1 is not a file").arg(QDir::toNativeSeparators(path)));
    return readAtMost(path, kMaximumWorkingCopySize, QStringLiteral("any game file"));
}

} // namespace

bool looksPacked(QByteArrayView bytes)
{
    if (bytes.size() < 2)
        return false;
    const unsigned first = quint8(bytes[0]);
    const unsigned second = quint8(bytes[1]);
    return (first & 0x0F) == Z_DEFLATED && (first >> 4) <= 7 && (first * 256 + second) % 31 == 0;
}

Result<QByteArray> unpack(QByteArrayView packed, const QString& name)
{
    return unpackStream(packed, name);
}

Result<QByteArray> pack(QByteArrayView unpacked)
{
    uLongf size = compressBound(uLong(unpacked.size()));
    QByteArray packed(qsizetype(size), '\0');
    const int status = compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                                 reinterpret_cast<const Bytef*>(unpacked.data()), uLong(unpacked.size()),
                                 Z_DEFAULT_COMPRESSION);
    if (status != Z_OK)
        return fail(QStringLiteral("packing failed (zlib status %1)").arg(status));
    packed.truncate(qsizetype(size));
    return packed;
}

Result<QByteArray> readDataFile(const QString& path, FileKind kind)
{
    auto bytes = readWhole(path);
    if (!bytes)
        return bytes.takeError();
    return unpackDataFile(*bytes, kind, path);
}

Result<QByteArray> readPackedOrUnpacked(QByteArray bytes, FileKind kind, const QString& path)
{
    // A working copy has a size of its kind; anything else must be a whole packed file of it. A file
    // that is deflate data must unpack whatever its length, so a damaged or cut packed file is never
    // read as records; a working copy whose first bytes only happen to look like a zlib header is.
    if (looksPacked(bytes) || !fitsKind(kind, bytes.size())) {
        auto unpacked = unpackDataFile(bytes, kind, path);
        if (unpacked || !fitsKind(kind, bytes.size()) || readsAsStream(bytes))
            return unpacked;
    }
    return bytes;
}

Result<QByteArray> readPackedOrUnpacked(const QString& path, FileKind kind)
{
    auto bytes = readWhole(path);
    if (!bytes)
        return bytes.takeError();
    return readPackedOrUnpacked(std::move(bytes).value(), kind, path);
}

} // namespace sb::cli
