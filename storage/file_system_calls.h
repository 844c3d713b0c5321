#pragma once

#include "format/result.h"

#include <QFileDevice>
#include <QString>

#include <optional>

// The few calls on files and processes that Qt does not offer, with a POSIX and a Windows branch.
namespace sb::fs {

// Flushes an open file's data to the disk.
Result<void> syncToDisk(QFileDevice& file);
// Renames `from` over `to`, replacing what `to` names (a link at `to` is replaced, not followed).
Result<void> renameOver(const QString& from, const QString& to);
// Makes a rename in `folder` survive a power cut (POSIX: fsync of the folder; Windows writes a
// rename through to the disk already).
void syncFolder(const QString& folder);
// Whether a process of this id runs on this machine.
bool processRunning(qint64 processId);
// What the system knows a file by, whatever name or link reaches it: device and inode (POSIX),
// volume serial number and file index (Windows). None when the file cannot be looked at.
struct FileIdentity
{
    quint64 device = 0;
    quint64 file = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
std::optional<FileIdentity> fileIdentity(const QString& path);

} // namespace sb::fs
