#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The platform's key codes by what a person calls a key: an ANSI letter or
// digit (either case), or a key name ("Return", "Tab", "Space", "Delete",
// "Escape", "Enter", "ForwardDelete", "Left", "Right", "Down", "Up").
// Input methods and scripts turn what they get into key events through it.
class KeyNames {
public:
    static std::optional<uint16_t> keyCodeForCharacter(char character);
    static std::optional<uint16_t> keyCodeNamed(std::string_view name);
    // The characters a named key types (Return "\r", Tab "\t", ...); empty for
    // keys that type none or whose characters depend on the layout.
    static std::string charactersOfKey(uint16_t keyCode);
};

} // namespace ui
