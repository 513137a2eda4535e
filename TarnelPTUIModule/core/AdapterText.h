#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qorlib/QorString.h"

// How text crosses between the windows and the business interfaces: the
// business layer takes and gives UTF-8 in the library's strings; the windows
// hold platform strings, nil being an empty optional.

// The UTF-8 bytes of a platform string as a library string; nil gives the
// empty text.
Qor::CStringT<char> qorTextFromString(std::string_view text);
// The same through the library's own conversion (invalid bytes become
// U+FFFD); nil gives the empty text.
Qor::CStringT<char> cstring_from_nsstring(const std::optional<std::string>& text);
// A text coming back: nil when it is empty.
std::optional<std::string> stringOrNilFromQorText(const Qor::CStringT<char>& text);
