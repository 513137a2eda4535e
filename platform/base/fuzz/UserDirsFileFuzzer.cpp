// The user-folder file that any program of the user may have written. Any
// text reads without a crash; a folder read is absolute and free of control
// characters, and written back as the file's own assignment it reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/UserDirsFile.h"

namespace {

constexpr std::string_view kKey = "XDG_DOWNLOAD_DIR";

std::string assignment(const std::string& folder)
{
    std::string out = std::string(kKey) + "=\"";
    for (char c : folder) {
        if (c == '"' || c == '\\' || c == '$' || c == '`')
            out += '\\';
        out += c;
    }
    return out + "\"\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto folder = base::UserDirsFile::folderForKey(text, kKey, "/home/u");
    if (!folder)
        return 0;
    const std::string path = folder->string();
    if (path.empty() || path.front() != '/')
        std::abort();
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7f)
            std::abort();
    if (base::UserDirsFile::folderForKey(assignment(path), kKey, "/home/u") != folder)
        std::abort();
    return 0;
}
