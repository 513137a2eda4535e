#include "ui/test/UITest.h"

#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/UserPresence.h"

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

void UITest::clickView(const ViewRef& view, int clickCount)
{
    auto window = view ? view->window() : nullptr;
    if (!window) {
        ADD_FAILURE() << "clickView: the view is in no window";
        return;
    }
    // A view partly scrolled or clipped away is clicked where it shows.
    const Rect visible = view->visibleRect();
    const Rect target = visible.isEmpty() ? view->bounds() : visible;
    click(window, view->convertPointToView({ target.midX(), target.midY() }, nullptr), clickCount);
}

namespace {

std::optional<std::string> titleOf(const View& view)
{
    if (auto* button = dynamic_cast<const Button*>(&view))
        return button->title();
    if (auto* box = dynamic_cast<const Box*>(&view))
        return box->title();
    return std::nullopt;
}

ViewRef findInTree(const ViewRef& view, const std::function<bool(const View&)>& accept)
{
    if (accept(*view))
        return view;
    for (const auto& subview : view->subviews())
        if (auto found = findInTree(subview, accept))
            return found;
    return nullptr;
}

} // namespace

bool UITest::matches(const View& view, const ViewMatch& match)
{
    if (match.identifier && view.identifier() != *match.identifier)
        return false;
    return !match.title || titleOf(view) == match.title;
}

ViewRef UITest::findViewWhere(const WindowRef& window, const std::function<bool(const View&)>& accept)
{
    auto content = window ? window->contentView() : nullptr;
    return content ? findInTree(content, accept) : nullptr;
}

} // namespace ui::test
