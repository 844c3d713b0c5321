/*
 * Wraps the system calls a durable file replacement rests on, once for Windows and once for POSIX.
 * The order a caller needs is syncToDisk on the new file, renameOver, then syncFolder, so that the
 * new name never reaches the disk before the contents. Two queries stand beside them: whether two
 * paths can be told to be one file, and whether a process still runs. Failures of the flush and
 * the rename come back as the system's own text.
 */
#include "storage/file_system_calls.h"

#include "format/reason_clause.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sb::fs {

#ifdef Q_OS_WIN

namespace {
// Has to be called straight after the failed call, since another system call may overwrite the
// thread's last error.
QString lastError()
{
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in `text`, hence
    // the cast; LocalFree gives it back. On failure `text` stays null.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, GetLastError(), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const QString reason = text ? QString::fromWCharArray(text) : QStringLiteral("unknown error");
    LocalFree(text);
    return reasonClause(reason);
}
} // namespace

Result<void> syncToDisk(QFileDevice& file)
{
    const auto handle = HANDLE(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || !FlushFileBuffers(handle))
        return fail(lastError());
    return {};
}

Result<void> renameOver(const QString& from, const QString& to)
{
    // The strings are kept for the call: a pointer into a temporary would dangle.
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    if (!MoveFileExW(reinterpret_cast<const wchar_t*>(source.utf16()),
                     reinterpret_cast<const wchar_t*>(target.utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return fail(lastError());
    return {};
}

// Nothing to do here: renameOver already asks for the move to be written through.
void syncFolder(const QString&) {}

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    // No access asked for: only the file's information is read. Backup semantics opens a folder too.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = GetFileInformationByHandle(handle, &information);
    CloseHandle(handle);
    if (!known)
        return std::nullopt;
    // The index comes in two 32-bit halves: high 1 and low 2 make 4294967298.
    return FileIdentity{information.dwVolumeSerialNumber,
                        (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

bool processRunning(qint64 processId)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(processId));
    // Being denied access proves that the process exists, so it counts as running.
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    // A process that has ended can still be opened while another handle to it is held, so its exit
    // code decides.
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

#else

Result<void> syncToDisk(QFileDevice& file)
{
    if (::fsync(file.handle()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

Result<void> renameOver(const QString& from, const QString& to)
{
    // The encoded names are temporaries that live until the whole expression ends, so the pointers
    // hold during the call.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Without an error to return, a folder that cannot be opened is passed over; the rename has
    // already happened.
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    struct stat status;
    // stat follows links, so a link and its target have the same identity.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
}

bool processRunning(qint64 processId)
{
    // To kill(), zero and negative numbers mean process groups, not one process.
    if (processId <= 0)
        return false;
    // Signal 0 delivers nothing and just checks the target; EPERM means it exists but belongs to
    // someone else.
    return ::kill(pid_t(processId), 0) == 0 || errno == EPERM;
}

#endif

} // namespace sb::fs
