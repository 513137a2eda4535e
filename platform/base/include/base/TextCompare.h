#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Strings.h"

namespace base {

class Locale;

// How two texts are compared or searched, with the platform's option values.
enum class CompareOptions : uint32_t {
    None = 0,
    CaseInsensitive = 1,
    // Code unit by code unit: "é" and "e" followed by a combining acute differ.
    Literal = 2,
    // Search from the end.
    Backwards = 4,
    // Search only at the start (or, with Backwards, at the end).
    Anchored = 8,
    // Runs of digits compare by value: "file2" before "file10".
    Numeric = 64,
    DiacriticInsensitive = 128,
    // Full-width and half-width forms match their ordinary forms.
    WidthInsensitive = 256,
    // Texts that the other options make equal still get an order.
    ForcedOrdering = 512,
};

constexpr CompareOptions operator|(CompareOptions a, CompareOptions b)
{
    return static_cast<CompareOptions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool hasOption(CompareOptions options, CompareOptions option)
{
    return (static_cast<uint32_t>(options) & static_cast<uint32_t>(option)) != 0;
}

// Orders two texts: -1, 0 or 1. Without a locale the order is that of the
// texts' UTF-16 units after the options' folding (canonically equivalent texts
// are equal unless Literal is given). With a locale the locale's collation
// decides ("a" before "B"), and the options set its strength.
int compare(std::string_view a, std::string_view b, CompareOptions options = CompareOptions::None,
            const Locale* locale = nullptr);
// In the current locale.
int localizedCompare(std::string_view a, std::string_view b);
int localizedCaseInsensitiveCompare(std::string_view a, std::string_view b);
// The order of file names in the platform's file browser: current locale,
// letter case ignored but used to break ties, digit runs by value. "/Hello"
// comes before "/help" and "file2" before "file10".
int localizedStandardCompare(std::string_view a, std::string_view b);

// The first occurrence of `needle` in `text` (the last one with Backwards), in
// UTF-16 units, within searchRange when given. A match never splits a character
// from its combining marks; a match that ends on a letter whose marks the
// options ignore takes the marks in. {kNotFound, 0} for no match or an empty needle.
Range rangeOfString(std::string_view text, std::string_view needle, CompareOptions options,
                    std::optional<Range> searchRange = std::nullopt, const Locale* locale = nullptr);
bool containsString(std::string_view text, std::string_view needle, CompareOptions options = CompareOptions::None);
bool localizedCaseInsensitiveContainsString(std::string_view text, std::string_view needle);
// Case- and diacritic-insensitive containment in the current locale: "cafe" is
// found in "Café". What a search field's filter uses.
bool localizedStandardContainsString(std::string_view text, std::string_view needle);

// The text with the folding the options ask for (case, diacritics, width).
std::string stringByFoldingWithOptions(std::string_view text, CompareOptions options, const Locale* locale = nullptr);

// Unicode casing. Without a locale the rules are the same everywhere; with one,
// the language's own rules apply (Turkish "i" uppercases to "İ").
std::string uppercaseString(std::string_view text, const Locale* locale = nullptr);
std::string lowercaseString(std::string_view text, const Locale* locale = nullptr);
// The first letter of every word in upper case, the rest in lower case.
std::string capitalizedString(std::string_view text, const Locale* locale = nullptr);

} // namespace base
