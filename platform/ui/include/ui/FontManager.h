#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "ui/Font.h"

namespace ui {

// The fonts the process has registered for its own use beside the installed
// ones (as an application registers a font file it brings): a registered name
// then resolves to the face it was registered with, through Font::fontWithName,
// until it is unregistered or the platform state is reset. Thread-safe.
class FontManager final : public base::Object {
public:
    // The process's one font manager; null once released.
    static FontManager* sharedFontManager();

    // NO for an empty name or one that is already installed or registered.
    bool registerFont(const std::string& name, Font::Face face);
    // NO when the name was not registered.
    bool unregisterFont(std::string_view name);
    // The face a registered name stands for; nullopt for any other name.
    std::optional<Font::Face> registeredFace(std::string_view name) const;

    // Registers a colour emoji font file under `name`: its glyphs and advances
    // come from that file, and it draws each composed character (an emoji with
    // its modifier or joiners, a flag, a keycap) as one picture. NO as for
    // registerFont. unregisterFont undoes it.
    bool registerColorEmojiFont(const std::string& name, std::filesystem::path file);
    // The file of a name registered as a colour emoji font; nullopt otherwise.
    std::optional<std::filesystem::path> colorEmojiFontFile(std::string_view name) const;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, Font::Face, std::less<>> m_registered;
    std::map<std::string, std::filesystem::path, std::less<>> m_colorEmojiFiles;
};

} // namespace ui
