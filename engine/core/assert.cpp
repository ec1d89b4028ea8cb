#include "engine/core/assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void assertFailed(const char* condition, const char* why, const char* file, int line) {
    // Straight to stderr: the log's sinks may be what is broken, and a death
    // test reads stderr.
    std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, why, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
