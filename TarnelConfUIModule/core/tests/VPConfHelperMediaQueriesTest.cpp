// The query helper's media, window, geometry and system queries.
#include "confui/test/ReadyQueryHelpers.h"

#include <unistd.h>

#include "business/IQorAnnotationAPI.h"
#include "business/IQorAttentionTrackMgrAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorShareEventSink.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "sim/SimMeetingRoster.h"
#include "sharing/VPConfSendingSharingController.h"
#include "video/VPConfVideoMgr.h"
#include "devices/DisplayServices.h"
#include "devices/test/FakeDisplayBackend.h"
#include "ui/Screen.h"
#include "ui/SystemInfo.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// The meeting's window and share as the user changes them; open to the
// arrange steps of case tables.
class MeetingMoves {
public:
    // The meeting window switches to gallery view, on a machine fast enough
    // for it, or back.
    static void gallery(sim::SimConfApp& conference, bool on)
    {
        auto main = managers::mainUIMgr();
        ASSERT_NE(main, nullptr);
        // The rating is set before either branch, so a refusal by a slow machine cannot be what
        // decides the result. Only the first number is raised; the second, which the settings
        // tests vary for dual monitor mode, stays 0.
        conference.video().setPerformance(sim::SimVideo::Performance { 1, 0, 0 });
        if (on)
            main->enterWallViewMode();
        else if (main->isWallViewMode())
            main->exitWallViewMode();
        base::RunLoop::main()->advance(1.0);
        // A fatal assertion in a helper returns from the helper only. The calling test goes on
        // with the failure recorded, so a later mismatch there may just follow from this one.
        ASSERT_EQ(main->isWallViewMode(), on);
    }
    // Takes the wanted state rather than a toggle: the manager is toggled only when its state
    // differs, so asking for full screen twice does not leave it again.
    static void fullScreen(bool on)
    {
        auto main = managers::mainUIMgr();
        ASSERT_NE(main, nullptr);
        if (main->isFullScreen() != on)
            main->toggleFullScreen();
        // One second of simulated time lets the queued steps and timers of the change run before
        // the state is checked.
        base::RunLoop::main()->advance(1.0);
        ASSERT_EQ(main->isFullScreen(), on);
    }
    // The user shares that screen and the conference says the share is sent.
    static void shareScreen(sim::SimConfApp& conference, size_t screen)
    {
        // The display id is looked up from the index into the current screens, and at() throws for
        // an index past the end. A test that wants screen 1 must therefore have set up two screens
        // first.
        managers::sharingSendingController()->startShareWithWindowID(0, ui::Screen::screens().at(screen)->displayId(), 2, false);
        // The status becomes 2 before the sink is called, so a handler that asks for the share
        // status during OnStartSendShare already finds the share being sent.
        conference.share().setShareStatus(2);
        conference.share().eventSink()->OnStartSendShare();
        base::RunLoop::main()->advance(1.0);
    }
};

// Runs the queries against two fake displays side by side, so window lookups do not depend on the
// monitors of the machine running the tests. Windows are added by the tests that need them.
class VPConfHelperMediaQueriesTest : public ReadyQueryHelperTest {
protected:
    void SetUp() override
    {
        ReadyQueryHelperTest::SetUp();
        // Installed after the base class has made the meeting ready, and taken out before the base
        // class tears it down, so the fake is in place for the whole test body.
        devices::DisplayBackend::setBackendForTesting(m_displays);
        // The displays share the edge x = 1440: a window at x = 100 lies on display 5, one at x =
        // 1500 on display 6. The tests tell the two apart by these ids and frames.
        m_displays->setDisplays({ { 5, ui::Rect(0, 0, 1440, 900), true, "main" }, { 6, ui::Rect(1440, 0, 1920, 1080), false, "side" } });
    }
    void TearDown() override
    {
        // The backend is set process-wide, so it is dropped here; otherwise the next fixture would
        // start with this test's displays and windows.
        devices::DisplayBackend::setBackendForTesting(nullptr);
        ReadyQueryHelperTest::TearDown();
    }

    // Fills in only number, owner, bounds and visibility. No title is given, and the test that
    // reads kWindowNameKey from such a window expects that read to fail.
    static devices::WindowDescription otherWindow(uint32_t number, int32_t pid, ui::Rect bounds, bool onscreen)
    {
        devices::WindowDescription window;
        window.number = number;
        window.ownerPID = pid;
        window.bounds = bounds;
        window.isOnscreen = onscreen;
        return window;
    }

    // Created with the fixture object, which googletest makes anew for each test, so window lists
    // do not carry over from one test to the next.
    std::shared_ptr<devices::test::FakeDisplayBackend> m_displays = std::make_shared<devices::test::FakeDisplayBackend>();
};

TEST_F(VPConfHelperMediaQueriesTest, SystemVersionComparesWeightedParts)
{
    ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, 9, 5 });
    struct Case {
        const char* version;
        bool older;
    };
    for (const Case& c : { Case { "10.10", true }, Case { "10.9", false }, Case { "10.9.6", true }, Case { "10.9.5", false },
                           Case { "", false }, Case { "11", true }, Case { "10.9.5.9", false } }) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(helper().isSystemVersionOlderThan(c.version), c.older);
    }
    // getSystemVersion answers the middle part alone, 9 of 10.9.5. Yosemite is 10.10 and Lion is
    // 10.7, so the system set above lies between the two.
    EXPECT_EQ(helper().getSystemVersion(), 9);
    EXPECT_FALSE(helper().isMacOSYosemiteOrLater());
    EXPECT_TRUE(helper().isMacOSLionOrLater());
    // 10.0 is below the 10.9.5 set above, so only the missing product version can turn the next
    // answer to true.
    ui::SystemInfo::shared()->setProductVersionAvailable(false);
    EXPECT_TRUE(helper().isSystemVersionOlderThan("10.0")) << "an unknown version counts as older";
}

TEST_F(VPConfHelperMediaQueriesTest, TitleBarHeightByStyle)
{
    // A borderless window must give exactly 0. For a titled one only a positive height is
    // required, because the exact value belongs to the window style and not to the helper.
    EXPECT_EQ(helper().getTitleBarHeightWithStyleMask(ui::WindowStyle::Borderless), 0.0f);
    EXPECT_GT(helper().getTitleBarHeightWithStyleMask(ui::WindowStyle::Titled), 0.0f);
}

TEST_F(VPConfHelperMediaQueriesTest, SelectedUserIsTheSlotsAnswer)
{
    participant(2);
    EXPECT_EQ(helper().getSelectedUser(), 0u) << "the slot writes 1 but answers 0: nobody is pinned";
    // The lock is what changes the answer: the same query gave 0 before it and gives user 2 after
    // it.
    confApp().video().LockUser(1, 2);
    EXPECT_EQ(helper().getSelectedUser(), 2u);
    EXPECT_TRUE(helper().isUserLocked(2));
    // The second screen's selection is a separate answer. It is 0 here while user 2 is still
    // locked, so the helper must not reuse the other selection for it.
    confApp().video().answers().set(&IQorVideoControlAPI::GetSelectedUserFor2ndScreen, 0u);
    EXPECT_EQ(helper().getSelectedUserFor2ndScreen(), 0u);
}

TEST_F(VPConfHelperMediaQueriesTest, WindowsOfOtherProcessesAndOffScreenWindows)
{
    // The three windows separate the conditions: 900 is another process's window on the second
    // display, 901 has the same owner but is off screen, and 902 is on the first display and
    // belongs to the process registered next.
    m_displays->setWindows({ otherWindow(900, 4242, ui::Rect(1500, 10, 300, 200), true),
                             otherWindow(901, 4242, ui::Rect(100, 100, 300, 200), false),
                             otherWindow(902, 5151, ui::Rect(10, 10, 100, 100), true) });
    // With this id registered, windows owned by process 5151 count as the current process's own
    // although the id is not that of the test process.
    managers::confVideoMgr()->setPtProcessID(5151);

    EXPECT_EQ(helper().getProcessIDByWindowID(900), 4242);
    EXPECT_FALSE(helper().isCurrentProcessWindow(900)) << "another process";
    EXPECT_TRUE(helper().isCurrentProcessWindow(902)) << "the kept pre-meeting process";
    EXPECT_FALSE(helper().isCurrentProcessWindow(999)) << "unknown owner";
    EXPECT_TRUE(helper().isValidWindowID(900));
    EXPECT_FALSE(helper().isValidWindowID(901)) << "the list asked for holds windows on screen";
    EXPECT_FALSE(helper().isValidWindowID(0));
    EXPECT_FALSE(helper().isValidWindowID(999));

    // Starts with non-zero numbers so that a written zero rectangle can be told from an untouched
    // one. For window 901 the call succeeds but yields zeros and not the window's real 300 by 200
    // bounds, so callers cannot take success to mean a usable rectangle.
    ui::Rect bounds(1, 2, 3, 4);
    EXPECT_TRUE(helper().getWindowBounds(901, &bounds)) << "read, though off screen";
    EXPECT_EQ(bounds, ui::kZeroRect);
    EXPECT_EQ(helper().getWindowFrameFromWindowId(901), ui::kZeroRect);
    EXPECT_EQ(helper().getWindowFrameFromWindowId(900), ui::Rect(1500, 10, 300, 200));
    // Window 900 spans x from 1500 to 1800, inside the second display's 1440 to 3360, hence
    // display 6. The rectangle query then gives that whole display and not the window's part of
    // it.
    EXPECT_EQ(helper().getDisplayIdFromWindow(900), 6u);
    EXPECT_EQ(helper().getDisplayRectfromWindow(900), ui::Rect(1440, 0, 1920, 1080));
    EXPECT_EQ(helper().getDisplayIdFromWindow(901), 0u) << "off screen: a zero rectangle meets no display";
    EXPECT_FALSE(helper().getWindowBounds(999, &bounds));

    // The -1 shows that a failed read leaves the caller's variable alone.
    int32_t value = -1;
    EXPECT_FALSE(helper().getWindowProperty(900, devices::kWindowNameKey, &value)) << "no such key";
    EXPECT_EQ(value, -1);
}

TEST_F(VPConfHelperMediaQueriesTest, OwnWindowsAreCurrent)
{
    auto window = ui::Window::create(ui::Rect(100, 100, 400, 300), ui::WindowStyle::Titled);
    // The window has to be on screen, because isValidWindowID accepts only windows that are. No
    // window list is handed to the fake backend here; the process's own windows are found without
    // one.
    window->orderFront();
    const auto number = static_cast<uint32_t>(window->windowNumber());
    EXPECT_EQ(helper().getProcessIDByWindowID(number), static_cast<int32_t>(getpid()));
    EXPECT_TRUE(helper().isCurrentProcessWindow(number));
    EXPECT_TRUE(helper().isValidWindowID(number));
}

TEST_F(VPConfHelperMediaQueriesTest, NewWindowsCentreOnTheSharedScreenWhileSharing)
{
    // Borderless, so that no title bar adds to the 200 by 100 used in the sums below.
    auto dialog = ui::Window::create(ui::Rect(0, 0, 200, 100), ui::WindowStyle::Borderless);
    const ui::Rect meeting = managers::confWindow()->frame();
    // Without a share the meeting window is the reference: the dialog's origin is the window's
    // origin plus half of the space left over in each direction, and the dialog keeps its size.
    EXPECT_EQ(helper().calcWindowInitialRect(dialog.get()),
              ui::Rect(meeting.origin.x + (meeting.size.width - 200) / 2, meeting.origin.y + (meeting.size.height - 100) / 2, 200, 100));

    // The second screen must exist before shareScreen asks for index 1. It has a menu bar height
    // of 0, so its full 1080 points of height count when centring.
    ui::Screen::setScreens({ { ui::Rect(0, 0, 1440, 900), 25 }, { ui::Rect(1440, 0, 1920, 1080), 0 } });
    // This marks the share as sent without going through the sending controller. The status alone
    // therefore does not give the helper a reference rectangle, while shareScreen below, which
    // starts the controller, does.
    sendShare();
    EXPECT_EQ(helper().getInitialReferenceRect(), ui::kZeroRect) << "sent, but the floating toolbar has no screen yet";
    MeetingMoves::shareScreen(confApp(), 1);
    ASSERT_EQ(managers::shareMgr()->getFITScreen(), ui::Screen::screens()[1]) << "the floating toolbar on the shared screen";
    // On the second screen x is 1440 + (1920 - 200) / 2 = 2300 and y is (1080 - 100) / 2 = 490. A
    // null window counts as 0 by 0, so the next call gives the screen's middle, 1440 + 960 and
    // 540.
    EXPECT_EQ(helper().calcWindowInitialRect(dialog.get()), ui::Rect(1440 + 860, 490, 200, 100));
    EXPECT_EQ(helper().calcWindowInitialRect(nullptr), ui::Rect(1440 + 960, 540, 0, 0));
}

TEST_F(VPConfHelperMediaQueriesTest, ThumbnailStripVisibility)
{
    participant(2);
    // The strip shows in the starting state, with one other participant present. Each case below
    // then takes away one condition, so a hidden strip can be put down to that condition.
    EXPECT_TRUE(helper().canShowThumbnailVideoList());
    struct Case {
        const char* what;
        // A plain function pointer: the lambdas capture nothing and get the fixture as an
        // argument, which lets the table be a simple constant array.
        void (*arrange)(VPConfHelperMediaQueriesTest&);
    };
    const Case hidden[] = {
        { "gallery", [](VPConfHelperMediaQueriesTest& t) { MeetingMoves::gallery(t.confApp(), true); } },
        { "a meeting without video", [](VPConfHelperMediaQueriesTest& t) { t.confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, 1); } },
        { "view-only while video shows",
          [](VPConfHelperMediaQueriesTest& t) { t.confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true); } },
        { "nobody else", [](VPConfHelperMediaQueriesTest& t) { t.confApp().removeUser(2); } },
    };
    for (const Case& c : hidden) {
        SCOPED_TRACE(c.what);
        c.arrange(*this);
        EXPECT_FALSE(helper().canShowThumbnailVideoList());
        // All four changes are undone after each case, whichever one was made. Leaving the gallery
        // does nothing when it is not shown, and participant(2) brings back the user whom the last
        // case removes.
        MeetingMoves::gallery(confApp(), false);
        confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, 0);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, false);
        participant(2);
        // Stops the loop if the strip did not come back; otherwise the next case would find it
        // hidden for the previous case's reason and pass wrongly.
        ASSERT_TRUE(helper().canShowThumbnailVideoList());
    }
}

using VPConfHelperDualMonitorMediaQueriesTest = DualMonitorQueryHelperTest;

TEST_F(VPConfHelperDualMonitorMediaQueriesTest, SharingWithTheSecondWindowOnTheGalleryHidesTheStrip)
{
    // The other user joins before the share starts, because the second window turns to the gallery
    // only when there is another user's video to show.
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), 2, "Ann", true, false));
    MeetingMoves::shareScreen(confApp(), 0);
    // These two assertions rule out other causes: videos can be shown in the meeting, so the strip
    // is hidden because the second window already shows the gallery.
    ASSERT_TRUE(managers::auxUIMgr()->isInWallVideo4SendingSharing()) << "another user's video: the second window shows the gallery";
    ASSERT_TRUE(managers::uiMgr()->isAble2ShowVideosInMeeting()) << "sending, the meeting shows videos";
    EXPECT_FALSE(helper().canShowThumbnailVideoList());
}

TEST_F(VPConfHelperMediaQueriesTest, FloatingVideoAndProjectorRules)
{
    EXPECT_FALSE(helper().isFloatingVideoMode());
    MeetingMoves::fullScreen(true);
    EXPECT_TRUE(helper().isFloatingVideoMode()) << "not sharing: the meeting window's full screen";
    // Full screen is left before sharing starts, so that the next true answer comes from the share
    // and not from the window still being full screen.
    MeetingMoves::fullScreen(false);
    sendShare();
    EXPECT_TRUE(helper().isFloatingVideoMode()) << "sharing without own windows";

    EXPECT_FALSE(helper().shouldHideFloating4ProjectorMode()) << "sending, and someone sends video";
    // While sending, the projector option alone decides. While receiving, the meeting window must
    // also be in full screen, as the steps below show with the option still on.
    confApp().options().projectorMode = 1;
    EXPECT_TRUE(helper().shouldHideFloating4ProjectorMode());
    // Sending is ended before receiving begins, so that the answers below follow the receiving
    // rule and not the sending one.
    confApp().share().setShareStatus(0);
    receiveShare();
    EXPECT_FALSE(helper().shouldHideFloating4ProjectorMode()) << "receiving in a window that is not full screen";
    MeetingMoves::fullScreen(true);
    EXPECT_TRUE(helper().shouldHideFloating4ProjectorMode());
}

TEST_F(VPConfHelperMediaQueriesTest, WithTheOwnWindowsSharedSettingFullScreenDecidesFloating)
{
    // Sharing the app's own windows needs both the meeting's permission and the user's stored
    // setting. With both on, a running share no longer makes the video float by itself; the
    // meeting window's full screen decides again.
    confApp().confContext().answers().set(&IQorConfContext::IsShareVelaWindowsAllowed, true);
    helper().setSettingBoolValueForKey("VelaEnableShareVelaWindows", true);
    MeetingMoves::shareScreen(confApp(), 0);
    ASSERT_TRUE(managers::shareMgr()->isEnableShareVelaWindows());
    EXPECT_FALSE(helper().isFloatingVideoMode()) << "the meeting window is not full screen";
    MeetingMoves::fullScreen(true);
    EXPECT_TRUE(helper().isFloatingVideoMode());
}

TEST_F(VPConfHelperDualMonitorMediaQueriesTest, SharingFloatsTheVideoOnlyWithTheSecondWindowFullScreen)
{
    sendShare();
    EXPECT_FALSE(helper().isFloatingVideoMode()) << "dual style: the second window is not full screen";
    auto aux = managers::auxUIMgr();
    // The second window's own manager is toggled. MeetingMoves::fullScreen would act on the
    // meeting window, whose state this test leaves unchanged.
    aux->toggleFullScreen();
    advance(1.0);
    ASSERT_TRUE(aux->isFullScreen());
    EXPECT_TRUE(helper().isFloatingVideoMode());
}

TEST_F(VPConfHelperMediaQueriesTest, ShareRecordAndAnnotationStates)
{
    participant(2).info().screenName = QorString("Dee");
    EXPECT_FALSE(helper().isReceivingSharing());
    receiveShare();
    EXPECT_TRUE(helper().isReceivingSharing());
    EXPECT_EQ(helper().getSharingSenderScreenName(), std::nullopt) << "nobody shares";
    // Receiving a share and knowing its sender are separate answers: the name is found only once
    // the conference gives a sharing user id, here 2, and that user is in the meeting.
    confApp().share().answers().set(&IQorShareAPI::GetSharingUserId, 2u);
    EXPECT_EQ(helper().getSharingSenderScreenName(), "Dee");

    // User 2 now has a share source, but the per-user query stays false until that source itself
    // says it is being received. Sharing by the user is not enough.
    confApp().share().setSharing(2, true);
    EXPECT_FALSE(helper().isReceivingSharingFromUser(2));
    confApp().share().source(2)->answers().set(&IQorShareSource::IsReceivingFromSource, true);
    EXPECT_TRUE(helper().isReceivingSharingFromUser(2));
    EXPECT_FALSE(helper().isReceivingSharingFromUser(3)) << "user 3 shares nothing";

    // Starts false so that the true read below must have been written by the call. The return
    // value says only that the question could be asked, and the flag holds the answer.
    bool paused = false;
    confApp().share().answers().set(&IQorShareAPI::IsSharePaused, true);
    EXPECT_TRUE(helper().isSharePaused(&paused));
    EXPECT_TRUE(paused);

    confApp().record().answers().set(&IQorRecordAPI::GetMyRecordingStatus, 2);
    EXPECT_FALSE(helper().amIRecordingNow()) << "only status 1 is recording";
    confApp().record().answers().set(&IQorRecordAPI::GetMyRecordingStatus, 1);
    EXPECT_TRUE(helper().amIRecordingNow());

    EXPECT_TRUE(helper().isAble2HideSystemCursor());
    confApp().annotation(0).setCursorMustShow(true);
    EXPECT_FALSE(helper().isAble2HideSystemCursor());
    // The annotation side knows the board by window number only. The helper must turn that number
    // back into the same window object, so a real window is made here.
    auto board = ui::Window::create(ui::Rect(0, 0, 100, 100), ui::WindowStyle::Borderless);
    confApp().annotation(0).answers().set(&IQorAnnotationAPI::GetWbContentWindow, static_cast<uint32_t>(board->windowNumber()));
    EXPECT_EQ(helper().getWbContentWindow(), board);

    confApp().setPartAvailable(sim::ConfPart::Share, false);
    // Set to true so that a call which wrote a default false would be noticed.
    paused = true;
    EXPECT_FALSE(helper().isSharePaused(&paused));
    EXPECT_TRUE(paused) << "untouched without the interface";
}

TEST_F(VPConfHelperMediaQueriesTest, WhoMaySeeAttention)
{
    auto& tracking = confApp().attentionTrackMgr();
    // Both switches are needed, the conference's and the account's. They are turned on one at a
    // time so that the first alone is seen to be too little.
    tracking.answers().set(&IQorAttentionTrackMgrAPI::IsConfAttentionTrackEnabled, true);
    EXPECT_FALSE(helper().isEnableConfAttentionTrack()) << "needs the account's switch too";
    tracking.answers().set(&IQorAttentionTrackMgrAPI::IsWebAttentionTrackEnabled, true);
    EXPECT_TRUE(helper().isEnableConfAttentionTrack());

    EXPECT_FALSE(helper().isEnableUpdatePanelistAttentionTrack());
    EXPECT_FALSE(helper().isEnableUpdateAttendeeAttentionTrack()) << "not a webinar";
    // Only the webinar flag changes here, which opens attendee tracking to a local user who is not
    // view-only. Setting view-only below closes it again in the same webinar.
    confApp().confContext().flags().webinar = true;
    EXPECT_TRUE(helper().isEnableUpdateAttendeeAttentionTrack()) << "a panelist of a webinar";
    setViewOnly();
    EXPECT_FALSE(helper().isEnableUpdateAttendeeAttentionTrack());
    // The user is still view-only at this point, so the moderator role inside a breakout room is
    // what allows both updates.
    breakout().setInside(true);
    breakout().setModerator(true);
    EXPECT_TRUE(helper().isEnableUpdateAttendeeAttentionTrack());
    EXPECT_TRUE(helper().isEnableUpdatePanelistAttentionTrack());
}

} // namespace
} // namespace confui::test
