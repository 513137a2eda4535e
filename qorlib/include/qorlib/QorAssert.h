#pragma once

#include <source_location>

namespace Qor {

// A broken precondition that the library cannot continue from: writes
// "Fatal assertion failed: <condition>" with the source file, line and function
// to the platform log and to standard error, then stops the program.
[[noreturn]] void FatalAssertion(const char* condition,
                                 std::source_location where = std::source_location::current());

// Stops the program with `condition` as its text when `holds` is false.
inline void FatalAssert(bool holds, const char* condition,
                        std::source_location where = std::source_location::current())
{
    if (!holds)
        FatalAssertion(condition, where);
}

} // namespace Qor
