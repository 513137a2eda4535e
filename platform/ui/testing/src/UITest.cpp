#include "ui/test/UITest.h"

namespace ui::test {

void UITest::SetUp()
{
    // The base fixture resets every singleton: the application with its
    // windows, monitors and modal script, and the screen list.
    PlatformTest::SetUp();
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
    sendMouse(window, EventType::LeftMouseDown, location, clickCount);
    sendMouse(window, EventType::LeftMouseUp, location, clickCount);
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

} // namespace ui::test
