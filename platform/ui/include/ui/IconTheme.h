#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// An icon theme of the desktop, found and read the way freedesktop.org's icon
// theme rules lay down: a theme is a folder of that name under one of the base
// folders (~/.icons, each $XDG_DATA_DIRS/icons, /usr/share/pixmaps), described
// by its index.theme (its icon folders with their nominal sizes, and the
// themes it inherits from). An icon is looked up by name and size in the
// theme, then in the themes it inherits, then in "hicolor", then loose in the
// base folders; a folder whose sizes match wins, else the closest size.
class IconTheme final {
public:
    static constexpr const char* kFallbackThemeName = "hicolor";
    static constexpr const char* kDefaultThemeName = "Adwaita";

    // The base folders the desktop keeps icon themes in.
    static std::vector<std::filesystem::path> defaultSearchPaths();
    // The environment values those folders follow, as one text: while it
    // stays the same, so do the folders. Cheap enough to ask on every lookup.
    static std::string defaultSearchPathsKey();
    // The desktop's theme (Adwaita) in the default base folders, read once
    // while those folders stay the same.
    static IconTheme* defaultTheme();

    IconTheme(std::string name, std::vector<std::filesystem::path> searchPaths);

    const std::string& name() const { return m_name; }
    // Looks in these base folders from now on; what was read from other ones
    // is forgotten.
    void setSearchPaths(std::vector<std::filesystem::path> searchPaths);
    // True when an index.theme of the theme exists in a base folder.
    bool exists() const;
    // The file of the icon (SVG or PNG) best for `size` pixels at `scale`;
    // nothing for an unknown icon or a name that is not a plain file name.
    std::optional<std::filesystem::path> lookupIcon(std::string_view iconName, int size, int scale = 1) const;

private:
    struct Directory {
        enum class Type { Fixed, Scalable, Threshold };
        std::string path;
        int size { 0 };
        int scale { 1 };
        int minSize { 0 };
        int maxSize { 0 };
        int threshold { 2 };
        Type type { Type::Threshold };

        bool matchesSize(int iconSize, int iconScale) const;
        int sizeDistance(int iconSize, int iconScale) const;
    };
    struct Theme {
        std::vector<std::filesystem::path> roots; // the theme's folder in each base folder that has it
        std::vector<Directory> directories;
        std::vector<std::string> inherits;
    };

    std::shared_ptr<const Theme> theme(const std::string& name) const;
    std::optional<std::filesystem::path> findIconHelper(const std::string& icon, int size, int scale,
                                                        const std::string& themeName, int depth) const;
    std::optional<std::filesystem::path> lookupInTheme(const std::string& icon, int size, int scale,
                                                       const Theme& theme) const;
    std::optional<std::filesystem::path> lookupFallbackIcon(const std::string& icon) const;
    // Under the lock.
    Theme readTheme(const std::string& name) const;

    std::string m_name;
    mutable std::mutex m_mutex;
    std::vector<std::filesystem::path> m_searchPaths; // under the lock
    mutable std::map<std::string, std::shared_ptr<const Theme>> m_themes; // null: no such theme
};

} // namespace ui
