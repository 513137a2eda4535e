/*
 * Converts X button, motion and key events into platform events, one at a time and without keeping
 * any state, so the caller supplies the window number, frame height and click count. The mouse
 * paths flip the position through baseLocation, and every path turns X's state mask into flags
 * with modifiersFromState. The key path first looks for a platform key code; that code then
 * decides whether X's text is kept, replaced, or left out because the key is a modifier.
 */
#include "X11EventTranslator.h"

#include <array>
#include <utility>

#include "ui/KeyNames.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace ui::x11 {

namespace {

constexpr uint16_t kNoKeyCode = 0xffff;

constexpr std::array<std::pair<unsigned long, uint16_t>, 19> kNamedKeys { {
    { XK_Return, KeyCode::Return }, { XK_Tab, KeyCode::Tab }, { XK_ISO_Left_Tab, KeyCode::Tab },
    { XK_space, KeyCode::Space }, { XK_BackSpace, KeyCode::Delete }, { XK_Escape, KeyCode::Escape },
    { XK_Super_L, KeyCode::Command }, { XK_Super_R, KeyCode::Command }, { XK_Shift_L, KeyCode::Shift },
    { XK_Shift_R, KeyCode::Shift }, { XK_Alt_L, KeyCode::Option }, { XK_Control_L, KeyCode::Control },
    { XK_Control_R, KeyCode::Control }, { XK_KP_Enter, KeyCode::KeypadEnter }, { XK_Delete, KeyCode::ForwardDelete },
    { XK_Left, KeyCode::LeftArrow }, { XK_Right, KeyCode::RightArrow }, { XK_Down, KeyCode::DownArrow },
    { XK_Up, KeyCode::UpArrow },
} };

// The characters the platform gives the named keys that type none in X's view.
std::string charactersOfNamedKey(uint16_t code)
{
    // Space comes back empty so that key() keeps the text X itself delivers for it; an empty
    // answer means "use X's characters".
    return code == KeyCode::Space ? std::string() : KeyNames::charactersOfKey(code);
}

// Zero for a key that is no modifier, so key() can use the result both as the test and as the bit
// to change.
ModifierFlags modifierOfKey(uint16_t code)
{
    switch (code) {
    case KeyCode::Shift: return Modifier::Shift;
    case KeyCode::Control: return Modifier::Control;
    case KeyCode::Option: return Modifier::Option;
    case KeyCode::Command: return Modifier::Command;
    default: return 0;
    }
}

} // namespace

// Bits without a platform flag, such as the mouse button masks, are dropped: ShiftMask |
// Button1Mask gives just Shift.
ModifierFlags X11EventTranslator::modifiersFromState(unsigned int state)
{
    ModifierFlags flags = 0;
    if (state & ShiftMask)
        flags |= Modifier::Shift;
    if (state & LockMask)
        flags |= Modifier::CapsLock;
    if (state & ControlMask)
        flags |= Modifier::Control;
    if (state & Mod1Mask)
        flags |= Modifier::Option;
    if (state & Mod4Mask)
        flags |= Modifier::Command;
    return flags;
}

uint16_t X11EventTranslator::keyCodeFromKeySym(unsigned long keySym)
{
    // Latin letters and digits have the ASCII code as key symbol.
    const bool letterOrDigit = (keySym >= XK_a && keySym <= XK_z) || (keySym >= XK_A && keySym <= XK_Z)
        || (keySym >= XK_0 && keySym <= XK_9);
    // The result is dereferenced unchecked, so KeyNames must know a key for each ASCII letter, in
    // both cases, and each digit.
    if (letterOrDigit)
        return *KeyNames::keyCodeForCharacter(static_cast<char>(keySym));
    for (const auto& [sym, code] : kNamedKeys)
        if (sym == keySym)
            return code;
    return kNoKeyCode;
}

EventRef X11EventTranslator::mouseButton(const XButtonEvent& event, int windowNumber, double frameHeight,
                                         int clickCount)
{
    bool down = event.type == ButtonPress;
    Point at = baseLocation(event.x, event.y, frameHeight);
    ModifierFlags flags = modifiersFromState(event.state);
    // Buttons 4 to 7 are the wheel: one line a click.
    if (event.button >= 4 && event.button <= 7) {
        // X sends a press and a release for each wheel click; answering only the press keeps one
        // click at one line.
        if (!down)
            return nullptr;
        // Button 4 gives dy 1 and button 5 gives dy -1; 6 and 7 do the same for dx, and the other
        // axis stays 0.
        double dy = event.button == 4 ? 1 : event.button == 5 ? -1 : 0;
        double dx = event.button == 6 ? 1 : event.button == 7 ? -1 : 0;
        return Event::scrollEvent(at, dx, dy, windowNumber, flags);
    }
    EventType type = event.button == Button1 ? (down ? EventType::LeftMouseDown : EventType::LeftMouseUp)
        : event.button == Button3            ? (down ? EventType::RightMouseDown : EventType::RightMouseUp)
                                             : (down ? EventType::OtherMouseDown : EventType::OtherMouseUp);
    return Event::mouseEvent(type, at, windowNumber, clickCount, flags);
}

EventRef X11EventTranslator::mouseMotion(const XMotionEvent& event, int windowNumber, double frameHeight)
{
    // One event has one type, so with several buttons held the left wins over the right, and the
    // right over the middle.
    EventType type = (event.state & Button1Mask) ? EventType::LeftMouseDragged
        : (event.state & Button3Mask)            ? EventType::RightMouseDragged
        : (event.state & Button2Mask)            ? EventType::OtherMouseDragged
                                                 : EventType::MouseMoved;
    return Event::mouseEvent(type, baseLocation(event.x, event.y, frameHeight), windowNumber, 0,
                             modifiersFromState(event.state));
}

EventRef X11EventTranslator::key(XKeyEvent& event, int windowNumber)
{
    char buffer[32] = {};
    KeySym keySym = NoSymbol;
    int length = XLookupString(&event, buffer, sizeof buffer - 1, &keySym, nullptr);
    // The symbol, not X's hardware key code, picks the platform code, so the code follows the
    // user's keyboard layout.
    uint16_t code = keyCodeFromKeySym(keySym);
    std::string characters(buffer, length > 0 ? size_t(length) : 0);
    if (code != kNoKeyCode && !charactersOfNamedKey(code).empty())
        characters = charactersOfNamedKey(code);
    // Without modifiers, as the key types alone.
    XKeyEvent plain = event;
    // Shift and Caps Lock stay in the state. For Control+C the first lookup gives the control
    // character 0x03, this one "c"; with Shift held as well it gives "C".
    plain.state &= ~(ControlMask | Mod1Mask | Mod4Mask);
    char bare[32] = {};
    int bareLength = XLookupString(&plain, bare, sizeof bare - 1, nullptr, nullptr);
    std::string ignoring = code != kNoKeyCode && !charactersOfNamedKey(code).empty()
        ? characters
        : std::string(bare, bareLength > 0 ? size_t(bareLength) : 0);
    bool press = event.type == KeyPress;
    ModifierFlags flags = modifiersFromState(event.state);
    // A modifier key types nothing: it changes the flags, which X reports as
    // they were before the key.
    if (ModifierFlags bit = modifierOfKey(code)) {
        // On a Shift press X's state still lacks Shift, so the bit is added; on the release the
        // state still has it, so it is removed.
        flags = press ? (flags | bit) : (flags & ~bit);
        return Event::keyEvent(EventType::FlagsChanged, code, {}, flags, windowNumber);
    }
    EventType type = press ? EventType::KeyDown : EventType::KeyUp;
    return Event::keyEvent(type, code, characters, flags, windowNumber, false, ignoring);
}

} // namespace ui::x11
