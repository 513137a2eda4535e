// The floating video window's displaying modes, its hover bar with the
// delayed exit, the list button, the strip inside it, and Esc; the meeting's
// own floating window, strip and floating video manager.
#include <memory>
#include <vector>

#include "LiveStripTestSupport.h"
#include "business/IQorRecordAPI.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "base/RunLoop.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "ui/Event.h"
#include "video/VMActiveSpeakerTextView.h"
#include "video/floating/VMFloatingControlButton.h"
#include "video/floating/VMFloatingSingleVideoView.h"
#include "video/floating/VMFloatingUserListWindowHelper.h"
#include "video/floating/VMFloatingVideoWindowBar.h"
#include "video/floating/VMFloatingWindowTrackingView.h"
#include "video/VPFloatVideoPanel.h"

namespace confui::test {
namespace {

// The tests drive the meeting's own floating window either directly, by setting a mode, or through
// events, as the pointer would. Modes decide which content is visible and how large the window is;
// the strip manager decides whose video the single view shows. Tests that need a speaker therefore
// start a share and let a user speak before they look at the window.
class PListWindowModesTest : public LiveFloatingWindowTest {
protected:
    // The bar can be gone in two ways, taken out of the tracking view or hidden in place, so both
    // are checked.
    bool barShown() const
    {
        const auto& bar = window->windowBar();
        return bar->superview() == window->trackingView() && !bar->isHidden();
    }
    void pointerAt(ui::Point inWindow) { window->sendEvent(*ui::Event::mouseEvent(ui::EventType::MouseMoved, inWindow)); }
    void pointerIn() { pointerAt({ 40, 20 }); }
    // Negative window coordinates lie outside whatever size the window has, so this works in each
    // mode.
    void pointerOut() { pointerAt({ -40, -20 }); }
    // While the user shares, the floating single video is the speaker's.
    void speakerIs(uint32_t userId)
    {
        // Ids follow kMe, so the difference is how many others are needed for this user to exist:
        // kMe + 2 needs two.
        othersSendVideo(userId - kMe);
        speaks(userId);
        // Makes sure the strip manager has chosen the speaker before a test relies on it. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(strip().getFloatSingleVideoID(), userId);
    }
    // The meeting's strip with me and others up to `count` on its one page,
    // floated into the window while the user shares.
    std::shared_ptr<VPFloatVideoPanel> stripInWindow(uint32_t count, bool vertical)
    {
        othersSendVideo(count - 1);
        userShares(true);
        speakerIs(kMe + 1);
        auto panel = strip().userList();
        if (panel->superview() != window->contentView())
            window->addPListView(panel);
        // Ends in the speaker mode with the strip not shown, so the caller's switch to the list is
        // a real change and does its full work.
        window->resetDisplayingMode(kVMFloatingVideoDisplayingSpeaker);
        window->reLayout(vertical);
        return panel;
    }
};

TEST_F(PListWindowModesTest, EachModeShowsItsContentAtItsSize)
{
    struct Case {
        int32_t mode;
        ui::Size size;
        bool speakerLine, singleVideo, bar;
    };
    const Case cases[] = {
        { kVMFloatingVideoDisplayingSpeaker, { 244, 68 }, true, false, true },
        { kVMFloatingVideoDisplayingSingleSmall, { 244, 169 }, false, true, true },
        { kVMFloatingVideoDisplayingSingleLarge, { 644, 394 }, false, true, true },
        { kVMFloatingVideoDisplayingTalking, { 244, 68 }, true, false, false },
    };
    userShares(true);
    speakerIs(kMe + 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each row starts from the same frame, whose top edge is at 431 + 169 = 600. As y grows
        // upwards, the 394 high window must end at y 206 and the 68 high one at y 532.
        window->setFrame(ui::Rect(100, 431, 244, 169), true);
        // Goes to a different mode first, so that the tested call is a change in every row. The
        // speaker row comes from the list, the others from the speaker line.
        window->resetDisplayingMode(c.mode == kVMFloatingVideoDisplayingSpeaker ? kVMFloatingVideoDisplayingList : kVMFloatingVideoDisplayingSpeaker);
        window->resetDisplayingMode(c.mode);
        EXPECT_EQ(window->displayingMode(), c.mode);
        EXPECT_EQ(window->frame().size, c.size);
        EXPECT_EQ(window->frame().origin.y + window->frame().size.height, 600) << "the top edge stays";
        EXPECT_EQ(!window->speakerTextView()->isHidden(), c.speakerLine);
        EXPECT_EQ(!window->singleVideoView()->isHidden(), c.singleVideo);
        EXPECT_EQ(!window->isVideoStopped(), c.singleVideo);
        EXPECT_EQ(!window->windowBar()->isHidden(), c.bar);
        if (c.singleVideo) {
            EXPECT_EQ(window->singleVideoView()->userID(), kMe + 1) << "the strip manager's floating single video";
        }
    }
}

TEST_F(PListWindowModesTest, HidingPausesTheSingleVideoAndShowingTheModeAgainRestartsIt)
{
    othersSendVideo(3);
    userShares(true);
    speakerIs(kMe + 1);
    // Chooses the mode before the window is shown; hideWindow(false) is the call that makes it
    // visible.
    floating().onFloatingToggleSingleSmall();
    window->hideWindow(false);
    ASSERT_TRUE(window->isVisible());

    window->hideWindow(true);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->displayingMode(), kVMFloatingVideoDisplayingPaused);
    EXPECT_TRUE(window->isVideoStopped());
    EXPECT_TRUE(window->singleVideoView()->isHidden());

    // The speaker changes while the window is hidden, so the restart has to fetch the present user
    // instead of going on with the one it paused.
    speakerIs(kMe + 2);
    // Hiding replaced the mode by the paused one, so the small video must be chosen again before
    // the window is shown.
    floating().onFloatingToggleSingleSmall();
    window->hideWindow(false);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isVideoStopped());
    EXPECT_EQ(window->singleVideoView()->userID(), kMe + 2);

    speakerIs(kMe + 3);
    ASSERT_EQ(window->displayingMode(), kVMFloatingVideoDisplayingSingleSmall);
    // This time the window is visible and its mode stays the same; the call alone makes the single
    // view take over the new user.
    window->onUsersChanged();
    EXPECT_EQ(window->singleVideoView()->userID(), kMe + 3) << "a change of users follows the strip manager's choice";
}

// The bar comes with the pointer and goes 0.6 s after it left, also while
// a modal panel runs; coming back in time keeps it.
TEST_F(PListWindowModesTest, HoverBarStaysUntilThePointerIsAwayForSixTenths)
{
    struct Case {
        const char* what;
        const char* mode;
        double away;
        bool comesBack;
        bool barAfter;
    };
    // The pairs of 0.5 s and 0.6 s fix the limit: at 0.5 the bar is still there, at 0.6 it is
    // gone. The last two rows run the clock only in another run loop mode, where a timer
    // registered just for the default mode would not fire.
    const Case cases[] = {
        { "back within 0.6 s", base::kDefaultRunLoopMode, 0.5, true, true },
        { "away 0.6 s", base::kDefaultRunLoopMode, 0.6, false, false },
        { "away 0.5 s", base::kDefaultRunLoopMode, 0.5, false, true },
        { "away 0.6 s under a modal panel", base::kModalPanelRunLoopMode, 0.6, false, false },
        { "away 0.6 s while tracking the mouse", base::kEventTrackingRunLoopMode, 0.6, false, false },
    };
    window->resetDisplayingMode(kVMFloatingVideoDisplayingSingleSmall);
    window->orderFront();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pointerIn();
        ASSERT_TRUE(barShown());
        EXPECT_TRUE(window->singleVideoView()->focused());
        pointerOut();
        runLoop().advance(c.away, c.mode);
        if (c.comesBack) {
            pointerIn();
            // Half a second away plus this second is 1.5 s since the pointer left, well past 0.6.
            // The bar can only still be there if coming back cancelled the pending exit.
            runLoop().advance(1.0, c.mode);
        }
        EXPECT_EQ(barShown(), c.barAfter);
        // The video's focus comes and goes together with the bar.
        EXPECT_EQ(window->singleVideoView()->focused(), c.barAfter);
        // Lets an exit that is still pending, as after the row with 0.5 s, run out before the next
        // row moves the pointer in.
        runLoop().advance(1.0);
    }
}

TEST_F(PListWindowModesTest, TalkingModeNeverShowsTheBarAndTheOtherModesShowItAgain)
{
    window->orderFront();
    window->resetDisplayingMode(kVMFloatingVideoDisplayingTalking);
    pointerIn();
    EXPECT_FALSE(barShown());
    EXPECT_EQ(window->speakerTextView()->displayMode(), 1) << "the line still takes its hover look";

    // The pointer leaves and the exit delay passes, so the next pointerIn is a fresh entry in the
    // new mode.
    pointerOut();
    advance(0.6);
    window->resetDisplayingMode(kVMFloatingVideoDisplayingSpeaker);
    pointerIn();
    EXPECT_TRUE(barShown());
}

TEST_F(PListWindowModesTest, WithControlsSetToAlwaysShowTheBarStaysWhenThePointerLeaves)
{
    VPConfHelper::sharedConfHelper()->setSettingBoolValueForKey("VelaAccessibilityNotAllowAutoHidden", true);
    window->orderFront();
    window->resetDisplayingMode(kVMFloatingVideoDisplayingSingleSmall);
    pointerIn();
    pointerOut();
    advance(0.6);
    EXPECT_TRUE(barShown());
    // The delayed exit still ran and took the focus from the video; the setting only keeps the
    // bar.
    EXPECT_FALSE(window->singleVideoView()->focused());
}

TEST_F(PListWindowModesTest, TheListButtonNeedsTwoVideoUsers)
{
    struct Case {
        uint32_t users;
        bool sending;
        bool hidden;
    };
    // The rows share one meeting, so the number of users only grows. The two middle rows have the
    // same users and differ only in sending, which is what brings the button out.
    const Case cases[] = {
        { 1, false, true },  // me alone: no tiles
        { 2, false, true },  // me and one other, showing video: my tile only
        { 2, true, false },  // while sending, both tiles
        { 3, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.users << " users, sending " << c.sending);
        othersSendVideo(c.users - 1);
        userShares(c.sending);
        // Called directly so that the button is judged for the present users and share, whatever
        // updates came before.
        window->updateControlBarStatus();
        EXPECT_EQ(window->windowBar()->listButton()->isHidden(), c.hidden);
    }
}

TEST_F(PListWindowModesTest, TheStripSizesTheWindowAndLiesBesideOrBelowTheBar)
{
    struct Case {
        bool vertical;
        ui::Rect window;
        ui::Rect strip;
    };
    // The bar takes 30 in both layouts. Upright it lies above the strip, 413 + 30 = 443 high; in a
    // row it lies to the left, 30 + 728 = 758 wide. The upright window keeps its top edge at 257 +
    // 443 = 700, the value set below as 531 + 169, while the row keeps its bottom at 531.
    const Case cases[] = {
        { true, { 100, 257, 244, 443 }, { 0, 0, 244, 413 } },
        { false, { 100, 531, 758, 139 }, { 30, 0, 728, 139 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vertical);
        auto panel = stripInWindow(3, c.vertical);
        window->setFrame(ui::Rect(100, 531, 244, 169), true);
        // Layout requests were already made during set-up, so only growth from this number counts.
        const size_t resetsBefore = calls().count(&IQorRecordAPI::UpdateRecordLayout);
        window->resetDisplayingMode(kVMFloatingVideoDisplayingList);
        EXPECT_EQ(window->frame(), c.window);
        EXPECT_EQ(panel->frame(), c.strip);
        EXPECT_FALSE(panel->isHidden());
        EXPECT_FALSE(panel->isAllVideoStopped());
        EXPECT_GT(calls().count(&IQorRecordAPI::UpdateRecordLayout), resetsBefore) << "the recording layout is asked again";

        window->resetDisplayingMode(kVMFloatingVideoDisplayingSpeaker);
        EXPECT_TRUE(panel->isHidden());
        EXPECT_TRUE(panel->isAllVideoStopped());
        // Gives the strip back, so the next row can put it in again with the other layout.
        window->removePlistView();
        EXPECT_EQ(panel->superview(), nullptr);
        EXPECT_EQ(window->getPListViewSize(true), ui::Size {}) << "no strip, no size";
    }
}

TEST_F(PListWindowModesTest, DockingAppliesOnlyToTheStripInFullScreenOrWhileSending)
{
    struct Case {
        bool fullScreen, sending, listMode;
        bool applied;
    };
    // Full screen or sending is enough by itself, but only with the list shown: the last row has
    // both and is still refused because it shows the speaker line.
    const Case cases[] = {
        { true, false, true, true },
        { false, true, true, true },
        { false, false, true, false },
        { true, true, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fullScreen << c.sending << c.listMode);
        auto panel = stripInWindow(3, true);
        // stripInWindow started a share. It ends here so that full screen can be set first and
        // sending then follows the row.
        userShares(false);
        if (main().isFullScreen() != c.fullScreen)
            c.fullScreen ? enterFullScreen() : exitFullScreen();
        userShares(c.sending);
        ASSERT_EQ(main().isFullScreen(), c.fullScreen);
        // Changes of the share and of full screen can move the strip elsewhere, so it is put back
        // into the window when it has left.
        if (panel->superview() != window->contentView())
            window->addPListView(panel);
        window->reLayout(true);
        // The qualified name calls the base class directly and bypasses an override in the
        // floating window, so this only places the window.
        window->ui::Window::setFrame(ui::Rect(100, 531, 244, 169), true);
        window->resetDisplayingMode(c.listMode ? kVMFloatingVideoDisplayingList : kVMFloatingVideoDisplayingSpeaker);
        // Taken after the mode was set, since choosing a mode resizes the window as well and would
        // look like docking.
        const ui::Rect before = window->frame();
        window->dockUserListWindow(ui::Rect(300, 0, 758, 139));
        EXPECT_EQ(window->frame() != before, c.applied);
        EXPECT_EQ(!window->isVerticalUserList(), c.applied) << "a wide frame lays the strip out in a row";
        window->removePlistView();
    }
}

TEST_F(PListWindowModesTest, OnlyTheStripWindowTellsTheDockingHelperOfPresses)
{
    for (int32_t mode : { kVMFloatingVideoDisplayingList, kVMFloatingVideoDisplayingSingleSmall }) {
        SCOPED_TRACE(mode);
        window->resetDisplayingMode(mode);
        const bool list = mode == kVMFloatingVideoDisplayingList;
        // The same press in both modes: it starts a drag in the helper only when the list is
        // shown, and the release must leave no drag behind in either.
        window->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, { 10, 10 }));
        EXPECT_EQ(window->listWindowHelper()->isDragging(), list);
        window->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, { 10, 10 }));
        EXPECT_FALSE(window->listWindowHelper()->isDragging());
    }
}

// Through the window's own event handling: the video's body moves the
// window, its bottom-right grip resizes it.
TEST_F(PListWindowModesTest, DraggingTheVideoMovesTheWindowAndDraggingTheGripResizesIt)
{
    window->resetDisplayingMode(kVMFloatingVideoDisplayingSingleSmall);
    window->makeKeyAndOrderFront();
    const ui::Rect start = window->frame();
    ASSERT_EQ(start, ui::Rect(100, 531, 244, 169));
    // Both points are in the window's coordinates as they were at the press, so their difference
    // is how far the pointer travelled.
    auto drag = [this](ui::Point from, ui::Point to) {
        window->sendEvent(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, from));
        window->sendEvent(*ui::Event::mouseEvent(ui::EventType::LeftMouseDragged, to));
        window->sendEvent(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, to));
    };
    drag({ 60, 60 }, { 160, 60 });
    EXPECT_EQ(window->frame(), ui::Rect(200, 531, 244, 169)) << "moved, not resized";

    // The press is 10 from the right edge and 9 above the bottom, inside the grip. Going down by
    // 60 makes the height 169 + 60 = 229 and the bottom 531 - 60 = 471, so the top stays at 700.
    // The width follows the height rather than the pointer: 351, not 244 + 100 = 344. That fits
    // (229 - 34) * 16 / 9 + 4, the relation that also gives 244 for a height of 169.
    drag({ 234, 9 }, { 334, -51 });
    EXPECT_EQ(window->frame(), ui::Rect(200, 471, 351, 229)) << "resized from the corner, the top edge kept";
}

TEST_F(PListWindowModesTest, EscapeLeavesTheMeetingWindowsFullScreenAndKeepsTheChoice)
{
    for (bool fullScreen : { true, false }) {
        SCOPED_TRACE(fullScreen);
        if (fullScreen)
            enterFullScreen();
        auto preferences = managers::userMeetingPreferences();
        // Set to the opposite of what is expected, so the value found afterwards must have been
        // written by the Escape handling: false becomes true after full screen, and true becomes
        // false in a window.
        preferences->setMeetingMainWindowFullscreenStatusByUser(!fullScreen);
        window->cancelOperation();
        // Leaving full screen takes time, so the clock runs before the window is asked.
        advance(1.0);
        EXPECT_FALSE(main().isFullScreen());
        EXPECT_EQ(preferences->meetingMainWindowFullscreenStatusByUser(), fullScreen);
    }
}

TEST_F(PListWindowModesTest, TheVideoFrameIsTheSingleVideoOnTheScreen)
{
    window->setFrame(ui::Rect(100, 531, 244, 169), true);
    // The bar's 30 at the top is left out: 169 - 30 = 139, with the same origin.
    EXPECT_EQ(window->getVideoFrame(), ui::Rect(100, 531, 244, 139));
}

} // namespace
} // namespace confui::test
