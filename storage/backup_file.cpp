/*
 * Finds the backup of a data file by name, reads it with a bound and unpacks it, and compares such
 * unpacked bytes with a working copy to give the changes that bring them back.
 */
#include "storage/backup_file.h"

#include "storage/bounded_read.h"
#include "storage/file_installer.h"
#include "storage/packed_file.h"

#include <QDir>
#include <QFileInfo>

namespace sb {

Result<QByteArray> readBackup(const QString& dataFile, FileKind kind)
{
    const QString path = FileInstaller::backupPathFor(dataFile);
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    // Asked before exists(), which follows links: a link that leads nowhere would otherwise be
    // reported as a missing backup.
    if (info.isSymLink())
        return fail(QStringLiteral("%1 is a link, which the editor does not follow").arg(shown));
    // The four characters taken off are the ".bak" that backupPathFor added, so "teams.dat.bak" is
    // shown as "teams.dat".
    if (!info.exists())
        return fail(QStringLiteral("there is no backup %1: it is written at the first SAVE over %2")
                        .arg(shown, info.fileName().chopped(4)));
    if (!info.isFile())
        return fail(QStringLiteral("%1 is not a file").arg(shown));
    // A packed game file is far smaller than what it unpacks to.
    const auto packed = readAtMost(path, kMaximumWorkingCopySize, QStringLiteral("any game file"));
    if (!packed)
        return packed.takeError();
    return unpackDataFile(*packed, kind, path);
}

Result<ByteChanges> backupChanges(QByteArrayView backup, QByteArrayView current, const QString& dataFile)
{
    if (backup.size() != current.size())
        return fail(QStringLiteral("%1 unpacks to %2 bytes and the working copy holds %3; the editor never "
                                   "changes the length of a working copy")
                        .arg(QDir::toNativeSeparators(FileInstaller::backupPathFor(dataFile)))
                        .arg(backup.size())
                        .arg(current.size()));
    // The working copy goes first: the changes lead from its bytes to the backup's.
    return changedBytes(current, backup);
}

} // namespace sb
