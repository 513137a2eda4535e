#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "base/Value.h"

namespace ui::files {

// The whole file; nullopt when it cannot be read.
inline std::optional<base::Bytes> readFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    base::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

} // namespace ui::files
