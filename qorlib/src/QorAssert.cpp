/*
 * Reports a broken precondition to the platform log and to standard error, then aborts the
 * process.
 */
#include "qorlib/QorAssert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Log.h"

namespace Qor {

void FatalAssertion(const char* condition, SourceLocation where)
{
    const std::string text = std::string("Fatal assertion failed: ") + (condition ? condition : "") + " ("
        + where.file_name() + ":" + std::to_string(where.line()) + ", " + where.function_name() + ")";
    base::Log::write(base::LogLevel::Fault, "qorlib", text);
    std::fprintf(stderr, "%s\n", text.c_str());
    // abort need not flush stdio streams, so the text is pushed out first.
    std::fflush(stderr);
    std::abort();
}

} // namespace Qor
