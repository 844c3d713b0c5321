/*
 * Turns zlib streams into bytes and back in memory, and settles whether a file's bytes are packed
 * or already unpacked. The readers that take a path load it through readWhole; the bytes then go
 * to unpackDataFile, which inflates them with unpackStream and holds the length against the kind
 * with sizeProblem. Where either form is accepted, looksPacked makes a cheap first guess and
 * readsAsStream settles a failed unpack. No state outlives a call, as each inflate has its own
 * z_stream.
 */
#include "storage/packed_file.h"

#include "storage/bounded_read.h"

#include <QDir>
#include <QFileInfo>

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace sb {

namespace {

QString kindName(FileKind kind)
{
    switch (kind) {
    case FileKind::Player:
        return QStringLiteral("player file");
    case FileKind::Team:
        return QStringLiteral("team file");
    case FileKind::Unknown:
        break;
    }
    return QStringLiteral("data file");
}

Result<QByteArray> readWhole(const QString& path)
{
    // A folder or a fifo is refused before any open, since opening a fifo can block. A path that
    // does not exist goes on to readAtMost.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return fail(QStringLiteral("%1 is not a file").arg(QDir::toNativeSeparators(path)));
    return readAtMost(path, kMaximumWorkingCopySize, QStringLiteral("any game file"));
}

} // namespace

Result<QByteArray> unpackStream(QByteArrayView packed, const QString& name)
{
    // Zeroed, so that zlib finds no allocator set and uses its own.
    z_stream stream = {};
    if (inflateInit(&stream) != Z_OK)
        return fail(
            QStringLiteral("cannot start unpacking %1: out of memory").arg(QDir::toNativeSeparators(name)));
    // Made only after inflateInit succeeded; from here each return, early or not, frees the
    // inflate state.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());

    QByteArray out;
    int status = Z_OK;
    while (status == Z_OK) {
        // Tested between steps of 1 MiB, so the buffer never grows a full step past the bound.
        if (out.size() >= kMaximumWorkingCopySize)
            return fail(QStringLiteral("%1 unpacks to more than %2 bytes, far more than any game file")
                            .arg(QDir::toNativeSeparators(name))
                            .arg(kMaximumWorkingCopySize));
        const qsizetype at = out.size();
        out.resize(at + 1024 * 1024);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + at);
        stream.avail_out = uInt(out.size() - at);
        status = inflate(&stream, Z_NO_FLUSH);
        // Cuts the part inflate left unfilled, so the next step appends without a gap: 1048576
        // bytes offered with 48576 left over keeps 1000000.
        out.resize(out.size() - qsizetype(stream.avail_out));
        // A cut stream first uses up its input with Z_OK; the next call can make no progress and
        // gives Z_BUF_ERROR. Empty input arrives here at once.
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            return fail(QStringLiteral("%1 is cut short: its zlib stream ends early")
                            .arg(QDir::toNativeSeparators(name)));
    }
    // A stream that asks for a preset dictionary also ends the loop and is refused here.
    if (status != Z_STREAM_END)
        return fail(QStringLiteral("%1 is not a whole zlib stream (%2)")
                        .arg(QDir::toNativeSeparators(name),
                             QString::fromLatin1(stream.msg ? stream.msg : "invalid data")));
    // Zero bytes after the stream are padding; anything else may be data a save would drop.
    const QByteArrayView after = packed.last(stream.avail_in);
    if (std::any_of(after.begin(), after.end(), [](char b) { return b != 0; }))
        return fail(QStringLiteral("%1 has %2 bytes after the end of its zlib stream")
                        .arg(QDir::toNativeSeparators(name))
                        .arg(stream.avail_in));
    return out;
}

Result<QByteArray> pack(QByteArrayView unpacked)
{
    // The worst case for this length, so one compress2 call has room enough. `size` goes in as the
    // capacity and comes back as the length used.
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

bool looksPacked(QByteArrayView bytes)
{
    if (bytes.size() < 2)
        return false;
    const unsigned first = quint8(bytes[0]);
    const unsigned second = quint8(bytes[1]);
    // For 0x78 0x9C the low half is 8 (deflate), the high half 7, and 0x789C = 30876 = 31 * 996.
    // The text "x^" passes as well (30814 = 31 * 994), so a match is only a hint.
    return (first & 0x0F) == Z_DEFLATED && (first >> 4) <= 7 && (first * 256 + second) % 31 == 0;
}

bool readsAsStream(QByteArrayView bytes)
{
    z_stream stream = {};
    if (inflateInit(&stream) != Z_OK)
        return false;
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    // The output is thrown away: only whether the input is deflate data counts.
    QByteArray scratch(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    int status = Z_OK;
    // Reaching the bound leaves the status at Z_OK, which counts as deflate data below. The
    // scratch buffer is overwritten each round, so memory use stays at 64 KiB.
    while (status == Z_OK && total < kMaximumWorkingCopySize) {
        stream.next_out = reinterpret_cast<Bytef*>(scratch.data());
        stream.avail_out = uInt(scratch.size());
        status = inflate(&stream, Z_NO_FLUSH);
        total += scratch.size() - qsizetype(stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            return true; // cut short
    }
    return status == Z_OK || status == Z_STREAM_END;
}

QString sizeProblem(FileKind kind, qint64 size, const QString& name)
{
    if (fitsKind(kind, size))
        return {};
    const qint64 minimum = minimumWorkingCopySize(kind);
    const qint64 maximum = maximumWorkingCopySize(kind);
    // A kind whose maximum is the general bound has no upper limit of its own worth quoting.
    const QString holds = maximum == kMaximumWorkingCopySize
                              ? QStringLiteral("at least %1 bytes").arg(minimum)
                              : QStringLiteral("%1 to %2 bytes").arg(minimum).arg(maximum);
    return QStringLiteral("%1 is %2 bytes long unpacked; a %3 holds %4, so it is not one or it is cut short")
        .arg(QDir::toNativeSeparators(name))
        .arg(size)
        .arg(kindName(kind), holds);
}

Result<QByteArray> unpackDataFile(QByteArrayView packed, FileKind kind, const QString& name)
{
    auto bytes = unpackStream(packed, name);
    if (!bytes)
        return bytes;
    // A whole stream may still hold another kind of file; the unpacked length is what tells.
    if (const QString problem = sizeProblem(kind, bytes->size(), name); !problem.isEmpty())
        return fail(problem);
    return bytes;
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
        // An error stands when the length rules out a working copy or the bytes are deflate data.
        // A working copy that starts with "x^" fails to unpack, fits its kind, makes inflate stop
        // at invalid data, and so is returned as it is.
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

} // namespace sb
