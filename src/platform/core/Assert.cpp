/*
 * Reports a failed assertion on stderr and ends the process, flushing first because abort need not
 * flush open streams.
 */
#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace Zarno {

void AssertionFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace Zarno
