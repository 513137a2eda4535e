/*
 * Extracts the bundle version from an application's XML property list and decides whether one
 * dotted version is ahead of another. The reader that takes a path loads the file and passes its
 * text to the reader that takes text, which does all the parsing. The comparison is independent of
 * both: it splits the two strings at their dots and compares the leading number of each part from
 * left to right. No state is kept between calls.
 */
#include "sharing/castrel/CastrelVersion.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include <tinyxml.h>

#include "XmlElementTags.h"

namespace castrel {

namespace {

constexpr size_t kVersionParts = 4;
// An application's property list is a few kilobytes.
constexpr size_t kMaxPropertyListBytes = 1 << 20;
constexpr size_t kComparedParts = 3;

// Starting with one empty part keeps parts.back() valid from the first character on. An empty text
// gives one empty part, and "1..2" gives three.
std::vector<std::string> splitAtDots(const std::string& text)
{
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '.')
            parts.emplace_back();
        else
            parts.back().push_back(c);
    }
    return parts;
}

// The leading digits as a number (saturating); 0 without any.
uint64_t leadingNumber(const std::string& part)
{
    uint64_t value = 0;
    for (char c : part) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // The test runs before the multiplication, so the value never wraps round to a small
        // number. Two parts that both saturate compare as equal.
        value = value > (UINT64_MAX - digit) / 10 ? UINT64_MAX : value * 10 + digit;
    }
    return value;
}

} // namespace

std::optional<std::string> bundleVersionOfPropertyList(const std::filesystem::path& plist)
{
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(plist, error);
    // The size is checked before the buffer is allocated, so a huge file costs no memory.
    if (error || size > kMaxPropertyListBytes)
        return std::nullopt;
    std::ifstream in(plist, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    // A short read also fails the stream, so a file that shrank after its size was taken yields no
    // version.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
        return std::nullopt;
    return bundleVersionOfPropertyListText(text);
}

std::optional<std::string> bundleVersionOfPropertyListText(std::string_view text)
{
    if (text.size() > kMaxPropertyListBytes || !isXmlWithinBounds(text))
        return std::nullopt;
    TiXmlDocument document;
    // The parser reads a C string: the text ends at its first NUL byte.
    const std::string terminated(text);
    document.Parse(terminated.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (document.Error())
        return std::nullopt;
    const TiXmlElement* root = document.RootElement();
    const TiXmlElement* dict = root ? root->FirstChildElement("dict") : nullptr;
    for (const TiXmlElement* key = dict ? dict->FirstChildElement("key") : nullptr; key; key = key->NextSiblingElement("key")) {
        const char* name = key->GetText();
        if (!name || std::string(name) != "CFBundleVersion")
            continue;
        // In a property list the value is the element right after its key. If that is not a
        // non-empty string, the search ends here instead of trying later keys.
        const TiXmlElement* value = key->NextSiblingElement();
        if (!value || std::string(value->Value()) != "string" || !value->GetText())
            return std::nullopt;
        return std::string(value->GetText());
    }
    return std::nullopt;
}

bool isNewerVersion(const std::string& latest, const std::string& current)
{
    const auto newer = splitAtDots(latest);
    const auto installed = splitAtDots(current);
    if (newer.size() < kVersionParts || installed.size() < kVersionParts)
        return false;
    for (size_t i = 0; i < kComparedParts; ++i) {
        const uint64_t a = leadingNumber(newer[i]);
        const uint64_t b = leadingNumber(installed[i]);
        if (a != b)
            return a > b;
    }
    return false;
}

} // namespace castrel
