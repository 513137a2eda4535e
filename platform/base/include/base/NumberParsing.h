#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Strict readers of numbers that a user typed or a file holds. Unlike the
// platform's lenient scanners (Value::intValue reads "12abc" as 12 and "abc" as
// 0), these take the whole text or nothing: white space around the number is
// allowed, anything else after it, an empty text or a value out of range gives
// nullopt. Digits are ASCII; the decimal point is "." whatever the locale (use
// NumberFormatter for localized text).
namespace base {

// An optional sign and decimal digits: " -42 " is -42; "4 2", "0x10", "1.0" fail.
std::optional<int64_t> parseInteger(std::string_view text);
// An optional sign, digits with an optional fraction ("1.5", ".5", "5.") and an
// optional exponent ("1e3"). "nan", "inf" and hexadecimal forms fail, as does a
// value too large for a double.
std::optional<double> parseDouble(std::string_view text);

} // namespace base
