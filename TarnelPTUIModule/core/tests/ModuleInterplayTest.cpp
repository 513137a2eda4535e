// The pre-meeting module keeps in step with the host and the in-meeting
// module: the call status, joins held while a meeting leaves, the followed
// meeting window, the proxy prompt and the dock requests.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/NotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "core/root/VPConfWindowFollower.h"
#include "core/VPConferenceStatusIndicator.h"
#include "core/PTManagers.h"
#include "core/VPJoinConfHelper.h"
#include "core/VPLoader.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/root/VPModuleInteractionPT.h"
#include "core/root/VPPTEventsHelper.h"
#include "core/trust/VPProxyAuthenticationController.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPWarningDlgController.h"
#include "mainwindow/VPMainWindowController.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/PreMeetingTest.h"
#include "signin/VPLoginWindowController.h"
#include "sim/SimMeetingItem.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// Drives the pre-meeting module from outside, through posted notifications, scripted answers of
// the simulated host and a clock that the test moves forward, then looks at the calls and
// notifications that come out. This class stands in for the phone warning: it records each
// question and, during a phone call, keeps the continuation so that a test can play the user's
// choice. The call status is scripted before each step that depends on it, since it decides
// whether a join runs at once, is held or is dropped.
class RecordingPhoneWarning final : public VMSIPWarningDlgController {
public:
    bool try2ShowDlgBeforeEnterMeeting(const void*, std::function<void()> proceed, bool isJoin) override
    {
        asked.push_back(isJoin);
        // The return value tells the caller who continues. False means no dialog, so the caller
        // goes on by itself; true means the caller must stop, because the stored continuation will
        // do the work later.
        if (!inCall)
            return false;
        pending = std::move(proceed);
        return true;
    }
    bool inCall { false };
    std::vector<bool> asked;
    std::function<void()> pending;
};

class ModuleInterplayTest : public PreMeetingTest {
protected:
    // The module's own root and phone, with a recording warning in the
    // place the phone leaves empty until the warning is built.
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        sip->setComponents({ nullptr, nullptr, warning, nullptr });
        installRootWith({ sip, nullptr, nullptr, nullptr, nullptr });
    }
    void TearDown() override
    {
        // The shared loader is static and would outlive the fixture, so it is cleared here to keep
        // a loader used by one test out of the next.
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }

    void setCallStatus(uint32_t status) { ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, status); }
    // Posts with an empty sender, so receivers have only the name and the optional dictionary to
    // go by.
    static void post(const std::string& name, std::optional<base::Dictionary> info = std::nullopt)
    {
        base::NotificationCenter::defaultCenter()->post(name, base::Value(), std::move(info));
    }
    // The count runs over the whole log of a test. A test with several joins compares it with an
    // earlier count or with the expected total.
    size_t webJoins() { return calls().count(&ITNPTAppMeetingAPI::WebJoinConfirm); }

    std::shared_ptr<VMSIPCallHelper> sip = VMSIPCallHelper::create();
    std::shared_ptr<RecordingPhoneWarning> warning = std::make_shared<RecordingPhoneWarning>();
};

// A join during a meeting has three stages: the running meeting is told to leave, the request is
// held, and the join goes out about 0.1 seconds after the new meeting's interface is announced.
// The two steps of 0.09 and 0.02 seconds put the check on either side of that delay.
TEST_F(ModuleInterplayTest, AWebJoinDuringAMeetingWaitsForTheNewMeetingsUserInterface)
{
    const auto helper = ptmanagers::joinConfHelper();
    sim::SimMeetingItem item(layer().calls(), "meeting");
    const auto meeting = VPMeetingItemAdapter::initWithMeetingItem(&item);
    base::test::NotificationRecorder leaving({ "Noti_PTForceToLeaveCurConf" });
    setCallStatus(2);

    helper->webJoinConfirm(meeting, true);
    EXPECT_EQ(leaving.count(), 1u) << "the running meeting is made to leave";
    EXPECT_TRUE(helper->needJoin());
    // Time alone must not release the request, so five seconds pass with no announcement.
    advance(5.0);
    EXPECT_EQ(webJoins(), 0u) << "nothing joins before the host reports the new meeting";

    post("Noti_ConferenceUIDidCreate");
    advance(0.09);
    EXPECT_EQ(webJoins(), 0u);
    advance(0.02);
    ASSERT_EQ(webJoins(), 1u);
    const auto join = calls().last(&ITNPTAppMeetingAPI::WebJoinConfirm);
    // The cast gives the base pointer, the type in which the call log holds the argument.
    EXPECT_EQ(join.arg<0>(), static_cast<ITNMeetingItem*>(&item));
    EXPECT_TRUE(join.arg<1>());
    EXPECT_EQ(join.arg<2>(), 0);
    EXPECT_FALSE(helper->needJoin());

    post("Noti_ConferenceUIDidCreate");
    advance(1.0);
    EXPECT_EQ(webJoins(), 1u) << "nothing waits any more";
}

// Only joining during a meeting needs a wait. A refusal goes through even with status 2, and a
// join goes through with status 0. Neither asks the running meeting to leave, and both work with
// an adapter around a null meeting.
TEST_F(ModuleInterplayTest, ARefusalOrAJoinWithoutAMeetingGoesAtOnce)
{
    const auto helper = ptmanagers::joinConfHelper();
    const auto meeting = VPMeetingItemAdapter::initWithMeetingItem(nullptr);
    base::test::NotificationRecorder leaving({ "Noti_PTForceToLeaveCurConf" });
    struct Case {
        uint32_t status;
        bool join;
    };
    for (const Case& c : { Case { 2, false }, Case { 0, true } }) {
        setCallStatus(c.status);
        const size_t before = webJoins();
        helper->webJoinConfirm(meeting, c.join);
        ASSERT_EQ(webJoins(), before + 1) << c.status;
        EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::WebJoinConfirm).arg<1>(), c.join);
        EXPECT_FALSE(helper->needJoin());
    }
    EXPECT_EQ(leaving.count(), 0u);
}

TEST_F(ModuleInterplayTest, OnlyTheNewestHeldRequestRunsAndCleanupDropsIt)
{
    const auto helper = ptmanagers::joinConfHelper();
    sim::SimMeetingItem first(layer().calls(), "first");
    sim::SimMeetingItem second(layer().calls(), "second");
    setCallStatus(2);
    helper->webJoinConfirm(VPMeetingItemAdapter::initWithMeetingItem(&first), true);
    // The second request replaces the first instead of queueing behind it, so one announcement
    // leads to one join, for the second meeting.
    helper->webJoinConfirm(VPMeetingItemAdapter::initWithMeetingItem(&second), true);
    post("Noti_ConferenceUIDidCreate");
    advance(0.2);
    ASSERT_EQ(webJoins(), 1u);
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::WebJoinConfirm).arg<0>(), static_cast<ITNMeetingItem*>(&second));

    helper->webJoinConfirm(VPMeetingItemAdapter::initWithMeetingItem(&first), true);
    post("Noti_ConferenceUIDidCreate");
    // The clean-up falls between the announcement and the end of the 0.1 second delay, so it has
    // to stop a join that is already scheduled and not just one that is still held.
    helper->cleanup();
    advance(0.2);
    EXPECT_EQ(webJoins(), 1u) << "a cleaned-up helper runs nothing";
}

TEST_F(ModuleInterplayTest, TheHostLearnsWhetherAJoinByIDMayStartNow)
{
    base::test::NotificationRecorder replies({ "Noti_PTReplyMBConfStatus" });
    // Only status 0 allows a join by ID; 1 and 2 both refuse it. The reply is expected as soon as
    // the request has been posted, without running the loop.
    for (const auto& [status, canJoin] : std::vector<std::pair<uint32_t, bool>> { { 0, true }, { 2, false }, { 1, false } }) {
        setCallStatus(status);
        post("Noti_MBRequestPTConfStatus");
        ASSERT_TRUE(replies.last());
        EXPECT_EQ(replies.last()->userInfo(), (base::Dictionary { { "Param_PTReplyMBConfStatus", canJoin } })) << status;
        // The type is checked separately, so that a 0 or 1 stored as a number would not pass for
        // the answer.
        EXPECT_EQ((*replies.last()->userInfo())["Param_PTReplyMBConfStatus"].type(), base::Value::Type::Bool);
    }
    EXPECT_EQ(replies.count(), 3u);

    layer().raisePTAppEvent(22, 7);
    // The host event takes effect only when the run loop handles its pending work. Its second
    // argument, 7, then becomes the conference status.
    runLoop().runPending();
    EXPECT_EQ(ptmanagers::confStatus()->conferenceStatus(), 7) << "the posted status is kept";
}

TEST_F(ModuleInterplayTest, TheFollowedMeetingWindowIsTheLastOneAnnounced)
{
    const auto follower = ptmanagers::confWindowFollower();
    const auto window = ui::Window::create(ui::Rect { 0, 0, 400, 300 }, 0);
    post("Noti_ConfWindowHandleChanged", base::Dictionary { { "Param_ConfWindowHandleChanged", window } });
    EXPECT_EQ(follower->confWindow(), window);

    // A null object in the dictionary is a real announcement, meaning that there is no window now,
    // and it clears the one followed before.
    post("Noti_ConfWindowHandleChanged", base::Dictionary { { "Param_ConfWindowHandleChanged", base::Value::nullObject() } });
    EXPECT_EQ(follower->confWindow(), nullptr);

    post("Noti_ConfWindowHandleChanged", base::Dictionary { { "Param_ConfWindowHandleChanged", window } });
    // The window is announced again first, so that the null result can only come from the
    // clean-up.
    follower->cleanup();
    EXPECT_EQ(follower->confWindow(), nullptr);
}

TEST_F(ModuleInterplayTest, AProxyRequestFromAWorkerThreadOpensTheWindowOnceOnTheMainThread)
{
    const auto helper = ptmanagers::ptEventsHelper();
    ASSERT_NE(helper->proxyAuth(), nullptr);
    // Kept past the helper's clean-up below, which lets go of its window.
    const auto window = helper->proxyAuth()->self<VPProxyAuthenticationController>();

    int answer = -1;
    // The worker is joined before the main loop runs. That makes the answer safe to read and
    // proves that the sink replies 1 straight away, without waiting for the window. Until the loop
    // runs, the window must have no host.
    std::thread worker([&] {
        answer = layer().sink<ITNPTAppSink>()->OnProxyAuthenticationRequest(Qor::CStringT<char>("proxy.corp"), 3128,
                                                                            Qor::CStringT<char>());
    });
    worker.join();
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(window->hostAddress(), std::nullopt) << "nothing is shown on the business layer's thread";

    runLoop().runPending();
    EXPECT_EQ(window->hostAddress(), "proxy.corp");
    EXPECT_EQ(window->hostPort(), 3128u);
    // The empty description from the host turns into an absent value, while address and port
    // arrive unchanged.
    EXPECT_EQ(window->hostDescription(), std::nullopt);
    EXPECT_TRUE(window->window()->isVisible());
    EXPECT_EQ(window->infoLabel()->stringValue(), "The proxy proxy.corp:3128 is requesting a username and password");

    // A request still on its way when the helper goes reaches nothing.
    std::thread late([&] {
        layer().sink<ITNPTAppSink>()->OnProxyAuthenticationRequest(Qor::CStringT<char>("h"), 1, Qor::CStringT<char>());
    });
    late.join();
    // The order matters: the request is already queued when the helper is cleaned up, and only
    // then does the loop run. The queued work must notice that its helper is gone and leave the
    // window's address and port alone.
    helper->cleanup();
    runLoop().runPending();
    EXPECT_NE(window->hostAddress(), std::optional<std::string>("h"));
    EXPECT_NE(window->hostPort(), 1u);
}

TEST_F(ModuleInterplayTest, DockRequestsJoinByIDAfterThePhoneWarningAndReopenTheWindows)
{
    auto joinsByID = [&] { return calls().count(&ITNPTAppMeetingAPI::JoinMeeting); };

    post("Noti_PTDockMenuItemJoinByID");
    EXPECT_EQ(joinsByID(), 1u) << "no phone call: joins at once";

    warning->inCall = true;
    post("Noti_PTDockMenuItemJoinByID");
    EXPECT_EQ(joinsByID(), 1u) << "waits for the user's choice";
    ASSERT_TRUE(warning->pending);
    // Running the stored continuation plays the user's consent, and the join goes out directly
    // from it. Both requests asked the warning with isJoin set to true.
    warning->pending();
    EXPECT_EQ(joinsByID(), 2u) << "joins when the user continues";
    EXPECT_EQ(warning->asked, (std::vector<bool> { true, true }));

    // The phone warning is switched off again, so the dropped request below can only be due to the
    // call status.
    warning->inCall = false;
    setCallStatus(2);
    post("Noti_PTDockMenuItemJoinByID");
    EXPECT_EQ(joinsByID(), 2u) << "a call in progress drops the request";

    // Signed in, no meeting: an active reopen brings the main window back
    // from the Dock; any other puts the sign-in windows away.
    setCallStatus(0);
    VPLoginWindowController& login = *ptmanagers::loginController();
    login.createMainWindow();
    const ui::WindowRef main = login.mainWindowController()->window();
    // Both windows are put into a state that the requests must change or keep: the main window in
    // the Dock, the sign-in window on screen. The first request restores the main window and
    // leaves the sign-in window; the second, with no dictionary, counts as not active and hides
    // it.
    main->miniaturize();
    login.window()->orderFront();
    post("Noti_PTDockClick2ReopenWindows", base::Dictionary { { "isReopenActivity", true } });
    EXPECT_FALSE(main->isMiniaturized());
    EXPECT_TRUE(login.window()->isVisible());
    post("Noti_PTDockClick2ReopenWindows");
    EXPECT_FALSE(login.window()->isVisible());

    EXPECT_FALSE(ptmanagers::loader()->isUpdateWindowExist());
    // The absence of the window is checked just before, so this notification must be what creates
    // it.
    post("Noti_IPC_Event_WebstartNeedForceUpdate");
    EXPECT_TRUE(ptmanagers::loader()->isUpdateWindowExist()) << "the root's update window";
}

} // namespace
} // namespace ptui::test
