#include "X11EventTranslator.h"

#include <array>
#include <utility>

#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace ui::x11 {

namespace {

constexpr uint16_t kNoKeyCode = 0xffff;

// The platform's key codes of the ANSI letters, in alphabetical order.
constexpr std::array<uint16_t, 26> kLetterKeyCodes { 0, 11, 8, 2, 14, 3, 5, 4, 34, 38, 40, 37, 46,
                                                     45, 31, 35, 12, 15, 1, 17, 32, 9, 13, 7, 16, 6 };
// The platform's key codes of the digits 0 to 9.
constexpr std::array<uint16_t, 10> kDigitKeyCodes { 29, 18, 19, 20, 21, 23, 22, 26, 28, 25 };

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
    switch (code) {
    case KeyCode::Return: return "\r";
    case KeyCode::KeypadEnter: return "\x03";
    case KeyCode::Tab: return "\t";
    case KeyCode::Delete: return "\x7f";
    case KeyCode::Escape: return "\x1b";
    default: return {};
    }
}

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
    if (keySym >= XK_a && keySym <= XK_z)
        return kLetterKeyCodes[keySym - XK_a];
    if (keySym >= XK_A && keySym <= XK_Z)
        return kLetterKeyCodes[keySym - XK_A];
    if (keySym >= XK_0 && keySym <= XK_9)
        return kDigitKeyCodes[keySym - XK_0];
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
        if (!down)
            return nullptr;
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
    uint16_t code = keyCodeFromKeySym(keySym);
    std::string characters(buffer, length > 0 ? size_t(length) : 0);
    if (code != kNoKeyCode && !charactersOfNamedKey(code).empty())
        characters = charactersOfNamedKey(code);
    // Without modifiers, as the key types alone.
    XKeyEvent plain = event;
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
        flags = press ? (flags | bit) : (flags & ~bit);
        return Event::keyEvent(EventType::FlagsChanged, code, {}, flags, windowNumber);
    }
    EventType type = press ? EventType::KeyDown : EventType::KeyUp;
    return Event::keyEvent(type, code, characters, flags, windowNumber, false, ignoring);
}

} // namespace ui::x11
