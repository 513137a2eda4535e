// Part of every fuzz target: decoders log what they refuse, and a fuzzer feeds
// them millions of refusals, so only faults are logged while it runs.
#include "base/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    base::Log::setMinimumLevel(base::LogLevel::Fault);
    return 0;
}
