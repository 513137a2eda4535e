// What peers send on a local connection, through the call reader, fed in two
// pieces. A call that reads must encode again to exactly the bytes it came in.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/LocalConnectionFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using base::LocalConnectionFrame;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    LocalConnectionFrame::Reader reader;
    const size_t split = size ? data[0] % (size + 1) : 0;
    // The second piece goes in even after a complete call: bytes after it make the stream malformed.
    auto state = reader.feed(bytes.substr(0, split));
    if (state != LocalConnectionFrame::Reader::State::Malformed)
        state = reader.feed(bytes.substr(split));
    if (state != LocalConnectionFrame::Reader::State::Complete)
        return 0;
    const auto again = LocalConnectionFrame::encode(reader.call());
    if (!again || *again != bytes)
        std::abort();
    return 0;
}
