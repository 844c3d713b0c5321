// A stand-in for the compressor tool, for the tests that make the tool fail. It is copied into a
// folder of its own as zlib2.dll, beside a file "real" naming the real tool and, when a fault is
// set, a file "fault" of steps that run before the real tool does (see stand_in_tool.h). It uses
// no Qt and links statically on Windows, so a copy runs wherever it is put.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#else
#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

struct Run
{
    fs::path folder;                 // where the stand-in and its marker files are
    std::vector<fs::path> arguments; // as the caller gave them, without the program
};

std::string readText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

[[noreturn]] void fail(const std::string& why)
{
    std::cerr << "stand-in tool: " << why << '\n';
    std::exit(125);
}

#ifdef _WIN32

Run thisRun(int, char**)
{
    Run run;
    std::wstring self(32768, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), DWORD(self.size())));
    run.folder = fs::path(self).parent_path();
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i)
        run.arguments.emplace_back(words[i]);
    LocalFree(words);
    return run;
}

// The argument as the C run-time's parser reads it back: quoted, with backslashes before a quote doubled.
std::wstring quoted(const std::wstring& argument)
{
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, L'\\');
    return out + L'"';
}

int runProgram(const fs::path& program, const std::vector<fs::path>& arguments)
{
    std::wstring line = quoted(program.wstring());
    for (const fs::path& argument : arguments)
        line += L' ' + quoted(argument.wstring());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process))
        fail("the real tool could not be started");
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(code);
}

[[noreturn]] void becomeProgram(const fs::path& program, const std::vector<fs::path>& arguments)
{
    std::exit(runProgram(program, arguments));
}

// An end the caller reads as a crash, as a kill would be: an exit status in the system's error range.
[[noreturn]] void crash()
{
    TerminateProcess(GetCurrentProcess(), 0xC0000409);
    std::abort();
}

unsigned long processId()
{
    return GetCurrentProcessId();
}

#else

Run thisRun(int argc, char** argv)
{
    // The caller starts the tool by its full path, so the program's own name says where it is.
    Run run{fs::path(argv[0]).parent_path(), {}};
    for (int i = 1; i < argc; ++i)
        run.arguments.emplace_back(argv[i]);
    return run;
}

std::vector<char*> argumentVector(const fs::path& program, const std::vector<fs::path>& arguments,
                                  std::vector<std::string>& storage)
{
    storage.push_back(program.string());
    for (const fs::path& argument : arguments)
        storage.push_back(argument.string());
    std::vector<char*> vector;
    for (std::string& word : storage)
        vector.push_back(word.data());
    vector.push_back(nullptr);
    return vector;
}

int runProgram(const fs::path& program, const std::vector<fs::path>& arguments)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        fail("the real tool could not be started");
    if (child == 0) {
        std::vector<std::string> storage;
        execv(program.c_str(), argumentVector(program, arguments, storage).data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            fail("the real tool's end could not be read");
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

[[noreturn]] void becomeProgram(const fs::path& program, const std::vector<fs::path>& arguments)
{
    std::fflush(nullptr);
    std::vector<std::string> storage;
    execv(program.c_str(), argumentVector(program, arguments, storage).data());
    fail("the real tool could not be started");
}

[[noreturn]] void crash()
{
    std::fflush(nullptr);
    raise(SIGKILL);
    std::abort();
}

unsigned long processId()
{
    return static_cast<unsigned long>(getpid());
}

#endif

bool isUnpack(const Run& run)
{
    return run.arguments.size() >= 2 && run.arguments[1] == "-d";
}

bool endsWith(const fs::path& path, const std::string& suffix)
{
    const fs::path::string_type& text = path.native();
    const fs::path::string_type tail = fs::path(suffix).native();
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether this run is the one an "on" step names: "unpack", "pack", "pack of SUFFIX".
bool matches(const Run& run, const std::string& which)
{
    std::istringstream words(which);
    std::string kind, of, suffix;
    words >> kind >> of >> suffix;
    if (kind == "unpack")
        return isUnpack(run);
    if (kind != "pack")
        fail("unknown run \"" + which + "\"");
    if (isUnpack(run))
        return false;
    if (of.empty())
        return true;
    return of == "of" && !run.arguments.empty() && endsWith(run.arguments[0], suffix);
}

void waitFor(const fs::path& marker)
{
    std::error_code error;
    while (!fs::exists(marker, error))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// Whole or not at all: written beside, then renamed, so a reader never sees half an id.
void writeWhole(const fs::path& path, const std::string& text)
{
    fs::path part = path;
    part += ".part";
    std::ofstream(part, std::ios::binary) << text;
    fs::rename(part, path);
}

// Runs the fault's steps; returns when the real tool is to run as usual.
void runSteps(const Run& run, const fs::path& realTool, std::istream& steps)
{
    std::string line;
    while (std::getline(steps, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t space = line.find(' ');
        const std::string step = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (step.empty())
            continue;
        if (step == "on") {
            if (!matches(run, rest))
                return;
        } else if (step == "say") {
            std::cerr << rest << '\n' << std::flush;
        } else if (step == "exit") {
            std::fflush(nullptr);
            std::exit(std::stoi(rest));
        } else if (step == "crash") {
            crash();
        } else if (step == "run") {
            if (const int code = runProgram(realTool, run.arguments); code != 0)
                std::exit(code);
        } else if (step == "cut") {
            std::istringstream words(rest);
            std::string suffix;
            std::uintmax_t size = 0;
            words >> suffix >> size;
            if (run.arguments.empty())
                fail("cut needs a file argument");
            fs::path file = run.arguments[0];
            file += suffix;
            fs::resize_file(file, size);
        } else if (step == "mark") {
            std::ofstream(run.folder / rest, std::ios::binary);
        } else if (step == "mark-pid") {
            writeWhole(run.folder / rest, std::to_string(processId()));
        } else if (step == "wait-for") {
            waitFor(run.folder / rest);
        } else if (step == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoll(rest)));
        } else {
            fail("unknown step \"" + line + "\"");
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const Run run = thisRun(argc, argv);
    std::string realTool = readText(run.folder / "real");
    while (!realTool.empty() && (realTool.back() == '\n' || realTool.back() == '\r'))
        realTool.pop_back();
    if (realTool.empty())
        fail("no real tool is named beside the stand-in");
    const fs::path real(std::u8string(realTool.begin(), realTool.end()));
    std::ifstream steps(run.folder / "fault", std::ios::binary);
    if (steps)
        runSteps(run, real, steps);
    becomeProgram(real, run.arguments);
}
