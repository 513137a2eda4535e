/*
 * Builds a hot key from an identifier, a key combination and an object it shares ownership of;
 * VMHotkeyCenter keeps the state of a press in it.
 */
#include "VCommonUI/VMHotkey.h"

std::shared_ptr<VMHotkey> VMHotkey::create(std::string identifier, VMHotkeyCombo keyCombo,
                                           std::shared_ptr<base::Object> object)
{
    return std::shared_ptr<VMHotkey>(new VMHotkey(std::move(identifier), keyCombo, std::move(object)));
}

VMHotkey::VMHotkey(std::string identifier, VMHotkeyCombo keyCombo, std::shared_ptr<base::Object> object)
    : m_identifier(std::move(identifier))
    , m_keyCombo(keyCombo)
    , m_object(std::move(object))
{
}
