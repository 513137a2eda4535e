// The notification hub: joins and leaves, debounced updates, host and
// meeting state, and the bridge's in-meeting side.
#include <gtest/gtest.h>

#include "confui/test/MainWindowStandIns.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/NotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "ui/Application.h"
#include "annotation/VMAnnotationMgr.h"
#include "business/IQorAttentionTrackMgrAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "core/attention/VMAttentionTrackMgr.h"
#include "core/VMNotificationCenter.h"
#include "core/uimgr/VPConfUIMgrFactory.h"
#include "video/VPUserListVideosMgr.h"

namespace confui::test {
namespace {

struct RecordingFitMgr final : VMFitMgr {
    JournalWriter writer;
    void userJoinById(uint32_t userId) override { writer.note("userJoinById:" + std::to_string(userId)); }
    void userLeftById(uint32_t userId) override { writer.note("userLeftById:" + std::to_string(userId)); }
    void updateTimeClockStatus() override { writer.note("updateTimeClockStatus"); }
    void screenResolutionDidChanged() override { writer.note("screenResolutionDidChanged"); }
};

struct RecordingUserListWindow final : VMRemoteControlUserListWindowController {
    JournalWriter writer;
    void userJoinedById(uint32_t userId) override { writer.note("userJoinedById:" + std::to_string(userId)); }
    void userLeftById(uint32_t userId) override { writer.note("userLeftById:" + std::to_string(userId)); }
    void updateUI() override { writer.note("updateUI"); }
};

struct HubQueries final : VPConfHelper {
    bool viewOnly { false };
    int32_t users { 2 };
    int32_t videoUsers { 1 };
    std::vector<std::string> tips;
    bool isViewOnly() const override { return viewOnly; }
    int32_t getUserCount() const override { return users; }
    int32_t getVideoUserListCountWithoutMyself() const override { return videoUsers; }
};

struct HubVideosMgr final : VPUserListVideosMgr {
    JournalWriter writer;
    void updateMigratingStatus() override { writer.note("updateMigratingStatus"); }
};

struct HubAnnotationMgr final : VMAnnotationMgr {
    JournalWriter writer;
    ui::ViewRef view;
    ui::ViewRef shareView() const override { return view; }
    void annotationToolDidChanged() override { writer.note("annotationToolDidChanged"); }
    void annotationUndoRedoDidChanged() override { writer.note("annotationUndoRedoDidChanged"); }
};

class VMNotificationCenterTest : public MeetingTest, public MainWindowScene {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        main().initUI();
        queries = std::shared_ptr<HubQueries>(new HubQueries());
        VPConfHelper::setSharedInstance(queries);
        uiMgr->pins = makeRecorder<RecordingPinVideoMgr>(journal, "pins");
        uiMgr->share->fit = makeRecorder<RecordingFitMgr>(journal, "fit");
        uiMgr->share->remote = makeRecorder<RecordingRemoteControlMgr>(journal, "remote");
        uiMgr->share->remote->userList = makeRecorder<RecordingUserListWindow>(journal, "userList");
        uiMgr->audio = makeRecorder<RecordingAudioMgr>(journal, "audio");
        hub = VMNotificationCenter::create();
        VMSpeecher::clearSpokenStrings();
        journal.clear();
    }
    void TearDown() override
    {
        hub->cleanUp();
        MeetingTest::TearDown();
    }
    static void post(const std::string& name, base::Dictionary info = {})
    {
        base::NotificationCenter::defaultCenter()->post(name, base::Value(), std::move(info));
    }
    static base::Dictionary roster(int32_t userId) { return { { "Param_Roster_Change_ID", userId } }; }
    static base::Dictionary withParam(int32_t value) { return { { "param", value } }; }

    std::shared_ptr<HubQueries> queries;
    std::shared_ptr<VMNotificationCenter> hub;
};

TEST_F(VMNotificationCenterTest, AJoinReachesEveryoneInOrderAndIsSpoken)
{
    confApp().addUser(7).info().screenName = Qor::CStringT<char>("Ann");

    post("Noti_User_Join", roster(7));

    EXPECT_EQ(journal, (Journal { "userList.userJoinedById:7", "sidePanel.updateParticipantTitle", "quickStart.updateUI",
                                  "toolbar.userJoinById:7", "plist.userJoinById:7", "fit.userJoinById:7", "remote.userJoinById:7" }));
    EXPECT_EQ(VMSpeecher::spokenStrings(), std::vector<std::string> { "Ann has joined the meeting" });
}

TEST_F(VMNotificationCenterTest, AJoinWhileViewOnlyDoesNothing)
{
    confApp().addUser(7).info().screenName = Qor::CStringT<char>("Ann");
    queries->viewOnly = true;
    post("Noti_User_Join", roster(7));
    post("Noti_User_Left", roster(7));
    for (const char* target : { "userList.", "sidePanel.", "quickStart.", "toolbar.", "plist.", "fit.", "remote.", "pins." })
        EXPECT_TRUE(linesStartingWith(target).empty()) << target;
    EXPECT_TRUE(VMSpeecher::spokenStrings().empty());
}

TEST_F(VMNotificationCenterTest, TheUserCountDecidesWhatThePinManagerIsTold)
{
    struct Case {
        const char* notification;
        int32_t users;
        Journal pins;
    };
    const Case cases[] = {
        { "Noti_User_Join", 3, { "pins.calcDoubleClickToSwitchStatus" } },
        { "Noti_User_Join", 4, {} },
        { "Noti_User_Left", 2, { "pins.calcDoubleClickToSwitchStatus" } },
        { "Noti_User_Left", 1, { "pins.calcDoubleClickToSwitchStatus", "pins.unpinFoucsWnd", "pins.unpinAuxWnd" } },
        { "Noti_User_Left", 3, {} },
    };
    for (const auto& c : cases) {
        queries->users = c.users;
        journal.clear();
        post(c.notification, roster(7));
        EXPECT_EQ(linesStartingWith("pins."), c.pins) << c.notification << " " << c.users;
    }
}

TEST_F(VMNotificationCenterTest, TheLeavingUserIsNamedFromTheLeftUsers)
{
    confApp().addUser(7).info().screenName = Qor::CStringT<char>("Ann");
    confApp().removeUser(7);
    post("Noti_User_Left", roster(7));
    EXPECT_EQ(VMSpeecher::spokenStrings(), std::vector<std::string> { "Ann has left the meeting" });
}

TEST_F(VMNotificationCenterTest, BurstsOfUserUpdatesGiveOneDelayedUpdate)
{
    for (int i = 0; i < 10; ++i) {
        post("Noti_User_Updated", roster(0));
        advance(0.04);
    }
    EXPECT_TRUE(linesStartingWith("toolbar.onUserUpdated").empty());
    advance(0.5);
    EXPECT_EQ(linesStartingWith("toolbar.onUserUpdated").size(), 1u);
    EXPECT_EQ(linesStartingWith("plist.updateAllUsersData"), Journal { "plist.updateAllUsersData:NO" });
    EXPECT_EQ(linesStartingWith("userList.updateUI").size(), 1u);

    post("Noti_User_Updated", roster(0));
    hub->cleanUp();
    advance(1);
    EXPECT_EQ(linesStartingWith("toolbar.onUserUpdated").size(), 1u) << "cleanUp cancels the pending update";
}

TEST_F(VMNotificationCenterTest, AHostChangeIsAnnouncedUnlessHeldBack)
{
    base::test::NotificationRecorder tips({ "Noti_ConfPoppingUpTipRequest" });
    confApp().setMyUserId(1);
    confApp().addUser(5);
    struct Case {
        bool iAmHost;
        bool suppressed;
        std::optional<std::string> tip;
    };
    const Case cases[] = {
        { false, false, "unkown user is the host now" },
        { true, false, "You are the host now" },
        { false, true, std::nullopt },
    };
    for (const auto& c : cases) {
        confApp().user(1)->info().host = c.iAmHost;
        confApp().confStatus().answers().set(&IQorConfStatus::IsHostChangeTipSuppressed, c.suppressed);
        tips.clear();
        journal.clear();

        post("Noti_Host_Changed", withParam(c.iAmHost ? 1 : 5));

        if (c.tip) {
            ASSERT_EQ(tips.count(), 1u);
            EXPECT_EQ(tips.last()->userInfo()->find("Param_ConfPoppingUpTipMessage")->stringValue(), *c.tip);
        } else {
            EXPECT_EQ(tips.count(), 0u);
        }
        EXPECT_EQ(linesStartingWith("plist.hostChangedWithId").size(), 1u);
        EXPECT_EQ(linesStartingWith("toolbar.updateHost").size(), 1u);
    }
}

TEST_F(VMNotificationCenterTest, LeavingWithoutConfirmOnlyForParamNine)
{
    post("Noti_ConfLeave", withParam(8));
    EXPECT_TRUE(linesStartingWith("loader.").empty());
    post("Noti_ConfLeave", withParam(9));
    EXPECT_EQ(linesStartingWith("loader."), Journal { "loader.leaveConfWithoutConfirm" });
}

TEST_F(VMNotificationCenterTest, TheMaxPanelistAlertNamesTheMeetingsCapacity)
{
    uiMgr->alerts = makeRecorder<RecordingAlertManager>(journal, "alerts");
    confApp().confContext().answers().set(&IQorConfContext::GetMaxParticipantCount, 50);
    post("Noti_Webinar_Max_Panelist", withParam(3034));
    EXPECT_TRUE(journal.empty());
    post("Noti_Webinar_Max_Panelist", withParam(3035));
    EXPECT_EQ(journal, Journal { "alerts.notice:You can't add more panelists because this meeting has reached its maximum capacity of 50 panelists." });
}

TEST_F(VMNotificationCenterTest, TheBreakoutArrivalTipShowsASecondAfterReady)
{
    struct Case {
        int32_t reason;
        int32_t assigned;
        std::optional<std::string> tip;
    };
    const Case cases[] = {
        { 11, 0, "You are now in the main session" },
        { 10, 1, "You've been assigned to a new breakout room." },
        { 10, 0, "You are now in a Breakout Room" },
        { 3, 1, std::nullopt },
    };
    for (const auto& c : cases) {
        confApp().confContext().setLaunchReason(c.reason);
        confApp().confContext().answers().set(&IQorConfContext::GetBOAssignedStatus, c.assigned);
        factory->toolbar->tips->tips.clear();
        post("Noti_ConfReady");
        advance(0.9);
        EXPECT_TRUE(factory->toolbar->tips->tips.empty());
        advance(0.2);
        if (!c.tip) {
            EXPECT_TRUE(factory->toolbar->tips->tips.empty()) << c.reason;
            continue;
        }
        ASSERT_EQ(factory->toolbar->tips->tips.size(), 1u) << c.reason;
        EXPECT_EQ(factory->toolbar->tips->tips[0].text, *c.tip);
        EXPECT_EQ(factory->toolbar->tips->tips[0].fontSize, 22);
    }
}

// The bridge ----------------------------------------------------------------------------------------

TEST_F(VMNotificationCenterTest, TheHubIsTheBridgesTargetUntilItsCleanUp)
{
    auto* bridge = VMUIInterfaceBridge::sharedBridge();
    EXPECT_EQ(bridge->vmpMTData().get(), std::static_pointer_cast<VMUIInterfaceBridgeDataProtocol>(hub));
    hub->cleanUp();
    EXPECT_FALSE(bridge->vmpMTData());
    bridge->vmpMTData().eventChangedWithType(3, 9, base::Value());
    EXPECT_TRUE(journal.empty()) << "with no meeting UI the pre-meeting side reaches nothing";
}

TEST_F(VMNotificationCenterTest, QueriesAnswerFullScreenAndTheAudioService)
{
    uiMgr->aux = std::shared_ptr<WindowTestAuxUIMgr>(new WindowTestAuxUIMgr());
    EXPECT_EQ(hub->getEventValueForType(3, 18), base::Value(false));
    uiMgr->aux->fullScreen = true;
    EXPECT_EQ(hub->getEventValueForType(3, 18), base::Value(true)) << "only the second window in full screen";
    uiMgr->audio->coreAudioJustKilled = true;
    EXPECT_EQ(hub->getEventValueForType(2, 30), base::Value(true));
    EXPECT_EQ(hub->getEventValueForType(3, 30), base::Value(true));
    EXPECT_TRUE(hub->getEventValueForType(7, 0).isNull());
}

TEST_F(VMNotificationCenterTest, BridgeEventsReachTheirManagers)
{
    struct Case {
        int32_t type;
        int32_t subType;
        base::Value param;
        Journal expected;
    };
    const Case cases[] = {
        { 3, 10, base::Value(12), { "plist.userFeedbackChangedById:12" } },
        { 3, 10, base::Value("12"), {} },
        { 3, 9, base::Value(), { "loader.leaveConfWithoutConfirm" } },
        { 3, 5, base::Value(), {} },
        { 7, 0, base::Value(), {} },
        { 3, 15, base::Value(), { "fit.updateTimeClockStatus" } },
        { 6, 21, base::Value(), {} },
    };
    for (const auto& c : cases) {
        journal.clear();
        hub->eventChangedWithType(c.type, c.subType, c.param);
        EXPECT_EQ(journal, c.expected) << c.type << "," << c.subType;
    }
}

TEST_F(VMNotificationCenterTest, DirectSharesHoldAndReleaseTheDisplayAndInstallTheAudioDevice)
{
    hub->eventChangedWithType(4, 11, base::Value());
    EXPECT_TRUE(linesStartingWith("audio.installAudioDevice").empty()) << "already installed";
    uiMgr->audio->deviceInstalled = false;
    hub->eventChangedWithType(4, 11, base::Value());
    EXPECT_EQ(linesStartingWith("audio.installAudioDevice").size(), 1u);

    hub->eventChangedWithType(4, 12, base::Value());
    EXPECT_NE(uiMgr->powerAssertionID(), devices::kPowerAssertionNull);
    hub->eventChangedWithType(4, 13, base::Value());
    EXPECT_EQ(uiMgr->powerAssertionID(), devices::kPowerAssertionNull);
}

TEST_F(VMNotificationCenterTest, TheScreenParametersAreObservedOnlyWhileReady)
{
    uiMgr->confReady = true;
    journal.clear();
    post(ui::ApplicationNotification::DidChangeScreenParameters);
    EXPECT_TRUE(journal.empty());
    hub->velaMeetingIsReady();
    post(ui::ApplicationNotification::DidChangeScreenParameters);
    EXPECT_EQ(linesStartingWith("fit."), Journal { "fit.screenResolutionDidChanged" });
    hub->velaMeetingWillLeave();
    journal.clear();
    post(ui::ApplicationNotification::DidChangeScreenParameters);
    EXPECT_TRUE(journal.empty());
}

// Media and system events -----------------------------------------------------------------------------

TEST_F(VMNotificationCenterTest, BurstsOfVideoStatusChangesGiveOneDelayedUpdate)
{
    uiMgr->realThumbnails = VPConfVideoThumbnailViewBarController::create(makeRecorder<HubVideosMgr>(journal, "videos"));
    journal.clear();
    for (int i = 0; i < 20; ++i) {
        post("Noti_User_VideoStatus");
        advance(0.02);
    }
    EXPECT_TRUE(linesStartingWith("toolbar.onUserUpdated").empty());
    advance(0.5);
    EXPECT_EQ(linesStartingWith("toolbar.onUserUpdated").size(), 1u);
    EXPECT_EQ(linesStartingWith("plist.updateAllUsersData").size(), 1u);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "videos.updateMigratingStatus") << "the strip's pages come last";
    EXPECT_EQ(linesStartingWith("videos.").size(), 1u);
    uiMgr->realThumbnails->cleanUp();
}

TEST_F(VMNotificationCenterTest, ASecondMonitorIsTakenUpOnlyBeforeTheMeetingIsReady)
{
    struct Case {
        bool ready;
        int made;
    };
    for (const Case c : { Case { false, 1 }, Case { true, 0 } }) {
        int made = 0;
        auto counting = UIMgrFactoryStandIn::create();
        counting->answerWith(&VPConfUIMgrFactory::createAuxUIMgr, [&made] {
            ++made;
            return std::shared_ptr<VMAuxUIMgr>(new WindowTestAuxUIMgr());
        });
        auto manager = UIMgrStandIn::install(counting);
        manager->answer(&VPConfUIMgr::isConfReady, c.ready);
        post("Noti_DualMonitor");
        post("Noti_DualMonitor");
        EXPECT_EQ(made, c.made) << "ready " << c.ready;
        EXPECT_EQ(manager->auxUIMgr() != nullptr, c.made == 1);
    }
    VPConfUIMgr::setSharedInstance(uiMgr);
}

TEST_F(VMNotificationCenterTest, AnnotationChangesReachOnlyTheManagerOfTheNamedShareView)
{
    auto manager = UIMgrStandIn::install();
    auto annotation = makeRecorder<HubAnnotationMgr>(journal, "annotation");
    annotation->view = ui::View::create(ui::Rect(0, 0, 10, 10));
    manager->answer(&VPConfUIMgr::annotationMgrArray, std::vector<std::shared_ptr<VMAnnotationMgr>> { annotation });
    const auto otherView = ui::View::create(ui::Rect(0, 0, 10, 10));
    struct Case {
        const char* what;
        std::optional<base::Value> view;
        Journal expected;
    };
    const Case cases[] = {
        { "no view", std::nullopt, {} },
        { "a view without a manager", base::Value::pointer(otherView.get()), {} },
        { "a text", base::Value("view"), {} },
        { "the managed view", base::Value::pointer(annotation->view.get()),
          { "annotation.annotationToolDidChanged", "annotation.annotationUndoRedoDidChanged" } },
    };
    for (const auto& c : cases) {
        journal.clear();
        base::Dictionary info;
        if (c.view)
            info.set("param2", *c.view);
        post("Noti_Annotation_Tool_Changed", info);
        post("Noti_Annotation_UndoRedo_Changed", info);
        EXPECT_EQ(journal, c.expected) << c.what;
    }
    VPConfUIMgr::setSharedInstance(uiMgr);
}

TEST_F(VMNotificationCenterTest, TheApplicationsActivationUpdatesTheUsersAttention)
{
    auto manager = UIMgrStandIn::install();
    manager->answer(&VPConfUIMgr::isConfReady, true);
    std::shared_ptr<VMAttentionTrackMgr> tracking;
    manager->answerWith(&VPConfUIMgr::attentionTrackMgr, [&tracking] { return tracking; });
    confApp().attentionTrackMgr().answers().set(&IQorAttentionTrackMgrAPI::IsWebAttentionTrackEnabled, true);
    confApp().attentionTrackMgr().answers().set(&IQorAttentionTrackMgrAPI::IsConfAttentionTrackEnabled, true);
    post("Noti_VelaApplicationDidResignActive"); // no attention manager yet: nothing to tell
    tracking = VMAttentionTrackMgr::create();
    ui::Application::sharedApplication()->deactivate();

    post("Noti_VelaApplicationDidResignActive");
    EXPECT_TRUE(tracking->isCountingDown()) << "away: the inattentive report is on its way";
    ui::Application::sharedApplication()->activateIgnoringOtherApps(true);
    post("kNoti_VelaApplicationDidBecomeActive");
    EXPECT_FALSE(tracking->isCountingDown()) << "back before the report: nothing is sent";
    tracking->cleanUp();
    VPConfUIMgr::setSharedInstance(uiMgr);
}

TEST_F(VMNotificationCenterTest, TheLowResourcesWarningShowsOnlyToSomeoneAloneOnAudio)
{
    struct Case {
        int32_t users;
        bool joinedAudio;
        bool shows;
    };
    const Case cases[] = { { 3, true, false }, { 1, true, true }, { 1, false, false }, { 0, true, true } };
    auto& manual = factory->toolbar->tips->manualCloseTips;
    for (const auto& c : cases) {
        queries->users = c.users;
        uiMgr->audio->joined = c.joinedAudio;
        manual.clear();
        post("Noti_Statistic_Warning", withParam(2));
        ASSERT_EQ(manual.size(), c.shows ? 1u : 0u) << c.users << " " << c.joinedAudio;
        if (!c.shows)
            continue;
        EXPECT_EQ(manual[0].text, "Low system resources may affect your audio quality. Try closing some applications to improve performance.");
        EXPECT_EQ(manual[0].fontSize, 18);
    }
    post("Noti_Statistic_Warning", withParam(1));
    ASSERT_EQ(factory->toolbar->tips->tips.size(), 1u);
    EXPECT_EQ(factory->toolbar->tips->tips[0].text, "Your internet connection is unstable");
}

TEST_F(VMNotificationCenterTest, OnlyTheMicrophonePartOfAHeadsetMutesOrUnmutes)
{
    struct Case {
        const char* part;
        int32_t state;
        Journal expected;
    };
    const Case cases[] = {
        { "Speaker", 1, {} },
        { "Microphone", 0, { "audio.onUnmuteAudio" } },
        { "Microphone", 1, { "audio.onMuteAudio" } },
    };
    for (const auto& c : cases) {
        journal.clear();
        post("Noti_Logitech_Mic_Status_Changed", { { "param", std::string(c.part) }, { "param2", c.state } });
        EXPECT_EQ(linesStartingWith("audio."), c.expected) << c.part << " " << c.state;
    }
}

} // namespace
} // namespace confui::test
