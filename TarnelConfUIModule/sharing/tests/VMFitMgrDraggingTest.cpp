#include <gtest/gtest.h>

#include "FitToolbarTestSupport.h"
#include "business/IQorShareAPI.h"

namespace confui::test {
namespace {

using VMFitMgrDraggingTest = FitToolbarTest;

void movePointer(ui::Point to)
{
    ui::Application::sharedApplication()->sendEvent(ui::Event::mouseEvent(ui::EventType::MouseMoved, to, 0));
}

// Press, move and release as the user does on a toolbar button.
void pressMoveRelease(VMButton& button, ui::Point from, ui::Point to)
{
    movePointer(from);
    button.mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, from));
    movePointer(to);
    button.mouseDragged(*ui::Event::mouseEvent(ui::EventType::LeftMouseDragged, to));
    button.mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, to));
}

// Within 10 points each way a press and release is a click and the button
// acts on release; 11 points either way is a drag, and nothing acts.
TEST_F(VMFitMgrDraggingTest, AButtonActsOnlyWhenThePointerStayedWithinTenPoints)
{
    startSending();
    setPaused(false);
    auto pause = toolbarButton(VMFitToolbarView::kPauseResumeTag);
    ASSERT_TRUE(pause && !pause->isHidden());
    struct Case {
        double dx, dy;
        bool acts;
    };
    for (const Case& c : { Case { 10, 10, true }, Case { -10, 0, true }, Case { 11, 0, false }, Case { 0, -11, false } }) {
        calls().clear();
        const ui::Point from { 700, 400 };
        pressMoveRelease(*pause, from, ui::Point { from.x + c.dx, from.y + c.dy });
        EXPECT_EQ(fit->triggerClick(), c.acts) << c.dx << ", " << c.dy;
        EXPECT_EQ(calls().count(&IQorShareAPI::PauseShare), c.acts ? 1u : 0u) << c.dx << ", " << c.dy;
        EXPECT_FALSE(pause->isHighlighted());
    }
}

// The pair docks while its top is nearer the top of the screen than the
// menu bar is high, floats otherwise, and the dock and More buttons follow
// at once.
TEST_F(VMFitMgrDraggingTest, DraggingTheTopNearTheMenuBarDocksThePair)
{
    startSending();
    auto more = toolbarButton(VMFitToolbarView::kMoreTag);
    ASSERT_TRUE(more);
    EXPECT_EQ(more->buttonStyle(), 5);
    struct Case {
        double dy;
        bool docked;
        int moreStyle;
    };
    moveMouseTo(ui::Point { 700, 400 });
    fit->windowWillStartDrag();
    double y = 400;
    // The pair's top starts 22 points (the menu bar's height) under the top.
    for (const Case& c : { Case { -30, false, 3 }, Case { 10, false, 3 }, Case { 25, true, 5 }, Case { 30, true, 5 }, Case { -21, true, 5 },
                           Case { -1, false, 3 } }) {
        y += c.dy;
        moveMouseTo(ui::Point { 700, y });
        fit->windowIsDraging();
        const double gap = 900 - fit->getCurentFitRect().maxY();
        EXPECT_EQ(fit->isDocked(), c.docked) << "gap " << gap;
        EXPECT_EQ(more->buttonStyle(), c.moreStyle) << "gap " << gap;
    }
    EXPECT_FALSE(fit->isWindowAnimating()) << "nothing animates during a drag";
    fit->windowDidEndDagged();
    EXPECT_EQ(savedInt(VMFitMgr::kFitYPosKey), static_cast<int32_t>(status()->frame().origin.y)) << "the release saves the place";
}

// Sideways drags move the pair and the screen edges hold it; while not
// sending only x moves.
TEST_F(VMFitMgrDraggingTest, ThePairStaysOnTheScreensAndMovesOnlySidewaysWhenNotSending)
{
    startSending();
    const ui::Rect start = status()->frame();
    moveMouseTo(ui::Point { 700, 400 });
    fit->windowWillStartDrag();
    moveMouseTo(ui::Point { 5000, 400 });
    fit->windowIsDraging();
    EXPECT_DOUBLE_EQ(fit->getCurentFitRect().maxX(), 1440) << "held at the right edge";

    stopSending();
    const double y = status()->frame().origin.y;
    moveMouseTo(ui::Point { 700, 400 });
    fit->windowWillStartDrag();
    moveMouseTo(ui::Point { 650.7, 100 });
    fit->windowIsDraging();
    EXPECT_DOUBLE_EQ(status()->frame().origin.y, y);
    EXPECT_DOUBLE_EQ(fit->getCurentFitRect().maxX(), 1440 - 49) << "the fraction of -49.3 is dropped";
    fit->windowDidEndDagged();
    EXPECT_NE(savedInt(VMFitMgr::kFitXPosKey), static_cast<int32_t>(status()->frame().origin.x)) << "not sending: not saved";
    EXPECT_EQ(savedInt(VMFitMgr::kFitXPosKey), static_cast<int32_t>(start.origin.x));
}

// An attached status bar slides only horizontally inside its meeting window
// and keeps its place there as a fraction of the window's width.
TEST_F(VMFitMgrDraggingTest, AnAttachedBarSlidesAlongItsWindowOnly)
{
    auto meeting = ui::Window::create(ui::Rect(100, 100, 800, 600), 0);
    auto bar = VMFitStatusWindow::create(2);
    bar->setFrame(ui::Rect(400, 672, 200, 28), false);
    meeting->addChildWindow(bar, ui::WindowOrderingMode::Above);
    bar->setNeedAttachShareWnd(true);

    moveMouseTo(ui::Point { 500, 680 });
    fit->windowWillStartDrag();
    moveMouseTo(ui::Point { 600, 500 });
    fit->windowIsDraging(bar);
    EXPECT_EQ(bar->frame().origin, (ui::Point { 500, 672 }));
    EXPECT_DOUBLE_EQ(bar->scale2ParentWnd(), (600.0 - 100) / 800);

    moveMouseTo(ui::Point { 2000, 680 });
    fit->windowIsDraging(bar);
    EXPECT_DOUBLE_EQ(bar->frame().maxX(), 900) << "held inside the meeting window";

    auto lone = VMFitStatusWindow::create(2);
    lone->setFrame(ui::Rect(10, 10, 200, 28), false);
    fit->windowIsDraging(lone);
    EXPECT_EQ(lone->frame().origin, (ui::Point { 10, 10 })) << "no parent: nothing moves";
}

} // namespace
} // namespace confui::test
