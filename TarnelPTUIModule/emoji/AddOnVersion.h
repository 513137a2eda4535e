#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The versions of the add-ons: read from an add-on's XML property list and
// compared with the newest one the web service names.
namespace addon_version {

// "CFBundleVersion" of the property list at that path; none when the file
// is missing, too large, not a property list or holds no such text.
std::optional<std::string> bundleVersionAt(const std::filesystem::path& plist);
std::optional<std::string> bundleVersionInText(std::string_view text);
// YES when both have at least four dot-separated parts and `latest` is
// greater in the first of its first three parts that differ (as integers).
bool isLaterVersion(std::string_view latest, std::string_view current);

} // namespace addon_version
