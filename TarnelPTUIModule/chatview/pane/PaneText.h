#pragma once

#include <optional>
#include <string>

#include "VCommonUI/VPBundleHelper.h"

// Small text helpers the chat pane's files share.
namespace chatpane {

// The localized text of a key of the module's table.
inline std::string text(const char* key) { return VPBundleHelper::localizedString(key); }

// A value that is missing or empty.
inline bool isEmpty(const std::optional<std::string>& value) { return !value || value->empty(); }

} // namespace chatpane
