/*
 * Keeps a data file to one program at a time through a lock file beside it, built on QLockFile.
 * acquire tries without waiting and, when another program has the lock, records it in m_holder for
 * the message; takeOver removes the lock file and tries again. The destructor releases the lock.
 */
#include "documents/data_file_lock.h"

#include <QDir>
#include <QThread>

namespace sb {

// Without an application name or host, process 4120 reads "another program (process 4120)".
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
    return dataFile + QStringLiteral(".lock");
}

// m_lock is built from m_path, so the class must declare m_path before it.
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

// Succeeds at once when this object already has the lock. m_holder is cleared first, so it never
// describes the holder of an earlier attempt.
Result<void> DataFileLock::acquire()
{
    m_holder.reset();
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return {};
    const QString file = QDir::toNativeSeparators(m_dataFile);
    switch (m_lock.error()) {
    case QLockFile::LockFailedError: {
        LockHolder holder;
        // A lock file its holder has just made is empty until the holder has written its details:
        // look again for a moment before calling it unreadable.
        bool read = m_lock.getLockInfo(&holder.processId, &holder.host, &holder.application);
        // Up to 10 tries, 20 ms apart, hold the caller for about 200 ms. Each tries the lock again
        // too, as the holder may have let go meanwhile.
        for (int attempt = 0; !read && attempt < 10; ++attempt) {
            QThread::msleep(20);
            if (m_lock.tryLock(0))
                return {};
            read = m_lock.getLockInfo(&holder.processId, &holder.host, &holder.application);
        }
        if (read) {
            m_holder = holder;
            return fail(QStringLiteral("%1 is open in %2.").arg(file, holder.describe()));
        }
        holder.unknown = true;
        m_holder = holder;
        return fail(QStringLiteral("the lock file %1 cannot be read, so another program may have %2 open")
                        .arg(QDir::toNativeSeparators(m_path), file));
    }
    // From here on m_holder stays empty: the lock file could not be made, and no other program is
    // known to have the file.
    case QLockFile::PermissionError:
        return fail(QStringLiteral("The lock file %1 cannot be written beside %2: permission denied.")
                        .arg(QDir::toNativeSeparators(m_path), file));
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return fail(QStringLiteral("The lock file %1 cannot be written.").arg(QDir::toNativeSeparators(m_path)));
}

Result<void> DataFileLock::takeOver()
{
    if (m_lock.isLocked())
        return {};
    // The result is not checked: if the lock file is still there, acquire fails and reports the
    // holder anew.
    m_lock.removeStaleLockFile();
    return acquire();
}

void DataFileLock::release()
{
    if (m_lock.isLocked())
        m_lock.unlock();
}

} // namespace sb
