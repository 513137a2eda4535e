#include <gtest/gtest.h>

#include <functional>

#include "FitToolbarTestSupport.h"
#include "VCommonUI/VMImageBackgroundButton.h"

namespace confui::test {
namespace {

using VMFitMgrPlacementTest = FitToolbarTest;

std::string dockTooltip(const std::shared_ptr<VMFitStatusWindow>& status)
{
    auto view = status ? status->statusView() : nullptr;
    auto dock = view ? std::dynamic_pointer_cast<VMImageBackgroundButton>(view->viewWithTag(VMFitStatusView::kDockButtonTag)) : nullptr;
    return dock ? dock->customTooltip() : std::string("<no dock button>");
}

// The first share ever: docked, centred at the top of the shared screen with
// the toolbar flush under the menu bar, and the place written at once.
TEST_F(VMFitMgrPlacementTest, TheFirstShareDocksAtTheTopAndSavesThePlace)
{
    startSending();
    ASSERT_TRUE(status());
    const double width = statusWidth();
    const ui::Rect frame = status()->frame();
    EXPECT_TRUE(fit->isDocked());
    EXPECT_DOUBLE_EQ(frame.origin.x, static_cast<float>((1440 - width) / 2));
    EXPECT_DOUBLE_EQ(frame.origin.y, 900 - 28 - kMenuBar - 53);
    EXPECT_EQ(frame.size, (ui::Size { width, 28 }));
    const ui::Rect bar = toolbar()->frame();
    EXPECT_DOUBLE_EQ(bar.origin.y, frame.maxY()) << "the toolbar stands on the status bar";
    EXPECT_DOUBLE_EQ(bar.midX(), frame.midX()) << "centred on it";
    EXPECT_DOUBLE_EQ(bar.size.height, 53);
    EXPECT_EQ(savedInt(VMFitMgr::kFitXPosKey), static_cast<int32_t>(frame.origin.x));
    EXPECT_EQ(savedInt(VMFitMgr::kFitYPosKey), 797);
    EXPECT_EQ(savedInt(VMFitMgr::kFitDockKey), 1);
    EXPECT_EQ(dockTooltip(status()), "Move to bottom");
}

// A saved place the screens no longer hold is replaced by the default frame.
TEST_F(VMFitMgrPlacementTest, ASavedPlaceOffTheScreensGivesTheDefaultFrame)
{
    struct Case {
        const char* what;
        std::vector<ui::ScreenDescription> screens;
        int32_t x, y, dock;
        bool docked;
    };
    const std::vector<Case> cases {
        { "on a screen since removed", { { ui::Rect(0, 0, 1440, 900), kMenuBar } }, 2000, 300, 0, true },
        { "two screens, partly outside both",
          { { ui::Rect(0, 0, 1440, 900), kMenuBar }, { ui::Rect(1440, 0, 1280, 800), 0 } }, 1420, 300, 0, false },
    };
    for (const auto& c : cases) {
        stopSending();
        fit->hideToolbarWindow();
        useScreens(c.screens);
        save(c.x, c.y, c.dock);
        startSending();
        EXPECT_EQ(fit->isDocked(), c.docked) << c.what;
        EXPECT_EQ(status()->frame(), fit->getStatusWindowFrame()) << c.what;
        EXPECT_DOUBLE_EQ(status()->frame().origin.y, 900 - 28 - kMenuBar - 53) << c.what;
    }
}

// One screen: a pair whose wider toolbar sticks out on the right moves left
// until the toolbar's right edge meets the screen's; one sticking out at
// the top moves down by the overhang.
TEST_F(VMFitMgrPlacementTest, OnOneScreenTheSavedPairIsPulledBackInside)
{
    startSending();
    const double width = statusWidth();
    const double toolbarWidth = toolbar()->frame().size.width;
    ASSERT_GT(toolbarWidth, width) << "the toolbar is the wider of the two";
    stopSending();
    fit->hideToolbarWindow();

    save(static_cast<int32_t>(1440 - width), 400, 0);
    startSending();
    EXPECT_FALSE(fit->isDocked()) << "the saved flag holds";
    EXPECT_NEAR(toolbar()->frame().maxX(), 1440, 1);
    EXPECT_LE(toolbar()->frame().maxX(), 1440);
    EXPECT_DOUBLE_EQ(status()->frame().origin.y, 400);

    stopSending();
    fit->hideToolbarWindow();
    save(300, 880, 0);
    startSending();
    EXPECT_DOUBLE_EQ(status()->frame().origin.x, 300);
    EXPECT_DOUBLE_EQ(status()->frame().origin.y, 900 - 28 - 53) << "down by the overhang";
}

// Undocking slides the pair to the bottom of its screen in 0.5 s and saves
// the place with "VelaFitDock" 0 at its end; docking a pair whose toolbar
// sticks out on the left brings the toolbar's left edge onto the screen.
TEST_F(VMFitMgrPlacementTest, TheDockButtonSlidesThePairDownAndBackUp)
{
    moveMouseTo(ui::Point { 5, 5 });
    startSending();
    const ui::Rect before = status()->frame();
    fit->onToggleDock();
    EXPECT_FALSE(fit->isDocked());
    EXPECT_EQ(savedInt(VMFitMgr::kFitDockKey), 0) << "stored at once";
    ASSERT_TRUE(fit->toolbarDockAnimation());
    EXPECT_DOUBLE_EQ(fit->toolbarDockAnimation()->duration(), 0.5);
    fit->onToggleDock();
    EXPECT_FALSE(fit->isDocked()) << "ignored while the animation runs";
    finishAnimation();
    EXPECT_FALSE(fit->toolbarDockAnimation());
    EXPECT_EQ(status()->frame().origin, (ui::Point { before.origin.x, 0 }));
    EXPECT_EQ(savedInt(VMFitMgr::kFitYPosKey), 0);
    EXPECT_EQ(dockTooltip(status()), "Dock to top");
    advance(VMFitMgr::kSlideInDelay + 0.1);
    EXPECT_FALSE(fit->isWindowAnimating()) << "a floating pair does not slide in";
    EXPECT_TRUE(toolbar()->isVisible());

    const double overhang = (toolbar()->frame().size.width - status()->frame().size.width) / 2;
    status()->setFrameOrigin(ui::Point { 10, 200 });
    ASSERT_LT(toolbar()->frame().origin.x, 0) << "the toolbar sticks out on the left";
    fit->onToggleDock();
    finishAnimation();
    EXPECT_TRUE(fit->isDocked());
    EXPECT_DOUBLE_EQ(status()->frame().origin.x, std::floor(overhang));
    EXPECT_NEAR(toolbar()->frame().origin.x, 0, 1);
    EXPECT_DOUBLE_EQ(toolbar()->frame().maxY(), 900 - kMenuBar);
    EXPECT_EQ(savedInt(VMFitMgr::kFitDockKey), 1);
    EXPECT_TRUE(slideInPending()) << "docked again: the slide-in is armed";
}

// After an animation that leaves the pair on no single screen, and after a
// change of the screens while sending, the pair goes to the default frame,
// docked.
TEST_F(VMFitMgrPlacementTest, ThePairReturnsToTheDefaultFrameWhenTheScreensNoLongerHoldIt)
{
    useScreens({ { ui::Rect(0, 0, 1440, 900), kMenuBar }, { ui::Rect(1440, 0, 1440, 900), 0 } });
    moveMouseTo(ui::Point { 5, 5 });
    startSending();
    fit->setIsDocked(false);
    status()->setFrameOrigin(ui::Point { 1440 - statusWidth() / 2, 300 });
    fit->onToggleDock();
    finishAnimation();
    EXPECT_EQ(status()->frame(), fit->getStatusWindowFrame()) << "straddling two screens: repaired";

    fit->setIsDocked(false);
    status()->setFrameOrigin(ui::Point { 100, 100 });
    useScreens({ { ui::Rect(0, 0, 1280, 800), kMenuBar } });
    EXPECT_TRUE(fit->isDocked());
    EXPECT_EQ(status()->frame(), fit->getStatusWindowFrame());
    EXPECT_DOUBLE_EQ(toolbar()->frame().maxY(), 800 - kMenuBar);
    EXPECT_EQ(dockTooltip(status()), "Move to bottom");
}

} // namespace
} // namespace confui::test
