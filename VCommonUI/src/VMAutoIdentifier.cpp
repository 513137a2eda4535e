#include "VCommonUI/VMAutoIdentifier.h"

#include <atomic>
#include <cstdint>

std::string VMAutoIdentifier()
{
    // A counter of the process, not a setting: identifiers only need to differ.
    static std::atomic<uint64_t> next { 1 };
    return "com.vela.auto.identifier." + std::to_string(next.fetch_add(1));
}
