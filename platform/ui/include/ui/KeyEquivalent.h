#pragma once

#include <string_view>

#include "ui/Event.h"

namespace ui {

// The modifier keys that take part in key equivalents.
inline constexpr ModifierFlags kKeyEquivalentModifiers = Modifier::Shift | Modifier::Control | Modifier::Option | Modifier::Command;

// Whether a key-down event is the key equivalent `key` with the modifier keys
// `mask`, as menus and buttons match them: the event's characters (ignoring
// modifiers) equal the key, letters without regard to case, and the event's
// modifier keys are exactly the mask. An upper-case letter asks for Shift as
// well; a symbol that needs Shift to type ("?") matches with Shift held. The
// keypad's Enter answers to Return ("\r"). An empty key matches nothing.
bool keyEquivalentMatches(std::string_view key, ModifierFlags mask, const Event& event);

} // namespace ui
