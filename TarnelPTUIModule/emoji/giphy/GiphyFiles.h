#pragma once

#include <optional>
#include <string>

#include "base/Value.h"

// What the GIF manager reads of the messenger's GIF information.
namespace giphy_files {

// Whether the path names an existing file; NO for nil or empty.
bool exists(const std::optional<std::string>& path);
// The text under the key; nil when it is missing or not a text.
std::optional<std::string> textOf(const base::Dictionary& info, const char* key);

} // namespace giphy_files
