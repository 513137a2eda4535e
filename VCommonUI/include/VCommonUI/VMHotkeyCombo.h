#pragma once

#include <cstdint>

#include "ui/Event.h"

// A key and the modifier keys held with it (the platform's modifier flags;
// only Shift, Control, Option and Command count).
class VMHotkeyCombo {
public:
    VMHotkeyCombo(uint16_t keyCode, ui::ModifierFlags modifiers);
    static VMHotkeyCombo keyComboWithKeyCode(uint16_t keyCode, ui::ModifierFlags modifiers)
    {
        return VMHotkeyCombo(keyCode, modifiers);
    }

    uint16_t keyCode() const { return m_keyCode; }
    ui::ModifierFlags modifiers() const { return m_modifiers; }
    // A key without modifier keys (the space bar of push-to-talk).
    bool isSingleKeyCombo() const { return m_modifiers == 0; }
    // A key event of this key with exactly these modifier keys.
    bool matchesEvent(const ui::Event& event) const;

    bool operator==(const VMHotkeyCombo&) const = default;

private:
    uint16_t m_keyCode;
    ui::ModifierFlags m_modifiers;
};
