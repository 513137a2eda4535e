#pragma once

#include <cstdint>
#include <string>

#include "ui/Event.h"

// Xlib after the platform's headers: its macros (None, Above ...) would rename their names.
#include <X11/Xlib.h>

namespace ui::x11 {

// Turns the X server's input into the platform's events. Locations go from
// X's window coordinates (origin top left, y down) to the window's base
// coordinates (origin bottom left, y up) with the window's frame height.
class X11EventTranslator {
public:
    static ModifierFlags modifiersFromState(unsigned int state);
    // The platform key code of an X key symbol (letters, digits, the named
    // keys); 0xffff for a key without one.
    static uint16_t keyCodeFromKeySym(unsigned long keySym);
    static Point baseLocation(int x, int y, double frameHeight) { return { double(x), frameHeight - y }; }

    // Null for an event that is no input of the platform's kinds.
    static EventRef mouseButton(const XButtonEvent& event, int windowNumber, double frameHeight, int clickCount);
    static EventRef mouseMotion(const XMotionEvent& event, int windowNumber, double frameHeight);
    static EventRef key(XKeyEvent& event, int windowNumber);
};

} // namespace ui::x11
