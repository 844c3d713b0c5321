#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace zlib2 {

// Removes the temporary files of runs that ended without cleaning up (killed, or the machine
// went down) from `folder`: files named RESULT.tmpPID-N, where RESULT ends in ".unzlib" or
// ".zlib", whose process PID is no longer running.
void removeStaleTemporaries(const std::filesystem::path& folder);

// A path as the user typed it, for messages.
std::string displayName(const std::filesystem::path& path);

// The file being packed or unpacked, read front to back.
class InputFile
{
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    [[nodiscard]] bool open(const std::filesystem::path& path, std::string& error);
    // Bytes read into buffer, 0 at the end of the file, -1 on a read error (error set).
    [[nodiscard]] long read(unsigned char* buffer, std::size_t size, std::string& error);
    const std::string& name() const { return m_name; }

private:
    int m_fd = -1;
    std::string m_name;
};

// The result file, written under a temporary name in the target's own folder and moved onto
// the target only by commit(), so a failed or interrupted run never leaves a partial target.
// Anything not committed is removed again, also when the process is stopped by SIGINT, SIGTERM
// or SIGHUP; a temporary file that a SIGKILL or a power cut left behind is removed by the next
// run in that folder, once the run that wrote it no longer exists.
class AtomicOutput
{
public:
    // At most `limit` bytes are written; a result that would be larger fails the run.
    explicit AtomicOutput(unsigned long long limit) : m_limit(limit) {}
    ~AtomicOutput();
    AtomicOutput(const AtomicOutput&) = delete;
    AtomicOutput& operator=(const AtomicOutput&) = delete;

    [[nodiscard]] bool create(const std::filesystem::path& target, std::string& error);
    [[nodiscard]] bool write(const unsigned char* data, std::size_t size, std::string& error);
    // Flushes the data to disk and renames the temporary file onto the target.
    [[nodiscard]] bool commit(std::string& error);
    void discard();

private:
    unsigned long long m_limit;
    unsigned long long m_written = 0;
    int m_fd = -1;
    std::filesystem::path m_target;
    std::filesystem::path m_temp;
};

} // namespace zlib2
