#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Small helpers for addresses handed between the window system and programs.
namespace ui::urltext {

// True when the text starts with a scheme ("https:", "mailto:"): a letter,
// then letters, digits, "+", "-" or ".", then a colon.
bool hasScheme(std::string_view url);
// "file://" and the absolute path, percent-encoded.
std::string fileUrlFromPath(const std::filesystem::path& path);
// The path of a "file://" address; nullopt for any other address.
std::optional<std::filesystem::path> pathFromFileUrl(std::string_view url);

} // namespace ui::urltext
