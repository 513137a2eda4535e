/*
 * Creates input events and answers questions about the current input state. The factories for each
 * kind start from make, which fills the common fields, and then add their own. The with methods
 * change a copy, so an event already handed out stays as it was. The static queries and monitor
 * calls go to the application's EventMonitors and have a neutral answer when there is no
 * application.
 */
#include "ui/Event.h"

#include "EventMonitors.h"
#include "base/RunLoop.h"
#include "ui/Application.h"
#include "ui/TrackingArea.h"

namespace ui {

namespace {

int buttonOf(EventType type)
{
    switch (type) {
    case EventType::RightMouseDown:
    case EventType::RightMouseUp:
    case EventType::RightMouseDragged:
        return 1;
    case EventType::OtherMouseDown:
    case EventType::OtherMouseUp:
    case EventType::OtherMouseDragged:
        return 2;
    default:
        // The left button is 0, and so is any event type not listed above.
        return 0;
    }
}

} // namespace

EventMonitors* Event::monitors()
{
    auto* app = Application::sharedApplication();
    return app ? &app->eventMonitors() : nullptr;
}

EventRef Event::make(EventType type, Point location, int windowNumber, ModifierFlags flags)
{
    auto event = EventRef(new Event());
    event->m_type = type;
    event->m_location = location;
    event->m_windowNumber = windowNumber;
    event->m_modifierFlags = flags;
    // The time is in seconds on the main run loop's clock, so compare it only with times from that
    // clock.
    event->m_timestamp = base::secondsFromTicks(base::RunLoop::main()->now());
    return event;
}

EventRef Event::mouseEvent(EventType type, Point location, int windowNumber, int clickCount, ModifierFlags flags)
{
    auto event = make(type, location, windowNumber, flags);
    event->m_clickCount = clickCount;
    event->m_buttonNumber = buttonOf(type);
    return event;
}

EventRef Event::keyEvent(EventType type, uint16_t keyCode, std::string characters, ModifierFlags flags,
                         int windowNumber, bool isARepeat, std::string charactersIgnoringModifiers)
{
    // A key event has no place of its own and gets a zero location.
    auto event = make(type, {}, windowNumber, flags);
    event->m_keyCode = keyCode;
    // This must precede the next move, because it may still copy characters: an event for "a" with
    // no separate text gets "a" in both fields.
    event->m_charactersIgnoringModifiers = charactersIgnoringModifiers.empty() ? characters : std::move(charactersIgnoringModifiers);
    event->m_characters = std::move(characters);
    event->m_isARepeat = isARepeat;
    return event;
}

EventRef Event::scrollEvent(Point location, double deltaX, double deltaY, int windowNumber, ModifierFlags flags,
                            bool precise)
{
    auto event = make(EventType::ScrollWheel, location, windowNumber, flags);
    event->m_deltaX = deltaX;
    event->m_deltaY = deltaY;
    event->m_precise = precise;
    return event;
}

EventRef Event::enterExitEvent(EventType type, Point location, int windowNumber, std::shared_ptr<TrackingArea> area)
{
    // Crossing events carry no modifier flags.
    auto event = make(type, location, windowNumber, 0);
    event->m_trackingArea = std::move(area);
    return event;
}

// Copies each field, so the with methods keep whatever they do not replace. The tracking area is
// shared with the original, not duplicated.
EventRef Event::copy() const
{
    auto event = EventRef(new Event());
    *event = *this;
    return event;
}

EventRef Event::withLocation(Point location, int windowNumber) const
{
    // The location and window number change together because a location has meaning only within
    // its window.
    auto event = copy();
    event->m_location = location;
    event->m_windowNumber = windowNumber;
    return event;
}

EventRef Event::withTimestamp(double timestamp) const
{
    auto event = copy();
    event->m_timestamp = timestamp;
    return event;
}

EventRef Event::withCharactersIgnoringModifiers(std::string characters) const
{
    auto event = copy();
    event->m_charactersIgnoringModifiers = std::move(characters);
    return event;
}

EventRef Event::withEventSourceUserData(int64_t value) const
{
    auto event = copy();
    event->m_sourceUserData = value;
    return event;
}

WindowRef Event::window() const
{
    auto* app = Application::sharedApplication();
    // Window number 0 means no window and is not looked up.
    return app && m_windowNumber ? app->windowWithWindowNumber(m_windowNumber) : nullptr;
}

// Only an event with a tracking area has user data; others give an empty value.
base::Value Event::userData() const { return m_trackingArea ? m_trackingArea->userInfo() : base::Value(); }

// Whatever is not a key or modifier change counts as a mouse event, so scrolling, entering and
// leaving do too.
bool Event::isMouseEvent() const
{
    switch (m_type) {
    case EventType::KeyDown:
    case EventType::KeyUp:
    case EventType::FlagsChanged:
        return false;
    default:
        return true;
    }
}

Point Event::mouseLocation()
{
    auto* m = monitors();
    // With no application the answer is the origin, which a caller cannot tell from a pointer
    // really there.
    return m ? m->mouseLocation : Point {};
}

ModifierFlags Event::currentModifierFlags()
{
    auto* m = monitors();
    return m ? m->modifierFlags : 0;
}

uint64_t Event::addLocalMonitorForEvents(EventMask mask, LocalHandler handler)
{
    auto* m = monitors();
    // With no application the handler is dropped and 0 is returned; otherwise the result is the
    // number to pass to removeMonitor.
    return m ? m->addLocal(mask, std::move(handler)) : 0;
}

uint64_t Event::addGlobalMonitorForEvents(EventMask mask, GlobalHandler handler)
{
    auto* m = monitors();
    return m ? m->addGlobal(mask, std::move(handler)) : 0;
}

void Event::removeMonitor(uint64_t monitor)
{
    if (auto* m = monitors())
        m->remove(monitor);
}

} // namespace ui
