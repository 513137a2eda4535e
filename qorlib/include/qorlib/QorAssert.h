#pragma once

#include "qorlib/SourceLocation.h"

namespace Qor {

// A broken precondition that the library cannot continue from: writes
// "Fatal assertion failed: <condition>" with the source file, line and function
// to the platform log and to standard error, then stops the program.
[[noreturn]] void FatalAssertion(const char* condition,
                                 SourceLocation where = SourceLocation::current());

// Stops the program with `condition` as its text when `holds` is false.
inline void FatalAssert(bool holds, const char* condition,
                        SourceLocation where = SourceLocation::current())
{
    if (!holds)
        FatalAssertion(condition, where);
}

} // namespace Qor
