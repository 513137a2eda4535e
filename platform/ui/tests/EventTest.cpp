/*
 * Checks how events find their way from the application to views, monitors, key equivalents and
 * the main menu. Two nested RecordingViews in a key window append a line with their name to a
 * shared log for each event they handle, so the expected log shows both who got an event and in
 * what order. The fixture's helpers send input in window coordinates, and flags on the views
 * choose whether they take focus, take a first click or pass keys on. Monitors run before a view
 * sees the event and can stop or replace it.
 */
#include "ui/Event.h"

#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/View.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

using Names = std::vector<std::string>;

// A view that writes down the events it gets, with its name.
class RecordingView : public View {
public:
    // The log is borrowed, not owned, and must outlive the view. All views of a test share it,
    // which is what makes the order between views visible.
    static std::shared_ptr<RecordingView> create(Names* log, std::string name, const Rect& frame)
    {
        auto view = std::shared_ptr<RecordingView>(new RecordingView(frame));
        view->m_log = log;
        view->m_name = std::move(name);
        return view;
    }
    void mouseDown(const Event&) override { note("mouseDown"); }
    void mouseUp(const Event&) override { note("mouseUp"); }
    void mouseDragged(const Event&) override { note("mouseDragged"); }
    void rightMouseDown(const Event&) override { note("rightMouseDown"); }
    void scrollWheel(const Event& e) override { note("scrollWheel " + std::to_string(int(e.scrollingDeltaY()))); }
    void keyDown(const Event& e) override
    {
        // The inherited keyDown passes the event to the next responder, so nothing is logged here
        // and the superview gets its turn.
        if (passKeys)
            return View::keyDown(e);
        note("keyDown " + e.characters());
    }
    // The user data comes from the tracking area that was entered, so the log tells which area
    // reported it.
    void mouseEntered(const Event& e) override { note("mouseEntered " + e.userData().stringValue()); }
    void mouseExited(const Event&) override { note("mouseExited"); }
    void mouseMoved(const Event&) override { note("mouseMoved"); }
    void cancelOperation() override { note("cancelOperation"); }
    bool performKeyEquivalent(const Event& e) override
    {
        // An empty keyEquivalent matches nothing, so views ignore key equivalents unless a test
        // sets one. The inherited call below then lets subviews try.
        if (!keyEquivalent.empty() && e.charactersIgnoringModifiers() == keyEquivalent) {
            note("keyEquivalent " + keyEquivalent);
            return true;
        }
        return View::performKeyEquivalent(e);
    }
    bool acceptsFirstResponder() override { return acceptsFirst; }
    bool acceptsFirstMouse(const Event*) override { return firstMouse; }

    bool acceptsFirst { false };
    bool firstMouse { false };
    bool passKeys { false };
    std::string keyEquivalent;

private:
    using View::View;
    void note(const std::string& what) { m_log->push_back(m_name + " " + what); }
    Names* m_log { nullptr };
    std::string m_name;
};

class EventTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // The layout decides which view a point hits. In window coordinates outer covers 0 to 200
        // and inner 50 to 150, so (100, 100) is in inner and (20, 20) is in outer alone.
        window = makeWindow(Rect(100, 100, 400, 300));
        outer = RecordingView::create(&events, "outer", Rect(0, 0, 200, 200));
        inner = RecordingView::create(&events, "inner", Rect(50, 50, 100, 100));
        window->contentView()->addSubview(outer);
        outer->addSubview(inner);
        // The window must be key, or the first click of a test would just bring it forward and not
        // reach a view.
        window->makeKeyAndOrderFront();
    }

    // Declared before the views that point to it, so it is destroyed after these members.
    Names events;
    WindowRef window;
    std::shared_ptr<RecordingView> outer;
    std::shared_ptr<RecordingView> inner;
};

TEST_F(EventTest, MouseDownReachesTheDeepestVisibleView)
{
    click(window, { 100, 100 });
    click(window, { 20, 20 });
    sendMouse(window, EventType::RightMouseDown, { 60, 60 });
    EXPECT_EQ(events, (Names { "inner mouseDown", "inner mouseUp", "outer mouseDown", "outer mouseUp", "inner rightMouseDown" }));

    events.clear();
    // With inner hidden the same point falls through to the view behind it.
    inner->setHidden(true);
    click(window, { 100, 100 });
    EXPECT_EQ(events, (Names { "outer mouseDown", "outer mouseUp" }));
}

TEST_F(EventTest, HiddenViewAndItsSubviewsGetNothing)
{
    // Hiding outer takes inner out too, though inner's own hidden flag is not set.
    outer->setHidden(true);
    click(window, { 100, 100 });
    sendScroll(window, { 100, 100 }, 0, 3);
    EXPECT_TRUE(events.empty());
}

TEST_F(EventTest, DragsAndUpGoToTheViewThatGotTheDown)
{
    sendMouse(window, EventType::LeftMouseDown, { 100, 100 });
    // This point lies outside inner and inside outer, so hit testing alone would pick outer; the
    // button press decides instead.
    sendMouse(window, EventType::LeftMouseDragged, { 10, 10 });
    sendMouse(window, EventType::LeftMouseUp, { 10, 10 });
    EXPECT_EQ(events, (Names { "inner mouseDown", "inner mouseDragged", "inner mouseUp" }));
}

TEST_F(EventTest, UnhandledMouseDownTravelsUpTheResponderChain)
{
    class Passive : public View {
    public:
        // Overrides no event method. It sits at (50, 50) in the window, so the click at (55, 55)
        // hits it first and both down and up pass on to inner.
        Passive() : View(Rect(0, 0, 10, 10)) { }
    };
    auto passive = std::shared_ptr<Passive>(new Passive());
    inner->addSubview(passive);
    click(window, { 55, 55 });
    EXPECT_EQ(events, (Names { "inner mouseDown", "inner mouseUp" }));
}

TEST_F(EventTest, FirstClickOnAnInactiveWindowOnlyBringsItForward)
{
    auto front = makeWindow(Rect(100, 100, 400, 300));
    front->makeKeyAndOrderFront();
    // The other window is key now, so this click is used up in making window key, and no view
    // hears of it.
    click(window, { 100, 100 });
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(window->isKeyWindow());

    events.clear();
    front->makeKeyAndOrderFront();
    // A view that accepts the first mouse gets the same click at once, along with its mouse up.
    inner->firstMouse = true;
    click(window, { 100, 100 });
    EXPECT_EQ(events, (Names { "inner mouseDown", "inner mouseUp" }));
}

TEST_F(EventTest, MouseDownMakesAnAcceptingViewFirstResponder)
{
    inner->acceptsFirst = true;
    click(window, { 100, 100 });
    EXPECT_EQ(window->firstResponder(), inner);
    click(window, { 20, 20 });
    // Outer does not accept first responder, so clicking it leaves the focus where it was.
    EXPECT_EQ(window->firstResponder(), inner);
}

TEST_F(EventTest, KeyEventsGoToTheFirstResponderAndUpTheChain)
{
    inner->acceptsFirst = true;
    window->makeFirstResponder(inner);
    sendKey(window, KeyCode::A, "a");
    // Inner kept "a" for itself; from here on it passes keys, so "b" ends up in its superview.
    inner->passKeys = true;
    sendKey(window, KeyCode::A, "b");
    EXPECT_EQ(events, (Names { "inner keyDown a", "outer keyDown b" }));
}

TEST_F(EventTest, LocalMonitorCanSwallowOrReplaceAKeyEvent)
{
    inner->acceptsFirst = true;
    window->makeFirstResponder(inner);
    // A local monitor gets the event before it is dispatched. Returning null stops it, returning
    // the same event lets it through.
    auto swallow = Event::addLocalMonitorForEvents(eventMaskFromType(EventType::KeyDown), [](const EventRef& e) -> EventRef {
        return e->characters() == "x" ? nullptr : e;
    });
    auto replace = Event::addLocalMonitorForEvents(eventMaskFromType(EventType::KeyDown), [](const EventRef& e) -> EventRef {
        // The replacement copies the window number, without which it would not be tied to the
        // window whose first responder should get it.
        return e->characters() == "r" ? Event::keyEvent(EventType::KeyDown, KeyCode::A, "R", 0, e->windowNumber()) : e;
    });
    sendKey(window, KeyCode::A, "x");
    sendKey(window, KeyCode::A, "r");
    sendKey(window, KeyCode::A, "k");
    // The "x" is gone, "r" arrives as the new event's "R", and "k" passes both monitors unchanged.
    EXPECT_EQ(events, (Names { "inner keyDown R", "inner keyDown k" }));

    Event::removeMonitor(swallow);
    Event::removeMonitor(replace);
    sendKey(window, KeyCode::A, "x");
    EXPECT_EQ(events.back(), "inner keyDown x");
}

TEST_F(EventTest, LocalMonitorSeesOnlyItsMaskAndSetsTheCurrentEvent)
{
    Names seen;
    Event::addLocalMonitorForEvents(eventMaskFromType(EventType::LeftMouseDown), [&](const EventRef& e) {
        seen.push_back("down " + std::to_string(int(e->locationInWindow().x)));
        // The event being dispatched is the current one while the monitor runs; the check at the
        // end shows it is cleared again afterwards.
        EXPECT_EQ(app().currentEvent(), e);
        return e;
    });
    click(window, { 100, 100 });
    sendKey(window, KeyCode::A, "a");
    // One entry, because the mask leaves out the mouse up of the click as well as the key.
    EXPECT_EQ(seen, (Names { "down 100" }));
    EXPECT_EQ(app().currentEvent(), nullptr);
    // The mouse location is in screen coordinates: the window's origin of 100 plus 100 within the
    // window.
    EXPECT_EQ(Event::mouseLocation(), (Point { 200, 200 }));
}

TEST_F(EventTest, GlobalMonitorSeesOnlyOtherApplicationsEvents)
{
    Names seen;
    auto id = Event::addGlobalMonitorForEvents(kAnyEventMask, [&](const Event& e) { seen.push_back(e.characters()); });
    sendKey(window, KeyCode::A, "mine");
    app().receiveEventForOtherApplication(Event::keyEvent(EventType::KeyDown, KeyCode::A, "theirs"));
    Event::removeMonitor(id);
    app().receiveEventForOtherApplication(Event::keyEvent(EventType::KeyDown, KeyCode::A, "later"));
    // The application's own key is not reported, and nothing arrives after the monitor is removed.
    EXPECT_EQ(seen, (Names { "theirs" }));
}

TEST_F(EventTest, CommandKeyGoesThroughKeyEquivalentsFirst)
{
    inner->acceptsFirst = true;
    window->makeFirstResponder(inner);
    outer->keyEquivalent = "w";
    sendKey(window, KeyCode::W, "w", Modifier::Command);
    sendKey(window, KeyCode::Q, "q", Modifier::Command);
    // Outer takes Command-W before the first responder sees it. Nobody claims Command-Q, so it
    // goes on to inner as an ordinary key down.
    EXPECT_EQ(events, (Names { "outer keyEquivalent w", "inner keyDown q" }));
}

TEST_F(EventTest, MainMenuKeyEquivalentRunsWhenNoViewTakesTheKey)
{
    int quits = 0;
    auto menu = Menu::create();
    menu->addItemWithTitle("Quit", [&](MenuItem&) { ++quits; }, "terminate:", "q");
    app().setMainMenu(menu);
    outer->keyEquivalent = "w";
    sendKey(window, KeyCode::Q, "q", Modifier::Command);
    sendKey(window, KeyCode::W, "w", Modifier::Command);
    EXPECT_EQ(quits, 1);
    // Command-W stops at the view, while Command-Q finds no view and runs the menu item, leaving
    // no key down in the log.
    EXPECT_EQ(events, (Names { "outer keyEquivalent w" }));
}

TEST_F(EventTest, PlainKeyReachingTheWindowTriesKeyEquivalentsThenEscapeCancels)
{
    outer->keyEquivalent = "\r";
    sendKey(window, KeyCode::Return, "\r");
    sendKey(window, KeyCode::Escape, "\x1b");
    // No view is first responder here, so Return needs no Command key to trigger the equivalent.
    // Escape matches nothing, and there is no view to cancel, so it leaves no line.
    EXPECT_EQ(events, (Names { "outer keyEquivalent \r" }));

    inner->acceptsFirst = true;
    inner->passKeys = true;
    window->makeFirstResponder(inner);
    // Both views have to pass the key on for it to reach the window, which then sends
    // cancelOperation to the first responder, inner, and not to the last view that saw the key.
    outer->passKeys = true;
    sendKey(window, KeyCode::Escape, "\x1b");
    EXPECT_EQ(events.back(), "inner cancelOperation");
}

TEST_F(EventTest, ScrollGoesToTheViewUnderTheMouse)
{
    sendScroll(window, { 100, 100 }, 0, -3);
    EXPECT_EQ(events, (Names { "inner scrollWheel -3" }));
}

TEST_F(EventTest, WindowThatIgnoresMouseEventsGetsNone)
{
    window->setIgnoresMouseEvents(true);
    click(window, { 100, 100 });
    EXPECT_TRUE(events.empty());
}

TEST_F(EventTest, TrackingAreaReportsEnteredMovedAndExited)
{
    // The rectangle is in inner's coordinates, so the area covers 50 to 150 in the window.
    auto area = TrackingArea::create(Rect(0, 0, 100, 100),
                                     TrackingOption::MouseEnteredAndExited | TrackingOption::MouseMoved
                                         | TrackingOption::ActiveInKeyWindow,
                                     inner, "tag");
    inner->addTrackingArea(area);
    sendMouse(window, EventType::MouseMoved, { 10, 10 });
    sendMouse(window, EventType::MouseMoved, { 60, 60 });
    sendMouse(window, EventType::MouseMoved, { 70, 70 });
    sendMouse(window, EventType::MouseMoved, { 300, 250 });
    // The move to (10, 10) is outside and gives nothing. The one to (60, 60) gives both entered
    // and moved, (70, 70) gives moved alone, and leaving gives exited without a moved.
    EXPECT_EQ(events, (Names { "inner mouseEntered tag", "inner mouseMoved", "inner mouseMoved", "inner mouseExited" }));

    // Only active in the key window.
    events.clear();
    // Another window becomes key, so a point inside the area no longer counts as entering it.
    makeWindow()->makeKeyAndOrderFront();
    sendMouse(window, EventType::MouseMoved, { 60, 60 });
    EXPECT_TRUE(events.empty());
}

TEST_F(EventTest, EventsCarryThePlatformValues)
{
    // Raw bit values are checked because masks and flags are expected to equal the platform's own
    // numbers.
    EXPECT_EQ(eventMaskFromType(EventType::KeyDown), 1u << 10);
    EXPECT_EQ(Modifier::Command, 1u << 20);
    auto key = Event::keyEvent(EventType::KeyDown, KeyCode::A, "A", Modifier::Shift | Modifier::Command, 3, true, "a");
    EXPECT_EQ(key->charactersIgnoringModifiers(), "a");
    EXPECT_TRUE(key->isARepeat());
    EXPECT_TRUE(key->hasModifiers(Modifier::Command));
    EXPECT_FALSE(key->hasModifiers(Modifier::Option));
    advance(2.5);
    auto mouse = Event::mouseEvent(EventType::OtherMouseDown, { 1, 2 }, 0, 2);
    EXPECT_EQ(mouse->buttonNumber(), 2);
    EXPECT_EQ(mouse->clickCount(), 2);
    // Timestamps follow the test clock, so advancing it by 2.5 sets the two events exactly that
    // far apart.
    EXPECT_DOUBLE_EQ(mouse->timestamp() - key->timestamp(), 2.5);
}

TEST_F(EventTest, EventForAMissingWindowIsDropped)
{
    // No window has this number, so the event has nowhere to go; a null event is accepted and
    // ignored as well.
    app().sendEvent(Event::mouseEvent(EventType::LeftMouseDown, { 100, 100 }, 9999));
    app().sendEvent(nullptr);
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace ui
