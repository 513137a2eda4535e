#pragma once

#include <array>
#include <filesystem>

namespace ui {

// The file extensions resource images are stored with.
inline constexpr std::array kImageExtensions { ".png", ".jpg", ".jpeg", ".bmp" };

// Whether a name ends with one of those extensions.
inline bool hasImageExtension(const std::filesystem::path& name)
{
    const auto extension = name.extension().string();
    for (auto known : kImageExtensions)
        if (extension == known)
            return true;
    return false;
}

} // namespace ui
