/*
 * Turns what the messenger tells of a link into a VMPTURLPreviewInfo and derives the names of
 * downloaded picture files. For a name, the address is first cut down to its path, then to the
 * extension of the last path component, which is checked before it is appended to the GUID. The
 * functions keep no state and touch no files; an unusable extension is dropped without an error,
 * and only a missing "url" makes a whole info null.
 */
#include "chatview/list/LinkPreviewInfo.h"

#include <cctype>

namespace link_preview {

namespace {

constexpr size_t kLongestExtension = 8;
constexpr const char* kDefaultName = "defaultName";

std::string textOf(const base::Dictionary& info, const char* key)
{
    const base::Value* value = info.find(key);
    return value && value->isString() ? value->stringValue() : std::string();
}

// The path of an address without its scheme, host, query and fragment.
std::string_view pathOfAddress(std::string_view address)
{
    address = address.substr(0, address.find_first_of("?#"));
    const size_t scheme = address.find("://");
    // Text without a scheme is taken as a path from its first character.
    if (scheme == std::string_view::npos)
        return address;
    const size_t path = address.find('/', scheme + 3);
    // An address that ends with its host has no path, so the ".com" of a host is not mistaken for
    // an extension.
    return path == std::string_view::npos ? std::string_view() : address.substr(path);
}

} // namespace

VMPTURLPreviewInfoRef infoFromValue(const base::Value& value)
{
    const base::Dictionary* info = value.dictionary();
    if (!info)
        return nullptr;
    auto result = std::make_shared<VMPTURLPreviewInfo>();
    result->url = textOf(*info, "url");
    if (result->url.empty())
        return nullptr;
    result->siteName = textOf(*info, "siteName");
    result->title = textOf(*info, "title");
    result->desc = textOf(*info, "desc");
    result->imageURL = textOf(*info, "imageURL");
    result->favicon = textOf(*info, "favicon");
    result->imagePath = textOf(*info, "imagePath");
    result->faviconPath = textOf(*info, "faviconPath");
    return result;
}

std::string safeExtensionOfAddress(std::string_view address)
{
    const std::string_view path = pathOfAddress(address);
    const std::string_view component = path.substr(path.find_last_of('/') == std::string_view::npos
                                                        ? 0
                                                        : path.find_last_of('/') + 1);
    const size_t dot = component.find_last_of('.');
    // A dot at the start makes a hidden name, not an extension: ".png" gives nothing, "cat.png"
    // gives "png" and "a.tar.gz" gives "gz".
    if (dot == std::string_view::npos || dot == 0)
        return {};
    const std::string_view extension = component.substr(dot + 1);
    if (extension.empty() || extension.size() > kLongestExtension)
        return {};
    for (const char c : extension) {
        // isalnum is undefined for negative values, which a plain char can have for bytes outside
        // ASCII, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return {};
    }
    return std::string(extension);
}

// With the GUID "G1", "pics/cat.png?w=2" gives "G1.png"; with an empty GUID it gives
// "defaultName.png".
std::string pictureFileName(std::string_view guid, std::string_view address)
{
    std::string name = guid.empty() ? std::string(kDefaultName) : std::string(guid);
    const std::string extension = safeExtensionOfAddress(address);
    if (!extension.empty())
        name += "." + extension;
    return name;
}

} // namespace link_preview
