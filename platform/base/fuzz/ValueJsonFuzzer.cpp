// JSON text from files and peers through ValueJson. The first byte chooses the
// style (bit 0: tagged) and the layout of the encoding (bit 1: pretty); the
// rest is the text. Whatever decodes must encode, and that encoding must
// decode to a value that encodes to the same text again. Nothing may throw.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/ValueJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    using base::ValueJson;
    const auto style = (data[0] & 1) ? ValueJson::Style::Tagged : ValueJson::Style::Plain;
    const bool pretty = (data[0] & 2) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const auto value = ValueJson::decode(text, style);
    if (!value)
        return 0;
    const auto encoded = ValueJson::encode(*value, style, pretty);
    if (!encoded)
        std::abort(); // decoded, yet cannot be written back
    const auto again = ValueJson::decode(*encoded, style);
    if (!again)
        std::abort(); // the encoder wrote what the decoder refuses
    const auto reencoded = ValueJson::encode(*again, style, pretty);
    if (!reencoded || *reencoded != *encoded)
        std::abort(); // the value changed on the way
    return 0;
}
