/*
 * Replaces a data file with new bytes while a backup of an earlier version stays beside it. An
 * install first checks the data file and clears old temporary files, then settles the backup, and
 * replaces the data file last, so a failure over the backup leaves the data file untouched.
 * Backups found sound or written here are remembered by path, size and time, which spares later
 * installs from unpacking them again.
 */
#include "storage/file_installer.h"

#include "format/reason_clause.h"
#include "storage/bounded_read.h"
#include "storage/file_owner.h"
#include "storage/file_replacement.h"
#include "storage/packed_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sb {

namespace {

// Why an existing backup is no sound copy of a data file of `kind`, or an empty text when it is.
QString backupFault(const QString& backup, FileKind kind)
{
    // The texts returned here complete the sentence "The backup FILE ..." in the note of
    // install(), so each has to start with a verb. The cheap checks come first and unpacking last.
    const QFileInfo info(backup);
    if (info.isSymLink() || info.isJunction())
        return QStringLiteral("was a link");
    if (info.size() == 0)
        return QStringLiteral("was empty");
    auto packed = readAtMost(backup, kMaximumWorkingCopySize, QStringLiteral("any game file"));
    if (!packed)
        return QStringLiteral("cannot be read (%1)").arg(packed.error());
    if (auto unpacked = unpackDataFile(*packed, kind, backup); !unpacked)
        return QStringLiteral("was no sound packed file (%1)").arg(unpacked.error());
    return {};
}

} // namespace

Result<void> FileInstaller::verifyPacked(QByteArrayView packed, QByteArrayView expected,
                                         const QString& packedPath)
{
    // Bytes that do not unpack and bytes that unpack to something else give the same error.
    const auto unpacked = unpackStream(packed, packedPath);
    if (!unpacked || *unpacked != expected)
        return fail(QStringLiteral("the packed file %1 is incomplete or does not match the working copy")
                        .arg(QDir::toNativeSeparators(packedPath)));
    return {};
}

Result<QString> FileInstaller::install(const QString& dataFile, FileKind kind, QByteArrayView bytes,
                                       KeepReplaced keep)
{
    const QFileInfo info(dataFile);
    const bool exists = info.exists();
    if (exists && !info.isFile())
        return fail(QStringLiteral("%1 is not a file").arg(QDir::toNativeSeparators(dataFile)));
    // On POSIX systems a rename needs write access to the folder, not to the file, so a read-only
    // data file would be replaced without this check.
    if (exists && !(QFile::permissions(dataFile) & QFileDevice::WriteOwner))
        return fail(QStringLiteral("%1 is read-only").arg(QDir::toNativeSeparators(dataFile)));
    removeLeftTemporaries(dataFile);

    // Taken before anything is replaced; the backup copies get the same owner as the new version.
    const std::optional<FileOwner> owner = exists ? FileOwner::of(dataFile) : std::nullopt;
    QString note;
    if (exists) {
        QFile current(dataFile);
        if (!current.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1 cannot be read to back it up: %2")
                            .arg(QDir::toNativeSeparators(dataFile), reasonClause(current.errorString())));
        const QByteArray previous = current.readAll();
        current.close();
        // Both kinds of copy are made from the bytes read above. A link found under a copy's name
        // is itself replaced, so the file it leads to is never overwritten.
        const auto keepAs = [&](const QString& copy) -> Result<void> {
            if (auto kept = replaceFile(copy, previous, owner, AtLink::Replace); !kept)
                return fail(QStringLiteral("the backup %1 cannot be written: %2")
                                .arg(QDir::toNativeSeparators(copy), reasonClause(kept.error())));
            return {};
        };
        const QString backup = backupPathFor(dataFile);
        // exists() is false for a link that leads nowhere, so links are asked for separately and
        // reach backupFault as well.
        const bool hasBackup = QFileInfo::exists(backup) || QFileInfo(backup).isSymLink();
        const QString fault = hasBackup && !knownSound(backup) ? backupFault(backup, kind) : QString();
        if (hasBackup && fault.isEmpty())
            rememberSound(backup);
        if (!hasBackup || !fault.isEmpty()) {
            if (auto kept = keepAs(backup); !kept)
                return kept.takeError();
            // Remembered after the write, because the size and time recorded must be those of the
            // new file.
            rememberSound(backup);
            if (!fault.isEmpty())
                note = QStringLiteral("The backup %1 %2, so it now holds %3 as it was before this save.")
                           .arg(QDir::toNativeSeparators(backup), fault, QFileInfo(dataFile).fileName());
            passed(Step::BackupWritten);
        }
        if (keep == KeepReplaced::AsReplacedBak)
            if (auto kept = keepAs(replacedPathFor(dataFile)); !kept)
                return kept.takeError();
    }

    // The observer is told from inside the replace, between the finished temporary file and its
    // rename.
    if (auto replaced = replaceFile(dataFile, bytes, owner, AtLink::WriteThrough,
                                    [this] { passed(Step::NewVersionWritten); });
        !replaced)
        return fail(QStringLiteral("%1 cannot be replaced: %2")
                        .arg(QDir::toNativeSeparators(dataFile), reasonClause(replaced.error())));
    passed(Step::Replaced);
    return note;
}

// A backup whose size or time has changed since it was remembered is unknown again and gets the
// full check. A link is never known, since size() and lastModified() would describe its target.
bool FileInstaller::knownSound(const QString& backup) const
{
    const QFileInfo info(backup);
    const auto known = m_soundBackups.constFind(info.absoluteFilePath());
    return known != m_soundBackups.cend() && !info.isSymLink() && !info.isJunction() &&
           known->first == info.size() && known->second == info.lastModified();
}

void FileInstaller::rememberSound(const QString& backup)
{
    const QFileInfo info(backup);
    m_soundBackups.insert(info.absoluteFilePath(), {info.size(), info.lastModified()});
}

void FileInstaller::passed(Step step) const
{
    // Calling an empty std::function throws, so an installer without an observer skips it.
    if (m_observer)
        m_observer(step);
}

} // namespace sb
