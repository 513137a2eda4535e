// The single and dual display styles, and the normal and share-only
// meeting styles.
#include <gtest/gtest.h>

#include "confui/test/MainWindowStandIns.h"
#include "confui/test/UIMgrStandIn.h"
#include "business/IQorConfContext.h"
#include "meetingwindow/VMConfStyleActionProtocol.h"
#include "meetingwindow/styles/VMConfStyleActionShareOnly.h"
#include "meetingwindow/VMConfStyleHelper.h"
#include "meetingwindow/VMMeetingDisplayDualStyle.h"
#include "meetingwindow/VMMeetingDisplaySingleStyle.h"
#include "sharing/VPConfSendingSharingController.h"

namespace confui::test {
namespace {

struct RecordingAux final : VMAuxUIMgr {
    JournalWriter writer;
    void toggleFullScreen() override { writer.note("toggleFullScreen"); }
    void onConfReady() override { writer.note("onConfReady"); }
    void switchWindowVideo2Sharing(bool sharing) override { writer.note(sharing ? "switchWindowVideo2Sharing:YES" : "switchWindowVideo2Sharing:NO"); }
};

struct CountedShareMgr final : VMShareMgr {
    JournalWriter writer;
    int32_t sources { 0 };
    bool ownWindows { false };
    int32_t getShareSourceCount() const override { return sources; }
    bool isEnableShareVelaWindows() const override { return ownWindows; }
    void showSelectShareWindow() override { writer.note("showSelectShareWindow"); }
};

struct RecordingSendingController final : VPConfSendingSharingController {
    JournalWriter writer;
    void onSharingStopped() override { writer.note("onSharingStopped"); }
    void stopSharing() override { writer.note("stopSharing"); }
};

// What the UI manager of the styles hands out: a second window, a share
// count, a sending controller, preferences and a strip of its own.
struct StylesParts {
    std::shared_ptr<RecordingAux> aux;
    std::shared_ptr<CountedShareMgr> share;
    std::shared_ptr<RecordingSendingController> sending;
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

class VMMeetingDisplayStylesTest : public MeetingTest, public MainWindowScene {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        main().initUI();
        styles = std::make_shared<StylesParts>();
        styles->aux = makeRecorder<RecordingAux>(journal, "aux");
        styles->share = makeRecorder<CountedShareMgr>(journal, "share");
        styles->sending = makeRecorder<RecordingSendingController>(journal, "sending");
        styles->thumbnails = makeRecorder<RecordingThumbnails>(journal, "thumbnails");
        stylesUI = styles->install(uiMgr->main);
        journal.clear();
    }
    void TearDown() override
    {
        stylesUI.reset();
        VPConfUIMgr::setSharedInstance(ui);
        MeetingTest::TearDown();
    }
    void autoFullScreenSetting() { helper->setSettingBoolValueForKey("VelaEnterFullscreenWhenStartMeeting", true); }
    size_t count(const std::string& line) const { return static_cast<size_t>(std::count(journal.begin(), journal.end(), line)); }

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
    auto dual = VMMeetingDisplayDualStyle::create();
    dual->onConfReady();
    EXPECT_EQ(count("fullscreen.toggleFullScreen"), 1u);
    EXPECT_EQ(count("aux.toggleFullScreen"), 1u);
    EXPECT_TRUE(styles->preferences->meetingMainWindowFullscreenStatusByUser()) << "not F";
    EXPECT_EQ(count("aux.onConfReady"), 1u);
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
        const char* aux;
        const char* main;
    };
    auto dual = VMMeetingDisplayDualStyle::create();
    for (const Case& c : { Case { 1, "aux.switchWindowVideo2Sharing:YES", "toolbar.switch2Sharing:NO,NO" },
                           Case { 2, "aux.switchWindowVideo2Sharing:YES", "toolbar.switch2Sharing:YES,NO" },
                           Case { 0, "aux.switchWindowVideo2Sharing:NO", "toolbar.switch2Sharing:NO,NO" } }) {
        journal.clear();
        styles->share->sources = c.sources;
        dual->switch2Sharing(true);
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.front(), c.aux) << c.sources << " sources: the second window first";
        EXPECT_NE(std::find(journal.begin(), journal.end(), c.main), journal.end()) << c.sources << " sources: then the meeting window";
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
        styles->share->ownWindows = c.ownWindows;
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
    EXPECT_EQ(count("loader.leaveConfWithoutConfirm"), 1u);

    styleHelper->styleAction()->onSharingSendingStarted();
    styleHelper->styleAction()->cancelSelectingSharing();
    EXPECT_EQ(count("loader.leaveConfWithoutConfirm"), 1u) << "after the start nothing";
    styleHelper->cleanup();
}

TEST_F(VMMeetingDisplayStylesTest, AShareOnlyClientRetriesAFailedShareAndLeavesWhenItStops)
{
    helper->directShare = true;
    auto styleHelper = VMConfStyleHelper::create();
    styleHelper->onConfReady();
    journal.clear();

    styleHelper->styleAction()->onFailed2StartSharing();
    EXPECT_EQ(journal, (Journal { "sending.onSharingStopped", "share.showSelectShareWindow" }));
    journal.clear();
    styleHelper->styleAction()->onStopSharing(false, false);
    EXPECT_EQ(journal, (Journal { "sending.stopSharing", "loader.leaveConfWithoutConfirm" }));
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
