/*
 * Reads the input by descriptor and writes the result under a temporary name that only commit()
 * turns into the target. The calls run create(), write() as often as needed, then commit();
 * discard(), also run by the destructor, undoes whatever was not committed. A valid m_fd and a
 * non-empty m_temp record what is still to be closed and removed. The temporary name carries the
 * process id, from which removeStaleTemporaries() tells abandoned files from those in use.
 */
#include "file_io.h"

#include "system_calls.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

namespace zlib2 {

namespace {

constexpr int kMaxTempAttempts = 100;

std::string errnoText(int code)
{
    return std::strerror(code);
}

constexpr std::string_view kTempMarker = ".tmp";

// Process 4321 at its first attempt gets ".tmp4321-0". writerOf() parses this form, so the two
// must change together.
std::string tempSuffix(sys::ProcessId pid, int attempt)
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
    // from_chars stops at the first character that is no digit and still reports success, so "12a"
    // is refused only because stop is not the end.
    if (text.empty() || error != std::errc() || stop != end || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    return value;
}

// The process that wrote a temporary file named as tempSuffix() makes them, or none for any other
// name, a number no process of this system can have included.
std::optional<sys::ProcessId> writerOf(std::string_view name)
{
    // The last marker counts, since the result's own name may contain ".tmp":
    // "a.tmp.zlib.tmp4321-0" splits into "a.tmp.zlib" and "4321-0".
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
    // The range is checked before the number reaches processRunning(), which narrows it to the
    // system's own type. Zero is refused because for kill() it means the caller's process group,
    // not a process.
    if (!writer || *writer == 0 || *writer > sys::largestProcessId() || !digitsValue(tail.substr(dash + 1)))
        return std::nullopt;
    return writer;
}

} // namespace

void removeStaleTemporaries(const std::filesystem::path& folder)
{
    std::error_code error;
    // A bare file name has an empty parent path, which stands for the current folder. Errors go
    // into the code instead of being thrown, and end the sweep quietly.
    std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = displayName(it->path().filename());
        const auto writer = writerOf(name);
        std::error_code ignored;
        if (writer && *writer != sys::processId() && !sys::processRunning(*writer) &&
            it->is_regular_file(ignored))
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
        sys::closeFile(m_fd);
}

bool InputFile::open(const std::filesystem::path& path, std::string& error)
{
    m_name = displayName(path);
    m_fd = sys::openForReading(path);
    if (m_fd < 0) {
        error = "cannot open " + m_name + ": " + errnoText(errno);
        return false;
    }
    return true;
}

long InputFile::read(unsigned char* buffer, std::size_t size, std::string& error)
{
    const long n = sys::readSome(m_fd, buffer, size);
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
    // Holds stopping signals back from the creation of the file until its path is armed; one
    // arriving in between would leave the file behind.
    sys::SignalGuard guard;
    int code = 0;
    for (int attempt = 0; attempt < kMaxTempAttempts; ++attempt) {
        std::filesystem::path temp = target;
        // Appends to the file name, not as a new path component, so the file stays in the target's
        // folder and can simply be renamed.
        temp += tempSuffix(sys::processId(), attempt);
        m_fd = sys::createExclusive(temp);
        if (m_fd >= 0) {
            m_temp = std::move(temp);
            sys::armCleanup(m_temp);
            return true;
        }
        code = errno;
        // Only a name already taken is worth another attempt; any other error would meet the next
        // name too.
        if (code != EEXIST)
            break;
    }
    error = "cannot create a file beside " + displayName(target) + ": " + errnoText(code);
    return false;
}

bool AtomicOutput::write(const unsigned char* data, std::size_t size, std::string& error)
{
    // m_written never exceeds m_limit, so the subtraction cannot wrap, while a sum could overflow.
    // With a limit of 100 and 90 written, 11 more bytes are refused before any of them is written.
    if (size > m_limit - m_written) {
        error = displayName(m_target) + " would be larger than the output limit of " +
                std::to_string(m_limit) + " bytes; a larger limit is set with --max-output=BYTES";
        return false;
    }
    m_written += size;
    // Whole writes only; a short count is retried from where it stopped.
    while (size > 0) {
        const long n = sys::writeSome(m_fd, data, size);
        // A write of zero bytes sets no errno and would repeat forever, so it is reported as EIO.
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
    // The data must be on disk before the rename, or a power cut could leave the target's name on
    // incomplete contents.
    if (sys::flushToDisk(m_fd) != 0) {
        error = "cannot write " + target + ": " + errnoText(errno);
        return false;
    }
    const int fd = m_fd;
    // Cleared before closing, so that discard() does not close the descriptor again when closing
    // fails.
    m_fd = -1;
    if (sys::closeFile(fd) != 0) {
        error = "cannot write " + target + ": " + errnoText(errno);
        return false;
    }
    sys::SignalGuard guard;
    std::string reason;
    if (!sys::renameOnto(m_temp, m_target, reason)) {
        error = "cannot replace " + target + ": " + reason;
        return false;
    }
    sys::disarmCleanup();
    // With no temporary path left, the discard() in the destructor has nothing to remove.
    m_temp.clear();
    sys::syncFolder(m_target);
    return true;
}

// May be called repeatedly, since each part clears its own record. The file is closed first
// because Windows does not delete a file held open this way.
void AtomicOutput::discard()
{
    if (m_fd >= 0) {
        sys::closeFile(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        sys::SignalGuard guard;
        sys::removeFile(m_temp);
        sys::disarmCleanup();
        m_temp.clear();
    }
}

} // namespace zlib2
