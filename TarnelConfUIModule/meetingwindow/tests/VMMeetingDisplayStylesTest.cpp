// The single and dual display styles, and the normal and share-only
// meeting styles.
#include <gtest/gtest.h>

#include <optional>

#include "AuxWindowTestSupport.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorShareAPI.h"
#include "confui/test/ModuleLoader.h"
#include "meetingwindow/VMConfStyleActionProtocol.h"
#include "meetingwindow/VMConfStyleHelper.h"
#include "meetingwindow/VMMeetingDisplayDualStyle.h"
#include "meetingwindow/VMMeetingDisplaySingleStyle.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "meetingwindow/styles/VMConfStyleActionShareOnly.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sim/SimShare.h"

namespace confui::test {
namespace {

// The module brought up as the host brings it up; each test makes the
// meeting ready, on one screen or two, once the conference and the user's
// settings say what the test needs.
class VMMeetingDisplayStylesTest : public LiveMeetingTest {
protected:
    static constexpr const char* kAutoFullScreenKey = "VelaEnterFullscreenWhenStartMeeting";

    void autoFullScreenSetting() { turnOnSetting(kAutoFullScreenKey); }
    // The conference tells the module that the meeting is ready, and nothing
    // more runs yet.
    void readyWithoutWaiting() { ASSERT_TRUE(layer().raiseConfStatus(kConfStatusReady, 0)); }
    // The meeting's leave commands the business layer was given.
    size_t leaves() { return calls().count(&IQorConfMgrAPI::HandleConfCmd); }
    // The share sources the conference says are received.
    void receivedShares(int32_t sources) { confApp().share().answers().set(&IQorShareAPI::IsReceivingShare, sources); }
    // The result is null while the current display style is not the dual one, so the tests assert
    // it before using it.
    static std::shared_ptr<VMMeetingDisplayDualStyle> dualStyle()
    {
        return std::dynamic_pointer_cast<VMMeetingDisplayDualStyle>(managers::displayStyle());
    }
    static VMUserMeetingPreferences& preferences() { return *managers::userMeetingPreferences(); }
    static std::shared_ptr<VMAuxUIMgr> aux() { return managers::auxUIMgr(); }
    // The meeting window's and the second window's full screen.
    static bool meetingWindowFullScreen() { return managers::confWindow()->isFullScreen(); }
    // The meeting allows sharing its own windows and the user's setting
    // wants them shared, or not, while a screen is shared.
    void shareOwnWindows(bool own)
    {
        // Only the meeting's permission follows the argument. The user's setting is turned on in
        // both cases, so a false argument means the meeting forbids what the user wants.
        confApp().confContext().answers().set(&IQorConfContext::IsShareVelaWindowsAllowed, own);
        helper().setSettingBoolValueForKey("VelaEnableShareVelaWindows", true);
        managers::sharingSendingController()->setSharingType(kScreenShare);
        // The update comes last, once the permission, the setting and the sharing type are all in
        // place. A change made after it would need another update.
        managers::shareMgr()->updateMeetingStateWhenChangeShareModel();
    }
    // A client that joined only to share (the meeting's own style helper).
    void readyAsShareOnlyClient()
    {
        // The direct share mark has to be set before the meeting becomes ready, because the style
        // is checked right after readiness and must already be share-only.
        confApp().confContext().setDirectShareMeeting(true);
        makeReady();
        styleHelper = managers::confStyleHelper();
        ASSERT_NE(styleHelper, nullptr);
        ASSERT_EQ(styleHelper->confStyle(), VMConfStyleHelper::ShareOnly);
    }
    static constexpr int64_t kScreenShare = 2;

    // Empty until readyAsShareOnlyClient fills it. The tests keep this one helper, and a later
    // change of style shows through the same object.
    std::shared_ptr<VMConfStyleHelper> styleHelper;
};

TEST_F(VMMeetingDisplayStylesTest, WithFullScreenAtStartOneMonitorEntersItATenthOfASecondAfterReady)
{
    autoFullScreenSetting();
    // Readiness is raised without running the clock, so the test can look at the window while the
    // delayed full screen is still pending.
    readyWithoutWaiting();
    EXPECT_FALSE(main().isFullScreen()) << "not at once";
    advance(0.05);
    EXPECT_FALSE(main().isFullScreen()) << "not within a twentieth";
    // Together with the 0.05 before it this makes 1.05 seconds, well past the tenth of a second at
    // which the window should enter full screen.
    advance(1.0);
    EXPECT_TRUE(main().isFullScreen());
    // The preference stands for a choice the user made. Entering by the setting on one monitor
    // must leave it false, unlike on two monitors, where the next tests expect it to become true.
    EXPECT_FALSE(preferences().meetingMainWindowFullscreenStatusByUser()) << "not the user's choice";
}

TEST_F(VMMeetingDisplayStylesTest, WithFullScreenAtStartOneMonitorStaysWindowedInTheWaitingRoom)
{
    autoFullScreenSetting();
    // The waiting room answer is in place before readiness, since the decision to enter full
    // screen starts there.
    confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true);
    makeReady();
    // A full second covers the tenth of a second delay, so a window that is still not full screen
    // was really held back and is not merely early.
    advance(1.0);
    EXPECT_FALSE(main().isFullScreen());
}

TEST_F(VMMeetingDisplayStylesTest, WithFullScreenAtStartTwoMonitorsToggleBothWindowsAtOnceAndRecordTheChoice)
{
    autoFullScreenSetting();
    makeReadyOnTwoScreens();
    ASSERT_NE(dualStyle(), nullptr) << "the dual style";
    // Nothing advances the clock between readiness and these checks in the test body, in contrast
    // to the delayed entry with one monitor.
    EXPECT_TRUE(main().isFullScreen());
    EXPECT_TRUE(aux()->isFullScreen()) << "the second window too";
    EXPECT_TRUE(preferences().meetingMainWindowFullscreenStatusByUser()) << "not F";
    EXPECT_TRUE(aux()->meetingAuxWindow()->isVisible()) << "the second window shows at readiness";
}

TEST_F(VMMeetingDisplayStylesTest, TwoMonitorsEnterGalleryOnceWhenTwoOthersSendVideo)
{
    othersSendVideo(2);
    EXPECT_FALSE(main().isWallViewMode()) << "not before ready";
    // The second half needs a meeting that was never touched by the two senders above, so the
    // fixture is rebuilt inside the test. The framework's own TearDown after the body then matches
    // this second SetUp.
    TearDown();
    SetUp();
    othersSendVideo(1);
    makeReadyOnTwoScreens();
    auto dual = dualStyle();
    ASSERT_NE(dual, nullptr) << "the dual style";
    // With one sender a join changes nothing and the automatic entry stays armed, so the next join
    // can still trigger it.
    dual->onOtherUserJoined();
    EXPECT_TRUE(dual->shouldAutoEnterWallView());
    EXPECT_FALSE(main().isWallViewMode());
    othersSendVideo(2);
    // The second sender reaches the threshold: the gallery opens and the flag is cleared, which
    // keeps later joins from forcing the gallery again.
    dual->onOtherUserJoined();
    EXPECT_FALSE(dual->shouldAutoEnterWallView()) << "once";
    EXPECT_TRUE(main().isWallViewMode()) << "the meeting window shows the gallery";
}

TEST_F(VMMeetingDisplayStylesTest, TwoMonitorsSendOneShareToTheSecondWindowAndTwoToBoth)
{
    struct Case {
        int32_t sources;
        bool mainShowsVideo;
    };
    makeReadyOnTwoScreens();
    auto dual = dualStyle();
    ASSERT_NE(dual, nullptr) << "the dual style";
    // The second window must start on video, otherwise the first row could not show that a single
    // share takes it away.
    ASSERT_TRUE(aux()->isWindowShowVideo());
    // The order matters because the rows run on one meeting. One source takes the second window
    // and leaves video in the meeting window, two sources take both, and going back to zero must
    // return video to both.
    for (const Case& c : { Case { 1, true }, Case { 2, false }, Case { 0, true } }) {
        receivedShares(c.sources);
        // The argument is true even in the row with zero sources, so the outcome there follows
        // from the number of received shares and not from the argument.
        dual->switch2Sharing(true);
        EXPECT_EQ(aux()->isWindowShowingActiveVideo(), c.sources == 0) << c.sources << " sources";
        EXPECT_EQ(aux()->isWindowShowVideo(), c.sources == 0) << c.sources << " sources: the second window";
        EXPECT_EQ(main().isWindowShowingVideo(), c.mainShowsVideo) << c.sources << " sources: the meeting window";
    }
}

TEST_F(VMMeetingDisplayStylesTest, TwoMonitorsDisableFloatingVideosByTheTable)
{
    struct Case {
        const char* name;
        uint32_t others;
        bool sending, ownWindows, receiving, silent;
        bool disabled;
    };
    // Two others on video are enough to allow the floating videos. One other is enough only while
    // a share is received, or while the user sends one without the module's own windows. With
    // nobody else on video, or in the waiting room, they are disabled whatever else holds.
    const Case cases[] = {
        { "nobody else on video", 0, false, false, true, false, true },
        { "one other, no share received", 1, false, false, false, false, true },
        { "one other, a share received", 1, false, false, true, false, false },
        { "one other, a share received, waiting room", 1, false, false, true, true, true },
        { "one other while sending without own windows", 1, true, false, false, false, false },
        { "one other while sending with own windows, nothing received", 1, true, true, false, false, true },
        { "two others", 2, false, false, false, false, false },
        { "two others in the waiting room", 2, false, false, false, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a fresh module, so a share or a sender from an earlier row cannot
        // change the answer. The first pass replaces the fixture the framework has just set up.
        TearDown();
        SetUp();
        othersSendVideo(c.others);
        makeReadyOnTwoScreens();
        auto dual = dualStyle();
        ASSERT_NE(dual, nullptr) << "the dual style";
        if (c.receiving)
            receiveShare();
        if (c.sending)
            sendShare();
        // The waiting room answer comes only after readiness, so these rows test the question
        // about floating videos and not a start in the waiting room.
        confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, c.silent);
        shareOwnWindows(c.ownWindows);
        // Checks the row's setup before its result: the own windows count as shared only when the
        // meeting allows them and a share is being sent.
        ASSERT_EQ(managers::shareMgr()->isEnableShareVelaWindows(), c.ownWindows && c.sending);
        EXPECT_EQ(dual->isFloatingVideosAllDisabled(), c.disabled);
    }
}

TEST_F(VMMeetingDisplayStylesTest, AShareOnlyClientLeavesWhenItsShareIsCancelledBeforeItStarted)
{
    readyAsShareOnlyClient();
    // The call log keeps growing, so the tests compare against a count taken once the meeting is
    // ready.
    const size_t before = leaves();
    styleHelper->styleAction()->cancelSelectingSharing();
    advance(0.5);
    EXPECT_EQ(leaves(), before + 1) << "the meeting is left without asking";
    EXPECT_FALSE(leaveConfirmShowing());

    // Once sending has started, the same cancel must no longer leave. The total therefore stays at
    // one more than the baseline instead of reaching two.
    styleHelper->styleAction()->onSharingSendingStarted();
    styleHelper->styleAction()->cancelSelectingSharing();
    advance(0.5);
    EXPECT_EQ(leaves(), before + 1) << "after the start nothing";
}

TEST_F(VMMeetingDisplayStylesTest, AShareOnlyClientRetriesAFailedShareAndLeavesWhenItStops)
{
    readyAsShareOnlyClient();
    const size_t before = leaves();
    auto sending = managers::sharingSendingController();
    auto share = managers::shareMgr();

    // The controller is put in the started state first, so that finding it stopped afterwards
    // proves the failed start reset it.
    sending->setUIState(VPConfSendingSharingController::kStateStarted);
    styleHelper->styleAction()->onFailed2StartSharing();
    EXPECT_EQ(sending->uiState(), VPConfSendingSharingController::kStateStopped) << "the sending controller stopped";
    EXPECT_TRUE(share->isSelectShareWindowShowing()) << "and the user picks again";
    EXPECT_EQ(leaves(), before);

    const size_t stops = calls().count(&IQorShareAPI::StopShare);
    // Stopping has two stages: StopShare is called inside this call, while the leave command is
    // counted only after the clock has moved. Checking the leave count on both sides of the
    // advance pins that order.
    styleHelper->styleAction()->onStopSharing(false, false);
    EXPECT_EQ(calls().count(&IQorShareAPI::StopShare), stops + 1) << "the share stops at once";
    EXPECT_EQ(leaves(), before) << "the leave comes after";
    advance(0.5);
    EXPECT_EQ(leaves(), before + 1);
}

TEST_F(VMMeetingDisplayStylesTest, AnotherShareTurnsAStartedShareOnlyClientNormal)
{
    readyAsShareOnlyClient();
    styleHelper->styleAction()->onAnotherSharingActived();
    // This wait is twice as long as the 0.1 that is enough after the start, so the unchanged style
    // is not just a switch that is still on its way.
    advance(0.2);
    EXPECT_EQ(styleHelper->confStyle(), VMConfStyleHelper::ShareOnly) << "before the start nothing";

    styleHelper->styleAction()->onSharingSendingStarted();
    styleHelper->styleAction()->onAnotherSharingActived();
    advance(0.1);
    // The existing helper changes its style in place, so a holder of the pointer sees the normal
    // style without fetching the helper again.
    EXPECT_EQ(styleHelper->confStyle(), VMConfStyleHelper::Normal);
    EXPECT_TRUE(main().isWindowVisible()) << "the meeting window shows";
}

TEST_F(VMMeetingDisplayStylesTest, AShareOnlyClientKeepsTheWindowHidden)
{
    readyAsShareOnlyClient();
    EXPECT_FALSE(main().isWindowVisible()) << "kept hidden at readiness";
    styleHelper->styleAction()->showUI(true);
    EXPECT_FALSE(main().isWindowVisible());

    // A second helper made directly, not taken from the managers, acts on the same meeting window.
    // Its showUI makes the window visible, which shows that the share-only action was what kept it
    // hidden.
    auto normal = VMConfStyleHelper::create();
    normal->styleAction()->showUI(true);
    EXPECT_TRUE(main().isWindowVisible());
    // The managers did not hand out this helper, so the test that made it also cleans it up.
    normal->cleanup();
}

} // namespace
} // namespace confui::test
