// Sharing to a room system without the main window: what each share status
// does to the key window, the sharing panel and the meeting side, and how a
// share starts and stops.
#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "base/test/NotificationRecorder.h"
#include "business/DirectShareRecords.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITTNPTUserProfile.h"
#include "core/VMDirectShareMgr.h"
#include "core/VMPTAlertMgr.h"
#include "core/VPLoader.h"
#include "mainwindow/VPDirectShareControlPanel.h"
#include "mainwindow/VPDirectShareLoginWindow.h"
#include "phone/VMSIPWarningDlgController.h"
#include "ptui/test/PreMeetingTest.h"
#include "core/tests/PTRootTestSupport.h"
#include "ui/SystemInfo.h"

namespace ptui::test {
namespace {

using DirectShareLog = std::shared_ptr<std::vector<std::string>>;

class DirectShareBridgeTarget : public VMUIInterfaceBridgeDataProtocol {
public:
    explicit DirectShareBridgeTarget(DirectShareLog log) : m_log(std::move(log)) { }
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value&) override
    {
        m_log->push_back("bridge " + std::to_string(type) + "," + std::to_string(subType));
    }
    DirectShareLog m_log;
};

class RecordingShareKeyWindow final : public VPDirectShareLoginWindow {
public:
    explicit RecordingShareKeyWindow(DirectShareLog log) : m_log(std::move(log)) { }
    void clearMeetingNumber() override { m_log->push_back("clearMeetingNumber"); }
    void showWindowLogin(bool show) override { m_log->push_back("login " + std::to_string(show)); }
    void showWindowConnecting(bool show) override { m_log->push_back("connecting " + std::to_string(show)); }
    void showErrorInfo(const std::string& text) override { m_log->push_back("error " + text); }
    DirectShareLog m_log;
};

class RecordingSharePanel final : public VPDirectShareControlPanel {
public:
    explicit RecordingSharePanel(DirectShareLog log) : m_log(std::move(log)) { }
    void showWindow(bool show) override
    {
        visible = show;
        m_log->push_back("panel show " + std::to_string(show));
    }
    void orderOut() override
    {
        visible = false;
        m_log->push_back("panel orderOut");
    }
    bool isVisible() override { return visible; }
    bool visible { false };
    DirectShareLog m_log;
};

class RecordingDirectShareMgr final : public VMDirectShareMgr {
public:
    static std::shared_ptr<RecordingDirectShareMgr> create(DirectShareLog log)
    {
        auto manager = std::shared_ptr<RecordingDirectShareMgr>(new RecordingDirectShareMgr());
        manager->m_log = std::move(log);
        return manager;
    }

protected:
    std::shared_ptr<VPDirectShareLoginWindow> makeShareLoginWindow() override
    {
        return std::make_shared<RecordingShareKeyWindow>(m_log);
    }
    std::shared_ptr<VPDirectShareControlPanel> makeShareControlPanel() override
    {
        return std::make_shared<RecordingSharePanel>(m_log);
    }

private:
    RecordingDirectShareMgr() = default;
    DirectShareLog m_log;
};

// The phone's warning before a meeting: shown while a call is in progress,
// it keeps the way on until the user continues.
class RecordingCallWarning final : public VMSIPWarningDlgController {
public:
    bool try2ShowDlgBeforeEnterMeeting(const void*, std::function<void()> proceedAction, bool) override
    {
        proceed = std::move(proceedAction);
        return callInProgress;
    }
    bool callInProgress { true };
    std::function<void()> proceed;
};

class VMDirectShareMgrTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        VMUIInterfaceBridge::sharedBridge()->setVmpMTData(bridge);
        ptApp().setAnswer(&ITNPTAppMeetingAPI::SendDirectShareRequest, 1);
    }
    void TearDown() override
    {
        manager.reset();
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }
    // A root whose phone helper has the warning, and no main window to hand
    // the share to.
    void useRootWithCallWarning()
    {
        auto factory = std::make_shared<RecordingRootFactory>(std::make_shared<std::vector<std::string>>());
        VPLoader::setSharedInstance(VPLoader::create(factory));
        factory->loginRef()->main.reset();
        dynamic_cast<RecordingSIP&>(*VPLoader::sharedInstance()->sipCallHelper()).warning = warning;
    }
    std::vector<int32_t> requestTypes()
    {
        std::vector<int32_t> types;
        for (const auto& call : calls().calls(&ITNPTAppMeetingAPI::SendDirectShareRequest))
            types.push_back(call.arg<0>().type);
        return types;
    }

    DirectShareLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<DirectShareBridgeTarget> bridge = std::make_shared<DirectShareBridgeTarget>(log);
    std::shared_ptr<RecordingDirectShareMgr> manager = RecordingDirectShareMgr::create(log);
    std::shared_ptr<RecordingCallWarning> warning = std::make_shared<RecordingCallWarning>();
};

TEST_F(VMDirectShareMgrTest, EachShareStatusMovesTheWindowsAndTellsTheMeetingSide)
{
    struct Case {
        uint32_t status;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        { 16, { "panel show 1", "connecting 0", "bridge 4,12" } },
        { 0, { "panel orderOut", "connecting 0", "bridge 4,13" } },
        { 50, { "panel orderOut", "connecting 0", "bridge 4,13" } },
        { 1, { "connecting 1" } },
        { 15, { "connecting 1" } },
        { 2, { "login 1" } },
        { 20, { "login 0" } },
        { 24, { "login 1", "error Network error, please try later." } },
        { 25, { "login 1", "error Please enter a valid sharing key or meeting ID." } },
        { 27,
          { "login 1",
            "error Cannot connect to Vela Rooms. Please enter the meeting ID or select Presentation on iPad "
            "controller." } },
        { 3, {} },
        { 99, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        log->clear();
        manager->shareStautsChanged(c.status);
        EXPECT_EQ(*log, c.expected);
    }
}

TEST_F(VMDirectShareMgrTest, StartingShowsTheKeyEntryOnlyWhenDetectionIsOff)
{
    struct Case {
        uint64_t options;
        int32_t requestType;
        std::string window;
    };
    const Case cases[] = { { 0, 1, "connecting 1" }, { 0x2000, 2, "login 1" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requestType);
        log->clear();
        layer().calls().clear();
        ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetUserOptions, c.options);
        manager->onDirectShare();
        EXPECT_EQ(*log, (std::vector<std::string> { "bridge 4,11", "clearMeetingNumber", c.window }));
        EXPECT_EQ(requestTypes(), std::vector<int32_t> { c.requestType });
    }
}

TEST_F(VMDirectShareMgrTest, WithoutScreenRecordingOnlyThePermissionPanelShows)
{
    ui::SystemInfo::shared()->setScreenRecordingPermitted(false);
    manager->startDirectShare();
    ASSERT_NE(VMPTAlertMgr::sharedAlertMgr(), nullptr);
    ASSERT_NE(VMPTAlertMgr::sharedAlertMgr()->unableScreenRecordingAlert(), nullptr);
    EXPECT_TRUE(VMPTAlertMgr::sharedAlertMgr()->unableScreenRecordingAlert()->isVisible());
    EXPECT_TRUE(log->empty());
    EXPECT_TRUE(requestTypes().empty());
}

TEST_F(VMDirectShareMgrTest, StoppingLeavesTheMeetingOnlyWhenConnectedToOne)
{
    struct Case {
        int32_t presentation;
        size_t leaveNotices;
        std::vector<int32_t> requests;
    };
    const Case cases[] = { { 20, 1, { 10 } }, { 21, 1, { 10 } }, { 16, 0, { 10 } }, { 0, 0, {} }, { 50, 0, {} } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presentation);
        layer().calls().clear();
        base::test::NotificationRecorder notices;
        ptApp().setAnswer(&ITNPTAppMeetingAPI::GetPresentationStatus, c.presentation);
        manager->stopDirectShare();
        EXPECT_EQ(notices.count("Noti_PTForceToLeaveCurConf"), c.leaveNotices);
        EXPECT_EQ(requestTypes(), c.requests);
    }
}

TEST_F(VMDirectShareMgrTest, CleaningUpCancelsAShareWhosePanelIsOnScreen)
{
    manager->shareStautsChanged(16);
    manager->cleanUp();
    EXPECT_EQ(requestTypes(), std::vector<int32_t> { 10 });
    EXPECT_EQ(log->back(), "connecting 0");

    layer().calls().clear();
    manager->cleanUp();
    EXPECT_TRUE(requestTypes().empty()) << "nothing left to cancel";
}

TEST_F(VMDirectShareMgrTest, DuringAPhoneCallTheShareStartsOnlyWhenTheUserContinues)
{
    useRootWithCallWarning();
    manager->onDirectShare();
    EXPECT_TRUE(requestTypes().empty());
    ASSERT_TRUE(warning->proceed);
    warning->proceed();
    EXPECT_EQ(requestTypes(), std::vector<int32_t> { 1 });

    layer().calls().clear();
    warning->callInProgress = false;
    manager->shareStautsChanged(0);
    manager->onDirectShare();
    EXPECT_EQ(requestTypes(), std::vector<int32_t> { 1 }) << "no call: the share starts at once";
}

} // namespace
} // namespace ptui::test
