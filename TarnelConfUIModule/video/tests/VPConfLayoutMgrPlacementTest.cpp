// Windows are centred on their base and kept on its screen; views are found
// on the screen.
#include <gtest/gtest.h>

#include "confui/test/LiveMeetingTestSupport.h"
#include "ui/View.h"

namespace confui::test {
namespace {

using ui::Point;
using ui::Rect;

// Checks where a window opens relative to a base window, and where a view lies on the screen. The
// base windows are borderless, so frame and content coincide and the expected origins are plain
// arithmetic. The calculation takes a visible base first, then the given screen, then the main
// screen, and finally pulls the result inside the screen.
class VPConfLayoutMgrPlacementTest : public LiveMeetingTest {
protected:
    // A borderless window whose frame is `frame`.
    static ui::WindowRef windowAt(const Rect& frame, bool visible)
    {
        auto window = makeWindow(frame, 0);
        if (visible)
            window->orderFront();
        return window;
    }
};

TEST_F(VPConfLayoutMgrPlacementTest, WindowIsCentredOnAVisibleBaseAndKeptOnItsScreen)
{
    struct Case {
        const char* what;
        Rect base;
        ui::Size window;
        Point origin;
    };
    // Centring gives 100 + (800 - 400) / 2 = 300 across. Past the right edge, 1400 is pulled back
    // to 1440 - 400 = 1040; below the screen, -300 is raised to 0. A window 1000 high keeps its
    // top at 900, so its origin stays at -100 rather than rising to 0.
    const Case cases[] = {
        { "fits", { 100, 100, 800, 600 }, { 400, 200 }, { 300, 300 } },
        { "base partly off the right edge", { 1200, 100, 800, 600 }, { 400, 200 }, { 1040, 300 } },
        { "base partly below the screen", { 100, -500, 800, 600 }, { 400, 200 }, { 300, 0 } },
        { "wider than the screen: the left edge wins", { 100, 100, 800, 600 }, { 1600, 200 }, { 0, 300 } },
        { "taller than the screen: the top edge wins", { 100, 100, 800, 600 }, { 400, 1000 }, { 300, -100 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto base = windowAt(c.base, true);
        auto window = windowAt(Rect({ 5, 5 }, c.window), false);
        EXPECT_EQ(layout().calcWindowPoint(window, base, nullptr), c.origin);
        EXPECT_EQ(layout().calcWindowRect(window, base, nullptr), Rect(c.origin, c.window));
    }
}

TEST_F(VPConfLayoutMgrPlacementTest, HiddenBaseFallsBackToTheBaseScreenThenTheMainScreen)
{
    useTwoScreens();
    auto base = windowAt(Rect(100, 100, 800, 600), true);
    // A miniaturized base still has its frame, but using it would give (300, 300). The given
    // screen is used instead: -1920 + (1920 - 400) / 2 = -1160, and without one the main screen:
    // (1440 - 400) / 2 = 520.
    base->miniaturize();
    auto window = windowAt(Rect(5, 5, 400, 200), false);

    EXPECT_EQ(layout().calcWindowPoint(window, base, ui::Screen::screens()[1]), Point(-1160, 440));
    EXPECT_EQ(layout().calcWindowPoint(window, base, nullptr), Point(520, 350));
    EXPECT_EQ(layout().calcWindowPoint(window, nullptr, nullptr), Point(520, 350));
    EXPECT_EQ(layout().calcWindowPoint(nullptr, nullptr, nullptr), Point(720, 450)) << "no window: a zero-size one";
    EXPECT_EQ(layout().calcWindowRect(nullptr, nullptr, nullptr), Rect(720, 450, 0, 0));
}

TEST_F(VPConfLayoutMgrPlacementTest, AudioWizardOpensAtTheBottomLeftAboveTheToolbar)
{
    // The wizard stands 4 points in and 63 up from the base's corner: (104, 163). From the second
    // base that would be (1304, 763), which is pulled back to 1440 - 400 and 900 - 300.
    auto window = windowAt(Rect(5, 5, 400, 300), false);
    EXPECT_EQ(layout().calcAudioWizardWindowPoint(window, windowAt(Rect(100, 100, 800, 600), true), nullptr), Point(104, 163));
    EXPECT_EQ(layout().calcAudioWizardWindowPoint(window, windowAt(Rect(1300, 700, 800, 600), true), nullptr), Point(1040, 600))
        << "kept inside the screen's right and top edges";
}

TEST_F(VPConfLayoutMgrPlacementTest, ViewsAreFoundOnTheScreenOnlyInAWindow)
{
    auto window = windowAt(Rect(100, 100, 400, 300), true);
    auto button = ui::View::create(Rect(10, 20, 50, 30));
    window->contentView()->addSubview(button);
    EXPECT_EQ(layout().getRectInScreenForView(button.get()), Rect(110, 120, 50, 30));

    // A view without a window has no place on the screen, so it answers the empty rectangle, as a
    // null view does, and not its own frame.
    auto loose = ui::View::create(Rect(10, 20, 50, 30));
    EXPECT_EQ(layout().getRectInScreenForView(loose.get()), Rect());
    EXPECT_EQ(layout().getRectInScreenForView(nullptr), Rect());
}

} // namespace
} // namespace confui::test
