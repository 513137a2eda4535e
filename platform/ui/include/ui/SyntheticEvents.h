#pragma once

#include <cstdint>
#include <string>

#include "ui/Event.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {

// Input made by a program in a person's place (a UI script, an accessibility
// client, a test): events built as the devices would deliver them and sent
// through the application, so event monitors, hit-testing, the responder
// chain and key equivalents treat them as real input.
class SyntheticEvents {
public:
    // Mouse down and up at a point of the window's base coordinates.
    static void click(const WindowRef& window, Point location, int clickCount = 1);
    // The pointer moved, no button held, to a point of the window's base
    // coordinates: the tracking areas it entered and left hear of it.
    static void moveMouse(const WindowRef& window, Point location);
    // A click at the centre of the view's visible part (of its bounds when
    // none shows). The window's hit-testing picks the view that gets it, so a
    // hidden view, a view covered by another or a disabled control does not
    // act on it. False, and nothing sent, when the view is in no window.
    static bool clickView(const View& view, int clickCount = 1);
    // Key down and key up of one key, with the modifiers held; the
    // characters ignoring modifiers are the characters.
    static void pressKey(const WindowRef& window, uint16_t keyCode, const std::string& characters, ModifierFlags flags);
};

} // namespace ui
