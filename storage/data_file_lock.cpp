#include "storage/data_file_lock.h"

#include "format/reason_clause.h"
#include "storage/file_replacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace sb {

QString LockHolder::describe() const
{
    if (unknown)
        return QStringLiteral("an unknown program");
    const QString name = application.isEmpty() ? QStringLiteral("another program") : application;
    return host.isEmpty() ? QStringLiteral("%1 (process %2)").arg(name).arg(processId)
                          : QStringLiteral("%1 (process %2 on %3)").arg(name).arg(processId).arg(host);
}

QString DataFileLock::lockPathFor(const QString& dataFile)
{
    return reachedFile(dataFile) + QStringLiteral(".lock");
}

namespace {

// Whether the lock's name holds something other than a regular file, or a link to one: looked at
// without opening it, since opening a fifo waits for a writer for ever.
bool holdsNoFile(const QString& lockPath)
{
    const QFileInfo info(lockPath);
    if (info.isSymLink() || info.isJunction())
        return !QFileInfo(info.symLinkTarget()).isFile();
    return info.exists() && !info.isFile();
}

// QLockFile keeps no reason for a lock it could not write: writing a file of a lock's size under
// the name, made here and removed again at once, gives the system's ("No space left on device").
QString whyNotWritable(const QString& lockPath)
{
    QFile probe(lockPath);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return reasonClause(probe.errorString());
    const QByteArray details(256, ' ');
    const bool written = probe.write(details) == details.size();
    const QString reason =
        written ? QStringLiteral("the reason is unknown") : reasonClause(probe.errorString());
    probe.close();
    probe.remove();
    return reason;
}

} // namespace

DataFileLock::DataFileLock(const QString& dataFile)
    : m_dataFile(dataFile), m_path(lockPathFor(dataFile)), m_lock(m_path)
{
    // An editor keeps a file open for hours: only a holder that has ended makes a lock stale, never
    // its age.
    m_lock.setStaleLockTime(0);
}

DataFileLock::~DataFileLock()
{
    release();
}

Result<void> DataFileLock::acquire()
{
    m_holder.reset();
    if (m_lock.isLocked())
        return {};
    const QString file = QDir::toNativeSeparators(m_dataFile);
    if (holdsNoFile(m_path)) {
        LockHolder holder;
        holder.unknown = true;
        holder.notAFile = true;
        m_holder = holder;
        return fail(QStringLiteral("the lock file %1 cannot be read: it is not a file (a fifo, a folder, a "
                                   "device or a link to none), so another program may have %2 open")
                        .arg(QDir::toNativeSeparators(m_path), file));
    }
    if (m_lock.tryLock(0))
        return {};
    switch (m_lock.error()) {
    case QLockFile::LockFailedError: {
        LockHolder holder;
        // A lock file its holder has just made is empty until the holder has written its details:
        // look again for a moment before calling it unreadable.
        bool read = m_lock.getLockInfo(&holder.processId, &holder.host, &holder.application);
        for (int attempt = 0; !read && attempt < 10; ++attempt) {
            QThread::msleep(20);
            if (m_lock.tryLock(0))
                return {};
            read = m_lock.getLockInfo(&holder.processId, &holder.host, &holder.application);
        }
        if (read) {
            m_holder = holder;
            return fail(QStringLiteral("%1 is open in %2").arg(file, holder.describe()));
        }
        holder.unknown = true;
        m_holder = holder;
        return fail(QStringLiteral("the lock file %1 cannot be read, so another program may have %2 open")
                        .arg(QDir::toNativeSeparators(m_path), file));
    }
    case QLockFile::PermissionError:
        return fail(QStringLiteral("the lock file %1 cannot be written beside %2: permission denied")
                        .arg(QDir::toNativeSeparators(m_path), file));
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return fail(QStringLiteral("the lock file %1 cannot be written: %2")
                    .arg(QDir::toNativeSeparators(m_path), whyNotWritable(m_path)));
}

Result<void> DataFileLock::takeOver()
{
    if (m_lock.isLocked())
        return {};
    if (holdsNoFile(m_path))
        return acquire();
    m_lock.removeStaleLockFile();
    return acquire();
}

void DataFileLock::release()
{
    if (m_lock.isLocked())
        m_lock.unlock();
}

} // namespace sb
