#pragma once

#include "format/result.h"

#include <QLockFile>
#include <QString>

#include <optional>

namespace sb {

// Who holds a data file open, as the holder's lock file records it.
struct LockHolder
{
    qint64 processId = 0;
    QString host;
    QString application;
    // The lock file is there but cannot be read (empty or garbage): a program that is not known
    // holds it, or one that ended long ago left it.
    bool unknown = false;
    // The lock's name holds no regular file (a fifo, a folder, a device, a link that leads to none
    // of them): it is never opened, and only deleting it by hand frees the data file.
    bool notAFile = false;
    // "squadbench (process 1234 on host gamepc)", or for an unknown holder "an unknown program".
    QString describe() const;
};

// FILE.lock beside a data file, held while the file is open, so that a second editor learns the
// file is in use instead of unpacking over a working copy with unsaved edits. A lock left by a
// program that has ended is taken over.
class DataFileLock
{
public:
    explicit DataFileLock(const QString& dataFile);
    ~DataFileLock();
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    // FILE.lock beside the file a write of `dataFile` reaches (a link's target), so that every
    // name of one file shares one lock.
    static QString lockPathFor(const QString& dataFile);
    const QString& lockPath() const { return m_path; }

    // Takes the lock, or says why not; when another running program holds it, or the lock file
    // cannot be read, holder() says so.
    Result<void> acquire();
    // Takes over a lock whose file cannot be read, as the user asked: it is removed and taken afresh.
    // A lock that is not a file is left for the user to delete.
    Result<void> takeOver();
    bool isLocked() const { return m_lock.isLocked(); }
    const std::optional<LockHolder>& holder() const { return m_holder; }
    void release();

private:
    QString m_dataFile;
    QString m_path;
    QLockFile m_lock;
    std::optional<LockHolder> m_holder;
};

} // namespace sb
