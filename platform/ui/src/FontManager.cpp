/*
 * Holds the fonts an application registers by name beside the built-in ones. One mutex guards two
 * maps, name to face and, for colour emoji fonts, name to file; an emoji font is entered in both.
 */
#include "ui/FontManager.h"

#include <memory>

#include "FontFaces.h"
#include "base/Singleton.h"

namespace ui {

namespace {

base::Singleton<FontManager> g_fontManager([] { return std::make_shared<FontManager>(); });

} // namespace

FontManager* FontManager::sharedFontManager() { return g_fontManager.get(); }

bool FontManager::registerFont(const std::string& name, Font::Face face)
{
    // Built-in names are refused because Font looks in their table first, so such a registration
    // would never be reached.
    if (name.empty() || fontfaces::faceNamed(name))
        return false;
    std::lock_guard lock(m_mutex);
    // emplace keeps an existing entry, so registering a name twice returns false and leaves the
    // first face in place.
    return m_registered.emplace(name, face).second;
}

bool FontManager::unregisterFont(std::string_view name)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_registered.find(name);
    if (found == m_registered.end())
        return false;
    m_registered.erase(found);
    // Otherwise the name, registered again as an ordinary font, would still be taken for an emoji
    // font.
    m_colorEmojiFiles.erase(std::string(name));
    return true;
}

std::optional<Font::Face> FontManager::registeredFace(std::string_view name) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_registered.find(name);
    return found == m_registered.end() ? std::nullopt : std::optional(found->second);
}

bool FontManager::registerColorEmojiFont(const std::string& name, std::filesystem::path file)
{
    if (!registerFont(name, Font::Face::SansRegular))
        return false;
    std::lock_guard lock(m_mutex);
    m_colorEmojiFiles[name] = std::move(file);
    return true;
}

std::optional<std::filesystem::path> FontManager::colorEmojiFontFile(std::string_view name) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_colorEmojiFiles.find(name);
    return found == m_colorEmojiFiles.end() ? std::nullopt : std::optional(found->second);
}

} // namespace ui
