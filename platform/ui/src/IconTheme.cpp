/*
 * Finds the file of a named icon for a size and scale, using icon themes described by index.theme
 * files. A lookup tries the theme and its parents, then the fallback theme, then loose files in
 * the search paths. Within a theme, a folder that fits the size wins over one that is merely
 * close. Parsed themes are cached under a mutex, which also guards the search paths; changing the
 * paths empties the cache.
 */
#include "ui/IconTheme.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "base/Singleton.h"

namespace ui {

namespace {

// The extensions an icon file may have, in the order they are tried. XPM is
// not read by the window system, so it is not looked for.
constexpr std::array kIconExtensions { ".png", ".svg" };
// Themes inherit in chains; a cycle in badly written themes must end.
constexpr int kMaxInheritanceDepth = 16;

// Names become parts of file paths, so separators and the two dot names are refused to keep a
// lookup inside its base folder.
bool isPlainName(std::string_view name)
{
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos
        && name != "." && name != "..";
}

// Stripping the carriage return lets files with Windows line endings parse the same way.
std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Blank items are dropped: "a, b,," gives "a" and "b".
std::vector<std::string> splitList(std::string_view text)
{
    std::vector<std::string> items;
    std::string item;
    std::istringstream in { std::string(text) };
    while (std::getline(in, item, ','))
        if (auto name = trimmed(item); !name.empty())
            items.push_back(std::move(name));
    return items;
}

std::optional<int> parseInt(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "48" is accepted, "48px" and an empty text
    // are not.
    if (error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool isFile(const std::filesystem::path& path)
{
    // The error code overload makes an unreadable or missing path count as no file instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// An index.theme: its groups, each a map of keys to values.
using IniGroups = std::map<std::string, std::map<std::string, std::string>>;

// A file that cannot be opened gives no groups. Lines before the first group header are ignored.
IniGroups readIni(const std::filesystem::path& path)
{
    IniGroups groups;
    std::ifstream in(path);
    std::string line, group;
    while (std::getline(in, line)) {
        const auto text = trimmed(line);
        if (text.empty() || text.front() == '#')
            continue;
        if (text.front() == '[' && text.back() == ']') {
            group = text.substr(1, text.size() - 2);
            continue;
        }
        const auto equals = text.find('=');
        if (equals == std::string::npos || group.empty())
            continue;
        // Splits at the first equals sign, so a value may contain more of them. emplace keeps the
        // first value when a key is repeated in a group.
        groups[group].emplace(trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1)));
    }
    return groups;
}

// A missing key and a value that is not a number both give the fallback.
int intValue(const std::map<std::string, std::string>& keys, const char* key, int fallback)
{
    const auto found = keys.find(key);
    if (found == keys.end())
        return fallback;
    return parseInt(found->second).value_or(fallback);
}

} // namespace

// The order is the priority: the user's own icons, then the data folders as listed, then the
// pixmaps folder. An empty variable is treated like an unset one.
std::vector<std::filesystem::path> IconTheme::defaultSearchPaths()
{
    std::vector<std::filesystem::path> paths;
    if (const char* home = std::getenv("HOME"); home && *home)
        paths.push_back(std::filesystem::path(home) / ".icons");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    std::istringstream in(dirs);
    std::string dir;
    while (std::getline(in, dir, ':'))
        if (!dir.empty())
            paths.push_back(std::filesystem::path(dir) / "icons");
    paths.emplace_back("/usr/share/pixmaps");
    return paths;
}

// Changes when either variable read by defaultSearchPaths changes. The newline keeps the two
// values apart, so text moving from one to the other gives a different key.
std::string IconTheme::defaultSearchPathsKey()
{
    std::string key;
    for (const char* name : { "HOME", "XDG_DATA_DIRS" }) {
        const char* value = std::getenv(name);
        key += value ? value : "";
        key += '\n';
    }
    return key;
}

IconTheme* IconTheme::defaultTheme()
{
    static base::Singleton<IconTheme> instance(
        [] { return std::make_shared<IconTheme>(kDefaultThemeName, defaultSearchPaths()); });
    auto* theme = instance.get();
    // The environment is read again on each call; setSearchPaths keeps the cache if the paths are
    // the same.
    if (theme)
        theme->setSearchPaths(defaultSearchPaths());
    return theme;
}

void IconTheme::setSearchPaths(std::vector<std::filesystem::path> searchPaths)
{
    std::lock_guard lock(m_mutex);
    if (searchPaths == m_searchPaths)
        return;
    m_searchPaths = std::move(searchPaths);
    // The cached themes, including those noted as absent, were read from the old paths.
    m_themes.clear();
}

IconTheme::IconTheme(std::string name, std::vector<std::filesystem::path> searchPaths)
    : m_name(std::move(name))
    , m_searchPaths(std::move(searchPaths))
{
}

bool IconTheme::exists() const { return theme(m_name) != nullptr; }

std::optional<std::filesystem::path> IconTheme::lookupIcon(std::string_view iconName, int size, int scale) const
{
    if (!isPlainName(iconName) || size <= 0 || scale <= 0)
        return std::nullopt;
    const std::string icon(iconName);
    if (auto found = findIconHelper(icon, size, scale, m_name, 0))
        return found;
    // The fallback theme is searched separately because a theme need not name it among its
    // parents; it is skipped when it was the starting theme.
    if (m_name != kFallbackThemeName)
        if (auto found = findIconHelper(icon, size, scale, kFallbackThemeName, 0))
            return found;
    return lookupFallbackIcon(icon);
}

std::optional<std::filesystem::path> IconTheme::findIconHelper(const std::string& icon, int size, int scale,
                                                               const std::string& themeName, int depth) const
{
    // Depths 0 to 15 are searched, so a theme that inherits itself ends here instead of recursing
    // forever.
    const auto found = depth < kMaxInheritanceDepth ? theme(themeName) : nullptr;
    if (!found)
        return std::nullopt;
    if (auto file = lookupInTheme(icon, size, scale, *found))
        return file;
    // Goes depth first: all that the first parent inherits is tried before the second parent.
    for (const auto& parent : found->inherits)
        if (auto file = findIconHelper(icon, size, scale, parent, depth + 1))
            return file;
    return std::nullopt;
}

// First a folder whose sizes match, then the one of the closest size.
std::optional<std::filesystem::path> IconTheme::lookupInTheme(const std::string& icon, int size, int scale,
                                                              const Theme& theme) const
{
    // Folders are tried in the order of the index, and in each folder every root with both
    // extensions before the next folder.
    for (const auto& directory : theme.directories) {
        if (!directory.matchesSize(size, scale))
            continue;
        for (const auto& root : theme.roots)
            for (auto extension : kIconExtensions)
                if (auto file = root / directory.path / (icon + extension); isFile(file))
                    return file;
    }
    std::optional<std::filesystem::path> closest;
    int minimal = std::numeric_limits<int>::max();
    for (const auto& directory : theme.directories) {
        const int distance = directory.sizeDistance(size, scale);
        // A folder no closer than the best hit needs no disk access, and on a tie the earlier
        // folder stays.
        if (distance >= minimal)
            continue;
        // After a hit, minimal equals distance, so the distance test below stops later roots and
        // extensions of this folder from replacing it. For a wanted size of 32, fixed folders of
        // 24 and 48 at scale 1 are 8 and 16 away, so 24 wins if it has the icon.
        for (const auto& root : theme.roots)
            for (auto extension : kIconExtensions)
                if (auto file = root / directory.path / (icon + extension); distance < minimal && isFile(file)) {
                    closest = file;
                    minimal = distance;
                }
    }
    return closest;
}

std::optional<std::filesystem::path> IconTheme::lookupFallbackIcon(const std::string& icon) const
{
    // Copied under the lock so that the file checks below run without holding it.
    std::vector<std::filesystem::path> searchPaths;
    {
        std::lock_guard lock(m_mutex);
        searchPaths = m_searchPaths;
    }
    for (const auto& base : searchPaths)
        for (auto extension : kIconExtensions)
            if (auto file = base / (icon + extension); isFile(file))
                return file;
    return std::nullopt;
}

// Returns null for a theme that does not exist, and caches that answer too so the folders are not
// scanned again. The shared pointer keeps a theme alive for its user even if setSearchPaths clears
// the cache meanwhile.
std::shared_ptr<const IconTheme::Theme> IconTheme::theme(const std::string& name) const
{
    if (!isPlainName(name))
        return nullptr;
    std::lock_guard lock(m_mutex);
    auto found = m_themes.find(name);
    if (found == m_themes.end()) {
        // readTheme uses m_searchPaths without locking, so it relies on the mutex held here.
        auto read = readTheme(name);
        found = m_themes.emplace(name, read.roots.empty() ? nullptr : std::make_shared<const Theme>(std::move(read))).first;
    }
    return found->second;
}

// The theme's index is the first index.theme found; its icon folders may sit
// in any base folder that has a folder of the theme's name.
IconTheme::Theme IconTheme::readTheme(const std::string& name) const
{
    Theme theme;
    std::optional<std::filesystem::path> index;
    for (const auto& base : m_searchPaths) {
        std::error_code error;
        if (!std::filesystem::is_directory(base / name, error))
            continue;
        theme.roots.push_back(base / name);
        if (!index && isFile(base / name / "index.theme"))
            index = base / name / "index.theme";
    }
    // Folders without an index do not make a theme; clearing the roots is how theme() learns of
    // it.
    if (!index) {
        theme.roots.clear();
        return theme;
    }
    auto groups = readIni(*index);
    // Without this group an empty one is created, which gives a theme with no parents and no
    // folders.
    const auto& header = groups["Icon Theme"];
    if (auto inherits = header.find("Inherits"); inherits != header.end())
        theme.inherits = splitList(inherits->second);
    std::vector<std::string> folders;
    for (const char* key : { "Directories", "ScaledDirectories" })
        if (auto list = header.find(key); list != header.end())
            for (auto& folder : splitList(list->second))
                folders.push_back(std::move(folder));
    // A listed folder counts only if it has a group of its own with a positive Size; the others
    // are skipped.
    for (const auto& folder : folders) {
        const auto group = groups.find(folder);
        if (group == groups.end())
            continue;
        const auto& keys = group->second;
        Directory directory;
        directory.path = folder;
        directory.size = intValue(keys, "Size", 0);
        if (directory.size <= 0)
            continue;
        directory.scale = std::max(1, intValue(keys, "Scale", 1));
        // Both limits default to the nominal size, so a scalable folder without them fits that one
        // size only.
        directory.minSize = intValue(keys, "MinSize", directory.size);
        directory.maxSize = intValue(keys, "MaxSize", directory.size);
        directory.threshold = intValue(keys, "Threshold", 2);
        const auto type = keys.find("Type");
        const std::string typeName = type == keys.end() ? "Threshold" : type->second;
        // A missing or unknown type is treated as Threshold.
        directory.type = typeName == "Fixed"      ? Directory::Type::Fixed
                         : typeName == "Scalable" ? Directory::Type::Scalable
                                                  : Directory::Type::Threshold;
        theme.directories.push_back(std::move(directory));
    }
    return theme;
}

// The scale must be equal, so a folder of size 24 at scale 2 does not match size 48 at scale 1. A
// threshold folder of size 48 with threshold 2 accepts 46 to 50.
bool IconTheme::Directory::matchesSize(int iconSize, int iconScale) const
{
    if (scale != iconScale)
        return false;
    switch (type) {
    case Type::Fixed:
        return size == iconSize;
    case Type::Scalable:
        return minSize <= iconSize && iconSize <= maxSize;
    case Type::Threshold:
        return size - threshold <= iconSize && iconSize <= size + threshold;
    }
    return false;
}

int IconTheme::Directory::sizeDistance(int iconSize, int iconScale) const
{
    // Distances are in real pixels, size times scale, so 24 at scale 2 is at distance 0 from 48 at
    // scale 1. A scalable folder from 16 to 256 at scale 1 is 44 away from a wanted 300.
    const int wanted = iconSize * iconScale;
    switch (type) {
    case Type::Fixed:
        return std::abs(size * scale - wanted);
    case Type::Scalable:
        if (wanted < minSize * scale)
            return minSize * scale - wanted;
        if (wanted > maxSize * scale)
            return wanted - maxSize * scale;
        return 0;
    case Type::Threshold:
        if (wanted < (size - threshold) * scale)
            return minSize * scale - wanted;
        if (wanted > (size + threshold) * scale)
            return wanted - maxSize * scale;
        return 0;
    }
    return 0;
}

} // namespace ui
