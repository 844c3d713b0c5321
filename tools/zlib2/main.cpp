// zlib2.dll: packs and unpacks the game's data files.
//   zlib2.dll FILE -d   unpacks the zlib stream FILE into FILE.unzlib
//   zlib2.dll FILE      packs FILE into the zlib stream FILE.zlib
// The result appears beside FILE only once it is complete; an existing result file is replaced
// only by a successful run. Every failure is one line on standard error and a non-zero exit.

#include "codec.h"
#include "file_io.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;

int usage(const char* problem)
{
    std::fprintf(stderr,
                 "zlib2.dll: %s; usage: zlib2.dll FILE -d (unpack FILE into FILE.unzlib) or zlib2.dll FILE "
                 "(pack FILE into FILE.zlib)\n",
                 problem);
    return kUsage;
}

int failed(const std::string& message)
{
    std::fprintf(stderr, "zlib2.dll: %s\n", message.c_str());
    return kFailed;
}

int run(const std::filesystem::path& input, bool unpacking)
{
    std::string error;
    zlib2::InputFile in;
    if (!in.open(input, error))
        return failed(error);
    std::filesystem::path target = input;
    target += unpacking ? ".unzlib" : ".zlib";
    zlib2::AtomicOutput out;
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
    if (argc < 2)
        return usage("no file given");
    if (argc > 3)
        return usage("too many arguments");
    const char* file = argv[1];
    if (file[0] == '\0')
        return usage("the file name is empty");
    if (file[0] == '-')
        return usage("the file name must come first");
    if (argc == 3 && std::strcmp(argv[2], "-d") != 0)
        return usage("the only switch is -d");
    return run(std::filesystem::path(file), argc == 3);
}
