// String tables read from bundles through StringsTable. Any text parses,
// skipping what is malformed, in time linear in its length (libFuzzer's
// timeout catches a parser that is not). The table, written back in the
// table's own form, parses to the same table.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/StringsTable.h"

namespace {

std::string inQuotes(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto table = base::StringsTable::parse(text);
    std::string written;
    for (const auto& [key, value] : table)
        written += inQuotes(key) + " = " + inQuotes(value) + ";\n";
    if (base::StringsTable::parse(written) != table)
        std::abort();
    return 0;
}
