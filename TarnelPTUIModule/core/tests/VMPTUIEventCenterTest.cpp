// The pre-meeting target on the bridge: what the in-meeting module asks the
// pre-meeting windows to do, and the values it asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUtil.h"
#include "base/test/NotificationRecorder.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "core/PTManagers.h"
#include "mainwindow/VPMainWindowController.h"
#include "scheduling/VPScheduleWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "ptui/test/PTRootStandIn.h"
#include "core/VPLoader.h"
#include "core/VPMeetingItemAdapter.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimMeetingItem.h"
#include "core/tests/PTRootTestSupport.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// The module's own root, sign-in controller and main window; the settings
// window and the phone helper, which the module does not build yet, are
// recording ones in their places.
class VMPTUIEventCenterTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        installRootWith({ sip, nullptr, nullptr, nullptr, nullptr });
        login().setSettingWindowController(settings);
        log->clear();
    }
    void TearDown() override
    {
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }

    static VMUIInterfaceBridgeTarget target() { return VMUIInterfaceBridge::sharedBridge()->vmPTData(); }
    VPLoginWindowController& login() { return *ptmanagers::loginController(); }
    // Signs in as far as the main window, whose schedule window is counted
    // when made.
    VPMainWindowController& openMainWindow()
    {
        login().setMakers({ [this] {
                               VPMainWindowController::Makers makers;
                               makers.schedule = [this](VPMainWindowController& main) {
                                   ++schedulesAsked;
                                   return VPScheduleWindowController::initWithMainController(main);
                               };
                               return VPMainWindowController::create(std::move(makers));
                           },
                            nullptr });
        login().createMainWindow();
        return *login().mainWindowController();
    }

    RootLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingSettings> settings = std::make_shared<RecordingSettings>(log, "settings");
    std::shared_ptr<RecordingSIP> sip = std::make_shared<RecordingSIP>(log, "sip");
    int schedulesAsked { 0 };
};

// Events for the settings window and the phone helper, which the module does
// not build yet, reach the recording ones in their places.
TEST_F(VMPTUIEventCenterTest, EventsReachTheSettingsWindowAndThePhoneHelper)
{
    settings->selectedTab = "video";
    struct Case {
        int32_t type;
        int32_t subType;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        { 2, 1, { "updateAccessibilityButton settings" } },
        { 3, 2, { "closeSettingsWindow settings" } },
        { 3, 15, { "updateSideBySideModeCheckBox settings" } },
        { 3, 16, { "onAudioDeviceUpdated sip" } },
        { 9, 10, { "changeSettingsWindowLevel " + std::to_string(VMUtil::getFloatingWindowLevel()) + " settings" } },
        { 9, 11, { "changeSettingsWindowLevel " + std::to_string(VMUtil::getNormalWindowLevel()) + " settings" } },
        { 2, 2, {} },
        { 3, 3, {} },
        { 12, 0, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << ", " << c.subType);
        log->clear();
        target().eventChangedWithType(c.type, c.subType, base::Value());
        EXPECT_EQ(*log, c.expected);
    }
}

TEST_F(VMPTUIEventCenterTest, TheVideoSettingsCloseOnlyWhileTheVideoPageIsShown)
{
    settings->selectedTab = "audio";
    target().eventChangedWithType(3, 2, base::Value());
    EXPECT_TRUE(log->empty());
}

// The sign-in controller's and the main window's events do what those
// windows do: sign out or switch the account, start a meeting, ask for the
// join window or the schedule window.
TEST_F(VMPTUIEventCenterTest, EventsReachTheSignInAndMainWindows)
{
    // Signing out takes the main window down: each opens its own.
    for (const auto& [subType, switching] : { std::pair { 5, false }, std::pair { 6, true } }) {
        SCOPED_TRACE(subType);
        openMainWindow();
        base::test::NotificationRecorder recorder({ "Noti_SignOut" });
        target().eventChangedWithType(4, subType, base::Value());
        ASSERT_EQ(recorder.count(), 1u);
        EXPECT_EQ(recorder.notifications()[0].userInfo(), (base::Dictionary { { "param", switching } }));
    }
    openMainWindow();
    target().eventChangedWithType(6, 7, base::Value());
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::StartGroupVideoCallByJIDs), 1u);
    {
        base::test::NotificationRecorder recorder({ "Noti_PTDockMenuItemJoinByID" });
        target().eventChangedWithType(6, 9, base::Value());
        EXPECT_EQ(recorder.count(), 1u);
    }
    target().eventChangedWithType(7, 3, base::Value());
    EXPECT_EQ(schedulesAsked, 1);
    auto* schedule = login().mainWindowController()->scheduleWindowController();
    ASSERT_TRUE(schedule);
    EXPECT_TRUE(schedule->window()->isVisible());
}

// Before sign-in there is no main window: its events do nothing.
TEST_F(VMPTUIEventCenterTest, MainWindowEventsBeforeSignInDoNothing)
{
    base::test::NotificationRecorder recorder({ "Noti_SignOut" });
    for (int32_t subType : { 5, 6 })
        target().eventChangedWithType(4, subType, base::Value());
    target().eventChangedWithType(6, 7, base::Value());
    target().eventChangedWithType(7, 3, base::Value());
    EXPECT_TRUE(recorder.empty());
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::StartGroupVideoCallByJIDs), 0u);
    EXPECT_EQ(schedulesAsked, 0);
}

TEST_F(VMPTUIEventCenterTest, TypeOneSignsOutForAnySubType)
{
    for (int32_t subType : { 0, 7 }) {
        base::test::NotificationRecorder recorder({ "Noti_SignOut" });
        target().eventChangedWithType(1, subType, base::Value());
        ASSERT_EQ(recorder.count(), 1u);
        EXPECT_EQ(recorder.notifications()[0].userInfo(), (base::Dictionary { { "param", true } }));
    }
}

TEST_F(VMPTUIEventCenterTest, TheMainWindowsNumberIsAnsweredOnlyWhileItIsVisible)
{
    EXPECT_TRUE(target().getEventValueForType(11, 0).isNull()) << "no main window";
    ui::WindowRef window = openMainWindow().window();
    ASSERT_TRUE(window);
    window->orderOut();
    EXPECT_TRUE(target().getEventValueForType(11, 0).isNull()) << "not visible";
    window->makeKeyAndOrderFront();
    EXPECT_EQ(target().getEventValueForType(11, 4).intValue(), window->windowNumber());
}

TEST_F(VMPTUIEventCenterTest, CallStatusWebServiceAndDirectShareState)
{
    ptApp().setCanAccessVelaWebservice(true);
    EXPECT_TRUE(target().getEventValueForType(4, 3).boolValue());
    const struct {
        uint32_t callStatus;
        int32_t expected;
    } cases[] = { { 2, 1 }, { 1, 1 }, { 0, 3 }, { 3, 3 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.callStatus);
        ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, c.callStatus);
        EXPECT_EQ(target().getEventValueForType(6, 13).intValue(), static_cast<int32_t>(c.callStatus));
        EXPECT_EQ(target().getEventValueForType(8, 13).intValue(), c.expected);
    }
    EXPECT_TRUE(target().getEventValueForType(6, 12).isNull());
}

TEST_F(VMPTUIEventCenterTest, CleanUpTakesTheTargetOffTheBridge)
{
    ASSERT_TRUE(target());
    ptmanagers::loader()->cleanUp();
    EXPECT_FALSE(target());
}

// The web join waits for the phone-call warning when there is one; without a
// warning manager it is confirmed at once.
TEST_F(VMPTUIEventCenterTest, AWebJoinDuringAPhoneCallIsConfirmedWithoutAWarningManager)
{
    sim::SimMeetingItem item(layer().calls(), "meeting");
    base::NotificationCenter::defaultCenter()->post(
        "kNoti_IPC_Web_Join_In_SIP_Call", base::Value(),
        base::Dictionary { { "param", base::Value(VPMeetingItemAdapter::initWithMeetingItem(&item)) } });
    ASSERT_EQ(calls().count(&ITNPTAppMeetingAPI::WebJoinConfirm), 1u);
    const auto join = calls().last(&ITNPTAppMeetingAPI::WebJoinConfirm);
    EXPECT_EQ(join.arg<0>(), static_cast<ITNMeetingItem*>(&item));
    EXPECT_TRUE(join.arg<1>());
    EXPECT_EQ(join.arg<2>(), 1) << "confirmed as a join during a phone call";
}

} // namespace
} // namespace ptui::test
