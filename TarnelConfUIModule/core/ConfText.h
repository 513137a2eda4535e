#pragma once

#include <optional>
#include <string>

#include "qorlib/QorString.h"

// Text across the conference interfaces: UTF-8 in a Qor string. A nil text
// goes over as the empty one, and an empty one comes back as nil.
inline std::optional<std::string> confTextOrNil(const Qor::CStringT<char>& text)
{
    return text.IsEmpty() ? std::nullopt : std::optional<std::string>(text.str());
}

inline Qor::CStringT<char> confTextOf(const std::optional<std::string>& text)
{
    return text ? Qor::CStringT<char>(*text) : Qor::CStringT<char>();
}
