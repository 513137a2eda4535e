#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Color.h"
#include "ui/SvgImage.h"

namespace ui {

// The resources' table of image names drawn with icons of the desktop's icon
// theme. A line is an image name, a theme icon name and, optionally, a tint
// as #RRGGBB or #RRGGBBAA and a size in points ("16" or "20x16"), separated
// by blanks; lines starting with '#' are
// comments. A name is looked up as given, then without its image extension.
class ThemeIconTable {
public:
    struct Entry {
        std::string icon;
        ColorRef tint;
        Size size; // zero: the size of the place it is drawn in
    };

    // The table of the resource folder now in use, read when first asked.
    static ThemeIconTable* shared();

    std::optional<Entry> entryFor(std::string_view imageName);
    // The theme's icon as a vector image, parsed once per file; null when the
    // theme lacks it or it is not an SVG that can be drawn.
    SvgImageRef svgForIcon(const std::string& icon);

    // Forgets the icons parsed so far: the icon theme's folders changed.
    void forgetIcons();

    // Parses a table; bad lines are skipped and logged.
    static std::map<std::string, Entry> parse(std::string_view text);

private:
    void loadFrom(const std::filesystem::path& path);

    std::mutex m_mutex;
    std::optional<std::filesystem::path> m_loadedPath;
    std::map<std::string, Entry> m_entries;
    std::map<std::string, SvgImageRef> m_svgs;
};

} // namespace ui
