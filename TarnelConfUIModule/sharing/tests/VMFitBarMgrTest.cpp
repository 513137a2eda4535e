/*
 * Checks the status bars that hang on the meeting window while a share is viewed or computer sound
 * is sent or received. The bar manager finds a bar by its window, with viewing bars (types 2 and
 * 3) in one list and the sending bar (type 1) in another. Attaching makes the bar's own window a
 * child of the meeting window, and detaching undoes that. The bar's place is kept as a fraction of
 * the meeting window's width: saveLocation stores it and updatePositionByParentWnd applies it.
 * Tests move time with advance, so hiding is checked without real waiting.
 */
#include <gtest/gtest.h>

#include "FitBarTestSupport.h"
#include "sim/SimShare.h"
#include "ui/WindowConstants.h"

namespace confui::test {
namespace {

using VMFitBarMgrTest = FitBarTest;

// The UI manager makes the bar manager, and building the meeting window adds
// its viewing share, viewing sound and sending sound bars, told apart by type.
TEST_F(VMFitBarMgrTest, TheRealBringUpGivesTheMeetingWindowItsThreeBars)
{
    ASSERT_TRUE(bars()) << "the UI manager's factory makes the bar manager";
    struct Case {
        int32_t type;
        double height;
    };
    for (const Case& c : { Case { 1, 22 }, Case { 2, 28 }, Case { 3, 22 } }) {
        auto window = barWindow(c.type);
        ASSERT_TRUE(window) << "type " << c.type;
        EXPECT_EQ(window->fitbarType(), c.type);
        EXPECT_EQ(window->attachedWindow(), meetingWindow);
        EXPECT_DOUBLE_EQ(window->frame().size.height, c.height) << "type " << c.type;
        EXPECT_FALSE(window->isVisible()) << "a bar starts hidden";
    }
    // Both viewing bars hang on the same window, so a lookup by window alone could return the
    // wrong one; the type has to match as well.
    EXPECT_NE(bars()->getViewingFitBar(meetingWindow, 3), bars()->getFitBar(meetingWindow))
        << "type 3 never answers the type-2 bar of the same window";
    EXPECT_EQ(bars()->fitBarArray().size(), 2u) << "the sending bar is in the other list";
}

TEST_F(VMFitBarMgrTest, AWindowWithoutABarAnswersNullAndAddingForNoWindowFails)
{
    auto stranger = ui::Window::create(ui::Rect(0, 0, 100, 100), 0);
    EXPECT_EQ(bars()->getFitBar(stranger), nullptr);
    EXPECT_EQ(bars()->getSharingFitBar(stranger), nullptr);
    EXPECT_EQ(bars()->getFitBar(nullptr), nullptr);
    EXPECT_FALSE(bars()->addViewingFitBar(nullptr, 2));
    EXPECT_FALSE(bars()->addSharingFitBar(nullptr));
    // The two are the viewing bars from the bring-up, so the refused calls added no entry for a
    // null window.
    EXPECT_EQ(bars()->fitBarArray().size(), 2u) << "nothing was added";
}

// The bar sits centred on the top edge, then keeps its centre at the same
// fraction of the window's width; an edge it would cross holds it.
TEST_F(VMFitBarMgrTest, AnAttachedBarFollowsTheWindowsWidthAndStaysInside)
{
    auto window = viewShare();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWindow(), meetingWindow);
    const double width = window->frame().size.width;
    EXPECT_DOUBLE_EQ(window->frame().origin.x, (1000 - width) / 2);
    EXPECT_DOUBLE_EQ(window->frame().origin.y + window->frame().size.height, 600) << "top at the window's top";

    // An x of 500 - width / 2 puts the bar's centre at 500 of 1000, hence the fraction 0.5 below.
    // saveLocation has to follow the move, because it reads the bar's present frame.
    window->setFrameOrigin(ui::Point(500 - width / 2, window->frame().origin.y));
    window->saveLocation(meetingWindow->frame());
    EXPECT_DOUBLE_EQ(window->scale2ParentWnd(), 0.5);
    struct Case {
        ui::Rect meeting;
        double centre;
    };
    // The stored 0.5 gives centres of 500, 250 and 75 for widths of 1000, 500 and 150. The last
    // window is narrow enough for the edges to matter.
    for (const Case& c : { Case { ui::Rect(0, 0, 1000, 600), 500 }, Case { ui::Rect(0, 0, 500, 600), 250 },
                           Case { ui::Rect(0, 0, 150, 600), 75 } }) {
        meetingWindow->setFrame(c.meeting, false);
        window->updatePositionByParentWnd();
        ASSERT_DOUBLE_EQ(window->frame().size.width, width) << "the bar keeps the width of its content";
        // The left edge is applied first and the right edge last, so the right one wins when the
        // bar is wider than the window. A bar of 200 in a window of 150 would start at 75 - 100 =
        // -25, be raised to 0, then be set to 150 - 200 = -50.
        const double expected = std::min(std::max(c.centre - width / 2, 0.0), c.meeting.size.width - width);
        EXPECT_DOUBLE_EQ(window->frame().origin.x, expected) << "meeting width " << c.meeting.size.width;
    }
}

TEST_F(VMFitBarMgrTest, AFullScreenMeetingWindowLiftsTheBarToTheStatusLevel)
{
    auto window = viewShare();
    EXPECT_EQ(window->level(), ui::WindowLevel::Normal);
    // Only the full-screen bit is changed, here and when it is cleared, so the window's other
    // styles stay. The bar is asked to work out its level again after each change.
    meetingWindow->setStyleMask(meetingWindow->styleMask() | ui::WindowStyle::FullScreen);
    bars()->getFitBar(meetingWindow)->updateStatusWndLevel();
    EXPECT_EQ(window->level(), ui::WindowLevel::Status);
    meetingWindow->setStyleMask(meetingWindow->styleMask() & ~ui::WindowStyle::FullScreen);
    bars()->getFitBar(meetingWindow)->updateStatusWndLevel();
    EXPECT_EQ(window->level(), ui::WindowLevel::Normal);
}

// Attaching again does not re-centre a bar that is already attached; the
// sending sound bar attaches only while computer sound is sent.
TEST_F(VMFitBarMgrTest, AttachingFollowsTheSoundAndDoesNotRecentre)
{
    auto sending = bars()->getSharingFitBar(meetingWindow);
    sending->attachStatusWnd();
    EXPECT_FALSE(sending->isStatusWndVisible());
    EXPECT_FALSE(sending->fitWindow()->isNeedAttachShareWnd()) << "not attached while no sound is sent";

    confApp().share().setSendingComputerAudio(true);
    sending->attachStatusWnd();
    ASSERT_TRUE(sending->isStatusWndVisible());
    auto window = sending->fitWindow();
    // 30 is away from the centre, so a second attach that placed the bar anew would show in x.
    window->setFrameOrigin(ui::Point(30, window->frame().origin.y));
    sending->attachStatusWnd();
    EXPECT_DOUBLE_EQ(window->frame().origin.x, 30) << "already a child: no re-centring";

    advance(VMFitStatusWindow::kAutoHideInterval * 3);
    EXPECT_TRUE(sending->isStatusWndVisible()) << "sound bars never hide by themselves";
    sending->detachStatusWnd();
    EXPECT_FALSE(sending->isStatusWndVisible());
    // Detaching has to cut the link to the parent as well as hide the bar, or the bar would go on
    // moving with the meeting window.
    EXPECT_EQ(window->parentWindow(), nullptr);
}

TEST_F(VMFitBarMgrTest, AfterCleanUpNoBarWindowIsOnScreen)
{
    viewShare();
    // Both sound states are set before attaching, since a sound bar without its sound doesn't
    // attach and there would be nothing to clean up.
    confApp().share().setSendingComputerAudio(true);
    confApp().share().setReceivingComputerAudio(true);
    bars()->getSharingFitBar(meetingWindow)->attachStatusWnd();
    bars()->getViewingFitBar(meetingWindow, 3)->attachStatusWnd();
    // The windows are collected before the clean-up, because afterwards the manager has no bars to
    // find them by.
    std::vector<ui::WindowRef> windows { barWindow(1), barWindow(2), barWindow(3) };
    for (const auto& window : windows)
        ASSERT_TRUE(window && window->isVisible());

    bars()->cleanUp();
    for (const auto& window : windows) {
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->parentWindow(), nullptr);
    }
    EXPECT_TRUE(bars()->fitBarArray().empty());
    EXPECT_EQ(bars()->getSharingFitBar(meetingWindow), nullptr);
}

// A received share's bar hides at the first 5-second tick with the mouse
// elsewhere and remembers where it was; the mouse over it, its menu or
// remote control of the share keep it up.
TEST_F(VMFitBarMgrTest, AViewingBarHidesAfterFiveSecondsUnlessSomethingHoldsIt)
{
    enum class Hold { Nothing, MouseOver, RemoteControl };
    for (Hold hold : { Hold::Nothing, Hold::MouseOver, Hold::RemoteControl }) {
        auto window = viewShare();
        ASSERT_TRUE(window->isVisible());
        // Slid to x 100 as a drag leaves it.
        window->setFrameOrigin(ui::Point(100, window->frame().origin.y));
        // Stores the centre as a fraction: for a bar 200 wide at x 100 that is (100 + 100) / 1000
        // = 0.2. The hidden bar has to keep this value.
        window->saveLocation(meetingWindow->frame());
        setRemoteControl(false, hold == Hold::RemoteControl);
        const ui::Rect f = window->frame();
        if (hold == Hold::MouseOver)
            moveMouseTo(ui::Point(f.origin.x + 5, f.origin.y + 5));
        else if (hold == Hold::RemoteControl)
            moveMouseTo(ui::Point(900, 100));
        // Without a mouse event the meeting toolbar stays as it is (hidden).
        ASSERT_EQ(ui::rectContainsPoint(f, ui::Event::mouseLocation()), hold == Hold::MouseOver);
        // Stops 0.1 seconds short of the interval; the next step goes 0.1 past it. The two checks
        // thus enclose the first tick.
        advance(VMFitStatusWindow::kAutoHideInterval - 0.1);
        EXPECT_TRUE(window->isVisible()) << "not before the tick";
        advance(0.2);
        if (hold == Hold::Nothing) {
            EXPECT_FALSE(window->isVisible());
            EXPECT_DOUBLE_EQ(window->scale2ParentWnd(), (100 + f.size.width / 2) / 1000) << "the place is kept";
            // A hidden bar has no use for its timer, so hiding has to end it too.
            EXPECT_FALSE(window->hasAutoHideTimer());
        } else {
            EXPECT_TRUE(window->isVisible()) << static_cast<int>(hold);
        }
        // Drops the hold and detaches, so that the next pass attaches the bar again and isn't kept
        // up by this pass's remote control.
        setRemoteControl(false, false);
        bars()->getFitBar(meetingWindow)->detachStatusWnd();
    }
}

TEST_F(VMFitBarMgrTest, AShareBarDoesNotShowWithoutAShareInItsWindow)
{
    auto bar = bars()->getFitBar(meetingWindow);
    bar->attachStatusWnd();
    EXPECT_FALSE(bar->isStatusWndVisible());
    showShareOf(kSharer);
    // With the share now shown, the missing meeting window is the only thing left to keep the bar
    // hidden, which separates this case from the one above.
    meetingWindow->orderOut();
    bar->showStatusWnd();
    EXPECT_FALSE(bar->isStatusWndVisible()) << "its meeting window is not on screen";
}

} // namespace
} // namespace confui::test
