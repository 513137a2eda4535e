// The meeting window's view modes: the entry rules, gallery view following
// the user list and the webinar layout, minimal video, the full-screen
// reactions and restoring full screen after a share.
#include <gtest/gtest.h>

#include "confui/test/AlertsOnScreen.h"
#include "confui/test/MainWindowStandIns.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "meetingwindow/VMMeetingDisplaySingleStyle.h"

namespace confui::test {
namespace {

struct FullScreenBridgeTarget final : VMUIInterfaceBridgeDataProtocol {
    std::vector<std::pair<int32_t, int32_t>> events;
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value&) override { events.emplace_back(type, subType); }
};

class VMMainUIMgrViewModesTest : public MeetingTest, public MainWindowScene {
protected:
    VMMainUIMgrViewModesTest() { moduleAlertsAndLoader = true; }
    void SetUp() override
    {
        MeetingTest::SetUp();
        main().initUI();
        uiMgr->style = VMMeetingDisplaySingleStyle::create();
        uiMgr->confReady = true;
        uiMgr->record = makeRecorder<RecordingRecordMgr>(journal, "record");
        helper->otherVideoSenders = 2;
        confApp().video().setPerformance(sim::SimVideo::Performance { 1, 0, 0 });
        journal.clear();
    }
    void TearDown() override
    {
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(nullptr);
        MeetingTest::TearDown();
    }
    // Gallery view as the user switches to it.
    void enterGallery()
    {
        main().enterWallViewMode();
        ASSERT_TRUE(main().isWallViewMode());
    }
    // The minimal flag flipped, then the display style's call back.
    void toggleMinimal()
    {
        main().toggleMinimalVideo();
        main().switchMinimalVideoAction();
    }
};

TEST_F(VMMainUIMgrViewModesTest, GalleryNeedsEveryConditionForOtherUsers)
{
    const char* names[] = { "no other video", "slow machine", "minimal video", "sending a share", "quick start",
                            "meeting not ready", "style not answering", "waiting room", "share in the main window" };
    for (size_t index = 0; index < std::size(names); ++index) {
        TearDown();
        SetUp();
        EXPECT_TRUE(main().isAble2EnterWallViewMode()) << "all conditions hold";
        switch (index) {
        case 0: helper->otherVideoSenders = 0; break;
        case 1: confApp().video().setPerformance(std::nullopt); break;
        case 2: main().toggleMinimalVideo(); break;
        case 3: helper->sending = true; break;
        case 4: main().setWindowContentType(VMMainUIMgr::QuickStart); break;
        case 5: uiMgr->confReady = false; break;
        case 6: uiMgr->responds = false; break;
        case 7: confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true); break;
        default: helper->receivingInMainWindow = true; break;
        }
        EXPECT_FALSE(main().isAble2EnterWallViewMode()) << names[index];
    }
}

TEST_F(VMMainUIMgrViewModesTest, SendingWithTheMeetingsOwnWindowsStillAllowsGallery)
{
    helper->sending = true;
    uiMgr->share->shareVelaWindows = true;
    EXPECT_TRUE(main().isAble2EnterWallViewMode());
}

TEST_F(VMMainUIMgrViewModesTest, AViewOnlyUserNeedsTheMeetingServerVideoAndCompany)
{
    helper->viewOnly = true;
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnlyClientOnMMR, true);
    confApp().addUser(1001).info().videoStatus.isSending = 1;
    EXPECT_FALSE(main().isAble2EnterWallViewMode()) << "one participant";
    confApp().addUser(1002);
    EXPECT_TRUE(main().isAble2EnterWallViewMode());
    helper->receivingInMainWindow = true;
    EXPECT_FALSE(main().isAble2EnterWallViewMode()) << "a share in the main window";
    helper->receivingInMainWindow = false;
    confApp().user(1001)->info().videoStatus.isSending = 0;
    EXPECT_FALSE(main().isAble2EnterWallViewMode()) << "nobody sends video";
}

TEST_F(VMMainUIMgrViewModesTest, FullScreenIsRefusedWhileSendingWithoutOwnWindowsAndBeforeReady)
{
    helper->sending = true;
    EXPECT_FALSE(main().isAble2EnterFullscreen());
    helper->sending = false;
    uiMgr->confReady = false;
    main().toggleFullScreen();
    EXPECT_TRUE(journal.empty()) << "nothing asked of the full-screen manager";
    uiMgr->confReady = true;
    main().toggleFullScreen();
    EXPECT_EQ(journal, (Journal { "fullscreen.toggleFullScreen" }));
}

TEST_F(VMMainUIMgrViewModesTest, GalleryLeavesWhenTheLastOtherVideoStopsAndComesBack)
{
    enterGallery();
    helper->otherVideoSenders = 0;
    main().onConfUserUpdated();
    EXPECT_FALSE(main().isWallViewMode());
    EXPECT_TRUE(main().isWallViewModeBeforeMulti2Single());

    helper->otherVideoSenders = 1;
    main().onConfUserUpdated();
    EXPECT_TRUE(main().isWallViewMode());
    EXPECT_FALSE(main().isWallViewModeBeforeMulti2Single());
}

TEST_F(VMMainUIMgrViewModesTest, SwitchingTellsTheGalleryTheToolbarAndTheRecording)
{
    enterGallery();
    EXPECT_EQ(journal, (Journal { "active.stopActiveVideo", "wall.startWallViewVideo", "sidePanel.relayoutSplitView",
                                  "wall.setShowVideoAsWallView:YES", "toolbar.hideUnlockButton",
                                  "record.setRecordContent:0" }));
    EXPECT_EQ(main().windowContentType(), VMMainUIMgr::Gallery);
}

TEST_F(VMMainUIMgrViewModesTest, MinimalVideoIsRefusedWhileSharingOrRecording)
{
    helper->sending = true;
    main().enterMinimalViewMode();
    const auto shown = alertsOnScreen();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].userId, 0);
    EXPECT_EQ(shown[0].type, 0);
    EXPECT_EQ(shown[0].message, "You cannot minimize Vela when you are sharing Vela windows");
    EXPECT_EQ(shown[0].buttons, std::vector<std::string> { "OK" });
    EXPECT_FALSE(main().isMinimalVideoMode());
    dismissAlertsOnScreen();

    helper->sending = false;
    uiMgr->record->localStatus = 1;
    main().enterMinimalViewMode();
    EXPECT_EQ(shownNotice(*uiMgr->moduleAlerts), "You cannot minimize Vela when you are recording this meeting.");
    EXPECT_EQ(alertsOnScreen().size(), 1u) << "the notice alone";
    EXPECT_FALSE(main().isMinimalVideoMode());
}

TEST_F(VMMainUIMgrViewModesTest, MinimalVideoSavesGalleryAndRestoresItOnlyWithOtherVideo)
{
    enterGallery();
    toggleMinimal();
    EXPECT_TRUE(main().isMinimalVideoMode());
    EXPECT_FALSE(main().isWallViewMode());
    EXPECT_TRUE(main().isWallViewModeBeforeExiting());
    EXPECT_EQ(main().windowContentType(), VMMainUIMgr::None) << "the window is hidden";
    EXPECT_NE(std::find(journal.begin(), journal.end(), "minimal.showMinimalVideo"), journal.end());

    helper->otherVideoSenders = 0;
    toggleMinimal();
    EXPECT_FALSE(main().isWallViewMode()) << "nobody else sends video";
    EXPECT_FALSE(main().isWallViewModeBeforeExiting()) << "the flag is consumed anyway";

    enterGallery();
    helper->otherVideoSenders = 1;
    toggleMinimal();
    toggleMinimal();
    EXPECT_TRUE(main().isWallViewMode());
}

TEST_F(VMMainUIMgrViewModesTest, EnteringFullScreenTellsThePreMeetingModuleAndShowsTheEscapeTip)
{
    auto bridge = std::make_shared<FullScreenBridgeTarget>();
    VMUIInterfaceBridge::sharedBridge()->setVmPTData(bridge);

    main().windowWillEnterFullScreen();
    main().windowDidEnterFullScreen();

    EXPECT_EQ(bridge->events, (std::vector<std::pair<int32_t, int32_t>> { { 9, 10 } }));
    EXPECT_TRUE(main().isFullScreen());
    const auto& tips = factory->toolbar->tips->tips;
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, "Press ESC or double-click to exit full screen mode");
    EXPECT_EQ(tips[0].fontName, "Lucida Grande");
    EXPECT_EQ(tips[0].fontSize, 22);
    EXPECT_TRUE(tips[0].onAScreen);
}

TEST_F(VMMainUIMgrViewModesTest, LeavingFullScreenTellsThePreMeetingModuleUnlessTheSecondWindowStaysFullScreen)
{
    auto bridge = std::make_shared<FullScreenBridgeTarget>();
    VMUIInterfaceBridge::sharedBridge()->setVmPTData(bridge);
    main().windowDidEnterFullScreen();

    main().windowDidExitFullScreen();
    EXPECT_FALSE(main().isFullScreen());
    EXPECT_EQ(bridge->events, (std::vector<std::pair<int32_t, int32_t>> { { 9, 11 } }));

    uiMgr->aux = std::shared_ptr<WindowTestAuxUIMgr>(new WindowTestAuxUIMgr());
    uiMgr->aux->fullScreen = true;
    bridge->events.clear();
    main().windowDidEnterFullScreen();
    main().windowDidExitFullScreen();
    EXPECT_TRUE(bridge->events.empty());
    EXPECT_EQ(factory->toolbar->tips->closed, (std::vector<std::string> { "Press ESC or double-click to exit full screen mode",
                                                                          "Press ESC or double-click to exit full screen mode" }));
}

TEST_F(VMMainUIMgrViewModesTest, AfterAShareFullScreenFollowsTheUsersChoice)
{
    uiMgr->preferences->setMeetingMainWindowFullscreenStatusByUser(true);
    main().restoreMeetingMainWindowUserStatus();
    EXPECT_EQ(journal, (Journal { "fullscreen.toggleFullScreen" }));

    journal.clear();
    main().windowDidEnterFullScreen();
    journal.clear();
    uiMgr->preferences->setMeetingMainWindowFullscreenStatusByUser(false);
    main().restoreMeetingMainWindowUserStatus();
    EXPECT_EQ(journal, (Journal { "fullscreen.toggleFullScreen" }));
}

TEST_F(VMMainUIMgrViewModesTest, TheAttendeeLayoutCheckWaitsASecondOrRunsAtOnce)
{
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnlyClientOnMMR, true);
    main().updateAttendeeVideoLayoutMode(true);
    ASSERT_EQ(tenthSecond->registrations.size(), 1u);
    const auto& registration = tenthSecond->registrations[0];
    EXPECT_EQ(registration.tag, 11u);
    EXPECT_EQ(registration.interval, 1.0f);
    EXPECT_EQ(registration.repeatNumber, 1u);

    confApp().confStatus().setAttendeeVideoLayout(2, 1);
    main().updateAttendeeVideoLayoutMode(false);
    EXPECT_TRUE(tenthSecond->registrations.empty());
    EXPECT_TRUE(main().isWallViewMode()) << "the followed layout is the gallery";
}

TEST_F(VMMainUIMgrViewModesTest, WithoutAConferenceStatusTheAttendeeLayoutChangesNothing)
{
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnlyClientOnMMR, true);
    confApp().confStatus().setAttendeeVideoLayout(1);
    confApp().setPartAvailable(sim::ConfPart::ConfStatus, false);
    main().updateAttendeeVideoLayoutMode(false);
    EXPECT_FALSE(main().isWallViewMode());
}

} // namespace
} // namespace confui::test
