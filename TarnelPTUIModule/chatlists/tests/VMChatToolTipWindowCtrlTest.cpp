// The chat's arrow tooltip: where its box goes for a point near either edge
// of a screen, where its arrow points, and what an empty text does.
#include <gtest/gtest.h>

#include "chatlists/VMChatToolTipWindowCtrl.h"
#include "chatlists/tooltips/VMChatToolTipView.h"
#include "chatlists/tooltips/VMChatToolTipWindow.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/Screen.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace ptui::test {
namespace {

// The tooltip controller is shared by the running client, so the tests reach it and its view
// through sharedController and make none themselves. The fixed text metric gives the box a known
// width: 67.5 points for "Added".
class VMChatToolTipWindowCtrlTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
    VMChatToolTipWindowCtrl& tip() { return *VMChatToolTipWindowCtrl::sharedController(); }
    VMChatToolTipView& view() { return *tip().toolTipView(); }
    // "Added": 5 characters of 5.5 points in the 11-point font, 40 more for the box.
    static constexpr double kAddedWidth = 5 * 5.5 + 40;
};

TEST_F(VMChatToolTipWindowCtrlTest, TheRunningClientHasOneSharedArrowTooltipAboveNormalWindows)
{
    VMChatToolTipWindowCtrl* shared = VMChatToolTipWindowCtrl::sharedController();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(VMChatToolTipWindowCtrl::sharedController(), shared);
    // The controller hands out its window as a general type; the cast checks that it is the chat's
    // own tooltip window.
    auto window = std::dynamic_pointer_cast<VMChatToolTipWindow>(shared->window());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->level(), ui::WindowLevel::Normal + 1);
    EXPECT_EQ(window->styleMask(), ui::WindowStyle::Borderless);
    EXPECT_FALSE(window->isOpaque());
    EXPECT_TRUE(window->hasShadow());
}

TEST_F(VMChatToolTipWindowCtrlTest, TheBoxStaysOnTheScreenAndItsArrowPointsAtTheAnchor)
{
    struct Case {
        const char* what;
        double anchorX;
        double left;
    };
    // Centring takes 33.75 off the anchor. For 10 that gives -23.75, so the box is held at 0; for
    // 700 it gives 666.25, which fits; for 1437 the right side would be at 1470.75, so the box is
    // moved back to 1372.5.
    const Case cases[] = {
        { "10 points from the left edge: flush left", 10, 0 },
        { "mid-screen: centred", 700, 700 - kAddedWidth / 2 },
        { "3 points from the right edge: flush right", 1437, 1440 - kAddedWidth },
    };
    for (const auto& c : cases) {
        tip().showWindowAtPoint({ c.anchorX, 300 }, "Added");
        EXPECT_TRUE(tip().isWindowVisible()) << c.what;
        EXPECT_EQ(tip().window()->frame(), ui::Rect(c.left, 306, kAddedWidth, 36)) << c.what;
        // The arrow is measured from the box's left side and makes up for the shift: 10, 33.75 and
        // 64.5 in the three cases.
        EXPECT_DOUBLE_EQ(view().angleLocation(), c.anchorX - c.left) << c.what;
        // The point of the arrow may come closer to a side than its base may. At 64.5 of 67.5
        // points the base still has to keep the margin on both sides.
        EXPECT_GE(view().arrowBaseStart(), VMChatToolTipView::kArrowMargin) << c.what;
        EXPECT_LE(view().arrowBaseStart() + 6, kAddedWidth - VMChatToolTipView::kArrowMargin) << c.what;
        EXPECT_EQ(view().string(), "Added");
    }
}

TEST_F(VMChatToolTipWindowCtrlTest, OnTheScreenGivenTheBoxKeepsToThatScreensEdges)
{
    useTwoScreens();
    const auto left = ui::Screen::screens()[1];
    ASSERT_EQ(left->frame(), kSecondScreenFrame);
    // Centred, the box would start at -1948.75. It is held at this screen's left edge, -1920, and
    // not at 0, which leaves the arrow at -1915 + 1920 = 5.
    tip().showWindowAtPoint({ -1915, 400 }, "Added", left);
    EXPECT_EQ(tip().window()->frame().origin.x, -1920);
    EXPECT_DOUBLE_EQ(view().angleLocation(), 5);
    EXPECT_EQ(view().arrowBaseStart(), VMChatToolTipView::kArrowMargin) << "the base keeps 6 points from the side";
}

TEST_F(VMChatToolTipWindowCtrlTest, AnEmptyTextShowsNothing)
{
    tip().showWindowAtPoint({ 700, 300 }, "");
    EXPECT_FALSE(tip().isWindowVisible());
    // The empty text still replaces the view's string, although no window appears.
    EXPECT_EQ(view().string(), "");
}

TEST_F(VMChatToolTipWindowCtrlTest, ClosingTakesTheTipOffItsCallersWindow)
{
    auto owner = makeWindow();
    owner->orderFront();
    tip().showWindowAtPoint({ 300, 300 }, "Delete from this chat");
    // The caller, not the controller, attaches the tip to its window. closeWindow has to undo that
    // as well as hide the tip, or the owner would keep the shared tip as a child.
    owner->addChildWindow(tip().window(), ui::WindowOrderingMode::Above);
    tip().closeWindow();
    EXPECT_FALSE(tip().isWindowVisible());
    EXPECT_TRUE(owner->childWindows().empty());
}

} // namespace
} // namespace ptui::test
