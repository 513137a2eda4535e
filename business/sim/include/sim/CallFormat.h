#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <vector>

#include "qorlib/QorString.h"
#include "sim/RecordFormat.h"

// How the simulated business layer writes the arguments of a call: one line a
// person can read, the same on every run (objects are "object" or "null", never
// an address).
namespace sim {

// Text in double quotes, with quotes, backslashes and control characters
// escaped so that a logged call stays on one line.
std::string quoted(std::string_view text);

template <class T>
std::string formatArgument(const T& value);

// A list: its elements in brackets, "[1, 2]".
template <class T>
std::string formatArgument(const std::vector<T>& values)
{
    std::string text = "[";
    for (const T& value : values)
        text += (text.size() > 1 ? ", " : "") + formatArgument(value);
    return text + "]";
}

template <class T>
std::string formatArgument(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>)
        return std::to_string(value);
    else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
        return value ? quoted(value) : "null";
    else if constexpr (std::is_null_pointer_v<T>)
        return "null";
    else if constexpr (std::is_pointer_v<T>)
        return value ? "object" : "null";
    else if constexpr (std::is_same_v<T, Qor::CStringT<char>>)
        return quoted(value.view());
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return quoted(std::string_view(value));
    else if constexpr (requires { formatRecord(value); })
        return formatRecord(value);
    else
        static_assert(!sizeof(T), "no readable form for this argument type");
}

// The arguments, each formatted, separated by ", ".
template <class... Args>
std::string formatArguments(const Args&... args)
{
    std::string text;
    ((text += (text.empty() ? "" : ", ") + formatArgument(args)), ...);
    return text;
}

} // namespace sim
