/*
 * Implements the same set of file, process and signal calls twice, once for Windows and once for
 * POSIX. The file calls are thin wrappers that keep the descriptor and errno conventions the
 * callers rely on. On POSIX the signal part shares a path buffer and a flag with a handler:
 * armCleanup() fills them, disarmCleanup() clears the flag, and SignalGuard keeps the handler from
 * running while they change. On Windows that part is empty.
 */
#include "system_calls.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zlib2::sys {

#ifdef _WIN32

int openForReading(const std::filesystem::path& path)
{
    int fd = -1;
    // Binary mode keeps the runtime from translating line ends and from taking Ctrl-Z as the end
    // of the file. Sharing denies others writing while the file is read.
    if (_wsopen_s(&fd, path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYWR, 0) != 0)
        return -1;
    return fd;
}

int createExclusive(const std::filesystem::path& path)
{
    int fd = -1;
    // _O_EXCL makes an existing name fail with EEXIST, on which AtomicOutput::create() moves on to
    // its next name.
    if (_wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _SH_DENYRW,
                  _S_IREAD | _S_IWRITE) != 0)
        return -1;
    return fd;
}

long readSome(int fd, unsigned char* buffer, std::size_t size)
{
    return _read(fd, buffer, static_cast<unsigned>(size));
}

long writeSome(int fd, const unsigned char* data, std::size_t size)
{
    return _write(fd, data, static_cast<unsigned>(size));
}

int flushToDisk(int fd)
{
    return _commit(fd);
}

int closeFile(int fd)
{
    return _close(fd);
}

void removeFile(const std::filesystem::path& path)
{
    _wunlink(path.c_str());
}

ProcessId largestProcessId()
{
    return std::numeric_limits<DWORD>::max();
}

ProcessId processId()
{
    return static_cast<ProcessId>(_getpid());
}

bool processRunning(ProcessId pid)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER; // no such process; else it exists, out of reach
    // A process object can outlive its process while someone holds a handle, so opening it proves
    // nothing. The handle is signalled once the process has ended; a zero wait that times out
    // therefore means it still runs.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

bool renameOnto(const std::filesystem::path& from, const std::filesystem::path& to, std::string& reason)
{
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    // This call reports through GetLastError() and not errno, which is why the reason is passed
    // back as text.
    reason = std::system_category().message(static_cast<int>(GetLastError()));
    return false;
}

void syncFolder(const std::filesystem::path&) {}

SignalGuard::SignalGuard() {}
SignalGuard::~SignalGuard() {}
void armCleanup(const std::filesystem::path&) {}
void disarmCleanup() {}

#else

int openForReading(const std::filesystem::path& path)
{
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

int createExclusive(const std::filesystem::path& path)
{
    // 0666 less the umask: the same rights any newly written file of the user gets.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

long readSome(int fd, unsigned char* buffer, std::size_t size)
{
    ssize_t n;
    // A signal may interrupt the call before any byte is moved; that is no failure, so the call is
    // repeated.
    do
        n = ::read(fd, buffer, size);
    while (n < 0 && errno == EINTR);
    return static_cast<long>(n);
}

long writeSome(int fd, const unsigned char* data, std::size_t size)
{
    ssize_t n;
    do
        n = ::write(fd, data, size);
    while (n < 0 && errno == EINTR);
    return static_cast<long>(n);
}

int flushToDisk(int fd)
{
    return ::fsync(fd);
}

int closeFile(int fd)
{
    return ::close(fd);
}

void removeFile(const std::filesystem::path& path)
{
    ::unlink(path.c_str());
}

ProcessId largestProcessId()
{
    // Ids up to this limit survive the cast back to pid_t. A larger one could turn negative, which
    // kill() takes as a process group.
    return static_cast<ProcessId>(std::numeric_limits<pid_t>::max());
}

ProcessId processId()
{
    return static_cast<ProcessId>(::getpid());
}

bool processRunning(ProcessId pid)
{
    // EPERM: it exists, under another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool renameOnto(const std::filesystem::path& from, const std::filesystem::path& to, std::string& reason)
{
    if (::rename(from.c_str(), to.c_str()) == 0)
        return true;
    reason = std::strerror(errno);
    return false;
}

void syncFolder(const std::filesystem::path& file)
{
    std::filesystem::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    // A rename changes the folder's entries, so the folder itself is opened and flushed.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

namespace {

// The temporary file a stopping signal must remove. A plain buffer, since the handler may only
// make async-signal-safe calls.
char g_cleanupPath[4096];
// The type a handler may read while the main program changes it.
volatile std::sig_atomic_t g_cleanupArmed = 0;
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void removeTempAndStop(int signal)
{
    if (g_cleanupArmed)
        ::unlink(g_cleanupPath);
    // With the default action restored, raising the signal again ends the process by that signal,
    // so its parent sees the true cause. The signal is blocked while its handler runs, so it takes
    // effect on return.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installHandlers()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    struct sigaction action = {};
    action.sa_handler = removeTempAndStop;
    // Blocks other signals during the handler, so a second stopping signal cannot interrupt the
    // removal.
    sigfillset(&action.sa_mask);
    for (int s : kStopSignals)
        ::sigaction(s, &action, nullptr);
}

} // namespace

// Saves the mask it found, and the destructor restores exactly that, so an inner guard does not
// release signals an outer one holds. A signal arriving meanwhile stays pending until then.
SignalGuard::SignalGuard()
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : kStopSignals)
        sigaddset(&set, s);
    ::sigprocmask(SIG_BLOCK, &set, &m_previous);
}

SignalGuard::~SignalGuard()
{
    ::sigprocmask(SIG_SETMASK, &m_previous, nullptr);
}

void armCleanup(const std::filesystem::path& temp)
{
    const std::string& text = temp.native();
    // The path and its ending zero must fit, so at most 4095 bytes. A longer one is not armed,
    // since a shortened path could name a different file.
    if (text.size() >= sizeof g_cleanupPath)
        return;
    installHandlers();
    std::memcpy(g_cleanupPath, text.c_str(), text.size() + 1);
    // Set only after the copy is complete, so the handler does not use a half-written path.
    g_cleanupArmed = 1;
}

void disarmCleanup()
{
    // The old path stays in the buffer; the flag alone decides whether the handler uses it.
    g_cleanupArmed = 0;
}

#endif

} // namespace zlib2::sys
