#include "cli/packed_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <memory>

namespace sb::cli {

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

Result<QByteArray> readWhole(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("%1 does not exist").arg(shown(path)));
    if (!info.isFile())
        return fail(QStringLiteral("%1 is not a file").arg(shown(path)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(shown(path), file.errorString()));
    if (file.size() > kMaximumWorkingCopySize)
        return fail(QStringLiteral("%1 holds %2 bytes, far more than any game file")
                        .arg(shown(path))
                        .arg(file.size()));
    return file.readAll();
}

Result<QByteArray> checkedSize(QByteArray bytes, const QString& path, FileKind kind)
{
    const qint64 minimum = minimumWorkingCopySize(kind);
    if (bytes.size() < minimum)
        return fail(QStringLiteral("%1 unpacks to %2 bytes; a %3 file holds at least %4, so it is not one or "
                                   "it is cut short")
                        .arg(shown(path))
                        .arg(bytes.size())
                        .arg(kind == FileKind::Team ? QStringLiteral("team") : QStringLiteral("player"))
                        .arg(minimum));
    return bytes;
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
    z_stream stream = {};
    if (inflateInit(&stream) != Z_OK)
        return fail(QStringLiteral("cannot start unpacking %1: out of memory").arg(shown(name)));
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());

    QByteArray out;
    int status = Z_OK;
    while (status == Z_OK) {
        if (out.size() >= kMaximumWorkingCopySize)
            return fail(QStringLiteral("%1 unpacks to more than %2 bytes, far more than any game file")
                            .arg(shown(name))
                            .arg(kMaximumWorkingCopySize));
        const qsizetype at = out.size();
        out.resize(at + 1024 * 1024);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + at);
        stream.avail_out = uInt(out.size() - at);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(out.size() - qsizetype(stream.avail_out));
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            return fail(QStringLiteral("%1 is cut short: its zlib stream ends early").arg(shown(name)));
    }
    if (status != Z_STREAM_END)
        return fail(QStringLiteral("%1 is not a whole zlib stream (%2)")
                        .arg(shown(name), QString::fromLatin1(stream.msg ? stream.msg : "invalid data")));
    if (stream.avail_in != 0)
        return fail(QStringLiteral("%1 has %2 bytes after the end of its zlib stream")
                        .arg(shown(name))
                        .arg(stream.avail_in));
    return out;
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
    auto unpacked = unpack(*bytes, path);
    if (!unpacked)
        return unpacked.takeError();
    return checkedSize(std::move(unpacked).value(), path, kind);
}

Result<QByteArray> readPackedOrUnpacked(const QString& path, FileKind kind)
{
    auto bytes = readWhole(path);
    if (!bytes)
        return bytes.takeError();
    // A working copy is far larger than any packed file; only a short file is taken as packed
    // when its zlib stream is damaged.
    if (looksPacked(*bytes)) {
        auto unpacked = unpack(*bytes, path);
        if (unpacked)
            return checkedSize(std::move(unpacked).value(), path, kind);
        if (bytes->size() < minimumWorkingCopySize(kind))
            return unpacked.takeError();
    }
    return checkedSize(std::move(bytes).value(), path, kind);
}

} // namespace sb::cli
