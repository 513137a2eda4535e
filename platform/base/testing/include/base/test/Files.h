#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace base::test {

// The whole content of a file, empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// Replaces a file's content by the text.
void writeFile(const std::filesystem::path& path, std::string_view text);

}
