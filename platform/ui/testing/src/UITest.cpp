#include "ui/test/UITest.h"

#include "ui/SyntheticEvents.h"
#include "ui/UserPresence.h"
#include "ui/ViewSearch.h"

namespace ui::test {

void UITest::SetUp()
{
    // The base fixture resets every singleton: the application with its
    // windows, monitors and modal script, and the screen list.
    PlatformTest::SetUp();
    // The test plays the user: its scripts and clicks answer what the windows ask.
    UserPresence::setInteractive(true);
}

void UITest::TearDown()
{
    // The windows on screen go with the application.
    PlatformTest::TearDown();
}

void UITest::useTwoScreens()
{
    auto descriptions = Screen::defaultDescriptions();
    descriptions.push_back(ScreenDescription { kSecondScreenFrame, 0, 0, 2, 2 });
    Screen::setScreens(descriptions);
}

WindowRef UITest::makeWindow(const Rect& contentRect, uint32_t styleMask)
{
    return Window::create(contentRect, styleMask);
}

EventRef UITest::sendMouse(const WindowRef& window, EventType type, Point location, int clickCount, ModifierFlags flags)
{
    auto event = Event::mouseEvent(type, location, window ? window->windowNumber() : 0, clickCount, flags);
    app().sendEvent(event);
    return event;
}

void UITest::click(const WindowRef& window, Point location, int clickCount)
{
    SyntheticEvents::click(window, location, clickCount);
}

EventRef UITest::sendKey(const WindowRef& window, uint16_t keyCode, std::string characters, ModifierFlags flags,
                         EventType type)
{
    auto event = Event::keyEvent(type, keyCode, std::move(characters), flags, window ? window->windowNumber() : 0);
    app().sendEvent(event);
    return event;
}

EventRef UITest::sendScroll(const WindowRef& window, Point location, double deltaX, double deltaY)
{
    auto event = Event::scrollEvent(location, deltaX, deltaY, window ? window->windowNumber() : 0);
    app().sendEvent(event);
    return event;
}

void UITest::clickView(const ViewRef& view, int clickCount)
{
    if (!view || !SyntheticEvents::clickView(*view, clickCount))
        ADD_FAILURE() << "clickView: the view is in no window";
}

bool UITest::matches(const View& view, const ViewMatch& match)
{
    return ViewSearch::matches(view, ViewQuery { match.identifier, match.title, std::nullopt, std::nullopt });
}

ViewRef UITest::findViewWhere(const WindowRef& window, const std::function<bool(const View&)>& accept)
{
    return ViewSearch::find(window, accept);
}

} // namespace ui::test
