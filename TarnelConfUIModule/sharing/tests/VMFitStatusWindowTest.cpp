/*
 * Checks the share status bar as a window: its look for each type, its width, when it hides, its
 * part in dragging, and its behaviour once its view is gone. Most tests take a viewing bar from
 * the fixture; the others create a window directly from a type number. Presses on the bar are
 * followed through to the manager returned by fit(), which holds the drag's start point and
 * decides between click and drag.
 */
#include <gtest/gtest.h>

#include "FitBarTestSupport.h"
#include "core/VMInvisibleInSharing.h"
#include "ui/Color.h"
#include "ui/WindowConstants.h"

namespace confui::test {
namespace {

using VMFitStatusWindowTest = FitBarTest;

TEST_F(VMFitStatusWindowTest, ABarIsABorderlessPanelOfItsTypesHeight)
{
    struct Case {
        int64_t type;
        double height;
    };
    // Types 0 and 2 are 28 high, types 1 and 3 are 22. The number given to create must also come
    // back from the status view's fitbarType.
    for (const Case& c : { Case { 0, 28 }, Case { 1, 22 }, Case { 2, 28 }, Case { 3, 22 } }) {
        auto window = VMFitStatusWindow::create(c.type);
        EXPECT_EQ(window->styleMask(), ui::WindowStyle::NonactivatingPanel);
        EXPECT_DOUBLE_EQ(window->frame().size.height, c.height);
        EXPECT_FALSE(window->isOpaque());
        EXPECT_FALSE(window->isReleasedWhenClosed());
        EXPECT_TRUE(window->canBecomeKeyWindow());
        EXPECT_TRUE(dynamic_cast<VMInvisibleInSharing*>(window.get())) << "remote control finds it by its marker";
        ASSERT_TRUE(window->statusView());
        EXPECT_EQ(window->statusView()->fitbarType(), c.type);
        EXPECT_EQ(window->statusView()->frame(), window->contentView()->bounds());
        EXPECT_DOUBLE_EQ(window->scale2ParentWnd(), 0.5);
    }
}

// The bar's width follows its content and keeps its centre.
TEST_F(VMFitStatusWindowTest, UpdatingTakesTheNeededWidthAroundTheSameCentre)
{
    auto window = viewShare();
    // This is a copy of the frame, taken before the indicator is added, so both the centre and the
    // width can be compared with the old ones.
    const ui::Rect before = window->frame();
    auto label = subview(window->statusView(), VMFitStatusView::kLabelTag);
    window->statusView()->showRecordingIndicator();
    window->updateWindowFrame();
    // getWindowWidth returns a float while the frame holds doubles, so the frame's width is
    // narrowed before the two are compared.
    EXPECT_FLOAT_EQ(static_cast<float>(window->frame().size.width), window->getWindowWidth());
    // Half a point of slack lets a rounded origin pass: growing by 31 means moving left by 15.5,
    // and a whole-point origin is then 0.5 off.
    EXPECT_NEAR(window->frame().origin.x + window->frame().size.width / 2, before.origin.x + before.size.width / 2, 0.5);
    EXPECT_GT(window->frame().size.width, before.size.width) << "the indicator widened it";
    EXPECT_TRUE(label);
}

// While the meeting toolbar shows, a bar that follows it stays.
TEST_F(VMFitStatusWindowTest, ABarThatFollowsTheToolbarStaysWhileTheToolbarShows)
{
    auto window = viewShare();
    EXPECT_TRUE(window->isStatusWndSyncWithToolbar());
    moveMouseTo(ui::Point(900, 100));
    ASSERT_TRUE(managers::toolbarController() && managers::toolbarController()->view());
    setMeetingToolbarShown(true);
    // False asks for an ordinary hide, which gives way to a visible meeting toolbar; the same call
    // takes the bar down once that toolbar is hidden.
    window->hideAsChildWnd(false);
    EXPECT_TRUE(window->isVisible()) << "the meeting toolbar shows";
    setMeetingToolbarShown(false);
    window->hideAsChildWnd(false);
    EXPECT_FALSE(window->isVisible()) << "the meeting toolbar hid";
    // The bar has to be visible again, or the forced hide would have nothing to take down.
    window->showAsChildWnd();
    ASSERT_TRUE(window->isVisible());
    window->hideAsChildWnd(true);
    EXPECT_FALSE(window->isVisible()) << "a forced hide always hides";
    // Following the toolbar depends on the type: the type 3 bar of the same meeting window does
    // not.
    EXPECT_FALSE(bars()->getViewingFitBar(meetingWindow, 3)->isStatusWndSyncWithToolbar());
}

// Pressing and releasing a bar are the floating toolbar manager's drag.
TEST_F(VMFitStatusWindowTest, PressAndReleaseGoToTheDragOfTheStatusBarManager)
{
    auto window = viewShare();
    moveMouseTo(ui::Point(300, 500));
    window->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, ui::Point(5, 5), window->windowNumber()));
    EXPECT_TRUE(window->isDraging());
    // The event's own point is (5, 5), so a start point of (300, 500) can only come from the
    // pointer's screen position.
    EXPECT_EQ(fit()->downPoint(), ui::Point(300, 500)) << "the drag starts where the pointer is";
    // The pointer moves 100 points between press and release, which makes the release a drag.
    moveMouseTo(ui::Point(400, 500));
    window->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, ui::Point(5, 5), window->windowNumber()));
    EXPECT_FALSE(window->isDraging());
    EXPECT_FALSE(fit()->triggerClick()) << "moved beyond the slop: a drag, not a click";
    // The pointer goes back before the new press, so this press and release happen at one point
    // and the earlier drag must not affect the result.
    moveMouseTo(ui::Point(300, 500));
    window->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, ui::Point(5, 5), window->windowNumber()));
    window->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, ui::Point(5, 5), window->windowNumber()));
    EXPECT_TRUE(fit()->triggerClick()) << "pressed and released in place: a click";
}

// Without its status view (a window made for another purpose) every request does nothing.
TEST_F(VMFitStatusWindowTest, AViewlessBarAnswersNoAndDoesNothing)
{
    auto window = VMFitStatusWindow::create(2);
    // Cleaning up drops the status view but leaves the window usable, which gives the viewless
    // state that the calls below must cope with.
    window->cleanUp();
    EXPECT_EQ(window->statusView(), nullptr);
    // These three calls return nothing to check; the test is that they get through without a
    // status view.
    window->updateUI();
    window->showRecordingIndicator();
    window->showNewViewShareTipByUserId(kSharer);
    EXPECT_FALSE(window->isMenuShowing());
    EXPECT_FALSE(window->isSupportCursorFollow());
    EXPECT_FLOAT_EQ(window->getWindowWidth(), 0);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace confui::test
