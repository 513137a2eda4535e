/*
 * Picks an icon for a file extension by falling back in steps: the theme's icon for its MIME type,
 * the theme's generic file icon, then a placeholder named after the extension.
 */
#include "ui/FileTypeIcon.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/MimeDatabase.h"

namespace ui {

namespace {

constexpr const char* kGenericFileIcon = "text-x-generic";

// The theme names a type's icon after the type, with "-" for its "/".
std::string iconNameOfType(std::string type)
{
    std::replace(type.begin(), type.end(), '/', '-');
    return type;
}

ImageRef iconFromTheme(const std::string& iconName) { return Image::imageWithThemeIcon(iconName, kFileTypeIconSize); }

} // namespace

ImageRef iconForFileType(std::string_view extension)
{
    if (extension.empty())
        return nullptr;
    // A type of "text/plain" asks the theme for "text-plain". An unknown extension and a type
    // without a theme icon both fall through to the generic icon.
    if (auto type = base::MimeDatabase::sharedDatabase()->typeForExtension(extension))
        if (ImageRef icon = iconFromTheme(iconNameOfType(*type)))
            return icon;
    if (ImageRef generic = iconFromTheme(kGenericFileIcon))
        return generic;
    return Image::placeholderNamed(std::string(extension), kFileTypeIconSize);
}

} // namespace ui
