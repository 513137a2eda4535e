// libFuzzer entry: any bytes as NUL-terminated UTF-32LE text. What decodes
// must be valid UTF-8 that encodes back to the same units up to the NUL.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/Strings.h"
#include "qorlib/QorStringConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    const auto text = qor_utf32le_to_utf8(bytes);
    if (!text)
        return 0;
    if (!base::isValidUtf8(*text))
        std::abort();
    const std::vector<uint8_t> again = qor_utf8_to_utf32le(*text);
    if (again.size() > bytes.size() || !std::equal(again.begin(), again.end(), bytes.begin()))
        std::abort();
    return 0;
}
