/*
 * A text field that shows one bullet per character, or nothing when bullets are off.
 */
#include "ui/SecureTextField.h"

namespace ui {

SecureTextFieldRef SecureTextField::create(const Rect& frame) { return SecureTextFieldRef(new SecureTextField(frame)); }

SecureTextField::SecureTextField(const Rect& frame)
    : TextField(frame)
{
}

std::string SecureTextField::shownText(const std::string& text) const
{
    if (!m_echosBullets)
        return {};
    std::string bullets;
    // Skips UTF-8 continuation bytes: "é" is C3 A9, and only C3 adds a bullet.
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80) // one bullet per character, not per byte
            bullets += "\u2022";
    return bullets;
}

} // namespace ui
