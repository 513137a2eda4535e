#pragma once

#include <optional>
#include <string>

// The phone's texts are nil or UTF-8 strings.
namespace phone_text {

inline bool hasCharacters(const std::optional<std::string>& text) { return text && !text->empty(); }

} // namespace phone_text
