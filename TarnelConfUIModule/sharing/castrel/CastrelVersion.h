#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace castrel {

// The value of "CFBundleVersion" in an application's XML property list; none
// when the file cannot be read or holds no such text value.
std::optional<std::string> bundleVersionOfPropertyList(const std::filesystem::path& plist);
// The same, from the property list's text. Text past the bounds of outside
// XML (nesting, attributes per element and in all: Common's XmlElementTags.h),
// or larger than any property list of an application, holds none.
std::optional<std::string> bundleVersionOfPropertyListText(std::string_view text);

// Whether `latest` is newer than `current` in its first three dot-separated
// parts, compared as integers (leading digits; none counts 0). Either one
// with fewer than four parts is never newer.
bool isNewerVersion(const std::string& latest, const std::string& current);

} // namespace castrel
