#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/AttributedString.h"

// The add-contact window's composed texts.
namespace addbuddy {

// "OK (5)": the title and the seconds left.
std::string countdownTitle(const std::string& title, int64_t seconds);
// The first `most` characters (UTF-16 units, as the platform counts) and
// "..." when the name is longer; else the name itself.
std::string shortenedName(std::string_view name, uint64_t most);
// The name in the bold 13-point system font, a space and the state in the
// regular one, both dark grey and centred.
ui::AttributedString addedTitle(const std::string& name, const std::string& state);

} // namespace addbuddy
