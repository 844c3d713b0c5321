#include "file_io.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zlib2 {

namespace {

constexpr int kMaxTempAttempts = 100;

std::string errnoText(int code)
{
    return std::strerror(code);
}

#ifdef _WIN32

int openForReading(const std::filesystem::path& path)
{
    int fd = -1;
    if (_wsopen_s(&fd, path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYWR, 0) != 0)
        return -1;
    return fd;
}

int createExclusive(const std::filesystem::path& path)
{
    int fd = -1;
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
using ProcessId = std::uint64_t;
constexpr ProcessId kLargestProcessId = std::numeric_limits<DWORD>::max();

ProcessId processId()
{
    return static_cast<ProcessId>(_getpid());
}

bool processRunning(ProcessId pid)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER; // no such process; else it exists, out of reach
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

bool renameOnto(const std::filesystem::path& from, const std::filesystem::path& to, std::string& reason)
{
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    reason = std::system_category().message(static_cast<int>(GetLastError()));
    return false;
}

void syncFolder(const std::filesystem::path&) {}

// Console interrupts are not caught on Windows; the temporary file is removed on every other way out.
class SignalGuard
{
public:
    SignalGuard() {}
};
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
using ProcessId = std::uint64_t;
constexpr ProcessId kLargestProcessId = static_cast<ProcessId>(std::numeric_limits<pid_t>::max());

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
    reason = errnoText(errno);
    return false;
}

// Makes the rename itself durable; a failure here cannot undo it, so it is not reported.
void syncFolder(const std::filesystem::path& file)
{
    std::filesystem::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The temporary file a stopping signal must remove. A plain buffer, since the handler may only
// make async-signal-safe calls.
char g_cleanupPath[4096];
volatile std::sig_atomic_t g_cleanupArmed = 0;
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void removeTempAndStop(int signal)
{
    if (g_cleanupArmed)
        ::unlink(g_cleanupPath);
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
    sigfillset(&action.sa_mask);
    for (int s : kStopSignals)
        ::sigaction(s, &action, nullptr);
}

// Holds the stopping signals back while the temporary file and its record change together.
class SignalGuard
{
public:
    SignalGuard()
    {
        sigset_t set;
        sigemptyset(&set);
        for (int s : kStopSignals)
            sigaddset(&set, s);
        ::sigprocmask(SIG_BLOCK, &set, &m_previous);
    }
    ~SignalGuard() { ::sigprocmask(SIG_SETMASK, &m_previous, nullptr); }
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

private:
    sigset_t m_previous;
};

void armCleanup(const std::filesystem::path& temp)
{
    const std::string& text = temp.native();
    if (text.size() >= sizeof g_cleanupPath)
        return;
    installHandlers();
    std::memcpy(g_cleanupPath, text.c_str(), text.size() + 1);
    g_cleanupArmed = 1;
}

void disarmCleanup()
{
    g_cleanupArmed = 0;
}

#endif

constexpr std::string_view kTempMarker = ".tmp";

std::string tempSuffix(ProcessId pid, int attempt)
{
    return std::string(kTempMarker) + std::to_string(pid) + "-" + std::to_string(attempt);
}

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A whole number of digits only, or none: no sign, no blanks, nothing beyond 64 bits.
std::optional<std::uint64_t> digitsValue(std::string_view text)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    return value;
}

// The process that wrote a temporary file named as tempSuffix() makes them, or none for any other
// name, a number no process of this system can have included.
std::optional<ProcessId> writerOf(std::string_view name)
{
    const std::size_t marker = name.rfind(kTempMarker);
    if (marker == std::string_view::npos)
        return std::nullopt;
    const std::string_view result = name.substr(0, marker);
    if (!endsWith(result, ".unzlib") && !endsWith(result, ".zlib"))
        return std::nullopt;
    const std::string_view tail = name.substr(marker + kTempMarker.size());
    const std::size_t dash = tail.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const auto writer = digitsValue(tail.substr(0, dash));
    if (!writer || *writer == 0 || *writer > kLargestProcessId || !digitsValue(tail.substr(dash + 1)))
        return std::nullopt;
    return writer;
}

} // namespace

void removeStaleTemporaries(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = displayName(it->path().filename());
        const auto writer = writerOf(name);
        std::error_code ignored;
        if (writer && *writer != processId() && !processRunning(*writer) && it->is_regular_file(ignored))
            std::filesystem::remove(it->path(), ignored);
    }
}

std::string displayName(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

InputFile::~InputFile()
{
    if (m_fd >= 0)
        closeFile(m_fd);
}

bool InputFile::open(const std::filesystem::path& path, std::string& error)
{
    m_name = displayName(path);
    m_fd = openForReading(path);
    if (m_fd < 0) {
        error = "cannot open " + m_name + ": " + errnoText(errno);
        return false;
    }
    return true;
}

long InputFile::read(unsigned char* buffer, std::size_t size, std::string& error)
{
    const long n = readSome(m_fd, buffer, size);
    if (n < 0)
        error = "cannot read " + m_name + ": " + errnoText(errno);
    return n;
}

AtomicOutput::~AtomicOutput()
{
    discard();
}

bool AtomicOutput::create(const std::filesystem::path& target, std::string& error)
{
    m_target = target;
    SignalGuard guard;
    int code = 0;
    for (int attempt = 0; attempt < kMaxTempAttempts; ++attempt) {
        std::filesystem::path temp = target;
        temp += tempSuffix(processId(), attempt);
        m_fd = createExclusive(temp);
        if (m_fd >= 0) {
            m_temp = std::move(temp);
            armCleanup(m_temp);
            return true;
        }
        code = errno;
        if (code != EEXIST)
            break;
    }
    error = "cannot create a file beside " + displayName(target) + ": " + errnoText(code);
    return false;
}

bool AtomicOutput::write(const unsigned char* data, std::size_t size, std::string& error)
{
    if (size > m_limit - m_written) {
        error = displayName(m_target) + " would be larger than the output limit of " +
                std::to_string(m_limit) + " bytes; a larger limit is set with --max-output=BYTES";
        return false;
    }
    m_written += size;
    // Whole writes only; a short count is retried from where it stopped.
    while (size > 0) {
        const long n = writeSome(m_fd, data, size);
        if (n <= 0) {
            error = "cannot write " + displayName(m_target) + ": " + errnoText(n < 0 ? errno : EIO);
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicOutput::commit(std::string& error)
{
    const std::string target = displayName(m_target);
    if (flushToDisk(m_fd) != 0) {
        error = "cannot write " + target + ": " + errnoText(errno);
        return false;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (closeFile(fd) != 0) {
        error = "cannot write " + target + ": " + errnoText(errno);
        return false;
    }
    SignalGuard guard;
    std::string reason;
    if (!renameOnto(m_temp, m_target, reason)) {
        error = "cannot replace " + target + ": " + reason;
        return false;
    }
    disarmCleanup();
    m_temp.clear();
    syncFolder(m_target);
    return true;
}

void AtomicOutput::discard()
{
    if (m_fd >= 0) {
        closeFile(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        SignalGuard guard;
        removeFile(m_temp);
        disarmCleanup();
        m_temp.clear();
    }
}

} // namespace zlib2
