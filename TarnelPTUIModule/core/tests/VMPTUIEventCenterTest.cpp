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
#include "core/VPLoader.h"
#include "core/VPMeetingItemAdapter.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimMeetingItem.h"
#include "core/tests/PTRootTestSupport.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

class VMPTUIEventCenterTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        VPLoader::setSharedInstance(nullptr);
        factory = std::make_shared<RecordingRootFactory>(log);
        VPLoader::setSharedInstance(VPLoader::create(factory));
        log->clear();
    }
    void TearDown() override
    {
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }

    static VMUIInterfaceBridgeTarget target() { return VMUIInterfaceBridge::sharedBridge()->vmPTData(); }
    RecordingLogin& login() { return *factory->loginRef(); }

    RootLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingRootFactory> factory;
};

TEST_F(VMPTUIEventCenterTest, EventsReachTheirWindowsAndManagers)
{
    struct Case {
        int32_t type;
        int32_t subType;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        { 2, 1, { "updateAccessibilityButton settings" } },
        { 3, 2, { "closeSettingForVideoTab login" } },
        { 3, 15, { "updateSideBySideModeCheckBox settings" } },
        { 3, 16, { "onAudioDeviceUpdated sip" } },
        { 4, 5, { "signout main" } },
        { 4, 6, { "switchAccount main" } },
        { 6, 7, { "onStartVideoMeeting main" } },
        { 6, 9, { "onJoinMeeting login" } },
        { 7, 3, { "onSchedule main" } },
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
    auto window = ui::Window::create(ui::Rect(0, 0, 300, 200), ui::WindowStyle::Titled);
    login().main->mainWindow = window;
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
