#pragma once

#include <string>

#include "VCommonUI/VPBundleHelper.h"

namespace chat_pane {

// A text of the pane, localized by key.
inline std::string text(const char* key) { return VPBundleHelper::localizedString(key); }

} // namespace chat_pane
