// The single and dual display styles, and the normal and share-only
// meeting styles.
#include <gtest/gtest.h>

#include <optional>

#include "AuxWindowStandIns.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorShareAPI.h"
#include "confui/test/MainWindowStandIns.h"
#include "confui/test/ModuleLoader.h"
#include "confui/test/UIMgrStandIn.h"
#include "meetingwindow/VMConfStyleActionProtocol.h"
#include "meetingwindow/VMConfStyleHelper.h"
#include "meetingwindow/VMMeetingDisplayDualStyle.h"
#include "meetingwindow/VMMeetingDisplaySingleStyle.h"
#include "meetingwindow/styles/VMConfStyleActionShareOnly.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sim/SimShare.h"

namespace confui::test {
namespace {

// What the UI manager of the styles hands out: the second window (its
// controllers recording ones, see AuxCreations), the share manager and the
// sending controller as the module makes them, preferences and a strip of
// its own.
struct StylesParts {
    std::shared_ptr<VMAuxUIMgr> aux;
    std::shared_ptr<VMShareMgr> share = VMShareMgr::create();
    std::shared_ptr<VPConfSendingSharingController> sending = VPConfSendingSharingController::create();
    std::shared_ptr<VMUserMeetingPreferences> preferences = VMUserMeetingPreferences::create();
    std::shared_ptr<RecordingThumbnails> thumbnails;

    // A UI manager in the shared place, the meeting ready and answering
    // meeting UI events, handing out `main` and the parts above.
    std::shared_ptr<UIMgrStandIn> install(const std::shared_ptr<VMMainUIMgr>& main) const
    {
        using UI = VPConfUIMgr;
        auto ui = UIMgrStandIn::install();
        ui->swap(&UI::mainUIMgr, main);
        ui->swap(&UI::auxUIMgr, aux);
        ui->swap(&UI::shareMgr, share);
        ui->swap(&UI::sharingSendingController, sending);
        ui->swap(&UI::userMeetingPreferences, preferences);
        ui->swap(&UI::thumbnailController, thumbnails);
        ui->answer(&UI::isConfReady, true);
        ui->answer(&UI::respondsMeetingUIEvents, true);
        return ui;
    }
};

class VMMeetingDisplayStylesTest : public MeetingTest, public MainWindowScene, protected AuxWindowBench {
protected:
    VMMeetingDisplayStylesTest() { moduleAlertsAndLoader = true; }
    void SetUp() override
    {
        MeetingTest::SetUp();
        setUpAux(*uiMgr, journal, main());
        styles = std::make_shared<StylesParts>();
        makeAux();
        styles->aux = aux;
        styles->thumbnails = makeRecorder<RecordingThumbnails>(journal, "thumbnails");
        stylesUI = styles->install(uiMgr->main);
        journal.clear();
    }
    void TearDown() override
    {
        stylesUI.reset();
        VPConfUIMgr::setSharedInstance(ui);
        styles->sending->cleanUp();
        styles->share->cleanUp();
        tearDownAux();
        MeetingTest::TearDown();
    }
    void autoFullScreenSetting() { helper->setSettingBoolValueForKey("VelaEnterFullscreenWhenStartMeeting", true); }
    size_t count(const std::string& line) const { return static_cast<size_t>(std::count(journal.begin(), journal.end(), line)); }
    // The meeting's leave commands the business layer was given.
    size_t leaves() { return calls().count(&IQorConfMgrAPI::HandleConfCmd); }
    // The share sources the conference says are received.
    void receivedShares(int32_t sources) { confApp().share().answers().set(&IQorShareAPI::IsReceivingShare, sources); }
    // The meeting allows sharing its own windows and the user's setting
    // wants them shared, or not, while a screen is shared.
    void shareOwnWindows(bool own)
    {
        confApp().confContext().answers().set(&IQorConfContext::IsShareVelaWindowsAllowed, own);
        helper->setSettingBoolValueForKey("VelaEnableShareVelaWindows", true);
        styles->sending->setSharingType(kScreenShare);
        styles->share->updateMeetingStateWhenChangeShareModel();
    }
    static constexpr int64_t kScreenShare = 2;

    std::shared_ptr<StylesParts> styles;
    std::shared_ptr<UIMgrStandIn> stylesUI;
};

TEST_F(VMMeetingDisplayStylesTest, OneMonitorEntersFullScreenATenthOfASecondAfterReady)
{
    autoFullScreenSetting();
    auto single = VMMeetingDisplaySingleStyle::create();
    single->onConfReady();
    EXPECT_EQ(count("fullscreen.toggleFullScreen"), 0u) << "not at once";
    advance(0.1);
    EXPECT_EQ(count("fullscreen.toggleFullScreen"), 1u);
    EXPECT_FALSE(styles->preferences->meetingMainWindowFullscreenStatusByUser()) << "not the user's choice";
}

TEST_F(VMMeetingDisplayStylesTest, OneMonitorStaysWindowedInTheWaitingRoom)
{
    autoFullScreenSetting();
    confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true);
    auto single = VMMeetingDisplaySingleStyle::create();
    single->onConfReady();
    advance(0.2);
    EXPECT_EQ(count("fullscreen.toggleFullScreen"), 0u);
}

TEST_F(VMMeetingDisplayStylesTest, TwoMonitorsToggleBothWindowsAtOnceAndRecordTheChoice)
{
    autoFullScreenSetting();
    ASSERT_FALSE(auxWindow()->isVisible());
    auto dual = VMMeetingDisplayDualStyle::create();
    dual->onConfReady();
    EXPECT_EQ(count("fullscreen.toggleFullScreen"), 1u);
    advance(1.0);
    EXPECT_TRUE(aux->isFullScreen()) << "the second window too";
    EXPECT_TRUE(styles->preferences->meetingMainWindowFullscreenStatusByUser()) << "not F";
    EXPECT_TRUE(auxWindow()->isVisible()) << "the second window shows at readiness";
}

TEST_F(VMMeetingDisplayStylesTest, TwoMonitorsEnterGalleryOnceWhenTwoOthersSendVideo)
{
    auto dual = VMMeetingDisplayDualStyle::create();
    helper->otherVideoSenders = 2;
    dual->onOtherUserJoined();
    EXPECT_FALSE(main().isWallViewMode()) << "not before ready";

    dual->onConfReady();
    helper->otherVideoSenders = 1;
    dual->onOtherUserJoined();
    EXPECT_TRUE(dual->shouldAutoEnterWallView());
    helper->otherVideoSenders = 2;
    dual->onOtherUserJoined();
    EXPECT_FALSE(dual->shouldAutoEnterWallView());
}

TEST_F(VMMeetingDisplayStylesTest, TwoMonitorsSendOneShareToTheSecondWindowAndTwoToBoth)
{
    struct Case {
        int32_t sources;
        const char* main;
    };
    auto dual = VMMeetingDisplayDualStyle::create();
    // Whether the second window showed video when the meeting window switched.
    std::optional<bool> auxVideoWhenMainSwitched;
    auto mainMgr = std::dynamic_pointer_cast<MainUIMgrStandIn>(uiMgr->main);
    ASSERT_TRUE(mainMgr);
    mainMgr->watchThrough(&VMMainUIMgr::switchWindowVideo2Sharing, [&] { auxVideoWhenMainSwitched = aux->isWindowShowVideo(); });
    ASSERT_TRUE(aux->isWindowShowVideo());
    for (const Case& c : { Case { 1, "toolbar.switch2Sharing:NO,NO" }, Case { 2, "toolbar.switch2Sharing:YES,NO" },
                           Case { 0, "toolbar.switch2Sharing:NO,NO" } }) {
        journal.clear();
        auxVideoWhenMainSwitched.reset();
        receivedShares(c.sources);
        dual->switch2Sharing(true);
        EXPECT_EQ(aux->isWindowShowingActiveVideo(), c.sources == 0) << c.sources << " sources";
        EXPECT_EQ(aux->isWindowShowVideo(), c.sources == 0) << c.sources << " sources: the second window";
        ASSERT_NE(std::find(journal.begin(), journal.end(), c.main), journal.end()) << c.sources << " sources: the meeting window";
        EXPECT_EQ(auxVideoWhenMainSwitched, std::optional<bool>(c.sources == 0)) << c.sources << " sources: the second window first";
    }
}

TEST_F(VMMeetingDisplayStylesTest, TwoMonitorsDisableFloatingVideosByTheTable)
{
    struct Case {
        const char* name;
        int32_t others;
        bool sending, ownWindows, receiving, silent;
        bool disabled;
    };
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
    auto dual = VMMeetingDisplayDualStyle::create();
    for (const auto& c : cases) {
        helper->otherVideoSenders = c.others;
        helper->sending = c.sending;
        helper->receiving = c.receiving;
        confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, c.silent);
        shareOwnWindows(c.ownWindows);
        ASSERT_EQ(styles->share->isEnableShareVelaWindows(), c.ownWindows && c.sending) << c.name;
        EXPECT_EQ(dual->isFloatingVideosAllDisabled(), c.disabled) << c.name;
    }
}

TEST_F(VMMeetingDisplayStylesTest, AShareOnlyClientLeavesWhenItsShareIsCancelledBeforeItStarted)
{
    helper->directShare = true;
    auto styleHelper = VMConfStyleHelper::create();
    styleHelper->onConfReady();
    ASSERT_EQ(styleHelper->confStyle(), VMConfStyleHelper::ShareOnly);

    styleHelper->styleAction()->cancelSelectingSharing();
    advance(0.5);
    EXPECT_EQ(leaves(), 1u) << "the meeting is left without asking";
    EXPECT_FALSE(leaveConfirmShowing());

    styleHelper->styleAction()->onSharingSendingStarted();
    styleHelper->styleAction()->cancelSelectingSharing();
    advance(0.5);
    EXPECT_EQ(leaves(), 1u) << "after the start nothing";
    styleHelper->cleanup();
}

TEST_F(VMMeetingDisplayStylesTest, AShareOnlyClientRetriesAFailedShareAndLeavesWhenItStops)
{
    helper->directShare = true;
    auto styleHelper = VMConfStyleHelper::create();
    styleHelper->onConfReady();
    journal.clear();

    styles->sending->setUIState(VPConfSendingSharingController::kStateStarted);
    styleHelper->styleAction()->onFailed2StartSharing();
    EXPECT_EQ(styles->sending->uiState(), VPConfSendingSharingController::kStateStopped) << "the sending controller stopped";
    EXPECT_TRUE(styles->share->isSelectShareWindowShowing()) << "and the user picks again";
    EXPECT_EQ(leaves(), 0u);

    const size_t stops = calls().count(&IQorShareAPI::StopShare);
    styleHelper->styleAction()->onStopSharing(false, false);
    EXPECT_EQ(calls().count(&IQorShareAPI::StopShare), stops + 1) << "the share stops at once";
    EXPECT_EQ(leaves(), 0u) << "the leave comes after";
    advance(0.5);
    EXPECT_EQ(leaves(), 1u);
    styleHelper->cleanup();
}

TEST_F(VMMeetingDisplayStylesTest, AnotherShareTurnsAStartedShareOnlyClientNormal)
{
    helper->directShare = true;
    auto styleHelper = VMConfStyleHelper::create();
    styleHelper->onConfReady();

    styleHelper->styleAction()->onAnotherSharingActived();
    advance(0.2);
    EXPECT_EQ(styleHelper->confStyle(), VMConfStyleHelper::ShareOnly) << "before the start nothing";

    styleHelper->styleAction()->onSharingSendingStarted();
    styleHelper->styleAction()->onAnotherSharingActived();
    journal.clear();
    advance(0.1);
    EXPECT_EQ(styleHelper->confStyle(), VMConfStyleHelper::Normal);
    EXPECT_TRUE(main().isWindowVisible()) << "the meeting window shows";
    styleHelper->cleanup();
}

TEST_F(VMMeetingDisplayStylesTest, AShareOnlyClientKeepsTheWindowHidden)
{
    helper->directShare = true;
    auto styleHelper = VMConfStyleHelper::create();
    styleHelper->onConfReady();
    styleHelper->styleAction()->showUI(true);
    EXPECT_FALSE(main().isWindowVisible());

    auto normal = VMConfStyleHelper::create();
    normal->styleAction()->showUI(true);
    EXPECT_TRUE(main().isWindowVisible());
    styleHelper->cleanup();
    normal->cleanup();
}

} // namespace
} // namespace confui::test
