/*
 * Builds mouse and key events and sends them through the shared application's event dispatch, as
 * pairs of down and up for clicks and keys. With no application the events are dropped, and with
 * no window they carry window number 0.
 */
#include "ui/SyntheticEvents.h"

#include "ui/Application.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace ui {

namespace {

void sendSyntheticEvent(const EventRef& event)
{
    if (auto* application = Application::sharedApplication())
        application->sendEvent(event);
}

} // namespace

void SyntheticEvents::click(const WindowRef& window, Point location, int clickCount)
{
    const int number = window ? window->windowNumber() : 0;
    sendSyntheticEvent(Event::mouseEvent(EventType::LeftMouseDown, location, number, clickCount));
    sendSyntheticEvent(Event::mouseEvent(EventType::LeftMouseUp, location, number, clickCount));
}

void SyntheticEvents::moveMouse(const WindowRef& window, Point location)
{
    sendSyntheticEvent(Event::mouseEvent(EventType::MouseMoved, location, window ? window->windowNumber() : 0, 0));
}

bool SyntheticEvents::clickView(const View& view, int clickCount)
{
    auto window = view.window();
    if (!window)
        return false;
    // A view partly scrolled or clipped away is clicked where it shows.
    const Rect visible = view.visibleRect();
    // With 20 of a view's 100 points of height showing from y 0, the click lands at y 10 and not
    // at 50; a wholly hidden view is clicked at the centre of its bounds.
    const Rect target = visible.isEmpty() ? view.bounds() : visible;
    click(window, view.convertPointToView({ target.midX(), target.midY() }, nullptr), clickCount);
    return true;
}

void SyntheticEvents::pressKey(const WindowRef& window, uint16_t keyCode, const std::string& characters,
                               ModifierFlags flags)
{
    const int number = window ? window->windowNumber() : 0;
    for (auto type : { EventType::KeyDown, EventType::KeyUp })
        sendSyntheticEvent(Event::keyEvent(type, keyCode, characters, flags, number, false, characters));
}

} // namespace ui
