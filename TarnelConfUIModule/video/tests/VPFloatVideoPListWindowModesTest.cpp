// The floating video window's displaying modes, its hover bar with the
// delayed exit, the list button, the strip inside it, and Esc.
#include <memory>
#include <vector>

#include "PListWindowFixture.h"
#include "base/RunLoop.h"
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

class PListWindowModesTest : public MeetingTest, protected PListWindowScene {
protected:
    bool barShown() const
    {
        const auto& bar = window->windowBar();
        return bar->superview() == window->trackingView() && !bar->isHidden();
    }
    void pointerAt(ui::Point inWindow) { window->sendEvent(*ui::Event::mouseEvent(ui::EventType::MouseMoved, inWindow)); }
    void pointerIn() { pointerAt({ 40, 20 }); }
    void pointerOut() { pointerAt({ -40, -20 }); }
    // The strip with `count` users on its one page, inside the window.
    std::shared_ptr<VPFloatVideoPanel> stripInWindow(uint32_t count, bool vertical)
    {
        floatVideos();
        strip->vertical = vertical;
        strip->pager.setTarget(strip);
        auto panel = VPFloatVideoPanel::create(ui::Rect(0, 0, 244, 139), strip);
        strip->panel = panel;
        strip->pager.setUserIDs(userIdsFrom(1, count));
        uiMgr->activeId = 1;
        window->reLayout(vertical);
        window->addPListView(panel);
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
    strip->floatSingleId = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        window->setFrame(ui::Rect(100, 431, 244, 169), true);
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
            EXPECT_EQ(window->singleVideoView()->userID(), 5u) << "the strip manager's floating single video";
        }
    }
}

TEST_F(PListWindowModesTest, HidingPausesTheSingleVideoAndShowingTheModeAgainRestartsIt)
{
    strip->floatSingleId = 5;
    window->resetDisplayingMode(kVMFloatingVideoDisplayingSingleSmall);
    window->hideWindow(false);
    ASSERT_TRUE(window->isVisible());

    window->hideWindow(true);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->displayingMode(), kVMFloatingVideoDisplayingPaused);
    EXPECT_TRUE(window->isVideoStopped());
    EXPECT_TRUE(window->singleVideoView()->isHidden());

    strip->floatSingleId = 9;
    window->resetDisplayingMode(kVMFloatingVideoDisplayingSingleSmall);
    window->hideWindow(false);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isVideoStopped());
    EXPECT_EQ(window->singleVideoView()->userID(), 9u);

    strip->floatSingleId = 12;
    window->onUsersChanged();
    EXPECT_EQ(window->singleVideoView()->userID(), 12u) << "a change of users follows the strip manager's choice";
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
            runLoop().advance(1.0, c.mode);
        }
        EXPECT_EQ(barShown(), c.barAfter);
        EXPECT_EQ(window->singleVideoView()->focused(), c.barAfter);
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
    EXPECT_FALSE(window->singleVideoView()->focused());
}

TEST_F(PListWindowModesTest, TheListButtonNeedsTwoVideoUsers)
{
    struct Case {
        uint32_t users;
        bool sending;
        bool hidden;
    };
    const Case cases[] = {
        { 1, false, true },  // me alone: no tiles
        { 2, false, true },  // me and one other, showing video: my tile only
        { 2, true, false },  // while sending, both tiles
        { 3, false, false },
    };
    confApp().setMyUserId(1);
    confApp().confStatus().setMyUserId(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.users << " users, sending " << c.sending);
        for (uint32_t id = 1; id <= c.users; ++id)
            if (!confApp().user(id))
                confApp().addUser(id).info().videoStatus.isSending = 1;
        userShares(c.sending);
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
    const Case cases[] = {
        { true, { 100, 257, 244, 443 }, { 0, 0, 244, 413 } },
        { false, { 100, 531, 758, 139 }, { 30, 0, 728, 139 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vertical);
        window->setFrame(ui::Rect(100, 531, 244, 169), true);
        auto panel = stripInWindow(3, c.vertical);
        const size_t resetsBefore = recordLayoutUpdates(calls());
        window->resetDisplayingMode(kVMFloatingVideoDisplayingList);
        EXPECT_EQ(window->frame(), c.window);
        EXPECT_EQ(panel->frame(), c.strip);
        EXPECT_FALSE(panel->isHidden());
        EXPECT_FALSE(panel->isAllVideoStopped());
        EXPECT_GT(recordLayoutUpdates(calls()), resetsBefore) << "the recording layout is asked again";

        window->resetDisplayingMode(kVMFloatingVideoDisplayingSpeaker);
        EXPECT_TRUE(panel->isHidden());
        EXPECT_TRUE(panel->isAllVideoStopped());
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
    const Case cases[] = {
        { true, false, true, true },
        { false, true, true, true },
        { false, false, true, false },
        { true, true, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fullScreen << c.sending << c.listMode);
        window->setFrame(ui::Rect(100, 531, 244, 169), true);
        auto panel = stripInWindow(3, true);
        window->resetDisplayingMode(c.listMode ? kVMFloatingVideoDisplayingList : kVMFloatingVideoDisplayingSpeaker);
        main().fullScreen = c.fullScreen;
        userShares(c.sending);
        strip->vertical = false;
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
    auto drag = [this](ui::Point from, ui::Point to) {
        window->sendEvent(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, from));
        window->sendEvent(*ui::Event::mouseEvent(ui::EventType::LeftMouseDragged, to));
        window->sendEvent(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, to));
    };
    drag({ 60, 60 }, { 160, 60 });
    EXPECT_EQ(window->frame(), ui::Rect(200, 531, 244, 169)) << "moved, not resized";

    drag({ 234, 9 }, { 334, -51 });
    EXPECT_EQ(window->frame(), ui::Rect(200, 471, 351, 229)) << "resized from the corner, the top edge kept";
}

TEST_F(PListWindowModesTest, EscapeLeavesTheMeetingWindowsFullScreenAndKeepsTheChoice)
{
    for (bool fullScreen : { true, false }) {
        SCOPED_TRACE(fullScreen);
        main().fullScreen = fullScreen;
        uiMgr->preferences->setMeetingMainWindowFullscreenStatusByUser(!fullScreen);
        window->cancelOperation();
        EXPECT_EQ(uiMgr->preferences->meetingMainWindowFullscreenStatusByUser(), fullScreen);
    }
}

TEST_F(PListWindowModesTest, TheVideoFrameIsTheSingleVideoOnTheScreen)
{
    window->setFrame(ui::Rect(100, 531, 244, 169), true);
    EXPECT_EQ(window->getVideoFrame(), ui::Rect(100, 531, 244, 139));
}

} // namespace
} // namespace confui::test
