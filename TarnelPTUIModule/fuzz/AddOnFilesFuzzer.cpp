// The code-snippet add-on's property file and the add-ons' property lists
// come from downloaded packages. Any bytes read as a property file give a
// set whose lookups, expansions and file-name values end, and any bytes read
// as a property list give a version or none. Byte 0 chooses the reader.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "emoji/AddOnVersion.h"
#include "emoji/snippets/PropSetFile.h"

namespace {

void addOnFilesCheck(bool promise)
{
    if (!promise)
        std::abort();
}

void addOnFilesReadProperties(std::string_view text)
{
    PropSetFile props;
    props.ReadFromMemory(text);
    size_t asked = 0;
    for (const auto& [key, value] : props.Entries()) {
        addOnFilesCheck(!key.empty());
        if (++asked > 64)
            break;
        (void)props.GetExpanded(key);
        (void)props.GetInt(key, 0);
        (void)props.GetForFileExpanded(key.substr(0, key.size() / 2), "Main.cpp");
    }
    (void)props.GetForFile("lexer.", "run.bsh");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        addOnFilesReadProperties(text);
        return 0;
    }
    if (auto version = addon_version::bundleVersionInText(text))
        addOnFilesCheck(version->size() < text.size());
    const size_t half = text.size() / 2;
    const std::string latest(text.substr(0, half));
    const std::string current(text.substr(half));
    addOnFilesCheck(!(addon_version::isLaterVersion(latest, current) && addon_version::isLaterVersion(current, latest)));
    return 0;
}
