#pragma once

#include <cstdio>

// A broken invariant names itself and stops the run with a crash, which libFuzzer reports and
// keeps the input of.
#define FUZZ_REQUIRE(condition)                                                                              \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            fuzz_check::violated(#condition, __FILE__, __LINE__);                                            \
    } while (false)

namespace fuzz_check {

[[noreturn]] inline void violated(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "broken invariant at %s:%d: %s\n", file, line, condition);
    std::fflush(stderr);
    __builtin_trap();
}

} // namespace fuzz_check
