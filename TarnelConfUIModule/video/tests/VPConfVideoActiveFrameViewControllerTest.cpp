// The active-speaker view: when it binds a user and whom, the frame and the
// video in the share/video split pane, the watermark, the bandwidth prompt,
// stopping, and pinning from the video menus.
#include <gtest/gtest.h>

#include "LiveStripTestSupport.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMAuxWindowMainViewController.h"
#include "meetingwindow/VMSplitViewOnMainViewController.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Button.h"
#include "ui/Window.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoMgr.h"
#include "video/render/VPActiveVideoSizeHelper.h"
#include "video/render/VPConfVideoActiveFrameView.h"
#include "video/render/VPConfVideoActiveViewItem.h"

namespace confui::test {
namespace {

using QorText = Qor::CStringT<char>;

// The meeting window's own speaker view in the ready meeting, on one screen,
// Anna speaking with her video on.
class VPConfVideoActiveFrameViewControllerTest : public LiveStripTest {
public:
    using LiveMeetingTest::enterGallery;
    using LiveMeetingTest::main;
    using MeetingTest::confApp;
    using MeetingTest::layer;

protected:
    // The id follows kMe directly, and the fixture for the meeting before it is ready uses the
    // same kMe + 1 for its own Anna.
    static constexpr uint32_t kAnna = kMe + 1;

    // Both users have video before Anna speaks, and the assertion on the displayed user proves
    // that the view is really bound to her. The recorded calls are cleared last, so the tests that
    // count calls start from zero and do not see those made by this setup.
    void SetUp() override
    {
        LiveStripTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kAnna, "Anna", true, false));
        ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kMe, true));
        speaks(kAnna);
        ASSERT_EQ(active().getDisplayingUserID(), kAnna);
        layer().calls().clear();
    }

    // The controller is looked up anew on each call. The test that tears the meeting down and
    // builds it again inside its loop depends on this, since a reference kept from an earlier
    // round would belong to the old meeting.
    static VPConfVideoActiveFrameViewController& active()
    {
        auto controller = managers::activeVideoController();
        EXPECT_NE(controller, nullptr) << "the meeting window has no speaker view";
        return *controller;
    }
    static std::shared_ptr<VPConfVideoActiveFrameView> frameOf(VPConfVideoActiveFrameViewController& controller)
    {
        return controller.frameView();
    }
    static std::shared_ptr<VPConfMainWindow> mainWindow() { return managers::mainWindow(); }
    // A button that is not in the container counts as not shown, just like one that is there but
    // hidden, so a false result does not tell the two apart.
    static bool unpinButtonShown()
    {
        auto element = managers::toolbarController()->buttonContainer()->viewWithTag(VPConfButtonContainer::kUnlockTag);
        return element && !element->isHidden();
    }
    // The speaker view unbinds and hides; the window's keyboard goes elsewhere.
    static void stopAndHide(VPConfVideoActiveFrameViewController& controller)
    {
        controller.stopActiveVideo();
        ASSERT_EQ(controller.getDisplayingUserID(), 0u);
        ASSERT_TRUE(frameOf(controller)->isHidden());
        // Clearing the first responder lets a later check prove something: if the frame has the
        // keyboard after a start, the start gave it, and it was not left over from the setup.
        if (auto window = controller.getCurrentWindow())
            window->makeFirstResponder(nullptr);
    }
    static bool pinned(uint32_t userId) { return VPConfHelper::sharedConfHelper()->isUserLocked(userId); }
    // The log entry reads the same for pinning and unpinning, so the tests of both compare against
    // this one value.
    static std::tuple<QorText, QorText, QorText> pinLog() { return { QorText("Click Video Menu"), QorText("Pin Video"), QorText("") }; }
};

// The same before the conference made the meeting ready.
class VPConfVideoActiveFrameViewControllerBeforeReadyTest : public LiveMeetingTest {
protected:
    // The active user is written straight into the simulated video state. With somebody there to
    // show, a view that stays unbound cannot be explained by the lack of an active user.
    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        useScreenHeight(900);
        ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kMe + 1, "Anna", true, false));
        confApp().video().activeUsers().mainWindow = kMe + 1;
    }
};

// The same on two screens, with the meeting's second window.
class VPConfVideoActiveFrameViewControllerTwoScreensTest : public VPConfVideoActiveFrameViewControllerTest {
protected:
    // Overriding this hook changes how the meeting is made ready; Anna's joining and speaking
    // still come from the inherited setup.
    void readyMeeting() override { makeReadyOnTwoScreens(); }

    static VMAuxUIMgr& aux()
    {
        auto manager = managers::auxUIMgr();
        EXPECT_NE(manager, nullptr) << "the meeting has no second window";
        return *manager;
    }
    // The second window's unpin button; null before it was first shown.
    static ui::ViewRef secondUnpinButton()
    {
        // Both the controller and its view may be absent, so each is checked before the tag
        // lookup. Callers must test the result for null before they use it.
        auto controller = aux().mainViewController();
        return controller && controller->view() ? controller->view()->viewWithTag(VMAuxWindowMainViewController::kUnlockButtonTag) : nullptr;
    }
    static VPConfVideoActiveFrameViewController& secondActive()
    {
        auto controller = aux().activeVideoController();
        EXPECT_NE(controller, nullptr) << "the second window has no speaker view";
        return *controller;
    }
};

TEST_F(VPConfVideoActiveFrameViewControllerBeforeReadyTest, StartingBindsNobodyBeforeTheMeetingIsReady)
{
    auto active = managers::activeVideoController();
    ASSERT_NE(active, nullptr);
    // The frame is hidden by hand first, so the last expectation shows that the refused start did
    // not reveal it.
    active->frameView()->setHidden(true);
    active->startActiveVideo();
    EXPECT_EQ(active->getDisplayingUserID(), 0u);
    EXPECT_TRUE(active->frameView()->isHidden());
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, StartingBindsTheActiveUserOnlyWhenEverythingAllows)
{
    // The arrangements are plain function pointers, so their lambdas cannot capture the test and
    // receive it as an argument instead. Calls through that base-class reference need public
    // access, which is why the fixture republishes the inherited helpers with using declarations.
    struct Case {
        const char* refusal;
        void (*arrange)(VPConfVideoActiveFrameViewControllerTest&);
    };
    const Case cases[] = {
        { "in the waiting room", [](VPConfVideoActiveFrameViewControllerTest& t) { ASSERT_TRUE(sim::SimMeetingRoster::waitingRoom(t.layer(), true)); } },
        { "in minimal video", [](VPConfVideoActiveFrameViewControllerTest& t) { t.main().toggleMinimalVideo(); } },
        { "while previewing",
          [](VPConfVideoActiveFrameViewControllerTest& t) {
              // A device is listed before the preview is switched on, so there is a camera to
              // preview.
              t.confApp().video().setCameras({ QorDeviceInfo_s {} });
              active().previewVideo(true);
          } },
        { "in gallery view", [](VPConfVideoActiveFrameViewControllerTest& t) { t.enterGallery(); } },
        { "with no active user", [](VPConfVideoActiveFrameViewControllerTest& t) { t.confApp().video().activeUsers().mainWindow = 0; } },
    };
    // The first case runs on the meeting that the framework has already set up. Each later case
    // tears that one down and builds a fresh one, so that no refusal leaks into the next. The
    // framework's own teardown after the test then matches the last setup, giving five of each for
    // the five cases.
    for (size_t index = 0; index < std::size(cases); ++index) {
        const char* refusal = cases[index].refusal;
        if (index > 0) {
            TearDown();
            SetUp();
        }
        cases[index].arrange(*this);
        advance(1.0);
        // Stopping comes after the arrangement and the wait, so whatever the arrangement did to
        // the view is wiped out. Id 0 stands for nobody bound, and any other id afterwards must
        // come from the start below.
        stopAndHide(active());
        active().startActiveVideo();
        EXPECT_EQ(active().getDisplayingUserID(), 0u) << refusal;
        EXPECT_TRUE(frameOf(active())->isHidden()) << refusal;
    }
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, StartingShowsTheActiveUserAndTakesTheKeyboard)
{
    // From here the view has no user, is hidden and lacks the keyboard, so the first three
    // expectations would each fail if the start did nothing.
    stopAndHide(active());

    active().startActiveVideo();

    EXPECT_EQ(active().getDisplayingUserID(), kAnna);
    EXPECT_FALSE(frameOf(active())->isHidden());
    EXPECT_EQ(mainWindow()->firstResponder(), frameOf(active()));
    EXPECT_EQ(frameOf(active())->frame(), managers::layoutMgr()->getActiveViewResizingRect(mainWindow()));
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, TheSidePanelKeepsTheKeyboard)
{
    stopAndHide(active());
    // An open side panel does not stop the binding, it only changes who gets the keyboard. The
    // helper above has already taken the keyboard from the frame, so the last check shows that the
    // start did not take it back.
    main().setIsSidePanelShow(true);
    active().startActiveVideo();
    EXPECT_EQ(active().getDisplayingUserID(), kAnna);
    EXPECT_NE(mainWindow()->firstResponder(), frameOf(active()));
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, TheWatermarkShowsOnlyForTheUsersOwnCameraInASupportingMeeting)
{
    struct Case {
        int32_t viewPort;
        bool supported;
        bool shown;
    };
    // The second and third rows each change one value of the first, the viewport type and then the
    // support answer. Either change alone is enough to keep the watermark away, so both conditions
    // are needed.
    const Case cases[] = { { 2, true, true }, { 1, true, false }, { 2, false, false } };
    for (const auto& c : cases) {
        confApp().video().setViewPortType(kAnna, c.viewPort);
        confApp().confContext().answers().set(&IQorConfContext::IsSupportConfidentialWaterMarker, c.supported);
        // The new values are set before this stop and start, so the watermark is decided afresh
        // for each row.
        active().stopActiveVideo();
        active().startActiveVideo();
        EXPECT_EQ(frameOf(active())->isWaterMarkShown(), c.shown) << "viewport " << c.viewPort << (c.supported ? ", supported" : "");
    }
    active().stopActiveVideo();
    EXPECT_FALSE(frameOf(active())->isWaterMarkShown()) << "stopping takes it away";
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, InTheSplitPaneTheVideoIs16By9AndCentred)
{
    // Moving the controller's view under this pane is all that selects the split layout here; no
    // other switch is set. The pane is 801 wide, and the expected frame starts at 1 and is 800
    // wide, so it ends exactly at the pane's right edge.
    auto pane = managers::sharingVideoSplitViewController()->videoViewSuperView();
    pane->setFrame(ui::Rect(0, 0, 801, 400));
    pane->addSubview(active().view());

    EXPECT_EQ(active().getActiveViewRect(), ui::Rect(1, 0, 800, 400));
    // The height limits here: 400 * 16 / 9 is 711.1, cut to 711, and half of the remaining 89 is
    // 44.5, cut to 44. In the square below the width limits: 400 * 9 / 16 is 225, and half of the
    // remaining 175 is 87.5, cut to 87.
    EXPECT_EQ(active().getVideoViewRectInActiveViewRect(ui::Rect(0, 0, 800, 400)), ui::Rect(44, 0, 711, 400));
    EXPECT_EQ(active().getVideoViewRectInActiveViewRect(ui::Rect(0, 0, 400, 400)), ui::Rect(0, 87, 400, 225)) << "letterboxed";
    // The relayout must apply the same numbers that the two calculations returned. The video's x
    // stays 44 although the frame begins at 1, because the video is placed in the frame's own
    // coordinates.
    active().relayoutUI();
    EXPECT_EQ(frameOf(active())->frame(), ui::Rect(1, 0, 800, 400));
    EXPECT_EQ(active().videoView()->frame(), ui::Rect(44, 0, 711, 400));
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, ALowBandwidthPromptIsPlacedAboveTheVideo)
{
    // The status is changed before the event is raised, so a handler that reads it on the event
    // finds the new value.
    confApp().user(kMe)->info().videoStatus.m_bBWDownLinkerisOK = false;
    ASSERT_TRUE(layer().raiseUserEvent(19, kMe));
    advance(0.1);

    EXPECT_TRUE(active().sizeHelper()->isSmallVideoMode());
    EXPECT_EQ(frameOf(active())->promptString(), std::optional<std::string>("Your network bandwidth is low."));
    // The frame's stored video rectangle is compared with the controller's own calculation instead
    // of fixed numbers, which ties the place of the prompt to the video size in use.
    EXPECT_EQ(frameOf(active())->videoRect(), active().getActiveVideoRectFittingBandWidth());
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, StoppingUnbindsHidesAndTakesTheUnpinButtonAway)
{
    // The button is shown and checked first, since its absence after the stop would otherwise
    // prove nothing.
    managers::toolbarController()->showUnlockButton();
    ASSERT_TRUE(unpinButtonShown());

    active().stopActiveVideo();

    EXPECT_EQ(active().getDisplayingUserID(), 0u);
    EXPECT_TRUE(frameOf(active())->isHidden());
    EXPECT_FALSE(unpinButtonShown());
}

TEST_F(VPConfVideoActiveFrameViewControllerTwoScreensTest, TheSecondWindowBindsUserOneWhileItsWindowIsHidden)
{
    // The second window has its own active user, separate from the meeting window's. While the
    // window is ordered out a start binds id 1 in place of Anna, and once it is in front another
    // start moves the binding to her without a stop in between.
    confApp().video().activeUsers().secondScreen = kAnna;
    ASSERT_TRUE(aux().isWindowShowingActiveVideo());
    aux().auxWindow()->orderOut();

    secondActive().startActiveVideo();
    EXPECT_EQ(secondActive().getDisplayingUserID(), 1u);

    aux().auxWindow()->orderFront();
    secondActive().startActiveVideo();
    EXPECT_EQ(secondActive().getDisplayingUserID(), kAnna);
}

TEST_F(VPConfVideoActiveFrameViewControllerTwoScreensTest, StoppingTheSecondWindowsVideoTakesItsUnpinButtonAway)
{
    auto second = aux().mainViewController();
    ASSERT_NE(second, nullptr);
    second->showUnlockButton();
    // The meeting window's button is shown as well, as a control: stopping the second view must
    // hide the button of its own window and leave this one alone.
    managers::toolbarController()->showUnlockButton();
    ASSERT_TRUE(secondUnpinButton() && !secondUnpinButton()->isHidden());

    secondActive().stopActiveVideo();

    EXPECT_EQ(secondActive().getDisplayingUserID(), 0u);
    EXPECT_TRUE(frameOf(secondActive())->isHidden());
    EXPECT_TRUE(secondUnpinButton()->isHidden());
    EXPECT_TRUE(unpinButtonShown()) << "the meeting window's stays";
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, PinningAPinnedUserSendsAndLogsNothing)
{
    // The pin is made directly on the simulated interface, and the calls are cleared afterwards so
    // that this request is not counted as one from the speaker view.
    confApp().video().LockUser(1, kAnna);
    layer().calls().clear();
    active().onLockVideoByUserId(kAnna);
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::LockUser), 0u);
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), 0u);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::LogClientAction), 0u);

    // Anna is still pinned at this point, so this checks that a pin for a different user goes
    // through.
    active().onLockVideoByUserId(kMe);
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::LockUser).arguments, std::tuple(1, kMe));
    EXPECT_TRUE(pinned(kMe));
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), 2u) << "the pin manager's layout and the speaker view's own";
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::LogClientAction).arguments, pinLog());
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, UnpinningWithOneParticipantOnlyResetsTheRecordingAndLogs)
{
    ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(layer(), kAnna));
    advance(1.0);
    // With Anna gone the user pins their own video while alone. Unpinning then sends no lock
    // request and the pin stays, yet the recording layout is still updated once and the action is
    // logged.
    confApp().video().LockUser(1, kMe);
    layer().calls().clear();

    active().onUnlockVideoByUserId(kMe);
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::LockUser), 0u) << "alone: nothing to unpin";
    EXPECT_TRUE(pinned(kMe));
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), 1u);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::LogClientAction).arguments, pinLog());

    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kAnna, "Anna", true, false));
    advance(1.0);
    // The pin is set again, so the second half does not depend on the first one surviving Anna's
    // return. With two participants the unpin request carries 0 for both the flag and the user,
    // not the id of the user being unpinned.
    confApp().video().LockUser(1, kMe);
    layer().calls().clear();
    active().onUnlockVideoByUserId(kMe);
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::LockUser).arguments, std::tuple(0, 0u));
    EXPECT_FALSE(pinned(kMe));
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), 1u);
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, AChangedActiveUserIsRecordedAndShown)
{
    auto video = managers::confVideoMgr();
    ASSERT_NE(video, nullptr);
    stopAndHide(active());
    // The manager starts on kMe and the view on nobody, so both results below have to come from
    // the change to Anna.
    video->setActiveVideoID(static_cast<int32_t>(kMe));

    active().activeVideoChangedByUserId(kAnna);

    EXPECT_EQ(video->originalActiveUserID(), static_cast<int32_t>(kAnna));
    EXPECT_EQ(active().getDisplayingUserID(), kAnna);
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, AfterCleanUpTheFrameHasLeftItsParent)
{
    // The frame is fetched before the cleanup because the controller gives up its views there.
    // Holding it keeps it alive, so its missing parent can still be checked.
    auto frame = frameOf(active());
    active().cleanUp();
    EXPECT_FALSE(frame->superview());
    EXPECT_FALSE(active().videoView() || active().sizeHelper() || active().view());
}

} // namespace
} // namespace confui::test
