/*
 * Checks the DisplayServices functions against a fake window server, and the X11 backend against
 * the machine's display. The fixture supplies a fixed layout of two screens and four windows, and
 * the expected lists follow from its numbers and order. Several tests also create real ui windows,
 * because DisplayServices merges this process's windows with those of the backend. The X11 test
 * that needs a display skips itself when none is open.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "base/test/PlatformTest.h"
#include "devices/DisplayServices.h"
#include "devices/test/FakeDisplayBackend.h"
#include "linux/X11DisplayBackend.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/Window.h"

namespace devices {
namespace {

using test::FakeDisplayBackend;

// Leaves the other fields at their defaults. The alpha test relies on that when it expects 1.0 for
// window 40.
WindowDescription window(uint32_t number, int32_t pid, ui::Rect bounds, bool onscreen, bool desktop = false)
{
    WindowDescription description;
    description.number = number;
    description.ownerPID = pid;
    description.bounds = bounds;
    description.isOnscreen = onscreen;
    description.isDesktopElement = desktop;
    return description;
}

class DisplayServicesTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // Installed before DisplayServices is used, so its answers come from the fake.
        DisplayBackend::setBackendForTesting(m_backend);
        // A laptop screen with a monitor to its left.
        m_backend->setDisplays({ { 69733378, ui::Rect(0, 0, 1440, 900), true, "eDP-1" },
                                 { 724851500, ui::Rect(-1920, -180, 1920, 1080), false, "HDMI-1" } });
        // Listed from front to back, which the above and below cases depend on. Process 100 owns
        // an on-screen and an off-screen window, and 43 is the desktop element behind the rest.
        m_backend->setWindows({ window(40, 100, ui::Rect(100, 100, 800, 600), true),
                                window(41, 100, ui::Rect(-1000, 0, 400, 300), false),
                                window(42, 200, ui::Rect(-200, 50, 400, 300), true),
                                window(43, 1, ui::Rect(0, 0, 1440, 900), true, true) });
    }

    std::shared_ptr<FakeDisplayBackend> m_backend { std::make_shared<FakeDisplayBackend>() };
};

TEST_F(DisplayServicesTest, DisplaysAndTheirBounds)
{
    EXPECT_EQ(DisplayServices::activeDisplayList(), (std::vector<uint32_t> { 69733378, 724851500 }));
    EXPECT_EQ(DisplayServices::mainDisplayID(), 69733378u);
    EXPECT_EQ(DisplayServices::displayBounds(724851500), ui::Rect(-1920, -180, 1920, 1080));
    // An unknown display gives the zero rectangle.
    EXPECT_EQ(DisplayServices::displayBounds(5), ui::kZeroRect);
}

// The laptop covers x from 0 to 1440 and the monitor x from -1920 to 0. A rectangle at x -200 and
// 400 wide ends at 200, so it meets both.
TEST_F(DisplayServicesTest, DisplaysWithRectAreThoseItMeets)
{
    struct Case {
        const char* what;
        ui::Rect rect;
        // Limits how many ids come back. With room for one, the laptop is kept because it is first
        // in the display list.
        uint32_t max;
        std::vector<uint32_t> ids;
    } cases[] = {
        { "inside the laptop screen", ui::Rect(100, 100, 50, 50), 4, { 69733378 } },
        { "across both", ui::Rect(-200, 50, 400, 300), 4, { 69733378, 724851500 } },
        { "across both, room for one", ui::Rect(-200, 50, 400, 300), 1, { 69733378 } },
        { "off every screen", ui::Rect(5000, 5000, 10, 10), 4, {} },
        { "empty rectangle", ui::Rect(100, 100, 0, 0), 4, {} },
    };
    // The empty rectangle lies inside the laptop screen and still meets nothing, so position alone
    // is not enough.
    for (const auto& c : cases)
        EXPECT_EQ(DisplayServices::displaysWithRect(c.rect, c.max), c.ids) << c.what;
}

// Zero stands for no main display, and the lists come back empty without an error.
TEST_F(DisplayServicesTest, NoDisplaysMeansZeroAnswers)
{
    m_backend->setDisplays({});
    EXPECT_TRUE(DisplayServices::activeDisplayList().empty());
    EXPECT_EQ(DisplayServices::mainDisplayID(), 0u);
    EXPECT_TRUE(DisplayServices::displaysWithRect(ui::Rect(0, 0, 10, 10), 4).empty());
}

// Above 42 gives just 40, because 41 is in front of it but off screen. Below 40 skips 41 for the
// same reason. Including a window by itself returns 41 although it is off screen.
TEST_F(DisplayServicesTest, WindowListOptionsChooseWindows)
{
    struct Case {
        const char* what;
        uint32_t options;
        // The window that above, below and including refer to; 0 where the case names none.
        uint32_t relative;
        std::vector<uint32_t> numbers;
    } cases[] = {
        { "all", kWindowListOptionAll, 0, { 40, 41, 42, 43 } },
        { "on screen", kWindowListOptionOnScreenOnly, 0, { 40, 42, 43 } },
        { "on screen without the desktop", kWindowListOptionOnScreenOnly | kWindowListExcludeDesktopElements, 0, { 40, 42 } },
        { "above 42", kWindowListOptionOnScreenAboveWindow, 42, { 40 } },
        { "below 40 and itself", kWindowListOptionOnScreenBelowWindow | kWindowListOptionIncludingWindow, 40, { 40, 42, 43 } },
        { "above an unknown window", kWindowListOptionOnScreenAboveWindow, 99, {} },
        { "just that window", kWindowListOptionIncludingWindow, 41, { 41 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayServices::windowList(c.options, c.relative), c.numbers) << c.what;
}

TEST_F(DisplayServicesTest, WindowDescriptionsCarryTheWindowServerKeys)
{
    // Window 7 does not exist. The others keep the order asked for, so 42 is at index 0 and 41 at
    // index 1.
    auto described = DisplayServices::windowDescriptions({ 42, 7, 41 });
    ASSERT_EQ(described.size(), 2u) << "a window that does not exist is left out";
    const auto& onscreen = *described[0].dictionary();
    EXPECT_EQ(onscreen[kWindowNumberKey], base::Value(42u));
    EXPECT_EQ(onscreen[kWindowOwnerPIDKey], base::Value(200));
    EXPECT_EQ(onscreen[kWindowIsOnscreenKey], base::Value(true));
    ui::Rect bounds;
    // The bounds are a nested dictionary, turned back into a rectangle for comparison.
    ASSERT_TRUE(DisplayServices::rectFromDictionary(*onscreen[kWindowBoundsKey].dictionary(), bounds));
    EXPECT_EQ(bounds, ui::Rect(-200, 50, 400, 300));
    EXPECT_FALSE(described[1].dictionary()->contains(kWindowIsOnscreenKey)) << "off-screen windows have no on-screen key";
    // Windows 40, 42 and 43 are on screen.
    EXPECT_EQ(DisplayServices::windowInfoList(kWindowListOptionOnScreenOnly).size(), 3u);
}

// The process's own windows come first, with this process as owner and their
// frames turned into the window server's space (the first screen is 900 high).
TEST_F(DisplayServicesTest, OwnWindowsAreListedInFrontOfOthers)
{
    // One window is shown and one is not, to check that both are listed but just the shown one has
    // the on-screen key.
    auto shown = ui::Window::create(ui::Rect(100, 200, 400, 300), ui::WindowStyle::Titled);
    auto hidden = ui::Window::create(ui::Rect(0, 0, 200, 100), ui::WindowStyle::Borderless);
    shown->orderFront();
    const auto shownNumber = static_cast<uint32_t>(shown->windowNumber());
    const auto hiddenNumber = static_cast<uint32_t>(hidden->windowNumber());

    auto all = DisplayServices::windowList(kWindowListOptionAll);
    // Two own windows and the fake's four make at least six.
    ASSERT_GE(all.size(), 6u);
    EXPECT_EQ(all[0], shownNumber);
    EXPECT_EQ(all[1], hiddenNumber);

    auto described = DisplayServices::windowDescriptions({ shownNumber, hiddenNumber });
    ASSERT_EQ(described.size(), 2u);
    const auto& own = *described[0].dictionary();
    EXPECT_EQ(own[kWindowOwnerPIDKey], base::Value(static_cast<int32_t>(getpid())));
    EXPECT_EQ(own[kWindowIsOnscreenKey], base::Value(true));
    ui::Rect bounds;
    ASSERT_TRUE(DisplayServices::rectFromDictionary(*own[kWindowBoundsKey].dictionary(), bounds));
    // Window frames measure y from the bottom, the window server from the top. A frame at y 200
    // and 300 high on a 900 high screen starts at 900 - 200 - 300 = 400. The real frame is read
    // because a titled window's frame may differ from the rectangle asked for.
    EXPECT_EQ(bounds, ui::Rect(shown->frame().origin.x, 900 - shown->frame().origin.y - shown->frame().size.height,
                               shown->frame().size.width, shown->frame().size.height));
    EXPECT_FALSE(described[1].dictionary()->contains(kWindowIsOnscreenKey));
}

// The alpha of a window comes with its description; a picture comes from
// the window server for another's window and from the window system for
// this process's own.
TEST_F(DisplayServicesTest, AWindowsAlphaAndPictureAreThereToAskFor)
{
    // The fake returns a copy, so the changed list has to be set again. Index 2 is window 42.
    auto windows = m_backend->windows();
    windows[2].alpha = 0.25;
    m_backend->setWindows(windows);
    auto described = DisplayServices::windowDescriptions({ 42, 40 });
    ASSERT_EQ(described.size(), 2u);
    EXPECT_EQ((*described[0].dictionary())[kWindowAlphaKey], base::Value(0.25));
    EXPECT_EQ((*described[1].dictionary())[kWindowAlphaKey], base::Value(1.0));

    auto picture = ui::Image::imageWithSize(ui::Size { 80, 60 });
    m_backend->setWindowImage(42, picture);
    // Compares pointers: the very image given to the fake must come back, not a copy.
    EXPECT_EQ(DisplayServices::windowImage(42), picture);
    EXPECT_EQ(DisplayServices::windowImage(40), nullptr) << "no picture given";
    EXPECT_EQ(DisplayServices::windowImage(9999), nullptr) << "an unknown window";

    // This window is not shown and the fake has no picture for it, so the image must come from the
    // window system. A borderless window makes the expected size equal to the rectangle asked for.
    auto own = ui::Window::create(ui::Rect(0, 0, 120, 90), ui::WindowStyle::Borderless);
    auto ownPicture = DisplayServices::windowImage(static_cast<uint32_t>(own->windowNumber()));
    ASSERT_NE(ownPicture, nullptr);
    EXPECT_EQ(ownPicture->size(), (ui::Size { 120, 90 }));
}

// Another process's windows come forward through the window server, this
// process's by activating the application; a process without windows, or no
// process at all, is nothing to bring forward.
TEST_F(DisplayServicesTest, AProcessIsBroughtToTheFrontOnlyWhenItHasAWindow)
{
    EXPECT_TRUE(DisplayServices::bringProcessToFront(200));
    // The fake moves the first window of process 200 to the front, so the order becomes 42, 40,
    // 41, 43.
    EXPECT_EQ(DisplayServices::windowList(kWindowListOptionAll).front(), 42u);
    EXPECT_FALSE(DisplayServices::bringProcessToFront(777));
    EXPECT_FALSE(DisplayServices::bringProcessToFront(0));
    EXPECT_FALSE(DisplayServices::bringProcessToFront(-3));
    // The fake records a request before it looks for a window, so 777 appears although it failed.
    // The absence of 0 and -3 shows they were refused before reaching the backend.
    EXPECT_EQ(m_backend->activatedProcesses(), (std::vector<int32_t> { 200, 777 })) << "no process id is not asked";

    auto* app = ui::Application::sharedApplication();
    ASSERT_NE(app, nullptr);
    // Starts inactive, so the check covers a process that has no window and is not in front.
    app->deactivate();
    EXPECT_FALSE(DisplayServices::bringProcessToFront(static_cast<int32_t>(getpid()))) << "no window of its own yet";
    auto shown = ui::Window::create(ui::Rect(100, 200, 400, 300), ui::WindowStyle::Titled);
    shown->orderFront();
    // Deactivated again after the window is shown, so that being active below is the result of
    // bringProcessToFront.
    app->deactivate();
    EXPECT_TRUE(DisplayServices::bringProcessToFront(static_cast<int32_t>(getpid())));
    EXPECT_TRUE(app->isActive());
    // Still the two requests from 200 and 777, although this process was asked for twice since.
    EXPECT_EQ(m_backend->activatedProcesses().size(), 2u) << "the own process is not asked of the window server";
}

TEST(DisplayServicesBoundsTest, MalformedBoundsAreRefused)
{
    // Known values that would reveal a partial write by a refused call.
    ui::Rect rect(1, 2, 3, 4);
    EXPECT_FALSE(DisplayServices::rectFromDictionary({}, rect));
    // The first two numbers are good and the width is text, so a reader that stored values as it
    // went would fail the check below.
    EXPECT_FALSE(DisplayServices::rectFromDictionary({ { "X", 1 }, { "Y", 2 }, { "Width", "wide" }, { "Height", 4 } }, rect));
    EXPECT_FALSE(DisplayServices::rectFromDictionary({ { "X", 1 }, { "Y", 2 }, { "Width", 3 } }, rect));
    EXPECT_EQ(rect, ui::Rect(1, 2, 3, 4)) << "untouched";
    // A round trip with a negative and a fractional value, so neither sign nor fraction may be
    // lost.
    EXPECT_TRUE(DisplayServices::rectFromDictionary(DisplayServices::dictionaryFromRect(ui::Rect(-5, 6.5, 7, 8)), rect));
    EXPECT_EQ(rect, ui::Rect(-5, 6.5, 7, 8));
}

// The machine's X server, when a display is open.
TEST(X11DisplayBackendTest, DisplaysStartAtTheMainOneAndWindowsCanBeListed)
{
    X11DisplayBackend backend;
    // A machine without a display cannot run the checks below, which is a skip and not a failure.
    if (!backend.isConnected())
        GTEST_SKIP() << "no X display here";
    auto displays = backend.displays();
    ASSERT_FALSE(displays.empty());
    // The main display must be first in the list and have its corner at 0, 0, the point from which
    // other displays are placed.
    EXPECT_TRUE(displays.front().isMain);
    EXPECT_EQ(displays.front().bounds.origin, (ui::Point { 0, 0 }));
    EXPECT_GT(displays.front().bounds.size.width, 0);
    // Works with no windows open as well, since the loop then checks nothing.
    for (const auto& window : backend.windows())
        EXPECT_NE(window.number, 0u);
}

TEST(X11DisplayBackendTest, AnUnopenableDisplayHasNothing)
{
    // A display number that is not expected to exist. The constructor must cope with the failed
    // connection, and the queries must then answer with empty lists.
    X11DisplayBackend backend(":4242");
    EXPECT_FALSE(backend.isConnected());
    EXPECT_TRUE(backend.displays().empty());
    EXPECT_TRUE(backend.windows().empty());
}

} // namespace
} // namespace devices
