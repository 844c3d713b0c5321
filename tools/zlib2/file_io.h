#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace zlib2 {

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
// or SIGHUP; only a SIGKILL or a power cut can leave the temporary file behind.
class AtomicOutput
{
public:
    AtomicOutput() = default;
    ~AtomicOutput();
    AtomicOutput(const AtomicOutput&) = delete;
    AtomicOutput& operator=(const AtomicOutput&) = delete;

    [[nodiscard]] bool create(const std::filesystem::path& target, std::string& error);
    [[nodiscard]] bool write(const unsigned char* data, std::size_t size, std::string& error);
    // Flushes the data to disk and renames the temporary file onto the target.
    [[nodiscard]] bool commit(std::string& error);
    void discard();

private:
    int m_fd = -1;
    std::filesystem::path m_target;
    std::filesystem::path m_temp;
};

} // namespace zlib2
