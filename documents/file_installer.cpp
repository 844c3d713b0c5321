#include "documents/file_installer.h"

#include "documents/file_owner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

namespace sb {

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Writes `bytes` over `path` through a temporary file renamed into place, so a failure at any
// point leaves the file as it was; the replacement gets `owner`'s owner, group and mode.
Result<void> replaceWhole(const QString& path, QByteArrayView bytes, const std::optional<FileOwner>& owner)
{
    QSaveFile file(path);
    // Unbuffered, so that a failing write reports the system's reason on the spot; a short write
    // (a full disk) is followed by another that says why it stopped.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(reason);
        }
        written += n;
    }
    if (owner)
        owner->applyTo(file);
    if (!file.commit())
        return fail(file.errorString());
    if (owner)
        owner->applyTo(path);
    return {};
}

} // namespace

Result<void> FileInstaller::verifyPacked(QByteArrayView packed, QByteArrayView expected,
                                         const QString& packedPath)
{
    // qUncompress takes the unpacked size as a 4-byte big-endian prefix before the zlib stream.
    QByteArray prefixed(4, '\0');
    qToBigEndian(quint32(expected.size()), prefixed.data());
    prefixed += packed;
    if (packed.isEmpty() || qUncompress(prefixed) != expected)
        return fail(QStringLiteral("The packed file %1 is incomplete or does not match the working copy.")
                        .arg(shown(packedPath)));
    return {};
}

Result<void> FileInstaller::install(const QString& dataFile, QByteArrayView bytes)
{
    const QString untouched = QStringLiteral(" %1 was left as it was.").arg(shown(dataFile));
    const QFileInfo info(dataFile);
    const bool exists = info.exists();
    if (exists && !info.isFile())
        return fail(QStringLiteral("%1 is not a file.").arg(shown(dataFile)) + untouched);
    if (exists && !(QFile::permissions(dataFile) & QFileDevice::WriteOwner))
        return fail(QStringLiteral("%1 is read-only.").arg(shown(dataFile)) + untouched);

    const std::optional<FileOwner> owner = exists ? FileOwner::of(dataFile) : std::nullopt;
    // One data file reached by two names is backed up once.
    const QString key = exists ? info.canonicalFilePath() : info.absoluteFilePath();
    if (exists && !m_backedUp.contains(key)) {
        QFile current(dataFile);
        if (!current.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1 cannot be read to back it up: %2.")
                            .arg(shown(dataFile), current.errorString()) +
                        untouched);
        const QByteArray previous = current.readAll();
        current.close();
        const QString backup = dataFile + QStringLiteral(".bak");
        if (auto kept = replaceWhole(backup, previous, owner); !kept)
            return fail(
                QStringLiteral("The backup %1 could not be written: %2.").arg(shown(backup), kept.error()) +
                untouched);
        m_backedUp.insert(key);
        passed(Step::BackupWritten);
    }

    if (auto replaced = replaceWhole(dataFile, bytes, owner); !replaced)
        return fail(QStringLiteral("%1 could not be replaced: %2.").arg(shown(dataFile), replaced.error()) +
                    untouched);
    // A data file this installer created has no earlier version to keep.
    m_backedUp.insert(QFileInfo(dataFile).canonicalFilePath());
    passed(Step::Replaced);
    return {};
}

void FileInstaller::passed(Step step) const
{
    if (m_observer)
        m_observer(step);
}

} // namespace sb
