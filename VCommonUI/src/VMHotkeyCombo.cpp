/*
 * Matches a key event against a stored key code and modifier set; both sides are masked with the
 * same modifier set, so flags outside it never prevent a match.
 */
#include "VCommonUI/VMHotkeyCombo.h"

#include "ui/KeyEquivalent.h"

VMHotkeyCombo::VMHotkeyCombo(uint16_t keyCode, ui::ModifierFlags modifiers)
    : m_keyCode(keyCode)
    , m_modifiers(modifiers & ui::kKeyEquivalentModifiers)
{
}

bool VMHotkeyCombo::matchesEvent(const ui::Event& event) const
{
    return event.isKeyEvent() && event.keyCode() == m_keyCode
        && (event.modifierFlags() & ui::kKeyEquivalentModifiers) == m_modifiers;
}
