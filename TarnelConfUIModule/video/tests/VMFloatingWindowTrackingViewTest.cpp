// The floating window's hover tracking: entering shows the bar at once,
// leaving hides it 0.6 seconds later unless the pointer came back, also
// while a modal panel runs or the mouse is tracked.
#include <gtest/gtest.h>

#include "FloatingWindowStandIns.h"
#include "base/RunLoop.h"
#include "video/floating/VMFloatingWindowTrackingView.h"

namespace confui::test {
namespace {

class VMFloatingWindowTrackingViewTest : public MeetingTest, protected FloatingWindowScene {
protected:
    using FloatingWindowScene::makeWindow;
    void SetUp() override
    {
        MeetingTest::SetUp();
        window = makeWindow(ui::Rect(100, 531, 244, 169));
        tracking = VMFloatingWindowTrackingView::create(window->contentView()->bounds());
        window->contentView()->addSubview(tracking);
    }
    void enter() { tracking->mouseEntered(*mouse(ui::EventType::MouseEntered, { 10, 10 })); }
    void leave() { tracking->mouseExited(*mouse(ui::EventType::MouseExited, { -1, 10 })); }
    using Calls = std::vector<std::string>;

    std::shared_ptr<NotingFloatWindow> window;
    std::shared_ptr<VMFloatingWindowTrackingView> tracking;
};

TEST_F(VMFloatingWindowTrackingViewTest, LeavingHidesTheBarOnlyAfterTheDelayInEveryMode)
{
    const char* modes[] = { base::kDefaultRunLoopMode, base::kModalPanelRunLoopMode, base::kEventTrackingRunLoopMode };
    for (const char* mode : modes) {
        SCOPED_TRACE(mode);
        window->calls.clear();
        enter();
        EXPECT_EQ(window->calls, Calls { "entered" }) << "at once";
        leave();
        runLoop().advance(0.59, mode);
        EXPECT_EQ(window->calls, Calls { "entered" });
        runLoop().advance(0.02, mode);
        EXPECT_EQ(window->calls, (Calls { "entered", "exited" }));
        EXPECT_FALSE(tracking->hasExitTimer());
    }
}

TEST_F(VMFloatingWindowTrackingViewTest, ComingBackWithinTheDelayKeepsTheBar)
{
    enter();
    leave();
    runLoop().advance(0.3);
    enter();
    runLoop().advance(1.0);
    EXPECT_EQ(window->calls, (Calls { "entered", "entered" }));
}

TEST_F(VMFloatingWindowTrackingViewTest, LeavingAgainRestartsTheDelay)
{
    enter();
    leave();
    runLoop().advance(0.4);
    enter();
    leave();
    runLoop().advance(0.4);
    EXPECT_EQ(window->calls, (Calls { "entered", "entered" })) << "the first exit was dropped";
    runLoop().advance(0.3);
    EXPECT_EQ(window->calls, (Calls { "entered", "entered", "exited" }));
}

TEST_F(VMFloatingWindowTrackingViewTest, CleanUpDropsAPendingExit)
{
    enter();
    leave();
    tracking->cleanUp();
    runLoop().advance(1.0);
    EXPECT_EQ(window->calls, Calls { "entered" });
    EXPECT_EQ(tracking->trackingArea(), nullptr);
}

TEST_F(VMFloatingWindowTrackingViewTest, AViewGoneBeforeTheDelayTellsNobody)
{
    enter();
    leave();
    tracking->removeFromSuperview();
    tracking.reset();
    runLoop().advance(1.0);
    EXPECT_EQ(window->calls, Calls { "entered" });
}

} // namespace
} // namespace confui::test
