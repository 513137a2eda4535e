/*
 * Exercises the X11 backend from both ends of one virtual X server. The backend shows windows and
 * receives events on its own connection, while the fixture's second connection injects input,
 * changes windows and reads back pixels, geometry and focus. A typical test shows a window,
 * flushes its X requests and then turns the main run loop until the model or the server reaches
 * the expected state. Nothing reaches the model unless that loop runs, so waiting goes through
 * runUntil() or settle(). The two run loop tests instead build a loop of their own and only borrow
 * the second connection's descriptor.
 */
#include <poll.h>

#include <chrono>
#include <thread>
#include <functional>

#include "RenderingTestSupport.h"
#include "XvfbDisplay.h"
#include "base/test/ScopedEnvironment.h"
#include "ui/UserPresence.h"
#include "base/Timer.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Screen.h"
#include "ui/WindowSystemBackend.h"

// Xlib after the platform's headers: its macros (None, Above ...) would rename their names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace ui {
namespace {

using test::PaintedView;

// A view that takes the keyboard and keeps what it was typed.
class TypingView : public View {
public:
    static std::shared_ptr<TypingView> create(const Rect& frame)
    {
        return std::shared_ptr<TypingView>(new TypingView(frame));
    }
    bool acceptsFirstResponder() override { return true; }
    // Adds one entry to keyCodes and modifiers for each event, even when the key has no
    // characters. A test that waits for an arrow key must therefore watch keyCodes, as typed stays
    // empty.
    void keyDown(const Event& event) override
    {
        typed += event.characters();
        keyCodes.push_back(event.keyCode());
        // Masked so that the tests can compare with plain equality, for example to Modifier::Shift
        // alone.
        modifiers.push_back(event.modifierFlags() & Modifier::DeviceIndependentMask);
    }
    std::string typed;
    std::vector<uint16_t> keyCodes;
    std::vector<ModifierFlags> modifiers;

private:
    using View::View;
};

// A view that keeps the wheel's steps.
class ScrolledView : public View {
public:
    static std::shared_ptr<ScrolledView> create(const Rect& frame)
    {
        return std::shared_ptr<ScrolledView>(new ScrolledView(frame));
    }
    void scrollWheel(const Event& event) override { steps.push_back(event.scrollingDeltaY()); }
    std::vector<double> steps;

private:
    using View::View;
};

// Refuses each close and counts the questions, so a test can tell one request from two and still
// find its window open.
class ClosingDelegate : public WindowDelegate {
public:
    bool windowShouldClose(Window&) override
    {
        ++asked;
        return false;
    }
    int asked { 0 };
};

// Windows on a virtual X server: each test starts its own Xvfb, shows its
// windows through the X11 backend and drives them with synthesised input
// (XTest) from a second connection, as a person's mouse and keyboard would.
class X11WindowSystemTest : public test::UITest {
protected:
    // The server must run before either connection is opened. A skip or a failed assertion leaves
    // this method early with the later members still null, and TearDown() runs all the same.
    void SetUp() override
    {
        UITest::SetUp();
        std::string why;
        m_server = test::XvfbDisplay::start(why);
        if (!m_server)
            GTEST_SKIP() << "no X server for the on-screen tests: " << why;
        m_backend = connectToDisplay(m_server->name());
        ASSERT_TRUE(m_backend) << "cannot connect to " << m_server->name();
        Application::sharedApplication()->setWindowSystemBackend(m_backend);
        // A client of its own: the server treats its windows and requests as those of another
        // program.
        m_input = XOpenDisplay(m_server->name().c_str());
        ASSERT_TRUE(m_input);
    }
    // Takes things down in the reverse order of SetUp(). Both connections have to go before the
    // server does, because Xlib by default ends the whole process when a connection it uses
    // breaks.
    void TearDown() override
    {
        if (auto* app = Application::sharedApplication())
            app->setWindowSystemBackend(nullptr);
        // Null when SetUp() was skipped, and XCloseDisplay does not accept null.
        if (m_input)
            XCloseDisplay(m_input);
        m_backend.reset();
        m_server.reset();
        UITest::TearDown();
    }

    // Runs the main loop until the condition holds, for at most `seconds` of
    // real time, waiting on the X connection between passes.
    bool runUntil(const std::function<bool()>& condition, double seconds = 5)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            // Pending work runs before the condition is tested, so the condition sees what this
            // pass delivered.
            base::RunLoop::main()->runPending();
            if (condition())
                return true;
            // Serves as a pause of at most 20 ms. The backend's events come in on its own
            // connection and are picked up by the next pass, not by this poll.
            pollfd ready { ConnectionNumber(m_input), POLLIN, 0 };
            poll(&ready, 1, 20);
        }
        return false;
    }

    // Gives the events in flight time to arrive: the server has handled ours,
    // and the loop runs a little longer for what it sends back.
    void settle()
    {
        // A round trip: it sends the buffered requests and returns once the server has processed
        // them. False keeps the events already queued.
        XSync(m_input, False);
        // The condition never holds, so the full 0.3 seconds pass. That suits checks that
        // something does not happen, such as a second button press.
        runUntil([] { return false; }, 0.3);
    }

    // The window's pixel at (x, y) from its top left, as the X server shows it.
    std::optional<test::Pixel> pixelAt(::Window xWindow, int x, int y)
    {
        // The window must be viewable and the point inside it, or the server answers with an error
        // instead of an image.
        XImage* image = XGetImage(m_input, xWindow, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return std::nullopt;
        unsigned long value = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        // The server runs with 24-bit colour, red in the highest byte: 0xFF0000 becomes { 255, 0,
        // 0, 255 }. Each cast keeps the low eight bits, and alpha is filled in because the pixel
        // carries none.
        return test::Pixel { uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), 255 };
    }

    // Zero is answered without asking the server, since show() passes it until the window is found
    // and a query for it would be an X error.
    bool isViewable(::Window xWindow)
    {
        XWindowAttributes attributes {};
        return xWindow && XGetWindowAttributes(m_input, xWindow, &attributes) && attributes.map_state == IsViewable;
    }

    ::Window xWindowOf(const Window& window)
    {
        // The backend's own answer, through the window's place on the root window.
        ::Window root = DefaultRootWindow(m_input), parent = 0, *children = nullptr;
        unsigned int count = 0;
        ::Window found = 0;
        // Only direct children of the root are searched. That is enough because no window manager
        // runs here to wrap windows in frames.
        if (XQueryTree(m_input, root, &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i) {
                char* name = nullptr;
                if (XFetchName(m_input, children[i], &name) && name) {
                    // The title is the only link between model and X window, so windows shown at
                    // the same time need different titles. With equal ones, the last in the
                    // server's list wins.
                    if (window.title() == name)
                        found = children[i];
                    // Xlib allocates the name, and the child list below, for the caller to free.
                    XFree(name);
                }
            }
            XFree(children);
        }
        return found;
    }

    // A borderless window titled `title` at (100, 100) with a 200x100 content
    // view of `content`, made key and shown; its X window once it shows.
    ::Window show(const WindowRef& window, const std::string& title)
    {
        // Set before the search below, which finds the window by this title.
        window->setTitle(title);
        window->makeKeyAndOrderFront();
        ::Window xWindow = 0;
        // Looks the window up again on each pass, as it may be created or mapped only after the
        // loop has run.
        runUntil([&] { return isViewable(xWindow = xWindowOf(*window)); });
        return xWindow;
    }

    // Clicks at a point of the window given from its top left.
    void click(::Window xWindow, int x, int y)
    {
        ::Window child = 0;
        int rootX = 0, rootY = 0;
        // XTest moves the pointer in root coordinates, so the window's position has to be added
        // first.
        XTranslateCoordinates(m_input, xWindow, DefaultRootWindow(m_input), x, y, &rootX, &rootY, &child);
        // The pointer moves before the button goes down, because the server delivers a press to
        // the window under the pointer. Screen -1 means the one the pointer is on.
        XTestFakeMotionEvent(m_input, -1, rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(m_input, Button1, True, CurrentTime);
        XTestFakeButtonEvent(m_input, Button1, False, CurrentTime);
        // Sends the requests without waiting for them; the caller runs the loop to see the effect.
        XFlush(m_input);
    }

    std::unique_ptr<test::XvfbDisplay> m_server;
    std::shared_ptr<WindowSystemBackend> m_backend;
    Display* m_input { nullptr };
};

TEST_F(X11WindowSystemTest, TheScreenIsTheXServersRootWindow)
{
    EXPECT_TRUE(m_backend->isOnScreen());
    auto screens = Screen::screens();
    ASSERT_EQ(screens.size(), 1u);
    // Xvfb is started with a single 800x600 screen, which must appear as one screen with its
    // origin at zero.
    EXPECT_EQ(screens.front()->frame(), Rect(0, 0, test::XvfbDisplay::kWidth, test::XvfbDisplay::kHeight));
}

TEST_F(X11WindowSystemTest, AProgramOnADisplayShowsItsWindowsThereAndIsAttended)
{
    base::test::ScopedEnvironment display("DISPLAY", m_server->name().c_str());
    base::test::ScopedEnvironment headless(kHeadlessVariable, nullptr);
    UserPresence::setInteractive(std::nullopt);
    // Chooses the backend anew from the environment, so both variables have to be in place by now.
    useWindowSystemFromEnvironment();
    EXPECT_TRUE(Application::sharedApplication()->windowSystemBackend().isOnScreen());
    // The fixture's backend is on screen too, so the check above alone could pass without a new
    // one. The fixture still holds the old backend, so its address cannot have been reused.
    EXPECT_NE(&Application::sharedApplication()->windowSystemBackend(), m_backend.get());
    EXPECT_TRUE(UserPresence::isInteractive()) << "a person sees the windows and answers";
}

TEST_F(X11WindowSystemTest, AWindowWithARedViewShowsRedPixelsWhereTheViewIs)
{
    auto window = makeWindow(Rect(100, 100, 200, 100), WindowStyle::Borderless);
    window->setBackgroundColor(Color::whiteColor());
    // With y up, the view spans y 10 to 60 of 100, which is rows 40 to 90 from the top on X. Of
    // the points probed below, (30, 70) lies inside, (150, 20) to its right and (30, 20) above it.
    window->contentView()->addSubview(PaintedView::filled(Rect(10, 10, 50, 50), Color::redColor()));
    ::Window xWindow = show(window, "red view");
    ASSERT_TRUE(xWindow);

    XWindowAttributes attributes {};
    XGetWindowAttributes(m_input, xWindow, &attributes);
    EXPECT_EQ(attributes.width, 200);
    EXPECT_EQ(attributes.height, 100);
    // Polls, because a window can be viewable before its content is painted. The later pixels are
    // read once, after the red has shown that painting happened.
    ASSERT_TRUE(runUntil([&] { auto p = pixelAt(xWindow, 30, 70); return p && test::isRed(*p); }))
        << "the view's lower-left square is red (y up in the window, down on X)";
    auto white = pixelAt(xWindow, 150, 20);
    ASSERT_TRUE(white);
    EXPECT_EQ(*white, (test::Pixel { 255, 255, 255, 255 }));
    auto aboveTheView = pixelAt(xWindow, 30, 20);
    ASSERT_TRUE(aboveTheView);
    // Would be red if the y axis were not flipped: the view would then cover rows 10 to 60.
    EXPECT_FALSE(test::isRed(*aboveTheView));

    window->orderOut();
    EXPECT_TRUE(runUntil([&] { return !isViewable(xWindow); })) << "ordering out unmaps it";
}

TEST_F(X11WindowSystemTest, MovesAndResizesFromTheDisplayReachTheModel)
{
    auto window = makeWindow(Rect(100, 100, 200, 100), WindowStyle::Titled | WindowStyle::Resizable);
    ::Window xWindow = show(window, "moved");
    ASSERT_TRUE(xWindow);
    const Rect before = window->frame();

    // As a window manager would: 40 to the right, 30 down and 60 wider.
    int top = test::XvfbDisplay::kHeight - int(before.maxY());
    XMoveResizeWindow(m_input, xWindow, int(before.minX()) + 40, top + 30, unsigned(before.width() + 60),
                      unsigned(before.height()));
    XFlush(m_input);
    // 140 is the original 100 plus the 40 of the move. Width and position are awaited together so
    // that a half-applied change does not end the wait.
    ASSERT_TRUE(runUntil([&] { return window->frame().width() == before.width() + 60 && window->frame().minX() == 140; }));
    // Down on X is towards smaller y in the model, so the top edge drops by 30.
    EXPECT_EQ(window->frame().maxY(), before.maxY() - 30);
    EXPECT_EQ(window->frame().height(), before.height());

    // Leaves time for any request the backend sends in response to the change. An echo with wrong
    // coordinates would show up as a shifted window below.
    settle();
    XWindowAttributes attributes {};
    XGetWindowAttributes(m_input, xWindow, &attributes);
    EXPECT_EQ(attributes.x, int(before.minX()) + 40) << "the model's frame, set again, leaves it where it is";
    EXPECT_EQ(attributes.y, top + 30);
}

TEST_F(X11WindowSystemTest, AClickOnAButtonSendsItsActionOnce)
{
    auto window = makeWindow(Rect(100, 100, 200, 100), WindowStyle::Borderless);
    auto button = Button::create(Rect(20, 20, 80, 30));
    button->setTitle("Press");
    int pressed = 0;
    button->setAction([&](Control&) { ++pressed; });
    window->contentView()->addSubview(button);
    ::Window xWindow = show(window, "button");
    ASSERT_TRUE(xWindow);

    // The button's centre: x is 20 + 80 / 2 = 60, y is 20 + 30 / 2 = 35 from the bottom, hence 65
    // from the top.
    click(xWindow, 60, 100 - 35);
    EXPECT_TRUE(runUntil([&] { return pressed > 0; }));
    // The wait above ends at the first press; this gives a duplicate the time to arrive before the
    // exact count is checked.
    settle();
    EXPECT_EQ(pressed, 1);

    click(xWindow, 160, 20);
    settle();
    EXPECT_EQ(pressed, 1) << "a click beside the button does not press it";
}

TEST_F(X11WindowSystemTest, TheWheelScrollsTheViewUnderThePointer)
{
    auto window = makeWindow(Rect(100, 100, 200, 100), WindowStyle::Borderless);
    auto view = ScrolledView::create(Rect(0, 0, 200, 100));
    window->contentView()->addSubview(view);
    ::Window xWindow = show(window, "wheel");
    ASSERT_TRUE(xWindow);
    ::Window child = 0;
    int rootX = 0, rootY = 0;
    XTranslateCoordinates(m_input, xWindow, DefaultRootWindow(m_input), 50, 50, &rootX, &rootY, &child);
    XTestFakeMotionEvent(m_input, -1, rootX, rootY, CurrentTime);
    // X reports the wheel as buttons, 4 for a step up and 5 for a step down, each with a press and
    // a release. Four events must therefore give two steps.
    for (unsigned int button : { 4u, 5u }) {
        XTestFakeButtonEvent(m_input, button, True, CurrentTime);
        XTestFakeButtonEvent(m_input, button, False, CurrentTime);
    }
    XFlush(m_input);
    ASSERT_TRUE(runUntil([&] { return view->steps.size() == 2; }));
    EXPECT_EQ(view->steps, (std::vector<double> { 1, -1 })) << "up, then down; the release is no event";
}

TEST_F(X11WindowSystemTest, AKeyPressReachesTheFirstResponder)
{
    auto window = makeWindow(Rect(100, 100, 200, 100), WindowStyle::Titled);
    auto field = TypingView::create(Rect(10, 10, 100, 30));
    window->contentView()->addSubview(field);
    window->makeFirstResponder(field);
    ::Window xWindow = show(window, "typing");
    ASSERT_TRUE(xWindow);
    ::Window focus = 0;
    int revert = 0;
    // The server sends key events to the focused window, so a key injected before the focus
    // arrives would not reach the field.
    ASSERT_TRUE(runUntil([&] { XGetInputFocus(m_input, &focus, &revert); return focus == xWindow; }))
        << "the key window has the X focus";

    ::KeyCode a = XKeysymToKeycode(m_input, XK_a);
    XTestFakeKeyEvent(m_input, a, True, CurrentTime);
    XTestFakeKeyEvent(m_input, a, False, CurrentTime);
    XFlush(m_input);
    ASSERT_TRUE(runUntil([&] { return !field->typed.empty(); }));
    EXPECT_EQ(field->typed, "a");
    // The platform's own code for the key, not the X keycode that was injected; Xlib's type of the
    // same name is written ::KeyCode here.
    EXPECT_EQ(field->keyCodes, (std::vector<uint16_t> { KeyCode::A }));
}

TEST_F(X11WindowSystemTest, KeysArriveWithThePlatformsCodesCharactersAndModifiers)
{
    auto window = makeWindow(Rect(100, 100, 200, 100), WindowStyle::Titled);
    auto field = TypingView::create(Rect(10, 10, 100, 30));
    window->contentView()->addSubview(field);
    window->makeFirstResponder(field);
    ::Window xWindow = show(window, "keys");
    ASSERT_TRUE(xWindow);
    ::Window focus = 0;
    int revert = 0;
    ASSERT_TRUE(runUntil([&] { XGetInputFocus(m_input, &focus, &revert); return focus == xWindow; }));

    // One key to inject and what keyDown() must report for it. Shift with b, for instance, gives
    // "B", code 11 and the Shift flag, while the left arrow gives a code but no characters.
    struct Case {
        KeySym key;
        bool shift;
        std::string characters;
        uint16_t keyCode;
        ModifierFlags modifiers;
    } cases[] {
        { XK_b, true, "B", 11, Modifier::Shift },
        { XK_Return, false, "\r", KeyCode::Return, 0 },
        { XK_Tab, false, "\t", KeyCode::Tab, 0 },
        { XK_Left, false, "", KeyCode::LeftArrow, 0 },
        { XK_7, false, "7", 26, 0 },
    };
    ::KeyCode shift = XKeysymToKeycode(m_input, XK_Shift_L);
    for (const auto& c : cases) {
        SCOPED_TRACE(XKeysymToString(c.key));
        // The checks below look at the first entry and the whole text, so nothing may remain from
        // the previous case.
        field->typed.clear(), field->keyCodes.clear(), field->modifiers.clear();
        ::KeyCode code = XKeysymToKeycode(m_input, c.key);
        // Held around the key and released afterwards, or the following cases would arrive shifted
        // as well.
        if (c.shift)
            XTestFakeKeyEvent(m_input, shift, True, CurrentTime);
        XTestFakeKeyEvent(m_input, code, True, CurrentTime);
        XTestFakeKeyEvent(m_input, code, False, CurrentTime);
        if (c.shift)
            XTestFakeKeyEvent(m_input, shift, False, CurrentTime);
        XFlush(m_input);
        // Waits for a key code rather than text, because the left arrow types nothing.
        ASSERT_TRUE(runUntil([&] { return !field->keyCodes.empty(); }));
        EXPECT_EQ(field->typed, c.characters);
        // Taking the first entry also demands that the Shift press before it produced no keyDown()
        // of its own.
        EXPECT_EQ(field->keyCodes.front(), c.keyCode);
        EXPECT_EQ(field->modifiers.front(), c.modifiers);
    }
}

TEST_F(X11WindowSystemTest, ClosingFromTheWindowManagerAsksTheWindowsDelegate)
{
    auto window = makeWindow(Rect(100, 100, 200, 100), WindowStyle::Titled | WindowStyle::Closable);
    auto delegate = std::make_shared<ClosingDelegate>();
    window->setDelegate(delegate);
    ::Window xWindow = show(window, "closing");
    ASSERT_TRUE(xWindow);

    // The message a window manager sends when the user closes a window: type WM_PROTOCOLS, with
    // WM_DELETE_WINDOW as the first of its 32-bit values.
    XEvent request {};
    request.xclient.type = ClientMessage;
    request.xclient.window = xWindow;
    request.xclient.message_type = XInternAtom(m_input, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = long(XInternAtom(m_input, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, here the backend's connection.
    XSendEvent(m_input, xWindow, False, NoEventMask, &request);
    XFlush(m_input);

    ASSERT_TRUE(runUntil([&] { return delegate->asked > 0; }));
    EXPECT_EQ(delegate->asked, 1);
    EXPECT_TRUE(window->isVisible()) << "the delegate said no";
}

TEST_F(X11WindowSystemTest, ATimerFallsDueWhileTheLoopWaitsOnTheConnection)
{
    // The real clock: the loop blocks on the X connection with the timer's deadline.
    base::RunLoop loop(std::make_shared<base::SteadyClock>());
    int fd = ConnectionNumber(m_input);
    // The handler does nothing; the source only gives the loop a descriptor to block on, so the
    // timer has to end that wait.
    loop.addFileDescriptorSource(fd, [] { });
    bool fired = false;
    loop.addTimer(base::Timer::create(0.05, false, [&](base::Timer&) {
        fired = true;
        loop.stop();
    }));
    // Ten seconds is a limit for failure only. Stopped shows that the timer's callback ended the
    // run, rather than the limit.
    EXPECT_EQ(loop.runMode(base::kDefaultRunLoopMode, loop.now() + base::ticksFromSeconds(10)),
              base::RunLoop::RunResult::Stopped);
    EXPECT_TRUE(fired);
}

TEST_F(X11WindowSystemTest, WorkPostedFromAnotherThreadWakesTheLoopWaitingOnTheConnection)
{
    base::RunLoop loop(std::make_shared<base::SteadyClock>());
    loop.addFileDescriptorSource(ConnectionNumber(m_input), [] { });
    // Needs no lock: the posted work runs on the loop's own thread, inside runMode(), and the
    // second thread only hands it over.
    bool ran = false;
    std::thread poster([&loop, &ran] { loop.post([&loop, &ran] {
        ran = true;
        loop.stop();
    }); });
    const auto start = std::chrono::steady_clock::now();
    // The post may come before the loop blocks or while it is blocked; either way the work must
    // run and stop it.
    const auto result = loop.runMode(base::kDefaultRunLoopMode, loop.now() + base::ticksFromSeconds(10));
    // Joined before the thread object goes out of scope, since destroying a joinable std::thread
    // ends the process.
    poster.join();
    EXPECT_EQ(result, base::RunLoop::RunResult::Stopped);
    EXPECT_TRUE(ran);
    // Well below the ten second limit, so work that ran only when the wait expired would fail
    // here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(X11WindowSystemTest, TheFocusGoingToAnotherClientDeactivatesTheApplicationAndComingBackActivatesIt)
{
    // A titled window: a borderless one cannot become key.
    auto window = makeWindow(Rect(100, 100, 200, 100));
    ::Window ours = show(window, "focus");
    ASSERT_TRUE(ours);
    ::Window other = XCreateSimpleWindow(m_input, DefaultRootWindow(m_input), 400, 400, 50, 50, 0, 0, 0);
    XMapWindow(m_input, other);
    // X refuses to focus a window that is not viewable, so the mapping has to be complete before
    // XSetInputFocus below.
    ASSERT_TRUE(runUntil([&] { return isViewable(other); }));
    ASSERT_TRUE(app().isActive());
    auto focused = [&](::Window xWindow) {
        ::Window focus = 0;
        int revertTo = 0;
        XGetInputFocus(m_input, &focus, &revertTo);
        return focus == xWindow;
    };
    ASSERT_TRUE(window->isKeyWindow());
    // Starts from a settled state: our window has to hold the focus first, so that giving it to
    // the other one is a real loss.
    ASSERT_TRUE(runUntil([&] { return focused(ours); })) << "the key window never had the focus";

    // The other window belongs to the second connection, so to the backend the focus leaves the
    // application altogether.
    XSetInputFocus(m_input, other, RevertToParent, CurrentTime);
    XFlush(m_input);
    EXPECT_TRUE(runUntil([&] { return !app().isActive(); })) << "the application stayed active";

    XSetInputFocus(m_input, ours, RevertToParent, CurrentTime);
    XFlush(m_input);
    EXPECT_TRUE(runUntil([&] { return app().isActive(); })) << "the application stayed inactive";
    // Coming back must restore the key window as well, not just the active state.
    EXPECT_TRUE(window->isKeyWindow());
    XDestroyWindow(m_input, other);
}

} // namespace
} // namespace ui
