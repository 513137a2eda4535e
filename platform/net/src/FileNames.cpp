#include "net/FileNames.h"

namespace net {

namespace {

constexpr size_t kMaxNameBytes = 255;
constexpr size_t kMaxKeptExtension = 32;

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

// Cuts at most `limit` bytes without splitting a UTF-8 sequence.
std::string_view cutUtf8(std::string_view text, size_t limit)
{
    if (text.size() <= limit)
        return text;
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::string shortened(const std::string& name)
{
    if (name.size() <= kMaxNameBytes)
        return name;
    auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || name.size() - dot > kMaxKeptExtension)
        return std::string(cutUtf8(name, kMaxNameBytes));
    std::string_view extension = std::string_view(name).substr(dot);
    return std::string(cutUtf8(std::string_view(name).substr(0, dot), kMaxNameBytes - extension.size())) +
           std::string(extension);
}

std::string clean(std::string_view suggested)
{
    return shortened(trimmed(withoutControlCharacters(lastComponent(suggested))));
}

} // namespace

std::string safeFileName(std::string_view suggested, std::string_view fallback)
{
    if (auto name = clean(suggested); !name.empty())
        return name;
    if (auto name = clean(fallback); !name.empty())
        return name;
    return "download";
}

} // namespace net
