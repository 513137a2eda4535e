#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "ui/Font.h"

namespace ui::fontfaces {

// The file of a face in the font folder ("LiberationSans-Bold.ttf").
std::string_view fileName(Font::Face face);
// The file of a colour emoji font (registered with the font manager); nullopt
// for any other font.
std::optional<std::filesystem::path> colorEmojiFile(const Font& font);
std::string_view familyName(Font::Face face);
bool isBold(Font::Face face);
// The face an installed font name stands for; nullopt for an unknown name.
std::optional<Font::Face> faceNamed(std::string_view name);

} // namespace ui::fontfaces
