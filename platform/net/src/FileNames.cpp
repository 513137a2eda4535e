#include "net/FileNames.h"

#include <algorithm>

#include "base/Strings.h"

namespace net {

namespace {

constexpr size_t kMaxNameBytes = 255;
constexpr size_t kMaxKeptExtension = 32;
constexpr std::string_view kDefaultBaseName = "download";

std::string_view lastComponent(std::string_view text)
{
    auto separator = text.find_last_of("/\\");
    return separator == std::string_view::npos ? text : text.substr(separator + 1);
}

std::string withoutControlCharacters(std::string_view text)
{
    std::string clean;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            clean += c;
    return clean;
}

std::string trimmed(const std::string& text)
{
    auto first = text.find_first_not_of(" .");
    if (first == std::string::npos)
        return {};
    auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Cuts at most `limit` bytes at a character boundary. Each invalid byte counts
// as a character of its own, so a run of stray continuation bytes is cut like
// any other text instead of being dropped whole.
std::string_view cutUtf8(std::string_view text, size_t limit)
{
    size_t end = 0;
    while (end < text.size()) {
        size_t next = end + std::max<size_t>(base::decodeUtf8(text, end).size, 1);
        if (next > limit)
            break;
        end = next;
    }
    return text.substr(0, end);
}

// An extension worth keeping through a cut: after a base name, short, and
// more than the dot alone.
bool keepsExtension(const std::string& name, size_t dot)
{
    return dot != std::string::npos && dot > 0 && name.size() - dot > 1 && name.size() - dot <= kMaxKeptExtension;
}

std::string shortened(const std::string& name)
{
    if (name.size() <= kMaxNameBytes)
        return name;
    auto dot = name.rfind('.');
    if (!keepsExtension(name, dot))
        return std::string(cutUtf8(name, kMaxNameBytes));
    std::string_view extension = std::string_view(name).substr(dot);
    std::string_view base = cutUtf8(std::string_view(name).substr(0, dot), kMaxNameBytes - extension.size());
    // The extension alone would be a hidden file.
    return std::string(base.empty() ? kDefaultBaseName : base) + std::string(extension);
}

std::string clean(std::string_view suggested)
{
    // Trimmed again after the cut, which may end the name in a space.
    return trimmed(shortened(trimmed(withoutControlCharacters(lastComponent(suggested)))));
}

} // namespace

std::string safeFileName(std::string_view suggested, std::string_view fallback)
{
    if (auto name = clean(suggested); !name.empty())
        return name;
    if (auto name = clean(fallback); !name.empty())
        return name;
    return std::string(kDefaultBaseName);
}

} // namespace net
