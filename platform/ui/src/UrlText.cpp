#include "UrlText.h"

#include "base/Strings.h"

namespace ui::urltext {

namespace {

constexpr std::string_view kFileScheme = "file://";

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool hasScheme(std::string_view url)
{
    if (url.empty() || !isAsciiLetter(url[0]))
        return false;
    for (size_t i = 1; i < url.size(); ++i) {
        char c = url[i];
        // One letter is enough before the colon, so "c:/x" has a scheme too.
        if (c == ':')
            return true;
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return false;
}

std::string fileUrlFromPath(const std::filesystem::path& path)
{
    // A relative path is taken from the current directory, and dots are resolved by text alone,
    // without following links: "/a/./b/../c" becomes "/a/c".
    auto absolute = std::filesystem::absolute(path).lexically_normal().string();
    return std::string(kFileScheme)
        + base::stringByAddingPercentEncodingWithAllowedCharacters(absolute, base::CharacterSet::urlPathAllowedCharacterSet());
}

std::optional<std::filesystem::path> pathFromFileUrl(std::string_view url)
{
    if (!base::hasPrefixCaseInsensitive(url, kFileScheme))
        return std::nullopt;
    std::string_view rest = url.substr(kFileScheme.size());
    // "file://localhost/path" names this machine too.
    if (base::hasPrefix(rest, "localhost/"))
        rest.remove_prefix(std::string_view("localhost").size());
    if (!base::hasPrefix(rest, "/"))
        return std::nullopt;
    auto decoded = base::stringByRemovingPercentEncoding(rest);
    if (!decoded)
        return std::nullopt;
    return std::filesystem::path(*decoded);
}

} // namespace ui::urltext
