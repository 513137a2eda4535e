/*
 * Decides whether a key-down event triggers a key equivalent, given as a key string and a modifier
 * mask. The characters the event typed are compared with the key first, and the held modifiers
 * with the required ones after that. Both modifier sets are cut down to kKeyEquivalentModifiers,
 * so other flags on the event cannot spoil a match.
 */
#include "ui/KeyEquivalent.h"

#include <cctype>
#include <string>

namespace ui {

namespace {

bool isUpperLetter(std::string_view key) { return key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z'; }
bool isLetter(std::string_view key) { return key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0])); }

std::string lowered(std::string_view text)
{
    std::string result(text);
    for (auto& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// The characters the event typed, ignoring modifiers other than Shift.
std::string_view typedCharacters(const Event& event)
{
    return event.charactersIgnoringModifiers().empty() ? std::string_view(event.characters())
                                                       : std::string_view(event.charactersIgnoringModifiers());
}

bool sameKey(std::string_view key, std::string_view typed)
{
    if (key == "\r" && typed == "\x03") // keypad Enter
        return true;
    // Letters compare without case because Shift is judged through the modifiers.
    return isLetter(key) ? lowered(key) == lowered(typed) : key == typed;
}

} // namespace

bool keyEquivalentMatches(std::string_view key, ModifierFlags mask, const Event& event)
{
    if (key.empty() || event.type() != EventType::KeyDown)
        return false;
    auto typed = typedCharacters(event);
    if (!sameKey(key, typed))
        return false;
    // An uppercase key asks for Shift by itself: with an empty mask "S" requires Shift and "s"
    // requires nothing.
    ModifierFlags required = (mask & kKeyEquivalentModifiers) | (isUpperLetter(key) ? Modifier::Shift : 0);
    ModifierFlags held = event.modifierFlags() & kKeyEquivalentModifiers;
    if (held == required)
        return true;
    // A symbol typed with Shift ("?" on "/") carries the Shift in the character itself.
    return !isLetter(key) && held == (required | Modifier::Shift);
}

} // namespace ui
