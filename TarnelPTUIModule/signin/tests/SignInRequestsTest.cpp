// Requests from the meeting, web pages and the system: call status, web
// start, sleep, invite, browser sign-out and the dock icon.
#include <gtest/gtest.h>

#include "SignInEventsTestSupport.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "business/ITNPTAppAPI.h"
#include "core/PTManagers.h"
#include "core/VMWebOperationsHelper.h"
#include "core/VPPTSinkEventHandler.h"
#include "mainwindow/VPHangoutWindow2Controller.h"
#include "signin/VPNewVersionUpdateWindowController.h"
#include "scheduling/VMCalendarProvider.h"
#include "sim/SimFBAuthHelper.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace signin::test {
namespace {

// The in-meeting module's end of the shared bridge: the events it is told.
class MeetingBridgeEnd final : public VMUIInterfaceBridgeDataProtocol {
public:
    // Keeps each event as "type,subType" and drops the value, so a test can compare the whole
    // sequence with plain strings: type 3 with subtype 14 is stored as "3,14".
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value&) override
    {
        events.push_back(std::to_string(type) + "," + std::to_string(subType));
    }
    // Answers a query with an empty value, whatever type is asked for.
    base::Value getEventValueForType(int32_t, int32_t) override { return {}; }
    std::vector<std::string> events;
};

// A meeting window of the other module, known here only by its class name.
class VPConfMainWindow final : public ui::Window {
public:
    VPConfMainWindow()
        : ui::Window(ui::Rect(0, 0, 800, 600), ui::WindowStyle::Titled)
    {
        // The test holds this window through a shared_ptr and closes it itself, so closing must
        // not release it as well.
        setReleasedWhenClosed(false);
    }
};

// Adds nothing to the shared events fixture; it gives these tests a suite name of their own.
class SignInRequestsTest : public SignInEventsTest { };

TEST_F(SignInRequestsTest, TheCallStatusPutsTheSignInWindowAwayOrBringsTheMainWindowBack)
{
    // Status 1 arrives before a main window has been made, so the sign-in window is the one that
    // has to go.
    postParam("Noti_IPC_CallStatusChange", base::Value(1));
    EXPECT_FALSE(login().window()->isVisible()) << "a meeting started without a main window: the sign-in window goes";

    observeMainWindow();
    login().createMainWindow();
    ui::WindowRef main = login().mainWindowController()->window();
    // The main window is hidden and the hangout window shown, so that status 0 later has one
    // window to bring back and one to put away.
    main->orderOut();
    login().hangoutWindow2Controller()->showHangoutWindow();
    postParam("Noti_IPC_CallStatusChange", base::Value(2));
    EXPECT_FALSE(main->isVisible()) << "other statuses change nothing more";
    // Status 0 is the one that restores: the main window, still hidden after status 2, returns and
    // the hangout window goes.
    postParam("Noti_IPC_CallStatusChange", base::Value(0));
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(login().hangoutWindow2Controller()->window()->isVisible());
}

TEST_F(SignInRequestsTest, AWebStartTooOldForTheMeetingOpensTheForcedWindowEvenAfterTheOptionalWasDismissed)
{
    // A false report is the optional kind. Its window is closed straight away to set up the case
    // of a user who has already dismissed the update.
    postParam("Noti_PT_NewVersionReady", base::Value(false));
    login().versionUpdateWindowController()->close();
    // Both answers are needed: the first lets the handler go on to the launch, and the second
    // makes that launch return 8, the result which opens the forced window here.
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::NeedDoWebStart, true);
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::LaunchCallForWebStart, int32_t { 8 });
    post("Noti_IPC_Web_Start_LaunchCall", {});
    EXPECT_TRUE(ptmanagers::loader()->isUpdateWindowExist());
    EXPECT_FALSE(login().window()->isVisible());

    // Closing the forced window makes room for the second check. The launch would still answer 8,
    // so the missing pending web start is what keeps the window from coming back.
    ptmanagers::updateWindowController()->close();
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::NeedDoWebStart, false);
    post("Noti_IPC_Web_Start_LaunchCall", {});
    EXPECT_FALSE(ptmanagers::loader()->isUpdateWindowExist()) << "no pending web start, no launch";
}

TEST_F(SignInRequestsTest, SleepTellsTheMeetingAndEndsAllCalls)
{
    auto bridgeEnd = std::make_shared<MeetingBridgeEnd>();
    VMUIInterfaceBridge::sharedBridge()->setVmpMTData(bridgeEnd);
    // The count is taken just before the notification, so calls made earlier do not matter and the
    // check is for exactly one more.
    const size_t before = calls().count(&ITNPTAppMeetingAPI::CleanUpAllCalls);
    // Sleep is announced on the workspace's own notification centre, not on the default one that
    // post() uses.
    ui::Workspace::sharedWorkspace()->notificationCenter().post(base::Notification(ui::kWorkspaceWillSleepNotification));
    EXPECT_EQ(bridgeEnd->events, std::vector<std::string> { "3,14" });
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::CleanUpAllCalls), before + 1);
}

TEST_F(SignInRequestsTest, TheMeetingsInviteRequestShowsTheInviteWindowAtItsLevel)
{
    // The window ID becomes the level of the invite window: 3 goes in here and level 3 is read
    // back below. The meeting number is passed as a 64-bit value.
    post("Noti_InviteBuddyFromConference", base::Dictionary { { "Param_InviteBuddyWindowID", base::Value(3) },
                                                              { "Param_InviteBuddyMeetingID", base::Value("m-1") },
                                                              { "Param_InviteBuddyMeetingNumber", base::Value(int64_t { 123456789 }) } });
    ui::WindowRef invite = login().hangoutWindow2Controller()->window();
    EXPECT_TRUE(invite->isVisible());
    EXPECT_EQ(invite->level(), 3);
    post("Noti_Conf_Close_Invite", {});
    EXPECT_FALSE(invite->isVisible());
}

TEST_F(SignInRequestsTest, ABrowserSignOutLoadsTheSignOutPageOnlyWhenThereIsOne)
{
    // The web helper is made on demand, so a null pointer shows that this sign-out had nothing to
    // load.
    postParam("Noti_PT_Logout_With_Browser", base::Value(7));
    EXPECT_EQ(login().webOperationsHelper(), nullptr) << "not an SSO sign-in: nothing to load";
    // The fourth URL, the sign-out page, is the one filled in. With it set and the value 2 posted,
    // the helper comes into being; the check is for its existence, not for a loaded page.
    ptApp().fbAuthHelper().setURLs("", "", "", "https://accounts.example/logout");
    postParam("Noti_PT_Logout_With_Browser", base::Value(2));
    ASSERT_NE(login().webOperationsHelper(), nullptr);
}

TEST_F(SignInRequestsTest, AMessengerReconnectReusesTheSavedTokenAndARefusalStartsOver)
{
    observeMainWindow();
    // The stored login type decides which token call a reconnect makes; "google" leads to
    // LoginGoogleWithLocalToken.
    login().setCurrentLoginType(std::string("google"));
    post("Noti_FB_IM_Reconnecting", {});
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::LoginGoogleWithLocalToken), 0u) << "not signed in through the web yet";

    // With a main window present the same notification now reaches the business layer. Answer 0
    // means the reconnect was accepted, so the window stays.
    login().createMainWindow();
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::LoginGoogleWithLocalToken, int32_t { 0 });
    post("Noti_FB_IM_Reconnecting", {});
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::LoginGoogleWithLocalToken), 1u);
    EXPECT_NE(login().mainWindowController(), nullptr);

    // Any change of outcome comes from the answer alone: 5 instead of 0 is a refusal. The call is
    // still made, taking the count from 1 to 2, but the main window is given up.
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::LoginGoogleWithLocalToken, int32_t { 5 });
    post("Noti_FB_IM_Reconnecting", {});
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::LoginGoogleWithLocalToken), 2u);
    EXPECT_EQ(login().mainWindowController(), nullptr) << "a refused reconnect starts over";
}

TEST_F(SignInRequestsTest, ADockClickWithoutMainWindowShowsTheSignInWindowAMomentLater)
{
    login().window()->orderOut();
    // The window is shown by a delayed step, so it is still hidden when handleReopen returns and
    // appears once advance() has let that step run.
    login().handleReopen(true);
    EXPECT_FALSE(login().window()->isVisible());
    advance(0.01);
    EXPECT_TRUE(login().window()->isVisible());
}

TEST_F(SignInRequestsTest, ADockClickInAMeetingBringsTheMeetingWindowForward)
{
    setCallStatus(2);
    auto meeting = std::make_shared<VPConfMainWindow>();
    // The order matters: the meeting window comes on screen without becoming key, then the sign-in
    // window takes key status. That leaves the meeting window visible but not key, which the
    // assertion confirms before the click.
    meeting->orderFront();
    login().window()->makeKeyAndOrderFront();
    ASSERT_FALSE(meeting->isKeyWindow());
    login().handleReopen(true);
    EXPECT_TRUE(meeting->isKeyWindow()) << "active and not key: made key";

    observeMainWindow();
    login().createMainWindow();
    ui::WindowRef main = login().mainWindowController()->window();
    // Both windows are hidden while the call status stays 2. A meeting window that exists but is
    // off screen does not count, so the click falls back to the main window.
    main->orderOut();
    meeting->orderOut();
    login().handleReopen(true);
    EXPECT_TRUE(main->isVisible()) << "no meeting window on screen: the main window";
    meeting->close();
}

} // namespace
} // namespace signin::test

namespace signin::test {
namespace {

// The pre-meeting application interface is missing: every adapter answers
// 0, NO or nil and the handlers do nothing further.
class SignInWithoutBusinessTest : public SignInEventsTest {
protected:
    // Switches off the pre-meeting interface alone; the other options keep their defaults, and the
    // loader and sign-in controller still come up.
    sim::SimBusinessLayer::Options layerOptions() const override { return { .withPTApp = false }; }
};

TEST_F(SignInWithoutBusinessTest, EventsFindNothingToAskAndDoNothingFurther)
{
    ASSERT_NE(ptmanagers::loader(), nullptr);
    std::vector<int32_t> calendarTypes;
    // The factory notes each calendar type it is asked for and returns null, so even an unexpected
    // request would create no provider.
    VMCalendarProvider::setFactory([&calendarTypes](int32_t type, IVelaCalendarSinkInterface*) {
        calendarTypes.push_back(type);
        return std::unique_ptr<VMCalendarProvider>();
    });
    // The recorder has to exist before the events are posted, or a sign-out set off by one of them
    // would be missed.
    base::test::NotificationRecorder posted({ "Noti_SignOut" });
    post(kNotiLoginTN, base::Dictionary { { "wparam", base::Value(0) } });
    postParam("Noti_PT_Logout_With_Browser", base::Value(101));
    postParam("Noti_IPC_ClaimHost", base::Value(100));
    post("Noti_IPC_Web_Start_LaunchCall", {});
    ui::Workspace::sharedWorkspace()->notificationCenter().post(base::Notification(ui::kWorkspaceWillSleepNotification));
    post("Noti_ConfNotifyPTSendFeedback", base::Dictionary { { "Param_ConfNotifyPTSendFeedback", base::Value("slow") } });
    EXPECT_TRUE(calendarTypes.empty()) << "no profile, no calendar type";
    EXPECT_EQ(login().webOperationsHelper(), nullptr);
    EXPECT_EQ(posted.count(), 0u) << "not signed in: the claim signs in rather than out";
    EXPECT_FALSE(ptmanagers::loader()->isUpdateWindowExist());
    // The factory is shared state and its lambda refers to the local calendarTypes, so it must be
    // removed before that vector goes out of scope.
    VMCalendarProvider::setFactory(nullptr);
}

} // namespace
} // namespace signin::test
