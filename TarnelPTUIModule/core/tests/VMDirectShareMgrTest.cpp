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
#include "business/ITNPTAppSink.h"
#include "business/ITTNPTUserProfile.h"
#include "core/PTManagers.h"
#include "core/VMDirectShareMgr.h"
#include "core/VMPTAlertMgr.h"
#include "core/VMPTUIMgr.h"
#include "core/VPLoader.h"
#include "mainwindow/VPDirectShareControlPanel.h"
#include "mainwindow/VPDirectShareLoginWindow.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPWarningDlgController.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/PreMeetingTest.h"
#include "core/tests/PTRootTestSupport.h"
#include "ui/SystemInfo.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using DirectShareLog = std::shared_ptr<std::vector<std::string>>;

// Drives VMDirectShareMgr through share statuses, starts and stops, and watches three outcomes:
// what its two windows show, what it tells the meeting side, and which requests it sends. Statuses
// enter through sink(); the bridge target writes the events for the meeting side as text into a
// log it shares with the fixture; windows() and requestTypes() sum up the rest. The manager keeps
// its state between steps, so the loops over statuses and starts first send status 0 and then
// clear the log. Most tests use the module's own manager, while the phone call test makes a
// separate one.
class DirectShareBridgeTarget : public VMUIInterfaceBridgeDataProtocol {
public:
    explicit DirectShareBridgeTarget(DirectShareLog log) : m_log(std::move(log)) { }
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value&) override
    {
        // The pair is kept as text, so type 4 with subtype 12 reads "bridge 4,12" in the
        // expectations. The value sent along is not recorded.
        m_log->push_back("bridge " + std::to_string(type) + "," + std::to_string(subType));
    }
    DirectShareLog m_log;
};

// The phone's warning before a meeting: shown while a call is in progress,
// it keeps the way on until the user continues.
class RecordingCallWarning final : public VMSIPWarningDlgController {
public:
    bool try2ShowDlgBeforeEnterMeeting(const void*, std::function<void()> proceedAction, bool) override
    {
        // The action is kept in either case and never run here. The result tells the caller
        // whether to wait: on true the share may start only through the kept action, on false the
        // caller goes on by itself.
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
        // The base class comes first, since the bridge and the simulated app set up below belong
        // to the module it brings up.
        PreMeetingTest::SetUp();
        VMUIInterfaceBridge::sharedBridge()->setVmpMTData(bridge);
        ptApp().setAnswer(&ITNPTAppMeetingAPI::SendDirectShareRequest, 1);
    }
    void TearDown() override
    {
        // The separate manager and the shared loader are let go while the module is still up; the
        // base class takes it down last.
        standAlone.reset();
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }
    // The module's own direct-share manager (no main window: it runs the
    // windows itself).
    VMDirectShareMgr& manager() { return *ptmanagers::directShareMgr(); }
    // Statuses sent here reach the manager by way of the module's own sink, as they would from the
    // business layer.
    ITNPTAppSink& sink() { return *layer().sink<ITNPTAppSink>(); }
    // The module's own root and phone, before sign-in (no main window to
    // hand the share to), the recording warning in the place the phone leaves
    // empty until the warning is built; the manager under test stands alone
    // beside it.
    void useRootWithCallWarning()
    {
        auto sip = VMSIPCallHelper::create();
        sip->setComponents({ nullptr, nullptr, warning, nullptr });
        installRootWith({ sip, nullptr, nullptr, nullptr, nullptr });
        standAlone = VMDirectShareMgr::create();
    }
    std::vector<int32_t> requestTypes()
    {
        // Lists the requests in the order sent since the calls were last cleared, so a test that
        // wants only its own step has to clear them before it.
        std::vector<int32_t> types;
        for (const auto& call : calls().calls(&ITNPTAppMeetingAPI::SendDirectShareRequest))
            types.push_back(call.arg<0>().type);
        return types;
    }
    // What the two windows show: the key window hidden, typing, connecting or
    // with its error line, and the strip when it is on screen.
    std::string windows()
    {
        VPDirectShareLoginWindow* key = manager().getShareLoginWindow();
        VPDirectShareControlPanel* strip = manager().getShareControlPanel();
        std::string shown = "key ";
        // The order decides what is reported: a hidden window counts as hidden whatever its parts
        // say, and the connecting box wins over the error line.
        if (!key->isVisible())
            shown += "hidden";
        else if (!key->connectingBox()->isHidden())
            shown += "connecting";
        else if (!key->errorInfo()->isHidden())
            shown += "error " + key->errorInfo()->stringValue();
        else
            shown += key->isKeyWindow() ? "typing" : "typing, not key";
        // The strip is reported apart from the key window, so a status that wrongly left both on
        // screen would show in the text.
        return strip->isVisible() ? shown + ", strip" : shown;
    }

    // Has to stay above bridge: members are initialised in the order of their declaration, and
    // bridge copies this pointer when it is made.
    DirectShareLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<DirectShareBridgeTarget> bridge = std::make_shared<DirectShareBridgeTarget>(log);
    std::shared_ptr<VMDirectShareMgr> standAlone;
    std::shared_ptr<RecordingCallWarning> warning = std::make_shared<RecordingCallWarning>();
};

TEST_F(VMDirectShareMgrTest, EachShareStatusMovesTheWindowsAndTellsTheMeetingSide)
{
    struct Case {
        uint32_t status;
        std::string windows;
        std::vector<std::string> bridge;
    };
    // Only 16, 0 and 50 tell the meeting side anything: 16 puts up the strip and sends 4,12, while
    // 0 and 50 leave both windows hidden and send 4,13. Statuses 1 and 15 show the connecting box,
    // 2 the key entry, and 24 to 27 an error line, with one text for 25 and 26. After 3, 20 and 99
    // neither window is up.
    const Case cases[] = {
        { 16, "key hidden, strip", { "bridge 4,12" } },
        { 0, "key hidden", { "bridge 4,13" } },
        { 50, "key hidden", { "bridge 4,13" } },
        { 1, "key connecting", {} },
        { 15, "key connecting", {} },
        { 2, "key typing", {} },
        { 20, "key hidden", {} },
        { 24, "key error Network error, please try later.", {} },
        { 25, "key error Please enter a valid sharing key or meeting ID.", {} },
        { 26, "key error Please enter a valid sharing key or meeting ID.", {} },
        { 27,
          "key error Cannot connect to Vela Rooms. Please enter the meeting ID or select Presentation on iPad "
          "controller.",
          {} },
        { 3, "key hidden", {} },
        { 99, "key hidden", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Gives each case the same start. Status 0 sends an event of its own, so the log is
        // cleared after it and not before. The case for 0 thereby sends it twice in a row and
        // expects the second to be told as well.
        sink().OnDirectShareStatus(0);
        log->clear();
        sink().OnDirectShareStatus(c.status);
        EXPECT_EQ(windows(), c.windows);
        EXPECT_EQ(*log, c.bridge);
    }
}

TEST_F(VMDirectShareMgrTest, StartingShowsTheKeyEntryOnlyWhenDetectionIsOff)
{
    struct Case {
        uint64_t options;
        int32_t requestType;
        std::string window;
    };
    // The bit 0x2000 in the user options turns detection off. Without it the manager sends request
    // 1 and shows the connecting box at once; with it the request is 2 and the user is left to
    // type a key.
    const Case cases[] = { { 0, 1, "key connecting" }, { 0x2000, 2, "key typing" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requestType);
        sink().OnDirectShareStatus(0);
        // Leaves an old entry behind, so the check that starting clears the field has something to
        // clear.
        manager().getShareLoginWindow()->meetingNumberFiled()->setStringValue("123-456");
        log->clear();
        layer().calls().clear();
        // Set before the start, because the options decide which request goes out.
        ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetUserOptions, c.options);
        manager().onDirectShare();
        EXPECT_EQ(*log, std::vector<std::string> { "bridge 4,11" });
        EXPECT_EQ(windows(), c.window);
        EXPECT_EQ(manager().getShareLoginWindow()->meetingNumberFiled()->stringValue(), "") << "the entry was cleared";
        EXPECT_EQ(requestTypes(), std::vector<int32_t> { c.requestType });
    }
}

TEST_F(VMDirectShareMgrTest, WithoutScreenRecordingOnlyThePermissionPanelShows)
{
    // The refusal has to stop the start before any of its effects: no event to the meeting side,
    // no key window and no request, as the last three checks show.
    ui::SystemInfo::shared()->setScreenRecordingPermitted(false);
    manager().startDirectShare();
    ASSERT_NE(ptmanagers::alertMgr(), nullptr);
    ASSERT_NE(ptmanagers::alertMgr()->unableScreenRecordingAlert(), nullptr);
    EXPECT_TRUE(ptmanagers::alertMgr()->unableScreenRecordingAlert()->isVisible());
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(windows(), "key hidden");
    EXPECT_TRUE(requestTypes().empty());
}

TEST_F(VMDirectShareMgrTest, StoppingLeavesTheMeetingOnlyWhenConnectedToOne)
{
    struct Case {
        int32_t presentation;
        size_t leaveNotices;
        std::vector<int32_t> requests;
    };
    // 20 and 21 send request 10 and also post the notice to leave the meeting. 16 sends the
    // request alone, and 0 and 50 do nothing.
    const Case cases[] = { { 20, 1, { 10 } }, { 21, 1, { 10 } }, { 16, 0, { 10 } }, { 0, 0, {} }, { 50, 0, {} } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presentation);
        layer().calls().clear();
        // Made anew for each case, so its count starts from zero.
        base::test::NotificationRecorder notices;
        ptApp().setAnswer(&ITNPTAppMeetingAPI::GetPresentationStatus, c.presentation);
        manager().stopDirectShare();
        EXPECT_EQ(notices.count("Noti_PTForceToLeaveCurConf"), c.leaveNotices);
        EXPECT_EQ(requestTypes(), c.requests);
    }
}

TEST_F(VMDirectShareMgrTest, CleaningUpCancelsAShareWhosePanelIsOnScreen)
{
    sink().OnDirectShareStatus(1);
    sink().OnDirectShareStatus(16);
    // Weak pointers, so the test itself does not keep the windows alive and expired() tells
    // whether the manager has let them go.
    std::weak_ptr<ui::Window> key = manager().getShareLoginWindow()->self<ui::Window>();
    std::weak_ptr<ui::Window> strip = manager().getShareControlPanel()->self<ui::Window>();
    manager().cleanUp();
    // The calls were not cleared earlier, so this also shows that the two statuses sent no request
    // of their own.
    EXPECT_EQ(requestTypes(), std::vector<int32_t> { 10 });
    EXPECT_TRUE(key.expired()) << "the key window is released";
    EXPECT_TRUE(strip.expired()) << "the strip is released";

    layer().calls().clear();
    manager().cleanUp();
    EXPECT_TRUE(requestTypes().empty()) << "nothing left to cancel";
}

TEST_F(VMDirectShareMgrTest, DuringAPhoneCallTheShareStartsOnlyWhenTheUserContinues)
{
    useRootWithCallWarning();
    standAlone->onDirectShare();
    EXPECT_TRUE(requestTypes().empty());
    // Stops the test when no action was handed over, since calling an empty std::function throws.
    ASSERT_TRUE(warning->proceed);
    warning->proceed();
    EXPECT_EQ(requestTypes(), std::vector<int32_t> { 1 });

    layer().calls().clear();
    warning->callInProgress = false;
    // Takes the separate manager back to no share after its first start, so the second one begins
    // afresh. The status is given to it directly, because this is not the module's own manager.
    standAlone->shareStautsChanged(0);
    standAlone->onDirectShare();
    EXPECT_EQ(requestTypes(), std::vector<int32_t> { 1 }) << "no call: the share starts at once";
}

} // namespace
} // namespace ptui::test
