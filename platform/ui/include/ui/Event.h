#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Value.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {

// Event types with the platform's numbers; an event mask has bit (1 << type).
enum class EventType : uint32_t {
    LeftMouseDown = 1,
    LeftMouseUp = 2,
    RightMouseDown = 3,
    RightMouseUp = 4,
    MouseMoved = 5,
    LeftMouseDragged = 6,
    RightMouseDragged = 7,
    MouseEntered = 8,
    MouseExited = 9,
    KeyDown = 10,
    KeyUp = 11,
    FlagsChanged = 12,
    ScrollWheel = 22,
    OtherMouseDown = 25,
    OtherMouseUp = 26,
    OtherMouseDragged = 27,
};

using EventMask = uint64_t;
constexpr EventMask eventMaskFromType(EventType type) { return EventMask(1) << static_cast<uint32_t>(type); }
constexpr EventMask kAnyEventMask = ~EventMask(0);

// Modifier flags with the platform's bit values.
using ModifierFlags = uint64_t;
namespace Modifier {
constexpr ModifierFlags CapsLock = 1 << 16;
constexpr ModifierFlags Shift = 1 << 17;
constexpr ModifierFlags Control = 1 << 18;
constexpr ModifierFlags Option = 1 << 19;
constexpr ModifierFlags Command = 1 << 20;
constexpr ModifierFlags NumericPad = 1 << 21;
constexpr ModifierFlags Help = 1 << 22;
constexpr ModifierFlags Function = 1 << 23;
constexpr ModifierFlags DeviceIndependentMask = 0xffff0000ULL;
} // namespace Modifier

// Virtual key codes of the platform's ANSI keyboard that code compares with.
namespace KeyCode {
constexpr uint16_t A = 0;
constexpr uint16_t S = 1;
constexpr uint16_t D = 2;
constexpr uint16_t V = 9;
constexpr uint16_t W = 13;
constexpr uint16_t Q = 12;
constexpr uint16_t Return = 36;
constexpr uint16_t Tab = 48;
constexpr uint16_t Space = 49;
constexpr uint16_t Delete = 51;
constexpr uint16_t Escape = 53;
constexpr uint16_t Command = 55;
constexpr uint16_t Shift = 56;
constexpr uint16_t Option = 58;
constexpr uint16_t Control = 59;
constexpr uint16_t KeypadEnter = 76;
constexpr uint16_t ForwardDelete = 117;
constexpr uint16_t LeftArrow = 123;
constexpr uint16_t RightArrow = 124;
constexpr uint16_t DownArrow = 125;
constexpr uint16_t UpArrow = 126;
} // namespace KeyCode

class Event;
class EventMonitors;
using EventRef = std::shared_ptr<Event>;

// One input event, immutable. Mouse events carry their location in the base
// coordinates of their window (or of the screen when they have no window);
// key events their key code and characters; scroll events their deltas; and
// entered/exited events the tracking area that produced them. The time stamp
// is seconds on the main run loop's clock.
class Event final {
public:
    // Mouse buttons: 0 left, 1 right, 2 and up other.
    static EventRef mouseEvent(EventType type, Point locationInWindow, int windowNumber = 0, int clickCount = 1,
                               ModifierFlags modifierFlags = 0);
    static EventRef keyEvent(EventType type, uint16_t keyCode, std::string characters, ModifierFlags modifierFlags = 0,
                             int windowNumber = 0, bool isARepeat = false,
                             std::string charactersIgnoringModifiers = {});
    static EventRef scrollEvent(Point locationInWindow, double deltaX, double deltaY, int windowNumber = 0,
                                ModifierFlags modifierFlags = 0, bool hasPreciseScrollingDeltas = false);
    static EventRef enterExitEvent(EventType type, Point locationInWindow, int windowNumber,
                                   std::shared_ptr<TrackingArea> trackingArea);
    // The same event in another window or at another place.
    EventRef withLocation(Point locationInWindow, int windowNumber) const;
    // The same event stamped with another moment (seconds on the main run loop's clock).
    EventRef withTimestamp(double timestamp) const;
    // The same key event with other characters ignoring modifiers, the empty string included.
    EventRef withCharactersIgnoringModifiers(std::string characters) const;
    // The same event carrying a value of the program that made it (see eventSourceUserData).
    EventRef withEventSourceUserData(int64_t value) const;

    EventType type() const { return m_type; }
    double timestamp() const { return m_timestamp; }
    int windowNumber() const { return m_windowNumber; }
    // The window with windowNumber() among the application's windows, or null.
    WindowRef window() const;
    Point locationInWindow() const { return m_location; }
    ModifierFlags modifierFlags() const { return m_modifierFlags; }
    bool hasModifiers(ModifierFlags flags) const { return (m_modifierFlags & flags) == flags; }

    int clickCount() const { return m_clickCount; }
    int buttonNumber() const { return m_buttonNumber; }

    uint16_t keyCode() const { return m_keyCode; }
    const std::string& characters() const { return m_characters; }
    const std::string& charactersIgnoringModifiers() const { return m_charactersIgnoringModifiers; }
    bool isARepeat() const { return m_isARepeat; }
    // A value the program that made the event may put on it, 0 otherwise: a
    // program that injects input marks it so, so that it knows its own events
    // when an event monitor shows them to it again.
    int64_t eventSourceUserData() const { return m_sourceUserData; }

    double scrollingDeltaX() const { return m_deltaX; }
    double scrollingDeltaY() const { return m_deltaY; }
    double deltaX() const { return m_deltaX; }
    double deltaY() const { return m_deltaY; }
    bool hasPreciseScrollingDeltas() const { return m_precise; }

    const std::shared_ptr<TrackingArea>& trackingArea() const { return m_trackingArea; }
    // The user info of the tracking area of an entered/exited event.
    base::Value userData() const;

    bool isMouseEvent() const;
    bool isKeyEvent() const { return m_type == EventType::KeyDown || m_type == EventType::KeyUp; }
    bool matches(EventMask mask) const { return (mask & eventMaskFromType(m_type)) != 0; }

    // Where the mouse is, in screen coordinates: the last mouse event sent.
    static Point mouseLocation();
    // The modifier keys held now: those of the last event sent.
    static ModifierFlags currentModifierFlags();

    // Monitors of the events the application receives. A local monitor runs
    // before the event is dispatched and answers the event to dispatch: the
    // same one, another one, or null to swallow it. A global monitor sees,
    // read-only, the events sent to other applications. Ids are never 0.
    using LocalHandler = std::function<EventRef(const EventRef&)>;
    using GlobalHandler = std::function<void(const Event&)>;
    static uint64_t addLocalMonitorForEvents(EventMask mask, LocalHandler handler);
    static uint64_t addGlobalMonitorForEvents(EventMask mask, GlobalHandler handler);
    static void removeMonitor(uint64_t monitor);

private:
    Event() = default;
    static EventMonitors* monitors();
    static EventRef make(EventType type, Point location, int windowNumber, ModifierFlags flags);
    EventRef copy() const;

    EventType m_type { EventType::MouseMoved };
    double m_timestamp { 0 };
    int m_windowNumber { 0 };
    Point m_location;
    ModifierFlags m_modifierFlags { 0 };
    int m_clickCount { 0 };
    int m_buttonNumber { 0 };
    uint16_t m_keyCode { 0 };
    std::string m_characters;
    std::string m_charactersIgnoringModifiers;
    bool m_isARepeat { false };
    int64_t m_sourceUserData { 0 };
    double m_deltaX { 0 };
    double m_deltaY { 0 };
    bool m_precise { false };
    std::shared_ptr<TrackingArea> m_trackingArea;
};

} // namespace ui
