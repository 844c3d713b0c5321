/*
 * Reads a source piece by piece until it ends or proves larger than the caller's bound, trusting
 * no size it reports.
 */
#include "storage/bounded_read.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sb {

Result<QByteArray> readAtMost(const QString& path, qint64 cap, const QString& beyond)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("%1 does not exist").arg(shown));
    if (QFileInfo(path).isDir())
        return fail(QStringLiteral("%1 is a folder, not a file").arg(shown));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(shown, file.errorString()));
    // size() is 0 for a pipe and a device: only what is read counts.
    QByteArray bytes;
    constexpr qint64 kChunk = 1024 * 1024;
    while (bytes.size() <= cap) {
        // Asking for one byte past the cap tells a full source from one too large: with a cap of
        // 10, an 11th byte ends the loop and is refused, while exactly 10 bytes lead to one more
        // read.
        const QByteArray chunk = file.read(std::min(kChunk, cap + 1 - bytes.size()));
        // An empty piece means either the end or a failure, and error() tells which.
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                return fail(QStringLiteral("cannot read %1: %2").arg(shown, file.errorString()));
            return bytes;
        }
        bytes += chunk;
    }
    return fail(
        QStringLiteral("%1 holds more than %2 bytes, far more than %3").arg(shown).arg(cap).arg(beyond));
}

} // namespace sb
