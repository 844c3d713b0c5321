// zlib2.dll: packs and unpacks the game's data files.
//   zlib2.dll FILE -d   unpacks the zlib stream FILE into FILE.unzlib
//   zlib2.dll FILE      packs FILE into the zlib stream FILE.zlib
// The result appears beside FILE only once it is complete; an existing result file is replaced
// only by a successful run. Every failure is one line on standard error and a non-zero exit.

#include "arguments.h"
#include "codec.h"
#include "file_io.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;

// Far above the game's largest file (the player file unpacks to a few megabytes), so that only
// a stream that is no game file at all, such as one that unpacks to gigabytes, is stopped.
constexpr unsigned long long kDefaultOutputLimit = 64ull * 1024 * 1024;
constexpr std::string_view kLimitOption = "--max-output=";

int usage(const char* problem)
{
    std::fprintf(stderr,
                 "zlib2.dll: %s; usage: zlib2.dll FILE -d (unpack FILE into FILE.unzlib) or zlib2.dll FILE "
                 "(pack FILE into FILE.zlib); see zlib2.dll --help\n",
                 problem);
    return kUsage;
}

int help()
{
    std::printf("usage: zlib2.dll [--max-output=BYTES] FILE [-d]\n"
                "  zlib2.dll FILE -d   unpack the zlib stream FILE into FILE.unzlib\n"
                "  zlib2.dll FILE      pack FILE into the zlib stream FILE.zlib\n"
                "The result appears beside FILE only once it is complete.\n"
                "  --max-output=BYTES  stop, writing nothing, when the result would be larger than BYTES\n"
                "                      (default %llu, that is 64 MiB)\n"
                "A FILE whose name begins with \"-\" is given as ./-name.\n",
                kDefaultOutputLimit);
    return 0;
}

int failed(const std::string& message)
{
    std::fprintf(stderr, "zlib2.dll: %s\n", message.c_str());
    return kFailed;
}

bool parseLimit(std::string_view text, unsigned long long& limit)
{
    if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    limit = std::stoull(std::string(text));
    return limit > 0;
}

int run(const std::filesystem::path& input, bool unpacking, unsigned long long limit)
{
    std::string error;
    zlib2::InputFile in;
    if (!in.open(input, error))
        return failed(error);
    std::filesystem::path target = input;
    target += unpacking ? ".unzlib" : ".zlib";
    zlib2::removeStaleTemporaries(target.parent_path());
    zlib2::AtomicOutput out(limit);
    if (!out.create(target, error))
        return failed(error);
    const bool done = unpacking ? zlib2::unpack(in, out, error) : zlib2::pack(in, out, error);
    if (!done || !out.commit(error)) {
        out.discard();
        return failed(error);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    unsigned long long limit = kDefaultOutputLimit;
    std::vector<std::string> positional;
    for (const std::string& argument : zlib2::programArguments(argc, argv)) {
        if (argument == "--help")
            return help();
        if (argument.starts_with(kLimitOption)) {
            if (!parseLimit(std::string_view(argument).substr(kLimitOption.size()), limit))
                return usage("--max-output takes a number of bytes above 0");
            continue;
        }
        if (argument.starts_with("--"))
            return usage("the only options are --max-output=BYTES and --help");
        positional.push_back(argument);
    }
    if (positional.empty())
        return usage("no file given");
    if (positional.size() > 2)
        return usage("too many arguments");
    const std::string& file = positional[0];
    if (file.empty())
        return usage("the file name is empty");
    if (file[0] == '-')
        return usage("the file name must come first");
    if (positional.size() == 2 && positional[1] != "-d")
        return usage("the only switch is -d");
    return run(zlib2::pathFromArgument(file), positional.size() == 2, limit);
}
