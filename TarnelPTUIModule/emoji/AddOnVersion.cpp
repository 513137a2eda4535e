/*
 * Reads a bundle version out of an XML property list and decides whether one version is later than
 * another. The path variant loads the file and passes its text to the text variant, which checks
 * size and XML bounds before TinyXML parses it. Failures along that route end as nullopt. The
 * comparison is separate and works on plain version strings.
 */
#include "emoji/AddOnVersion.h"

#include <charconv>
#include <fstream>
#include <system_error>
#include <vector>

#include <tinyxml.h>

#include "XmlElementTags.h"

namespace addon_version {

namespace {

constexpr uintmax_t kAddOnPropertyListLimit = 256 * 1024;

// The parts are views into the given text. Empty parts are kept, so "1..2" gives three parts and
// an empty text gives one.
std::vector<std::string_view> addOnVersionParts(std::string_view version)
{
    std::vector<std::string_view> parts;
    while (true) {
        const size_t dot = version.find('.');
        parts.push_back(version.substr(0, dot));
        if (dot == std::string_view::npos)
            return parts;
        version.remove_prefix(dot + 1);
    }
}

// The part's leading digits; 0 without any, the largest value when too long.
unsigned long long addOnVersionNumber(std::string_view part)
{
    // The starting 0 is what remains when the part has no leading digits; "12b" gives 12.
    unsigned long long number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    (void)end;
    return error == std::errc::result_out_of_range ? ~0ull : number;
}

} // namespace

std::optional<std::string> bundleVersionAt(const std::filesystem::path& plist)
{
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(plist, error);
    // Checked before the buffer is allocated, so an oversized file is never read into memory.
    if (error || size > kAddOnPropertyListLimit)
        return std::nullopt;
    std::ifstream file(plist, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!file.read(text.data(), static_cast<std::streamsize>(text.size())))
        return std::nullopt;
    return bundleVersionInText(text);
}

std::optional<std::string> bundleVersionInText(std::string_view text)
{
    if (text.size() > kAddOnPropertyListLimit || !isXmlWithinBounds(text))
        return std::nullopt;
    TiXmlDocument document;
    // Parse needs a terminated C string, which a string_view does not promise.
    const std::string terminated(text);
    document.Parse(terminated.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    const TiXmlElement* plist = document.Error() ? nullptr : document.RootElement();
    const TiXmlElement* dict = plist ? plist->FirstChildElement("dict") : nullptr;
    if (!dict)
        return std::nullopt;
    // Keys and values are siblings in a property list, and only direct children of the outer dict
    // are visited, so a nested key of the same name does not match.
    for (const TiXmlElement* entry = dict->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        if (std::string_view(entry->Value()) != "key" || !entry->GetText() || std::string_view(entry->GetText()) != "CFBundleVersion")
            continue;
        const TiXmlElement* value = entry->NextSiblingElement();
        if (value && std::string_view(value->Value()) == "string" && value->GetText())
            return std::string(value->GetText());
        // The first matching key decides; a value that is not a filled string ends the search.
        return std::nullopt;
    }
    return std::nullopt;
}

bool isLaterVersion(std::string_view latest, std::string_view current)
{
    const auto latestParts = addOnVersionParts(latest);
    const auto currentParts = addOnVersionParts(current);
    if (latest.empty() || current.empty() || latestParts.size() < 4 || currentParts.size() < 4)
        return false;
    for (size_t part = 0; part < 3; ++part) {
        const auto newer = addOnVersionNumber(latestParts[part]);
        const auto older = addOnVersionNumber(currentParts[part]);
        if (newer != older)
            return newer > older;
    }
    return false;
}

} // namespace addon_version
