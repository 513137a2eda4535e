#pragma once

#include <string_view>

#include "base/Strings.h"

namespace base {

// The platform's standard character classes over all of Unicode, by general
// category:
//   Letter: L* and M*;  DecimalDigit: Nd;  Alphanumeric: L*, M* and N*;
//   Punctuation: P*;  Symbol: S*;  Control: Cc and Cf;  Uppercase: Lu and Lt;
//   Lowercase: Ll;  CapitalizedLetter: Lt;  NonBase: M*;
//   Whitespace: Zs and tab;  Newline: U+000A-U+000D, U+0085, U+2028, U+2029;
//   WhitespaceAndNewline: both.
// The white-space classes hold the same characters as Strings.h's sets.
enum class CharacterClass {
    Letter,
    DecimalDigit,
    Alphanumeric,
    Punctuation,
    Symbol,
    Control,
    Uppercase,
    Lowercase,
    CapitalizedLetter,
    NonBase,
    Whitespace,
    Newline,
    WhitespaceAndNewline,
};

bool isCharacterInClass(char32_t codePoint, CharacterClass characterClass);
// The value 0-9 of a decimal digit of any script (the DecimalDigit class);
// -1 for any other character.
int decimalDigitValue(char32_t codePoint);
// The first character of the class in `text` (the last one when backwards), in
// UTF-16 units; {kNotFound, 0} when there is none.
Range rangeOfCharacterFromClass(std::string_view text, CharacterClass characterClass, bool backwards = false);

} // namespace base
