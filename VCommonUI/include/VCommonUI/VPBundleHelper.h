#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ui/Image.h"

// The framework's resources: the English string table through which every
// visible text is looked up, and the images and files of the resource folder
// (the window system's resource folder, ui::Image::resourceDirectory()).
//
// The string table is <resource folder>/en.lproj/Localizable.strings, lines of
// the form "key" = "value"; (see base::StringsTable). It is read once, on the
// first lookup, and kept until cleanUp, so a key answers the same text for the
// whole run; keys are either the English text itself or LN_ keys.
class VPBundleHelper {
public:
    static constexpr const char* kStringTable = "en.lproj/Localizable.strings";

    // The text for the key; the key itself when the table has none.
    static std::string localizedString(std::string_view key);
    // The text for the key; else `value`, or the key when `value` is empty.
    static std::string localizedString(std::string_view key, std::string_view value);

    // The resource image of that name ("VPLogo"); a named placeholder when the
    // folder lacks its artwork (ui::Image::isPlaceholder), null for an empty name.
    static ui::ImageRef getImageByName(std::string_view name);
    // The resource image "name.type", as getImageByName.
    static ui::ImageRef resBundleImageForResource(std::string_view name, std::string_view type);
    // The image of a file the business layer downloaded; null when the path is
    // empty or the file is no usable image.
    static ui::ImageRef getAvatarByPath(const std::string& path);

    // The path of the resource "name.type" of the framework's folder, and of
    // the application's; empty when there is no such file.
    static std::string resBundlePathForResource(std::string_view name, std::string_view type);
    static std::string mainResBundlePathForResource(std::string_view name, std::string_view type);
    static std::filesystem::path resBundle();

    // Forgets the loaded string table; the next lookup reads it again.
    static void cleanUp();
};

// The localized text of a key, as the framework's string shorthand gives it.
inline std::string VMLocalized(std::string_view key) { return VPBundleHelper::localizedString(key); }
// The string category's form of the same lookup (`[key localizedString]`).
inline std::string localizedString(std::string_view key) { return VPBundleHelper::localizedString(key); }
