// The meeting window's view modes: the entry rules, gallery view following
// the user list and the webinar layout, minimal video, the full-screen
// reactions and restoring full screen after a share.
#include <gtest/gtest.h>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/MeetingWindowsShown.h"
#include "confui/test/ShownAlerts.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "meetingwindow/tests/MeetingWindowTestSupport.h"
#include "sim/SimRecord.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "dialogs/VPConfFullScreenTipWindowController.h"
#include "ui/Font.h"
#include "ui/TextField.h"
#include "video/VMConfWallViewController.h"

namespace confui::test {
namespace {

// The pre-meeting module's side of the bridge: a protocol role.
struct FullScreenBridgeTarget final : VMUIInterfaceBridgeDataProtocol {
    // The pairs are kept in order of arrival and the value that comes with an event is dropped.
    // Tests compare the whole list, so an extra event fails them, and they clear it between two
    // steps.
    std::vector<std::pair<int32_t, int32_t>> events;
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value&) override { events.emplace_back(type, subType); }
};

// The recording layout that records the gallery.
constexpr int32_t kRecordGalleryLayout = 1;
// exitTips() finds the full-screen tip by this exact text, so a change of the wording has to be
// made here too.
constexpr const char* kExitTip = "Press ESC or double-click to exit full screen mode";

// The meeting on a machine that allows gallery view, two others sending
// video, the meeting ready unless a test says otherwise.
class VMMainUIMgrViewModesTest : public MeetingWindowTest {
protected:
    void SetUp() override
    {
        MeetingWindowTest::SetUp();
        // The performance setting below needs the meeting that the base class makes, so a fatal
        // failure there ends the set-up here.
        if (HasFatalFailure())
            return;
        // Gallery view depends on the machine's performance. The slow machine case takes this
        // value away again with std::nullopt.
        confApp().video().setPerformance(sim::SimVideo::Performance { 1, 0, 0 });
    }
    void TearDown() override
    {
        // The bridge is shared beyond a single test, so the target is detached before the meeting
        // is taken down and the next test starts without it.
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(nullptr);
        MeetingWindowTest::TearDown();
    }
    // The order is readiness, then two others with video, then the main window in front as the key
    // window. Tests that need something in place before readiness set it before calling this.
    void readyWithVideo()
    {
        makeReady();
        othersSendVideo(2);
        window()->makeKeyAndOrderFront();
    }
    // The others with video leave (or join again): the meeting counts the
    // others listed for video.
    void othersVideo(bool video)
    {
        if (video) {
            othersSendVideo(2);
            return;
        }
        // These are the users that othersSendVideo(2) brings in, so the two branches undo each
        // other and a test can go back and forth.
        for (uint32_t userId : { kMe + 1, kMe + 2 })
            ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(layer(), userId));
        // The clock is moved on so that the departures have taken effect before the test looks at
        // the result.
        advance(1.0);
    }
    // The minimal flag flipped, then the display style's call back.
    void toggleMinimal()
    {
        // The first call flips the flag and the second acts on its new value, so the order
        // matters. The same pair leads into minimal video and back out of it.
        main().toggleMinimalVideo();
        main().switchMinimalVideoAction();
        advance(1.0);
    }
    std::shared_ptr<FullScreenBridgeTarget> watchBridge()
    {
        // The target starts empty and records from here on, so call this after the set-up whose
        // events do not matter.
        auto bridge = std::make_shared<FullScreenBridgeTarget>();
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(bridge);
        return bridge;
    }
    // The centred tips on screen, by text.
    static std::vector<std::shared_ptr<VPConfFullScreenTipWindowController>> exitTips()
    {
        // The running tips may include others, so both the text and the showing state are tested.
        // A tip that is still listed but already closed does not count.
        std::vector<std::shared_ptr<VPConfFullScreenTipWindowController>> shown;
        for (const auto& tip : managers::tipsMgr()->runningTipWindowArray())
            if (tip->isShowing() && tip->textField()->stringValue() == kExitTip)
                shown.push_back(tip);
        return shown;
    }
};

TEST_F(VMMainUIMgrViewModesTest, GalleryNeedsEveryConditionForOtherUsers)
{
    enum Broken { NoOtherVideo, SlowMachine, MinimalVideo, SendingAShare, QuickStart, NotReady, ShareOnlyNotStarted, WaitingRoom, ShareInTheWindow };
    // The names are looked up by the enum's values, so both lists must keep the same order.
    const char* names[] = { "no other video", "slow machine", "minimal video", "sending a share", "quick start",
                            "meeting not ready", "direct-share meeting before its share", "waiting room", "share alone in the main window" };
    for (int index = NoOtherVideo; index <= ShareInTheWindow; ++index) {
        SCOPED_TRACE(names[index]);
        // Each condition gets a meeting of its own. The framework has already called SetUp() once,
        // so the loop takes that meeting down first, and the last one made is left for the
        // framework's own TearDown().
        TearDown();
        SetUp();
        // The kind of meeting has to be set before readiness, so this case cannot wait for the
        // switch below.
        if (index == ShareOnlyNotStarted)
            confApp().confContext().setDirectShareMeeting(true);
        // This case needs its own path because readyWithVideo() would make the meeting ready. It
        // runs the other way round: refused first, then allowed by readiness alone.
        if (index == NotReady) {
            othersSendVideo(2);
            EXPECT_FALSE(main().isAble2EnterWallViewMode());
            makeReady();
            EXPECT_TRUE(main().isAble2EnterWallViewMode()) << "once ready";
            continue;
        }
        readyWithVideo();
        // A direct-share meeting breaks its condition from the start, so the check that gallery is
        // allowed beforehand does not apply to it. For the other cases it shows that the single
        // change made below causes the refusal.
        if (index != ShareOnlyNotStarted) {
            EXPECT_TRUE(main().isAble2EnterWallViewMode()) << "all conditions hold";
        }
        switch (index) {
        case NoOtherVideo: othersVideo(false); break;
        case SlowMachine: confApp().video().setPerformance(std::nullopt); break;
        // The flag is flipped without the switch that hides the window: the flag alone is enough
        // to refuse gallery.
        case MinimalVideo: main().toggleMinimalVideo(); break;
        case SendingAShare: sendScreenShare(); break;
        case QuickStart: main().setWindowContentType(VMMainUIMgr::QuickStart); break;
        case WaitingRoom: waitingRoom(true); break;
        case ShareInTheWindow:
            // Side by side is turned off before the share arrives, so that the share has the main
            // window to itself.
            setSideBySide(false);
            receiveShare(kMe + 1);
            break;
        default: break;
        }
        EXPECT_FALSE(main().isAble2EnterWallViewMode());
    }
}

TEST_F(VMMainUIMgrViewModesTest, SendingWithTheMeetingsOwnWindowsAllowedStillAllowsGallery)
{
    // This is the exception to the refusal in the sharing case above. It takes the conference's
    // permission and the user's setting together, and both are in place before the share starts.
    confApp().confContext().answers().set(&IQorConfContext::IsShareVelaWindowsAllowed, true);
    turnOnSetting("VelaEnableShareVelaWindows");
    readyWithVideo();
    sendScreenShare();
    // This confirms that the two switches combined as intended. Otherwise a refusal below could
    // come from the set-up rather than from the gallery rule.
    ASSERT_TRUE(managers::shareMgr()->isEnableShareVelaWindows());
    EXPECT_TRUE(main().isAble2EnterWallViewMode());
}

TEST_F(VMMainUIMgrViewModesTest, AViewOnlyUserNeedsTheMeetingServerVideoAndCompany)
{
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnlyClientOnMMR, true);
    makeReady();
    // The user's own entry is removed so that the count starts from nobody, and the next arrival
    // is then the single participant.
    confApp().removeUser(kMe);
    // This one sends video, so the refusal that follows is due to the number of participants and
    // not to missing video.
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kMe + 1, "Ana", true, false));
    advance(1.0);
    EXPECT_FALSE(main().isAble2EnterWallViewMode()) << "one participant";
    // The second participant joins without video, which shows that two participants and one sender
    // are enough.
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kMe + 2, "Ben", false, false));
    advance(1.0);
    EXPECT_TRUE(main().isAble2EnterWallViewMode());
    receiveShare(kMe + 1);
    EXPECT_FALSE(main().isAble2EnterWallViewMode()) << "a share in the main window";
    ASSERT_TRUE(confApp().share().participantStopsSharing(kMe + 1));
    advance(1.0);
    // Gallery has to be possible again before the video stops, or the last refusal could be left
    // over from the share.
    ASSERT_TRUE(main().isAble2EnterWallViewMode());
    ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kMe + 1, false));
    advance(1.0);
    EXPECT_FALSE(main().isAble2EnterWallViewMode()) << "nobody sends video";
}

TEST_F(VMMainUIMgrViewModesTest, FullScreenIsRefusedWhileSendingWithoutOwnWindowsAndBeforeReady)
{
    // The toggle is tried before readiness and the clock is moved on, so a switch that merely
    // started late would be noticed too.
    main().toggleFullScreen();
    advance(1.0);
    EXPECT_FALSE(main().isFullScreen()) << "not before the meeting is ready";
    readyWithVideo();
    sendScreenShare();
    EXPECT_FALSE(main().isAble2EnterFullscreen());
    stopScreenShare();
    // The window is brought back to the front as the key window before full screen is expected to
    // be allowed again.
    window()->makeKeyAndOrderFront();
    EXPECT_TRUE(main().isAble2EnterFullscreen());
    main().toggleFullScreen();
    advance(1.0);
    // The same toggle that did nothing at the start works now, which ties the first refusal to the
    // meeting not being ready.
    EXPECT_TRUE(main().isFullScreen());
}

TEST_F(VMMainUIMgrViewModesTest, GalleryLeavesWhenTheLastOtherVideoStopsAndComesBack)
{
    readyWithVideo();
    enterGallery();
    othersVideo(false);
    // The roster reaction is called directly. It leaves gallery and remembers that it did, so the
    // two flags go from gallery on and memory off to the reverse.
    main().onConfUserUpdated();
    EXPECT_FALSE(main().isWallViewMode());
    EXPECT_TRUE(main().isWallViewModeBeforeMulti2Single());

    othersVideo(true);
    main().onConfUserUpdated();
    EXPECT_TRUE(main().isWallViewMode());
    // Coming back uses the memory up. If it stayed set, a later roster change could bring gallery
    // back against the user's choice.
    EXPECT_FALSE(main().isWallViewModeBeforeMulti2Single());
}

TEST_F(VMMainUIMgrViewModesTest, SwitchingToGalleryShowsTheGalleryInPlaceOfTheSpeakerAndRecordsTheGallery)
{
    readyWithVideo();
    auto gallery = main().wallViewController();
    ASSERT_FALSE(gallery->isShowVideoAsWallView());
    enterGallery();
    EXPECT_EQ(main().windowContentType(), VMMainUIMgr::Gallery);
    EXPECT_TRUE(gallery->isShowVideoAsWallView());
    EXPECT_FALSE(isGalleryStopped(*gallery)) << "the gallery's videos run";
    auto speakerFrame = speakerFrameView(*main().activeVideoController());
    // The speaker frame may be gone or merely hidden, and both count as stopped.
    EXPECT_TRUE(!speakerFrame || speakerFrame->isHidden()) << "the speaker video stopped";
    // The layout is optional and the next line reads through it, so its presence is asserted
    // fatally.
    ASSERT_TRUE(confApp().record().lastLayout().has_value()) << "the recording's layout is handed over";
    EXPECT_EQ(confApp().record().lastLayout()->layoutType, kRecordGalleryLayout) << "the gallery is recorded";
}

TEST_F(VMMainUIMgrViewModesTest, MinimalVideoIsRefusedWhileSharingOrRecording)
{
    readyWithVideo();
    sendScreenShare();
    main().enterMinimalViewMode();
    const auto shown = alertsOnScreen();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].userId, 0);
    EXPECT_EQ(shown[0].type, 0);
    EXPECT_EQ(shown[0].message, "You cannot minimize Vela when you are sharing Vela windows");
    EXPECT_EQ(shown[0].buttons, std::vector<std::string> { "OK" });
    EXPECT_FALSE(main().isMinimalVideoMode());
    // The alert is dismissed so that the count of one further down refers to the recording notice
    // alone.
    dismissAlertsOnScreen();

    // Sharing must end before recording is tested, since the sharing refusal would otherwise
    // answer instead. The two refusals also surface differently: one is read from the screen
    // alone, the other through the alert manager as a notice.
    stopScreenShare();
    confApp().record().answers().set(&IQorRecordAPI::GetLocalRecordStatus, 1);
    // This makes sure that the record manager passes on the status given to the API before the
    // refusal is put down to it.
    ASSERT_EQ(managers::recordMgr()->getLocalRecordStatus(), 1);
    main().enterMinimalViewMode();
    EXPECT_EQ(shownNotice(*managers::alertManager()), "You cannot minimize Vela when you are recording this meeting.");
    EXPECT_EQ(alertsOnScreen().size(), 1u) << "the notice alone";
    EXPECT_FALSE(main().isMinimalVideoMode());
}

TEST_F(VMMainUIMgrViewModesTest, MinimalVideoSavesGalleryAndRestoresItOnlyWithOtherVideo)
{
    readyWithVideo();
    enterGallery();
    toggleMinimal();
    EXPECT_TRUE(main().isMinimalVideoMode());
    EXPECT_FALSE(main().isWallViewMode());
    // The main window cannot show gallery while it is hidden, so the earlier state lives in this
    // flag until minimal video ends.
    EXPECT_TRUE(main().isWallViewModeBeforeExiting());
    EXPECT_EQ(main().windowContentType(), VMMainUIMgr::None) << "the window is hidden";
    EXPECT_FALSE(window()->isVisible());
    EXPECT_TRUE(minimalVideoWindowShows());

    othersVideo(false);
    // Leaving minimal video reads the flag and clears it, whether or not gallery can return. A
    // flag left set would make a later return depend on an old state.
    toggleMinimal();
    EXPECT_FALSE(main().isWallViewMode()) << "nobody else sends video";
    EXPECT_FALSE(main().isWallViewModeBeforeExiting()) << "the flag is consumed anyway";

    othersVideo(true);
    // Gallery is entered again because the first round ended with the speaker and an empty flag.
    // The two toggles then go in and out with video present, and gallery comes back.
    enterGallery();
    toggleMinimal();
    toggleMinimal();
    EXPECT_TRUE(main().isWallViewMode());
}

TEST_F(VMMainUIMgrViewModesTest, EnteringFullScreenTellsThePreMeetingModuleAndShowsTheEscapeTip)
{
    readyWithVideo();
    // The bridge is watched from just before the change, so the list holds the events of entering
    // full screen and no earlier ones.
    auto bridge = watchBridge();

    enterFullScreen();

    EXPECT_EQ(bridge->events, (std::vector<std::pair<int32_t, int32_t>> { { 9, 10 } }));
    const auto tips = exitTips();
    ASSERT_EQ(tips.size(), 1u);
    const auto font = tips[0]->textField()->font();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->fontName(), "Lucida Grande");
    EXPECT_EQ(font->pointSize(), 22);
    EXPECT_EQ(tips[0]->window()->screen(), window()->screen()) << "on the meeting window's screen";
}

TEST_F(VMMainUIMgrViewModesTest, LeavingFullScreenTellsThePreMeetingModuleAndClosesTheEscapeTip)
{
    readyWithVideo();
    auto bridge = watchBridge();
    enterFullScreen();
    ASSERT_EQ(exitTips().size(), 1u);
    // The event of entering is removed, so the list below can hold just what leaving sends.
    bridge->events.clear();

    exitFullScreen();
    EXPECT_EQ(bridge->events, (std::vector<std::pair<int32_t, int32_t>> { { 9, 11 } }));
    EXPECT_TRUE(exitTips().empty()) << "the tip closes";
}

TEST_F(VMMainUIMgrViewModesTest, OnTwoScreensLeavingFullScreenWhileTheSecondWindowStaysFullScreenTellsNothing)
{
    makeReadyOnTwoScreens();
    othersSendVideo(2);
    window()->makeKeyAndOrderFront();
    auto aux = managers::auxUIMgr();
    // The second window enters full screen before the bridge is watched, so its own event is not
    // in the list.
    aux->toggleFullScreen();
    advance(1.0);
    ASSERT_TRUE(aux->isFullScreen());
    auto bridge = watchBridge();
    enterFullScreen();
    // The number of tips is noted instead of assumed, because the second window may have one of
    // its own. What matters is that one fewer remains afterwards.
    const size_t tips = exitTips().size();
    bridge->events.clear();

    exitFullScreen();
    EXPECT_TRUE(bridge->events.empty()) << "the second window stays in full screen";
    // Adding one on this side avoids subtracting from an unsigned count, which would wrap around
    // if there had been no tips.
    EXPECT_EQ(exitTips().size() + 1, tips) << "the meeting window's tip closes";
}

TEST_F(VMMainUIMgrViewModesTest, AfterAShareFullScreenFollowsTheUsersChoice)
{
    readyWithVideo();
    // The wish is stored separately from the window's state, and the same restore call then works
    // in both directions: into full screen for true and out of it for false. The second half
    // therefore depends on the first having entered it.
    managers::userMeetingPreferences()->setMeetingMainWindowFullscreenStatusByUser(true);
    main().restoreMeetingMainWindowUserStatus();
    advance(1.0);
    EXPECT_TRUE(main().isFullScreen());

    managers::userMeetingPreferences()->setMeetingMainWindowFullscreenStatusByUser(false);
    main().restoreMeetingMainWindowUserStatus();
    advance(1.0);
    EXPECT_FALSE(main().isFullScreen());
}

TEST_F(VMMainUIMgrViewModesTest, TheAttendeeLayoutCheckWaitsASecondOrRunsAtOnce)
{
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnlyClientOnMMR, true);
    readyWithVideo();
    confApp().confStatus().setAttendeeVideoLayout(2, 1);
    main().updateAttendeeVideoLayoutMode(true);
    EXPECT_FALSE(main().isWallViewMode()) << "not at once";
    // Together the two steps make 1.1 seconds, so the check falls once just before the one-second
    // delay ends and once just after it.
    advance(0.9);
    EXPECT_FALSE(main().isWallViewMode());
    advance(0.2);
    EXPECT_TRUE(main().isWallViewMode()) << "a second later the followed layout, the gallery";

    // Gallery is left by hand so that the immediate path has something to change. The layout to
    // follow is still the one set above, and no time passes before the check.
    main().exitWallViewMode();
    ASSERT_FALSE(main().isWallViewMode());
    main().updateAttendeeVideoLayoutMode(false);
    EXPECT_TRUE(main().isWallViewMode()) << "at once";
}

TEST_F(VMMainUIMgrViewModesTest, WithoutAConferenceStatusTheAttendeeLayoutChangesNothing)
{
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnlyClientOnMMR, true);
    readyWithVideo();
    confApp().confStatus().setAttendeeVideoLayout(2, 1);
    // The set-up equals that of the test above, where the immediate check enters gallery, so the
    // missing status is the one difference. It is taken away only after the layout has been set
    // through it.
    confApp().setPartAvailable(sim::ConfPart::ConfStatus, false);
    // The immediate form is used so that the absence of gallery cannot be explained by a check
    // that is still waiting.
    main().updateAttendeeVideoLayoutMode(false);
    // The status is put back before the last check, so the rest of the test and its tear-down find
    // a complete conference.
    confApp().setPartAvailable(sim::ConfPart::ConfStatus, true);
    EXPECT_FALSE(main().isWallViewMode());
}

} // namespace
} // namespace confui::test
