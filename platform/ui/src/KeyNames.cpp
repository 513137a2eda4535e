/*
 * Translates between keys and key codes through fixed tables: from a character or a key's name to
 * its code, and from a code to the characters the key types. The lookups share no state; the two
 * from text to a code answer nullopt for what they don't know, the reverse one an empty string.
 */
#include "ui/KeyNames.h"

#include <array>
#include <cctype>
#include <utility>

#include "ui/Event.h"

namespace ui {

namespace {

// The platform's key codes of the ANSI letters, in alphabetical order.
constexpr std::array<uint16_t, 26> kLetterKeyCodesByName { 0, 11, 8, 2, 14, 3, 5, 4, 34, 38, 40, 37, 46,
                                                           45, 31, 35, 12, 15, 1, 17, 32, 9, 13, 7, 16, 6 };
// The platform's key codes of the digits 0 to 9.
constexpr std::array<uint16_t, 10> kDigitKeyCodesByName { 29, 18, 19, 20, 21, 23, 22, 26, 28, 25 };

// Names match exactly, including case, so "return" is not found.
constexpr std::array<std::pair<std::string_view, uint16_t>, 11> kKeysByName { {
    { "Return", KeyCode::Return },
    { "Tab", KeyCode::Tab },
    { "Space", KeyCode::Space },
    { "Delete", KeyCode::Delete },
    { "Escape", KeyCode::Escape },
    { "Enter", KeyCode::KeypadEnter },
    { "ForwardDelete", KeyCode::ForwardDelete },
    { "Left", KeyCode::LeftArrow },
    { "Right", KeyCode::RightArrow },
    { "Down", KeyCode::DownArrow },
    { "Up", KeyCode::UpArrow },
} };

} // namespace

std::optional<uint16_t> KeyNames::keyCodeForCharacter(char character)
{
    const int lower = std::tolower(static_cast<unsigned char>(character));
    // The distance from 'a' is the table index: 'C' is lowered to 'c', index 2, which gives code
    // 8.
    if (lower >= 'a' && lower <= 'z')
        return kLetterKeyCodesByName[size_t(lower - 'a')];
    if (character >= '0' && character <= '9')
        return kDigitKeyCodesByName[size_t(character - '0')];
    if (character == ' ')
        return KeyCode::Space;
    return std::nullopt;
}

std::optional<uint16_t> KeyNames::keyCodeNamed(std::string_view name)
{
    for (const auto& [keyName, code] : kKeysByName)
        if (keyName == name)
            return code;
    return std::nullopt;
}

std::string KeyNames::charactersOfKey(uint16_t keyCode)
{
    switch (keyCode) {
    case KeyCode::Return: return "\r";
    // Differs from Return's "\r", so the two keys can be told apart by their characters.
    case KeyCode::KeypadEnter: return "\x03";
    case KeyCode::Tab: return "\t";
    case KeyCode::Delete: return "\x7f";
    case KeyCode::Escape: return "\x1b";
    case KeyCode::Space: return " ";
    // Letters, digits and arrows also end here.
    default: return {};
    }
}

} // namespace ui
