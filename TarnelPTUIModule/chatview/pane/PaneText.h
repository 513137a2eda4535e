#pragma once

#include <optional>
#include <string>

#include "VCommonUI/VPBundleHelper.h"

namespace chat_pane {

// A text of the pane, localized by key.
inline std::string text(const char* key) { return VPBundleHelper::localizedString(key); }

// A value that is missing or empty.
inline bool isEmpty(const std::optional<std::string>& value) { return !value || value->empty(); }

} // namespace chat_pane
