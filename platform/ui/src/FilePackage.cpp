/*
 * Treats a directory as a package when its extension is in a fixed list; a plain file with such an
 * extension is not one.
 */
#include "ui/FilePackage.h"

#include <array>
#include <string_view>
#include <system_error>

#include "base/Strings.h"

namespace ui {

namespace {

constexpr std::array<std::string_view, 10> kPackageExtensions { ".app", ".bundle", ".framework", ".plugin", ".rtfd",
                                                                ".pages", ".numbers", ".key", ".photoslibrary", ".xcodeproj" };

} // namespace

bool isFilePackageAtPath(const std::filesystem::path& path)
{
    // With an error_code the check does not throw; a missing path simply counts as no directory.
    std::error_code error;
    if (!std::filesystem::is_directory(path, error))
        return false;
    // extension() keeps the leading dot, so the listed names carry it too.
    const std::string extension = path.extension().string();
    for (std::string_view known : kPackageExtensions)
        if (base::caseInsensitiveEquals(extension, known))
            return true;
    return false;
}

} // namespace ui
