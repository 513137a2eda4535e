/*
 * Finds the theme icon, tint and size that stand for an image name, and loads such icons as vector
 * images. entryFor reads the table of the current resource folder when its path is new, then
 * searches it; svgForIcon asks the icon theme and remembers the answer. The two caches are
 * separate: entries last until the path changes, images until forgetIcons. One mutex covers both,
 * and loadFrom relies on its caller holding it.
 */
#include "ThemeIconTable.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "ImageNames.h"
#include "base/Log.h"
#include "base/Singleton.h"
#include "base/Strings.h"
#include "ui/IconTheme.h"
#include "ui/Image.h"

namespace ui {

namespace {

// The size icons are looked up at: the theme's scalable icons serve any size.
constexpr int kLookupSize = 32;

// "#RRGGBB" or "#RRGGBBAA"; null for anything else.
ColorRef parseTint(const std::string& text)
{
    // The length test makes the front character safe to read and guarantees that the loop below
    // finds digits in full pairs.
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return nullptr;
    // Alpha starts at 1, so the short form is opaque: "#FF8000" gives 1, 128/255, 0 and alpha 1.
    double channels[4] = { 0, 0, 0, 1 };
    for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const int high = base::hexDigitValue(text[i]), low = base::hexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            return nullptr;
        channels[channel] = (high * 16 + low) / 255.0;
    }
    return Color::colorWithSRGBRed(channels[0], channels[1], channels[2], channels[3]);
}

// "16" (a square) or "20x16"; nothing for anything else.
std::optional<Size> parseSize(const std::string& text)
{
    const auto x = text.find('x');
    auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The digits must be used up to the last one, so "16p" fails, as do an empty part, an
        // overflowing number and anything outside 1 to 4096.
        if (error != std::errc {} || end != digits.data() + digits.size() || value <= 0 || value > 4096)
            return std::nullopt;
        return value;
    };
    const std::string_view all(text);
    // Without an 'x' the substring is the whole text, and the height below reuses its number: "16"
    // gives 16 by 16.
    auto wide = number(all.substr(0, x));
    auto high = x == std::string::npos ? wide : number(all.substr(x + 1));
    if (!wide || !high)
        return std::nullopt;
    return Size { double(*wide), double(*high) };
}

std::string withoutImageExtension(std::string_view name)
{
    std::filesystem::path path(name);
    return hasImageExtension(path) ? path.replace_extension().string() : std::string(name);
}

} // namespace

ThemeIconTable* ThemeIconTable::shared()
{
    static base::Singleton<ThemeIconTable> instance([] { return std::make_shared<ThemeIconTable>(); });
    return instance.get();
}

std::map<std::string, ThemeIconTable::Entry> ThemeIconTable::parse(std::string_view text)
{
    std::map<std::string, Entry> entries;
    std::istringstream in { std::string(text) };
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream fields(line);
        std::string name, icon, tint, extra;
        // Blank lines end here without a warning. Only the first field is tested, so a '#' further
        // along can still start a tint.
        if (!(fields >> name) || name.front() == '#')
            continue;
        fields >> icon;
        Entry entry { icon, nullptr, {} };
        bool valid = !icon.empty();
        for (std::string field; valid && fields >> field;) {
            // A second '#' field falls through to parseSize, which refuses it. Parsed sizes are at
            // least 1, so a width of 0 means no size was given yet, and a second size makes the
            // line bad.
            if (field.front() == '#' && !entry.tint)
                valid = (entry.tint = parseTint(field)) != nullptr;
            else if (auto size = parseSize(field); size && entry.size.width == 0)
                entry.size = *size;
            else
                valid = false;
        }
        if (!valid) {
            base::Log::warning("ui", "theme icon table line " + std::to_string(number)
                                         + " is not 'name icon [#tint] [size]'");
            continue;
        }
        // When a name occurs twice, the later line wins.
        entries[name] = std::move(entry);
    }
    return entries;
}

void ThemeIconTable::loadFrom(const std::filesystem::path& path)
{
    if (m_loadedPath == path)
        return;
    // The path is noted before reading, so a missing file gives an empty table and is not tried
    // again. Changes to a file already read go unnoticed while the path stays the same.
    m_loadedPath = path;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    m_entries = parse(text.str());
}

std::optional<ThemeIconTable::Entry> ThemeIconTable::entryFor(std::string_view imageName)
{
    std::lock_guard lock(m_mutex);
    // The path is worked out on each call, so switching the resource folder brings in its table at
    // the next lookup.
    loadFrom(Image::resourceDirectory() / Image::kThemeIconTable);
    for (const auto& key : { std::string(imageName), withoutImageExtension(imageName) }) {
        if (auto found = m_entries.find(key); found != m_entries.end())
            return found->second;
    }
    return std::nullopt;
}

void ThemeIconTable::forgetIcons()
{
    std::lock_guard lock(m_mutex);
    // The table's entries stay, since they depend on the resource folder and not on the theme.
    m_svgs.clear();
}

SvgImageRef ThemeIconTable::svgForIcon(const std::string& icon)
{
    std::lock_guard lock(m_mutex);
    if (auto found = m_svgs.find(icon); found != m_svgs.end())
        return found->second;
    auto* theme = IconTheme::defaultTheme();
    auto file = theme ? theme->lookupIcon(icon, kLookupSize) : std::nullopt;
    SvgImageRef svg = file && file->extension() == ".svg" ? SvgImage::imageWithContentsOfFile(*file) : nullptr;
    // Null results are stored too, so an icon the theme lacks is not looked up again until
    // forgetIcons.
    m_svgs.emplace(icon, svg);
    return svg;
}

} // namespace ui
