// The floating window's hover tracking: entering shows the bar at once,
// leaving hides it 0.6 seconds later unless the pointer came back, also
// while a modal panel runs or the mouse is tracked. The tracking view is the
// one the meeting's floating window made for itself.
#include <gtest/gtest.h>

#include "LiveStripTestSupport.h"
#include "base/RunLoop.h"
#include "video/floating/VMFloatingVideoWindowBar.h"
#include "video/floating/VMFloatingWindowTrackingView.h"

namespace confui::test {
namespace {

class VMFloatingWindowTrackingViewTest : public LiveFloatingWindowTest {
protected:
    void SetUp() override
    {
        LiveFloatingWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        tracking = window->trackingView();
        ASSERT_NE(tracking, nullptr);
        ASSERT_EQ(tracking->window(), window);
        window->updateWindowBarShowing(false);
        ASSERT_FALSE(barShown());
    }
    void enter() { tracking->mouseEntered(*mouse(ui::EventType::MouseEntered, { 10, 10 })); }
    void leave() { tracking->mouseExited(*mouse(ui::EventType::MouseExited, { -1, 10 })); }
    // The window shows its control bar over its content.
    bool barShown() const
    {
        const auto& bar = window->windowBar();
        return bar->superview() == tracking && !bar->isHidden();
    }

    std::shared_ptr<VMFloatingWindowTrackingView> tracking;
};

TEST_F(VMFloatingWindowTrackingViewTest, LeavingHidesTheBarOnlyAfterTheDelayInEveryMode)
{
    const char* modes[] = { base::kDefaultRunLoopMode, base::kModalPanelRunLoopMode, base::kEventTrackingRunLoopMode };
    for (const char* mode : modes) {
        SCOPED_TRACE(mode);
        enter();
        EXPECT_TRUE(barShown()) << "at once";
        leave();
        runLoop().advance(0.59, mode);
        EXPECT_TRUE(barShown());
        runLoop().advance(0.02, mode);
        EXPECT_FALSE(barShown());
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
    EXPECT_TRUE(barShown());
}

TEST_F(VMFloatingWindowTrackingViewTest, LeavingAgainRestartsTheDelay)
{
    enter();
    leave();
    runLoop().advance(0.4);
    enter();
    leave();
    runLoop().advance(0.4);
    EXPECT_TRUE(barShown()) << "the first exit was dropped";
    runLoop().advance(0.3);
    EXPECT_FALSE(barShown());
}

TEST_F(VMFloatingWindowTrackingViewTest, CleanUpDropsAPendingExit)
{
    enter();
    leave();
    tracking->cleanUp();
    runLoop().advance(1.0);
    EXPECT_TRUE(barShown());
    EXPECT_EQ(tracking->trackingArea(), nullptr);
}

TEST_F(VMFloatingWindowTrackingViewTest, AViewGoneBeforeTheDelayTellsNobody)
{
    enter();
    leave();
    const auto& bar = window->windowBar();
    tracking->removeFromSuperview();
    tracking.reset();
    runLoop().advance(1.0);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_NE(bar->superview(), nullptr) << "still on the view that left";
}

} // namespace
} // namespace confui::test
