/*
 * Turns the command line into UTF-8 strings without the program name, and such a string back into
 * a path. Both platforms give the caller the same form, so only this code knows where the text
 * came from.
 */
#include "arguments.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace zlib2 {

#ifdef _WIN32

namespace {
std::string utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The size includes the ending zero: "abc" gives 4 and is cut to 3 below. 1 means empty text
    // and 0 a failed conversion.
    if (size <= 1)
        return {};
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(size_t(size - 1));
    return bytes;
}
} // namespace

std::vector<std::string> programArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) {
        // Without the wide line the narrow one is all there is.
        return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

#else

std::vector<std::string> programArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

#endif

std::filesystem::path pathFromArgument(const std::string& argument)
{
    // The char8_t string makes the path read the bytes as UTF-8; a plain string would be read in
    // the ANSI code page on Windows.
    return std::filesystem::path(std::u8string(argument.begin(), argument.end()));
}

} // namespace zlib2
