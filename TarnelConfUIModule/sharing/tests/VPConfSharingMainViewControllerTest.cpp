// The received-share controller of the meeting window, brought up for real:
// what it tells the share interface, how it lays the content out, which view
// mode and frame rate it picks, the renderer's commands and double clicks.
#include <gtest/gtest.h>

#include <thread>

#include "base/NotificationCenter.h"
#include "business/IQorVideoAPI.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIFactory.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "sharing/tests/ShareViewTestSupport.h"
#include "sharing/viewing/VPConfSharingMainView.h"
#include "sharing/viewing/VPConfSharingRender.h"
#include "sim/SimVideo.h"

namespace confui::test {
namespace {

// Adds nothing of its own. It gives these tests their own suite name and the two-screen fixture
// below a base to derive from.
class VPConfSharingMainViewControllerTest : public ShareViewTest { };

// The status bar's tips over a share larger than the screen, and on the
// presenter's pointer.
constexpr const char* kFitToWindowTip
    = "Your are viewing a portion of the shared content; To see the fullimage, select \"Fit to Window\" in the menu.";
constexpr const char* kOriginalSizeTip
    = "The shared content is fit to your screen. To see the original size, click \"Original size\" in the menu.";
constexpr const char* kFollowPointerTip = "To follow the pointer automatically, choose \"Follow presenter's pointer\" from the menu.";

TEST_F(VPConfSharingMainViewControllerTest, BothMeetingWindowsGetAReceivedShareViewFromTheRealFactories)
{
    ASSERT_TRUE(controller->mainView());
    EXPECT_TRUE(controller->mainView()->isHidden()) << "hidden until a share shows";
    EXPECT_EQ(controller->mainView()->window(), managers::confWindow());
    // The renderer draws below the transparent scroll view that takes the input.
    const auto& layers = controller->mainView()->subviews();
    // Fatal, as both views are indexed next. Subviews are listed from back to front, so index 0 is
    // drawn underneath.
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0], controller->sharingVideo());
    EXPECT_EQ(layers[1], controller->scrollView());
    EXPECT_EQ(controller->scrollView()->documentView(), controller->docView());

    // The meeting runs on one screen here, so the second window's manager is made by hand from the
    // same kind of factory.
    auto aux = VMAuxUIMgr::create(VMMainUIFactory::create());
    aux->initUI();
    ASSERT_TRUE(aux->viewSharingController());
    // Each window needs a controller of its own, since each has its own render view and shown
    // user.
    EXPECT_NE(aux->viewSharingController(), controller);
    // The fixture does not know this manager, so the test has to clean it up.
    aux->cleanup();

    // The two static sizes differ by two points in height; they are not interchangeable.
    EXPECT_EQ(VPConfSharingMainViewController::getBaseViewSize(), ui::Size(880, 497));
    EXPECT_EQ(VPConfSharingView::getBaseViewSize(), ui::Size(880, 495));
}

// The meeting window shows a new share through its controller, which
// subscribes its render view and tells the share interface that the local
// user does not control that screen.
TEST_F(VPConfSharingMainViewControllerTest, AShareTheMeetingWindowReceivesIsSubscribedAndShown)
{
    // Makes sure that the attached status bar seen at the end was brought by the share.
    ASSERT_FALSE(statusBarAttached());
    calls().clear();
    // Starts at the meeting window's manager, not at the controller, so the hand-over between them
    // is tested too.
    mainUIMgr().startReceivingShareWithUserId(kShareViewSharer);

    EXPECT_EQ(controller->getShareViewUserId(), kShareViewSharer);
    EXPECT_FALSE(controller->mainView()->isHidden());
    // The last value is 1 to subscribe. Stopping sends the same call with 0.
    EXPECT_EQ(calls().last(&IQorShareAPI::Subscribe).arguments, std::tuple(renderView(), kShareViewSharer, 1));
    EXPECT_EQ(calls().last(&IQorShareAPI::NotifyRemoteControlEnded).arguments, std::tuple(renderView()));
    EXPECT_TRUE(statusBarAttached()) << "the status bar hangs on the meeting window over the share";
}

// While the local user controls the shown screen, the renderer hears so, and
// the document view taking the keyboard gives the render view the focus.
TEST_F(VPConfSharingMainViewControllerTest, WhileControllingTheDocumentViewFocusesTheRender)
{
    // Must come before the start, because that is when the controller tells the renderer who is in
    // control.
    setRemoteControl(true, true);
    calls().clear();
    controller->startSharingViewWithUserId(kShareViewSharer);
    EXPECT_EQ(calls().last(&IQorShareAPI::NotifyRemoteControlStarted).arguments, std::tuple(renderView()));
    // Exactly one of the two notices may be sent for a start, or the renderer would end up in the
    // wrong state.
    EXPECT_EQ(calls().count(&IQorShareAPI::NotifyRemoteControlEnded), 0u);
    EXPECT_TRUE(controller->isInRemoteControllingOther());

    auto document = controller->contentView();
    // In a flipped view y grows downward from the top, so the scroll positions used in these tests
    // count from the content's top left corner.
    EXPECT_TRUE(document->isFlipped());
    EXPECT_EQ(document->focusRingType(), ui::FocusRingType::None);
    // Focus is passed on when the view becomes first responder, so the window has to make it so;
    // no direct call does the same.
    ASSERT_TRUE(managers::confWindow()->makeFirstResponder(document));
    EXPECT_EQ(calls().last(&IQorShareAPI::SetRenderViewFocus).arguments, std::tuple(renderView(), true));
}

TEST_F(VPConfSharingMainViewControllerTest, SubscriptionsNameTheUserOrSourceOne)
{
    // With the answer 0 the subscription names the sharer and the ending one names user 0. With 1
    // both name source 1, and only the last value tells start from stop.
    for (const int32_t sourceOne : { 0, 1 }) {
        SCOPED_TRACE(sourceOne);
        share().answers().set(&IQorShareAPI::IsSourceOneSubscription, sourceOne);
        // The counts below cover both starts of this round, so the previous round's calls must be
        // gone.
        calls().clear();
        controller->startSharingViewWithUserId(kShareViewSharer);
        EXPECT_EQ(calls().last(&IQorShareAPI::Subscribe).arguments, std::tuple(renderView(), sourceOne ? 1u : kShareViewSharer, 1));
        EXPECT_TRUE(statusBarAttached());

        // A repeated start for the shown user must be harmless: one subscription and one notice in
        // total after two calls.
        controller->startSharingViewWithUserId(kShareViewSharer);
        EXPECT_EQ(calls().count(&IQorShareAPI::Subscribe), 1u) << "the user already shown is not subscribed again";
        EXPECT_EQ(calls().count(&IQorShareAPI::NotifyRemoteControlEnded), 1u);

        controller->stopSharingView();
        EXPECT_EQ(calls().last(&IQorShareAPI::Subscribe).arguments, std::tuple(renderView(), sourceOne ? 1u : 0u, 0));
        EXPECT_TRUE(controller->mainView()->isHidden());
        // Zero stands for no user, which is also what lets the next round start the same sharer
        // afresh.
        EXPECT_EQ(controller->getShareViewUserId(), 0u);
        EXPECT_FALSE(statusBarAttached()) << "the status bar leaves with the share";
    }
}

TEST_F(VPConfSharingMainViewControllerTest, SwitchingUsersStopsTheFirstAndForgetsItsShownContent)
{
    // A plain pointer to an object the video view holds. It stays the same over the change of
    // user, which is why the flag has to be reset.
    auto* render = controller->sharingVideoView()->render();
    controller->startSharingViewWithUserId(kShareViewSharer);
    render->setEverShownSharingContent(true);
    // Setting the same ID again must not count as a change, or content already on show would be
    // treated as never seen.
    render->setUserID(kShareViewSharer);
    EXPECT_TRUE(render->everShownSharingContent()) << "the same user keeps what it showed";

    calls().clear();
    controller->startSharingViewWithUserId(kShareViewOther);
    EXPECT_FALSE(render->everShownSharingContent());
    const auto subscriptions = calls().calls(&IQorShareAPI::Subscribe);
    ASSERT_EQ(subscriptions.size(), 2u);
    // The old share is dropped before the new one is asked for, because both use the same render
    // view.
    EXPECT_EQ(subscriptions[0].arguments, std::tuple(renderView(), 0u, 0));
    EXPECT_EQ(subscriptions[1].arguments, std::tuple(renderView(), kShareViewOther, 1));
}

// The document view takes the content's size times the zoom, never less than
// the viewport; the renderer learns what shows.
TEST_F(VPConfSharingMainViewControllerTest, TheContentIsLaidOutAtItsSizeTimesTheZoom)
{
    struct Case {
        const char* name;
        // The height is in the upper 16 bits and the width in the lower: 0x0438 is 1080 and 0x0780
        // is 1920.
        uint32_t packedSize;
        float zoom;
        ui::Size viewport;
        ui::Size document;
    };
    // 1920 x 1080 at 2.0 gives 3840 x 2160. 800 x 450 is smaller than the viewport and is raised
    // to 1000 x 600. 1001 at 1.5 is 1501.5 and is cut to 1501, while 400 becomes 600. Zero and all
    // bits set both mean that no size is known.
    const Case cases[] = {
        { "1920 x 1080 at 2.0", 0x04380780u, 2.0f, { 1000, 600 }, { 3840, 2160 } },
        { "smaller than the viewport", (450u << 16) | 800u, 1.0f, { 1000, 600 }, { 1000, 600 } },
        { "1001 wide at 1.5, truncated", (400u << 16) | 1001u, 1.5f, { 1000, 600 }, { 1501, 600 } },
        { "no size", 0u, 2.0f, { 1000, 600 }, { 1000, 600 } },
        { "every bit set", 0xFFFFFFFFu, 2.0f, { 1000, 600 }, { 1000, 600 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        share().setContentSize(kShareViewSharer, c.packedSize);
        controller->setFZoomInZoomOutFactor(c.zoom);
        controller->startSharingViewWithUserId(kShareViewSharer);
        // The scroll view's frame is the viewport the document may not fall below.
        controller->scrollView()->setFrame(ui::Rect(0, 0, c.viewport.width, c.viewport.height));
        // Starting the share may lay out as well; only the explicit layout below is counted.
        calls().clear();
        controller->layoutSharingContent();
        EXPECT_EQ(documentSize(), c.document);
        EXPECT_EQ(scrolledTo(), ui::Point(0, 0));
        // With no known size the document just fills the viewport and the renderer is told
        // nothing.
        const bool sized = c.packedSize != 0 && c.packedSize != 0xFFFFFFFFu;
        EXPECT_EQ(calls().count(&IQorShareAPI::SetVisibleContent), sized ? 1u : 0u);
        if (sized) {
            // What is reported is the viewport's part of the content, 1000 x 600 from the top
            // left, and not the document's full size.
            EXPECT_EQ(calls().last(&IQorShareAPI::SetVisibleContent).arguments, std::tuple(renderView(), 0, 0, 1000, 600, 16));
        }
        // Needed between cases, since starting a user who is already shown would be ignored.
        controller->stopSharingView();
    }
}

TEST_F(VPConfSharingMainViewControllerTest, TheRecordingRegionNeedsAKnownSize)
{
    // Four different values that no real answer would give, so any write to the output rectangles
    // shows.
    const ui::Rect untouched(1, 2, 3, 4);
    for (const uint32_t unknown : { 0u, 0xFFFFFFFFu }) {
        share().setContentSize(kShareViewSharer, unknown);
        controller->startSharingViewWithUserId(kShareViewSharer);
        ui::Rect view = untouched;
        ui::Rect dest = untouched;
        // On failure the outputs are left as they were; a caller has to look at the result before
        // using them.
        EXPECT_FALSE(controller->getRecordingViewRect(&view, &dest));
        EXPECT_EQ(view, untouched);
        EXPECT_EQ(dest, untouched);
        controller->stopSharingView();
    }
    share().setContentSize(kShareViewSharer, 1920, 1080);
    controller->startSharingViewWithUserId(kShareViewSharer);
    const ui::Rect windowFrame = managers::confWindow()->frame();
    ui::Rect view;
    ui::Rect dest;
    // In fit mode the whole content counts, 1920 x 1080, placed over the window's frame.
    controller->onSetShareViewMode1(ShareViewModeFitToWindow, ShareViewModeFitToWindow);
    ASSERT_TRUE(controller->getRecordingViewRect(&view, &dest));
    EXPECT_EQ(view, windowFrame);
    EXPECT_EQ(dest, ui::Rect(0, 0, 1920, 1080));
    controller->onSetShareViewMode1(ShareViewModeOriginalSize, ShareViewModeOriginalSize);
    ASSERT_TRUE(controller->getRecordingViewRect(&view, &dest));
    // In original size only what the window shows is recorded, so the target shrinks to the
    // window's frame.
    EXPECT_EQ(dest, windowFrame);
}

// A video share is rendered in video mode while the chosen mode stays
// original size; without a choice the fit-to-window setting decides.
TEST_F(VPConfSharingMainViewControllerTest, TheViewModeFollowsTheChoiceTheSettingAndVideoShares)
{
    // Set before the start, so the share is known as a video share from the beginning.
    confApp().user(kShareViewSharer)->info().shareStatus.isVideoShare = 1;
    controller->startSharingViewWithUserId(kShareViewSharer);
    calls().clear();
    controller->onSetShareViewMode1(ShareViewModeOriginalSize, ShareViewModeOriginalSize);
    // The interface gets 4 for video while the controller still reports original size. The two
    // must be kept apart, or the user's choice would be lost when the video share ends.
    EXPECT_EQ(calls().last(&IQorShareAPI::SetViewMode).arguments, std::tuple(renderView(), 4, 4));
    EXPECT_EQ(controller->getReceivedShareMode(), ShareViewModeOriginalSize);
    controller->stopSharingView();

    // A new controller, because the fixture's has had a mode chosen and the setting only counts
    // without a choice.
    auto fresh = VPConfSharingMainViewController::create(ui::View::create(ui::Rect(0, 0, 800, 600)));
    helper()->setSettingBoolValueForKey(kFitToWindowViewShareKey, true);
    // Cleared again, since a video share would hide the effect of the setting.
    confApp().user(kShareViewSharer)->info().shareStatus.isVideoShare = 0;
    calls().clear();
    fresh->startSharingViewWithUserId(kShareViewSharer);
    fresh->updateSharingViewMode();
    // The share interface tells render views apart by address, so this must be the new
    // controller's own view.
    EXPECT_EQ(calls().last(&IQorShareAPI::SetViewMode).arguments, std::tuple(static_cast<void*>(fresh->sharingVideoView().get()), 2, 2));
    EXPECT_EQ(fresh->getReceivedShareMode(), ShareViewModeFitToWindow);
    // Made outside the fixture, so it has to be cleaned up here.
    fresh->cleanUp();
}

TEST_F(VPConfSharingMainViewControllerTest, TheFrameRateIsLowWhenVideoRecordingASecondWindowOrDualPerformanceAsksForIt)
{
    struct Case {
        const char* name;
        bool showShareInMainWindow;
        int recording;
        int32_t dualPerformance;
        int expected;
    };
    // Each later row turns on a single condition, which shows that any of the three is enough for
    // level 2. With none of them the level is 0.
    const Case cases[] = {
        { "main window shows video", false, 0, 0, 0 },
        { "main window shows the share", true, 0, 0, 2 },
        { "recording locally", false, 1, 0, 2 },
        { "dual-monitor performance", false, 0, 1, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Going through the manager makes the window show the share in place of video. Starting
        // the controller directly leaves the window on video, which is the difference the first
        // two rows test.
        if (c.showShareInMainWindow)
            mainUIMgr().startReceivingShareWithUserId(kShareViewSharer);
        else
            controller->startSharingViewWithUserId(kShareViewSharer);
        setLocalRecordStatus(c.recording);
        confApp().video().setPerformance(sim::SimVideo::Performance { 1, c.dualPerformance, 0 });
        calls().clear();
        controller->updateShareViewFrameRate();
        // The level is sent on each update, also when it is 0, so exactly one call is expected in
        // all rows.
        EXPECT_EQ(calls().count(&IQorShareAPI::SetFrameRateLevel), 1u);
        EXPECT_EQ(calls().last(&IQorShareAPI::SetFrameRateLevel).arguments, std::tuple(renderView(), static_cast<uint8_t>(c.expected)));
        // Ended by the same route it was started, so the window is back on video for the next row.
        if (c.showShareInMainWindow)
            mainUIMgr().stopReceivingShareWithUserId(kShareViewSharer);
        else
            controller->stopSharingView();
    }
}

// The meeting on two screens, with the user's second-monitor setting on: it
// has its second window.
class VPConfSharingMainViewControllerTwoScreensTest : public VPConfSharingMainViewControllerTest {
protected:
    // Overrides the answer the base fixture gives, so the meeting comes up with its second window
    // already there.
    bool onTwoScreens() const override { return true; }
};

// With two windows neither window's controller changes the rate, whatever
// would lower it on one screen.
TEST_F(VPConfSharingMainViewControllerTwoScreensTest, NeitherWindowsControllerChangesTheFrameRate)
{
    auto aux = managers::auxUIMgr();
    ASSERT_TRUE(aux);
    auto second = aux->viewSharingController();
    // Fatal, and it also makes sure that the controller found is the one for the second window.
    ASSERT_TRUE(second && second->isEmbed2AuxWindow());
    EXPECT_FALSE(controller->isEmbed2AuxWindow());
    // Recording and dual-monitor performance are both on. Each of them alone lowers the rate in
    // the one-screen test, so silence here can only come from the second window.
    setLocalRecordStatus(1);
    confApp().video().setPerformance(sim::SimVideo::Performance { 1, 1, 0 });
    for (const auto& shown : { controller, second }) {
        shown->startSharingViewWithUserId(kShareViewSharer);
        // Cleared after the start, so only the explicit update is judged.
        calls().clear();
        shown->updateShareViewFrameRate();
        EXPECT_EQ(calls().count(&IQorShareAPI::SetFrameRateLevel), 0u) << (shown == second ? "second window" : "meeting window");
        shown->stopSharingView();
    }
}

// [1, dx, dy] scrolls only in original size while the presenter's pointer is
// followed; [2] gets the zoom appended; anything else is ignored.
TEST_F(VPConfSharingMainViewControllerTest, TheRenderersCommandsScrollOrReadTheZoom)
{
    // The content is larger than the viewport by 920 points across and 480 down, so the scroll in
    // the first case is not cut short at an edge.
    showShare(kShareViewSharer, { 1000, 600 }, 1920, 1080);
    setPointerFollowable(kShareViewSharer);
    struct Case {
        const char* name;
        base::Array command;
        int32_t mode;
        bool following;
        ui::Point expected;
    };
    // From (100, 100) the command [1, 30, -20] leads to (130, 80). Each other row breaks one
    // condition, mode, following, length, command number or type, and must leave the position
    // alone. The string "1" is not taken for the number.
    const Case cases[] = {
        { "scroll", { 1, 30, -20 }, ShareViewModeOriginalSize, true, { 130, 80 } },
        { "fit to window", { 1, 30, -20 }, ShareViewModeFitToWindow, true, { 100, 100 } },
        { "pointer not followed", { 1, 30, -20 }, ShareViewModeOriginalSize, false, { 100, 100 } },
        { "two elements", { 1, 30 }, ShareViewModeOriginalSize, true, { 100, 100 } },
        { "four elements", { 1, 30, -20, 5 }, ShareViewModeOriginalSize, true, { 100, 100 } },
        { "unknown command", { 7, 30, -20 }, ShareViewModeOriginalSize, true, { 100, 100 } },
        { "not a number", { std::string("1"), 30, -20 }, ShareViewModeOriginalSize, true, { 100, 100 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller->onSetShareViewMode1(c.mode, c.mode);
        setFollowingPointer(c.following);
        // Set after mode and following, as changing those may move the content. Every case then
        // starts from the same point.
        controller->docView()->scrollPoint({ 100, 100 });
        // A copy, because the receiver gets a pointer and may write into the array.
        base::Array command = c.command;
        // Handed to the video view, where the renderer delivers its commands, and passed on from
        // there to the controller.
        controller->sharingVideoView()->receiveCommand(&command);
        EXPECT_EQ(scrolledTo(), c.expected);
    }
    // The answer comes back in the array itself: [2] goes in and [2, 1.5] comes out.
    controller->setFZoomInZoomOutFactor(1.5f);
    base::Array zoom { 2 };
    controller->sharingVideoView()->receiveCommand(&zoom);
    ASSERT_EQ(zoom.size(), 2u);
    EXPECT_DOUBLE_EQ(zoom[1].doubleValue(), 1.5);
    base::Array empty;
    // An empty array has no command number to read and a null has no array; both are passed
    // straight to the controller and must be ignored.
    controller->receiveCommand(&empty);
    controller->receiveCommand(nullptr);
    EXPECT_TRUE(empty.empty());
}

TEST_F(VPConfSharingMainViewControllerTest, ADoubleClickShowsTheShareInPlaceOfVideoOrTogglesFullScreen)
{
    auto window = managers::confWindow();
    auto hub = managers::shareMgr();
    // The last argument is the click count, the only difference between the two events.
    auto doubleClick = ui::Event::mouseEvent(ui::EventType::LeftMouseDown, { 50, 50 }, 0, 2);
    auto singleClick = ui::Event::mouseEvent(ui::EventType::LeftMouseDown, { 50, 50 }, 0, 1);
    controller->startSharingViewWithUserId(kShareViewSharer);
    ASSERT_FALSE(window->isFullScreen());
    // The first double click takes the video's place only from this starting point: video shown,
    // no split view, no full screen.
    ASSERT_TRUE(mainUIMgr().isWindowShowingVideo());
    ASSERT_FALSE(mainUIMgr().isShowSharingWithSplitView());

    // While controlling the sharer's screen the click is the remote computer's.
    setRemoteControl(true, true);
    // Sent to the scroll view, which lies on top of the renderer and gets the mouse first.
    controller->scrollView()->mouseDown(*doubleClick);
    EXPECT_TRUE(mainUIMgr().isWindowShowingVideo());
    EXPECT_FALSE(window->isFullScreen());
    setRemoteControl(false, false);

    // The main window shows video on one monitor without the split view: the
    // share takes the video's place.
    controller->scrollView()->mouseDown(*doubleClick);
    // This double click is used up by the swap, so the window does not go to full screen as well.
    EXPECT_FALSE(mainUIMgr().isWindowShowingVideo());
    EXPECT_FALSE(window->isFullScreen());

    // Otherwise full screen toggles; leaving it by hand is remembered.
    controller->scrollView()->mouseDown(*singleClick);
    EXPECT_FALSE(window->isFullScreen()) << "a single click does nothing";
    controller->scrollView()->mouseDown(*doubleClick);
    // The change of full screen is finished by the run loop, not by the click.
    advance(0.01);
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_FALSE(hub->isManualExitFullscreen());
    // The choice is stored in both directions: entering sets it, leaving clears it. The hub's flag
    // goes the other way and is set by leaving.
    EXPECT_TRUE(managers::userMeetingPreferences()->meetingMainWindowFullscreenStatusByUser());
    controller->scrollView()->mouseDown(*doubleClick);
    advance(0.01);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(hub->isManualExitFullscreen());
    EXPECT_FALSE(managers::userMeetingPreferences()->meetingMainWindowFullscreenStatusByUser());
    // After the swap the share stays in the video's place, so later double clicks only deal with
    // full screen.
    EXPECT_FALSE(mainUIMgr().isWindowShowingVideo()) << "the video's place is not toggled again";
}

TEST_F(VPConfSharingMainViewControllerTest, LargeContentInFullScreenOffersTheOtherViewMode)
{
    // 0xFFFE is 65534 points each way, larger than the screen. One more in both halves would be
    // all bits set, which means no known size.
    share().setContentSize(kShareViewSharer, 0xFFFE, 0xFFFE);
    mainUIMgr().startReceivingShareWithUserId(kShareViewSharer);
    ASSERT_EQ(controller->getShareViewUserId(), kShareViewSharer);
    managers::confWindow()->toggleFullScreen();
    advance(0.01);
    ASSERT_TRUE(managers::confWindow()->isFullScreen());
    // Each tip offers the mode the share is not in, once.
    const bool original = controller->getReceivedShareMode() == ShareViewModeOriginalSize;
    EXPECT_EQ(statusTip(), original ? kFitToWindowTip : kOriginalSizeTip) << "entering full screen";
    const int32_t other = original ? ShareViewModeFitToWindow : ShareViewModeOriginalSize;
    controller->onSetShareViewMode1(other, other);
    // A change of size is the second occasion for a tip besides entering full screen. It is needed
    // here because the mode change alone is not what is checked.
    controller->shareContentSizeChangedWithUserId(kShareViewSharer);
    EXPECT_EQ(statusTip(), original ? kOriginalSizeTip : kFitToWindowTip) << "the content changed in the other mode";
    const std::string shown = statusTip();
    // The ID belongs to no shown share, so the notice must be dropped before it touches the tip.
    controller->shareContentSizeChangedWithUserId(12345); // nobody
    EXPECT_EQ(statusTip(), shown) << "nobody's share changes nothing";
    controller->hideStatusTips();
    EXPECT_EQ(statusTip(), "<no tip>");
}

// Dragging the content turns the presenter-pointer following off, which
// turns edge auto-scroll on.
TEST_F(VPConfSharingMainViewControllerTest, DraggingTheContentStopsFollowingThePresentersPointer)
{
    showShare(kShareViewSharer, { 1000, 600 }, 1920, 1080);
    setPointerFollowable(kShareViewSharer);
    // Checked first, since following is what the drag has to switch off.
    ASSERT_TRUE(followsPointer()) << "the status bar follows the presenter's pointer by default";
    // Edge scrolling and pointer following exclude each other, as both would move the content.
    EXPECT_FALSE(controller->shouldAutoScrollByMouseOnEdge());
    // Called directly in place of a real drag. It switches following off and offers the way back
    // in a tip.
    controller->showMouseFollowingbyAutoScrollingMenuTip();
    EXPECT_FALSE(followsPointer());
    EXPECT_TRUE(controller->shouldAutoScrollByMouseOnEdge());
    EXPECT_EQ(statusTip(), kFollowPointerTip);
}

// The retina notice may come from another thread: nothing is written until
// the main run loop takes it, then the three values change and the content
// is laid out again.
TEST_F(VPConfSharingMainViewControllerTest, TheRetinaNoticeFromAnotherThreadIsHandledOnTheMainThread)
{
    showShare(kShareViewSharer, { 1000, 600 }, 1920, 1080);
    std::thread poster([] { base::NotificationCenter::defaultCenter()->post("VMCASViewResetReitaSupport", base::Value(2.0)); });
    // After the join the post has surely returned, yet the values below are still the old ones, so
    // the work was put off and not done on the poster's thread.
    poster.join();
    EXPECT_FALSE(controller->isRetinaSupported());
    // Zero until a first notice has been handled, a value no notice in this test leads to.
    EXPECT_EQ(controller->backingScaleFactor(), 0.0f);
    calls().clear();
    // The run loop is turned twice, which leaves room for a layout that follows the notice in a
    // later turn. The count below still allows only one.
    advance(0.01);
    advance(0.01);
    EXPECT_TRUE(controller->isRetinaSupported());
    EXPECT_TRUE(controller->sharingVideoView()->isRenderUsingRetina());
    EXPECT_EQ(controller->backingScaleFactor(), 2.0f);
    EXPECT_EQ(calls().count(&IQorShareAPI::SetVisibleContent), 1u);

    // A value that cannot be a scale falls back to 1.0 and turns retina off.
    base::NotificationCenter::defaultCenter()->post("VMCASViewResetReitaSupport", base::Value(-1.0));
    advance(0.01);
    EXPECT_FALSE(controller->isRetinaSupported());
    EXPECT_EQ(controller->backingScaleFactor(), 1.0f);

    // A string is not converted, even when it reads as a number, and the second post carries no
    // value at all. Had "2" been taken, the scale would be 2.0.
    base::NotificationCenter::defaultCenter()->post("VMCASViewResetReitaSupport", base::Value("2"));
    base::NotificationCenter::defaultCenter()->post("VMCASViewResetReitaSupport");
    advance(0.01);
    EXPECT_EQ(controller->backingScaleFactor(), 1.0f) << "a notice without a number changes nothing";
}

} // namespace
} // namespace confui::test
