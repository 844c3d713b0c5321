#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#ifndef _WIN32
#include <csignal>
#endif

// The few calls on files, processes and signals that the standard library does not offer, with a
// POSIX and a Windows branch. A failed call leaves its reason in errno unless it says otherwise.
namespace zlib2::sys {

// A descriptor, or -1.
int openForReading(const std::filesystem::path& path);
// A new file that did not exist before (never reached through a planted link), or -1.
int createExclusive(const std::filesystem::path& path);
// Bytes read or written, or -1; an interrupted call is retried.
long readSome(int fd, unsigned char* buffer, std::size_t size);
long writeSome(int fd, const unsigned char* data, std::size_t size);
// 0 on success.
int flushToDisk(int fd);
int closeFile(int fd);
void removeFile(const std::filesystem::path& path);

using ProcessId = std::uint64_t;
ProcessId largestProcessId();
ProcessId processId();
// Whether a process of this id runs on this machine, under any user.
bool processRunning(ProcessId pid);

// Renames `from` over `to`, replacing it; on failure `reason` is the system's text.
bool renameOnto(const std::filesystem::path& from, const std::filesystem::path& to, std::string& reason);
// Makes a rename beside `file` survive a power cut (POSIX: fsync of its folder; Windows writes a
// rename through to the disk already). A failure here cannot undo the rename, so it is not reported.
void syncFolder(const std::filesystem::path& file);

// Holds the stopping signals (SIGINT, SIGTERM, SIGHUP) back while it lives, so that a temporary
// file and its record change together. Windows catches no console interrupts: nothing to hold.
class SignalGuard
{
public:
    SignalGuard();
    ~SignalGuard();
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

private:
#ifndef _WIN32
    sigset_t m_previous;
#endif
};

// Has a stopping signal remove `temp` before the process ends, until disarmed. Windows: nothing;
// the temporary file is removed on every other way out, and the next run removes a left one.
void armCleanup(const std::filesystem::path& temp);
void disarmCleanup();

} // namespace zlib2::sys
