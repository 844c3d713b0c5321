#include "storage/working_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace sb {

namespace {

Error fileError(const QString& path, const QString& reason)
{
    // Named as the system writes paths, with backslashes on Windows.
    return fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason));
}

// ExistingOnly: a missing working copy must stay missing, or a later SAVE would pack it.
Result<void> openExisting(QFile& file, QIODevice::OpenMode mode)
{
    const QFileInfo info(file.fileName());
    if (!info.exists())
        return fileError(file.fileName(), QStringLiteral("the file does not exist"));
    if (info.isDir())
        return fileError(file.fileName(), QStringLiteral("this is a folder, not a file"));
    if (!file.open(mode | QIODevice::ExistingOnly))
        return fileError(file.fileName(), QStringLiteral("cannot be opened: %1").arg(file.errorString()));
    return {};
}

// Written without offset + length, which could overflow for a wild range. `size` is the file's,
// asked once per open: asking it again for each of thousands of ranges is a system call each.
Result<void> checkRange(const QFile& file, qint64 size, qint64 offset, qint64 length)
{
    if (offset < 0 || length < 0)
        return fileError(
            file.fileName(),
            QStringLiteral("%1 bytes at offset %2 is not a range of the file").arg(length).arg(offset));
    if (offset > size || length > size - offset) {
        constexpr qint64 kMax = std::numeric_limits<qint64>::max();
        const qint64 last = length - 1 > kMax - offset ? kMax : offset + (length - 1);
        const QString range = length == 0 ? QStringLiteral("offset %1 lies").arg(offset)
                                          : QStringLiteral("bytes %1 to %2 reach").arg(offset).arg(last);
        return fileError(file.fileName(),
                         QStringLiteral("the file is %1 bytes long; %2 past its end").arg(size).arg(range));
    }
    return {};
}

Result<QByteArray> readRange(QFile& file, qint64 size, qint64 offset, qint64 length)
{
    if (auto inside = checkRange(file, size, offset, length); !inside)
        return inside.takeError();
    if (!file.seek(offset))
        return fileError(file.fileName(), QStringLiteral("cannot be read: %1").arg(file.errorString()));
    QByteArray bytes = file.read(length);
    if (bytes.size() != length)
        return fileError(file.fileName(), QStringLiteral("cannot be read: %1").arg(file.errorString()));
    return bytes;
}

// The bytes from the first range's start to the last one's end, each range checked first.
struct Stretch
{
    qint64 first = 0;
    qint64 end = 0;
    qint64 length() const { return end - first; }
};

Result<Stretch> checkRanges(const QFile& file, qint64 size, const ByteChanges& ranges)
{
    Stretch stretch{size, 0};
    for (const ByteChange& range : ranges) {
        if (auto inside = checkRange(file, size, range.offset, range.bytes.size()); !inside)
            return inside.takeError();
        stretch.first = std::min(stretch.first, range.offset);
        stretch.end = std::max(stretch.end, range.offset + range.bytes.size());
    }
    return stretch;
}

// Many short ranges (a column of every player) go in one read or write of the stretch they lie
// in rather than a seek and a system call each.
bool inOneStretch(const ByteChanges& ranges, const Stretch& stretch)
{
    constexpr qsizetype kMostSeeks = 16;
    constexpr qint64 kLongestStretch = qint64(16) << 20;
    return ranges.size() > kMostSeeks && stretch.length() <= kLongestStretch;
}

} // namespace

Result<QByteArray> WorkingCopy::readAll() const
{
    QFile file(m_path);
    if (auto opened = openExisting(file, QIODevice::ReadOnly); !opened)
        return opened.takeError();
    const qint64 size = file.size();
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError || bytes.size() != size)
        return fileError(m_path, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    return bytes;
}

Result<QByteArray> WorkingCopy::read(qint64 offset, qint64 length) const
{
    QFile file(m_path);
    if (auto opened = openExisting(file, QIODevice::ReadOnly); !opened)
        return opened.takeError();
    return readRange(file, file.size(), offset, length);
}

Result<ByteChanges> WorkingCopy::read(const ByteChanges& ranges) const
{
    // One open for all the ranges: an edit of a roster record gives dozens of short ones.
    QFile file(m_path);
    if (auto opened = openExisting(file, QIODevice::ReadOnly); !opened)
        return opened.takeError();
    const qint64 size = file.size();
    const auto stretch = checkRanges(file, size, ranges);
    if (!stretch)
        return stretch.takeError();
    ByteChanges found;
    found.reserve(ranges.size());
    if (inOneStretch(ranges, *stretch)) {
        auto bytes = readRange(file, size, stretch->first, stretch->length());
        if (!bytes)
            return bytes.takeError();
        for (const ByteChange& range : ranges)
            found.append({range.offset, bytes->mid(range.offset - stretch->first, range.bytes.size())});
        return found;
    }
    for (const ByteChange& range : ranges) {
        auto bytes = readRange(file, size, range.offset, range.bytes.size());
        if (!bytes)
            return bytes.takeError();
        found.append({range.offset, std::move(bytes).value()});
    }
    return found;
}

Result<void> WorkingCopy::write(qint64 offset, QByteArrayView bytes) const
{
    return write(ByteChanges{{offset, bytes.toByteArray()}});
}

Result<void> WorkingCopy::write(const ByteChanges& changes) const
{
    QFile file(m_path);
    if (auto opened = openExisting(file, QIODevice::ReadWrite); !opened)
        return opened.takeError();
    const qint64 size = file.size();
    const auto stretch = checkRanges(file, size, changes);
    if (!stretch)
        return stretch.takeError();
    if (inOneStretch(changes, *stretch)) {
        // The bytes between the changes go back as this open of the file has just read them.
        auto bytes = readRange(file, size, stretch->first, stretch->length());
        if (!bytes)
            return bytes.takeError();
        QByteArray written = std::move(bytes).value();
        for (const ByteChange& change : changes)
            written.replace(change.offset - stretch->first, change.bytes.size(), change.bytes);
        if (!file.seek(stretch->first) || file.write(written) != written.size())
            return fileError(m_path, QStringLiteral("cannot be written: %1").arg(file.errorString()));
    } else {
        for (const ByteChange& change : changes)
            if (!file.seek(change.offset) || file.write(change.bytes) != change.bytes.size())
                return fileError(m_path, QStringLiteral("cannot be written: %1").arg(file.errorString()));
    }
    if (!file.flush())
        return fileError(m_path, QStringLiteral("cannot be written: %1").arg(file.errorString()));
    file.close();
    if (file.error() != QFile::NoError)
        return fileError(m_path, QStringLiteral("cannot be written: %1").arg(file.errorString()));
    return {};
}

} // namespace sb
