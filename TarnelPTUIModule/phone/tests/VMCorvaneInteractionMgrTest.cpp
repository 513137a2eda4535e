/*
 * Drives the bridge between the client and the softphone from both ends. Commands arrive as
 * notifications whose object is a URL, and their effect is read from the recorded calls to the
 * business layer, the settings or the sign-in window. Answers and event reports leave as URLs of a
 * second scheme, which RecordingCommunicator collects in order in its opened list. Whether
 * anything is sent depends on two conditions the fixture sets up: the softphone counts as
 * installed, and its scheme has a handler. The installed flag and the edition are static state of
 * VMProductBuildMgr, so they must be put back after each test.
 */
#include "phone/VMCorvaneInteractionMgr.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PTSettingsKeys.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "base/NotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "business/ITNPTAppAccountAPI.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITTNPTUserProfile.h"
#include "core/PTManagers.h"
#include "core/VPPTUtilHelper.h"
#include "ptui/test/PreMeetingTest.h"
#include "ptui/test/RecordingCommunicator.h"
#include "signin/VPLoginWindowController.h"
#include "sim/SimMeetingItem.h"
#include "sim/SimPTApp.h"
#include "sim/SimUserProfile.h"

namespace ptui::test {
namespace {

using QorText = Qor::CStringT<char>;

// Builds the expected report with its fields in the fixed order ErrorType, Action, Reason. Nothing
// is escaped here, so a caller must pass an action that needs escaping in its escaped form, as the
// meetingCmd case does.
std::string error(const char* type, const char* action, const char* reason)
{
    return std::string("corvanecommunicator://error?ErrorType=") + type + "&Action=" + action + "&Reason=" + reason;
}

// The module up as the host brings it up, Corvane installed beside it and
// handling its report scheme; commands arrive as the host posts them.
class CorvaneBridgeTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        VMProductBuildMgr::setCorvaneInstalled(true);
        communicator = std::make_unique<RecordingCommunicator>();
    }
    // Undoes SetUp in reverse, with the base class last. The edition is reset as well, although
    // only one test changes it, because a static value would carry over into the tests that run
    // after it.
    void TearDown() override
    {
        communicator.reset();
        VMProductBuildMgr::setCorvaneInstalled(false);
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        PreMeetingTest::TearDown();
    }

    // This is the instance the running module uses, not one made by the test, so its cached
    // commands and exit flag are the ones the posted notifications act on.
    static VMCorvaneInteractionMgr& bridge() { return *VMCorvaneInteractionMgr::sharedVMCorvaneMgr(); }
    static void post(const std::string& name, base::Value object = {}, std::optional<base::Dictionary> info = std::nullopt)
    {
        base::NotificationCenter::defaultCenter()->post(name, std::move(object), std::move(info));
    }
    // The URL travels as the notification's object; the user info stays empty.
    static void command(const std::string& url) { post(VMCorvaneInteractionMgr::kURLCommandNotification, base::Value(url)); }
    // For the bridge, being signed in means that the web service can be accessed. Tests that leave
    // this out run as a user who is not signed in.
    void signedIn() { ptApp().setCanAccessVelaWebservice(true); }
    // A meeting takes two answers from the simulated app: call status 2 and the number of the
    // active meeting.
    void inMeeting(uint64_t number)
    {
        ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, 2u);
        ptApp().setActiveMeeting(number);
    }
    static bool setting(const char* key) { return VPPTUtilHelper::sharedHelper()->getSettingsItemValueForKey(key); }
    static void setSetting(const char* key, bool value) { VPPTUtilHelper::sharedHelper()->setSettingsItemBoolValueForKey(key, value); }

    std::unique_ptr<RecordingCommunicator> communicator;
};

TEST_F(CorvaneBridgeTest, TheRunningClientsBridgeHearsTheHostsCommands)
{
    // bridge() dereferences this pointer, so the test has to stop here if the module made no
    // bridge.
    ASSERT_TRUE(VMCorvaneInteractionMgr::sharedVMCorvaneMgr());
    const std::string url = "corvanemeeting://join?id=123&DisplayName=Ann+Lee";
    command(url);
    ASSERT_EQ(calls().count(&ITNPTAppAccountAPI::HandleExternalSchemaAction), 1u);
    // The URL is handed on whole and undecoded: the "+" in the display name is still there.
    EXPECT_EQ(calls().last(&ITNPTAppAccountAPI::HandleExternalSchemaAction).arg<0>().str(), url);
    EXPECT_TRUE(communicator->opened.empty());
}

// Refused commands answer with an error report and hand nothing on; a key
// inside a longer key is not the key; a broken escape is no value.
TEST_F(CorvaneBridgeTest, RefusedCommandsAnswerWithTheirErrorReport)
{
    struct Case {
        const char* url;
        std::string report;
    };
    // The first missing item is the one reported: a start with neither DirectoryNumber nor
    // VanityURL names the directory number. In "xid=9" the text "id=9" is only the tail of a
    // longer key, so no meeting ID is found. "%C3" decodes to the first byte of a two-byte UTF-8
    // character with no second byte, so it counts as no name. The action in the report is not
    // always the command's name: roomCallOut answers as "pairing", a cancelled dialOut as
    // "dialOutCancel".
    const Case cases[] = {
        { "corvanemeeting://join?id=123", error("badRequest", "join", "No_Display_Name") },
        { "corvanemeeting://join?DisplayName=Ann", error("badRequest", "join", "No_Meeting_ID") },
        { "corvanemeeting://join?xid=9&DisplayName=Ann", error("badRequest", "join", "No_Meeting_ID") },
        { "corvanemeeting://join?id=9&DisplayName=%zz", error("badRequest", "join", "No_Display_Name") },
        { "corvanemeeting://join?id=9&DisplayName=%C3", error("badRequest", "join", "No_Display_Name") },
        { "corvanemeeting://start?id=5&DisplayName=Ann", error("badRequest", "start", "No_Encrypted") },
        { "corvanemeeting://start?Encrypted=e&DisplayName=Ann", error("badRequest", "start", "No_Directory_Number") },
        { "corvanemeeting://start?Encrypted=e&DisplayName=Ann&DirectoryNumber=1", error("badRequest", "start", "No_Vanity_URL") },
        { "corvanemeeting://display?Screen=scheduler?DirectoryNumber=1", error("badRequest", "scheduler", "No_Encrypted") },
        { "corvanemeeting://display?Screen=meeting", error("badRequest", "DisplayMeeting", "Not_In_Meeting") },
        { "corvanemeeting://authenticate?Encrypted=e&DirectoryNumber=1", error("badRequest", "authenticate", "No_Vanity_URL") },
        { "corvanemeeting://set?holding=1", error("badRequest", "set", "No_Hold") },
        { "corvanemeeting://pairing?pairingCode=9", error("badRequest", "pairing", "No_Meeting_ID") },
        { "corvanemeeting://pairing?id=5", error("badRequest", "pairing", "No_Pair_Code") },
        { "corvanemeeting://roomCallOut?roomIP=1.2.3.4", error("badRequest", "pairing", "323_Not_Enabled") },
        { "corvanemeeting://dialOut?action=call&number=5551234", error("dialoutError", "dialOut", "DialOut_NotInMeeting") },
        { "corvanemeeting://dialOut?action=cancel", error("dialoutError", "dialOutCancel", "DialOut_NoCallInProgress") },
        { "corvanemeeting://meetingCmd?act=1", error("badRequest", "corvanemeeting%3A%2F%2FmeetingCmd%3F", "No_Value") },
    };
    for (const Case& c : cases) {
        // The list is emptied for each case, so comparing it as a whole proves exactly one report
        // per command.
        communicator->opened.clear();
        command(c.url);
        EXPECT_EQ(communicator->opened, std::vector<std::string> { c.report }) << c.url;
    }
    // The count is taken after the whole table, so it covers every command in it: none may be
    // refused and still passed on.
    EXPECT_EQ(calls().count(&ITNPTAppAccountAPI::HandleExternalSchemaAction), 0u);
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::InviteCallOutUser), 0u) << "the number is never read outside a meeting";
}

// Unknown commands, commands without their content and other schemes are
// ignored without a report.
TEST_F(CorvaneBridgeTest, UnknownOrEmptyCommandsAreIgnored)
{
    for (const char* url : { "corvanemeeting://frobnicate?id=1", "corvanemeeting://join", "corvanemeeting://pairing?",
                             "other://join?id=1&DisplayName=A", "", "corvanemeeting://meetingCmd?" })
        command(url);
    // A notification whose object is a number and not a string must be dropped like an unknown
    // command.
    post(VMCorvaneInteractionMgr::kURLCommandNotification, base::Value(42));
    EXPECT_TRUE(communicator->opened.empty());
    EXPECT_EQ(calls().count(&ITNPTAppAccountAPI::HandleExternalSchemaAction), 0u);
}

TEST_F(CorvaneBridgeTest, PairingWhileSignedInSendsTheCodeForTheMeeting)
{
    signedIn();
    // The value of Encrypted ends in "id=", which must not be taken for the id key. The meeting
    // number has to come from the real key that follows, giving 5.
    command("corvanemeeting://pairing?Encrypted=abcid=&id=5&pairingCode=9");
    ASSERT_EQ(calls().count(&ITNPTMeetingHelper::SendMeetingParingCode), 1u);
    const auto sent = calls().last(&ITNPTMeetingHelper::SendMeetingParingCode);
    EXPECT_EQ(sent.arg<0>(), 5);
    EXPECT_EQ(sent.arg<1>().str(), "9");
    // The third argument tells whether the code is for the meeting in progress. No meeting is
    // active here, so it must be false.
    EXPECT_FALSE(sent.arg<2>()) << "5 is not the active meeting";
    EXPECT_EQ(communicator->last(), error("pairingError", "pairing", "Pairing_Error")) << "the service refused it";
}

// Partner sign-in cannot complete: the command waits and the sign-in window
// is handed no login address.
TEST_F(CorvaneBridgeTest, AStartForAUserNotSignedInWaitsForAPartnerSignInThatCannotComplete)
{
    // The command has all the items a start needs, so it is not refused; what holds it back is
    // only that signedIn() was not called.
    const std::string url = "corvanemeeting://start?id=5&DisplayName=Ann+Lee&Encrypted=tok&DirectoryNumber=1&VanityURL=acme";
    command(url);
    // The complete URL is kept, so the start can still be carried out after a sign-in.
    EXPECT_EQ(bridge().cachedURLAction(), url);
    EXPECT_EQ(ptmanagers::loginController()->externalRequests().requests(), std::vector<std::string> { "corvaneLoginWithFullURL nil" });
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::JoinMeeting), 0u);
}

TEST_F(CorvaneBridgeTest, AStartForTheSignedInPartnerJoinsByNumber)
{
    signedIn();
    // The profile's phone number equals the command's DirectoryNumber, 4155550100. That is how the
    // command's user is recognised as the one already signed in, so the join goes ahead without a
    // new sign-in.
    ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetCorvanePhoneNumber, QorText("4155550100"));
    command("corvanemeeting://start?id=777&DisplayName=Ann+Lee&Encrypted=tok&DirectoryNumber=4155550100&VanityURL=acme");
    ASSERT_EQ(calls().count(&ITNPTAppMeetingAPI::JoinMeeting), 1u);
    // Here the bridge reads the name itself, so the "+" has become a space, unlike in the join
    // command that is handed on undecoded.
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::JoinMeeting).arg<0>().str(), "Ann Lee");
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::JoinMeeting).arg<1>(), 777);
}

TEST_F(CorvaneBridgeTest, ExitTerminatesAndNoReportFollows)
{
    command("corvanemeeting://exit");
    EXPECT_TRUE(app().isTerminated());
    EXPECT_TRUE(bridge().isExitingByAPI());
    // Termination normally sends an exit request and the join below lacks a display name, which
    // normally brings an error report. After an exit command both must stay silent.
    post(VMCorvaneInteractionMgr::kWillTerminateNotification);
    command("corvanemeeting://join?id=1");
    EXPECT_TRUE(communicator->opened.empty()) << "not even the exit request at termination";
}

TEST_F(CorvaneBridgeTest, TerminationAsksTheSoftphoneToExit)
{
    // Without an exit command before it, the same notification does send the request, so the
    // silence in the test above comes from the exit flag.
    post(VMCorvaneInteractionMgr::kWillTerminateNotification);
    EXPECT_EQ(communicator->opened, std::vector<std::string> { "corvanecommunicator://exit" });
}

// Settings commands wait for the first meeting window and are replayed, in
// order, 0.1 s after it exists.
TEST_F(CorvaneBridgeTest, SettingsBeforeTheFirstMeetingWindowAreReplayedAfterIt)
{
    // Both commands set fullScreenVideo, first to true and then to false, so the final value shows
    // the order of the replay. fitToWindow appears only in the first, which shows that this one
    // was replayed too.
    command("corvanemeeting://setConfigurationOptions?fullScreenVideo=true&fitToWindow=true");
    command("corvanemeeting://setConfigurationOptions?fullScreenVideo=false");
    EXPECT_EQ(bridge().arrayCachedSettingAction().size(), 2u);
    EXPECT_FALSE(setting(kEnterFullscreenWhenStartMeetingKey));
    // This notification starts the 0.1 s wait. The clock is then moved to 0.09 s and on to 0.11 s,
    // to check both sides of the limit.
    post("Noti_ConferenceUIDidCreate");
    advance(0.09);
    EXPECT_EQ(bridge().arrayCachedSettingAction().size(), 2u) << "not before 0.1 s";
    advance(0.02);
    EXPECT_TRUE(bridge().arrayCachedSettingAction().empty());
    EXPECT_FALSE(setting(kEnterFullscreenWhenStartMeetingKey)) << "the second command came after the first";
    EXPECT_TRUE(setting(kFitToWindowViewShareKey));
    // With the window in place the command is no longer cached, so the setting changes without
    // moving the clock.
    command("corvanemeeting://setConfigurationOptions?fullScreenVideo=true");
    EXPECT_TRUE(setting(kEnterFullscreenWhenStartMeetingKey)) << "once the window exists, at once";
    EXPECT_TRUE(communicator->opened.empty());
}

TEST_F(CorvaneBridgeTest, SettingsCommandsSetItemsAndTellTheMeeting)
{
    post("Noti_ConferenceUIDidCreate");
    // Lets the wait after the window's creation run out, so that the command below acts at once
    // and is not cached.
    advance(0.1);
    base::test::NotificationRecorder recorder({ "Noti_DualMonitor", "Noti_HideNoVideoUser" });
    // Both settings start as true so that the command's effect can be seen: the first must be
    // cleared by fullScreenShare, the second must survive the empty fullScreenVideo value.
    setSetting(kEnterMaxWndWhenViewShareKey, true);
    setSetting(kEnterFullscreenWhenStartMeetingKey, true);
    // The escaped "&" in the device value must not split the query. The value decodes to "usb
    // 1&x", and the command as a whole brings no error report.
    command("corvanemeeting://setConfigurationOptions?fullScreenShare=true&dualMonitorStreaming=true&hideNonVideoParticipants=true"
            "&fullScreenVideo=&audioCaptureDevice=usb%201%26x");
    EXPECT_TRUE(setting(kEnterFullscreenWhenViewShareKey));
    EXPECT_FALSE(setting(kEnterMaxWndWhenViewShareKey)) << "full screen and maximised exclude each other";
    EXPECT_TRUE(setting(kDualMonitorKey));
    EXPECT_TRUE(setting(kEnterFullscreenWhenStartMeetingKey)) << "an empty value does nothing";
    const auto dual = recorder.last("Noti_DualMonitor");
    ASSERT_TRUE(dual && dual->userInfo());
    EXPECT_EQ(dual->userInfo()->find("Noti_Conf_Param")->intValue(), 1);
    const auto hide = recorder.last("Noti_HideNoVideoUser");
    // The two notifications carry their values in different forms: the dual monitor one an integer
    // 1, this one the text "true" under another key. Listeners depend on that difference.
    ASSERT_TRUE(hide && hide->userInfo());
    EXPECT_EQ(hide->userInfo()->find("hideNonVideoUser")->stringValue(), "true");
    EXPECT_TRUE(communicator->opened.empty());
}

// Reports of what happened, with Corvane installed and its scheme handled.
TEST_F(CorvaneBridgeTest, EventsAreReportedToTheSoftphone)
{
    struct Case {
        const char* name;
        base::Dictionary info;
        std::string report;
    };
    // A meeting ID may arrive as a number or as text, and text is escaped: "7&x=1" becomes
    // "7%26x%3D1". Callout status 7 has no name of its own and is sent as other_fail, while status
    // 0 sends nothing. A conference failure is reported only when an error number comes with it,
    // and a camera change only with a device ID.
    const Case cases[] = {
        { "Noti_Pairing_Result", { { "result", 3021 }, { "meetingID", 42 } },
          "corvanecommunicator://pairingRet?result=pairing_invalid_pairingcode&id=42" },
        { "Noti_Pairing_Result", { { "result", 0 }, { "meetingID", "7&x=1" } }, "corvanecommunicator://pairingRet?result=pairing_success&id=7%26x%3D1" },
        { "Noti_CalloutStatusChanged", { { "param", 4 } }, "corvanecommunicator://dialOutRet?status=busy" },
        { "Noti_CalloutStatusChanged", { { "param", 7 } }, "corvanecommunicator://dialOutRet?status=other_fail" },
        { "Noti_CalloutStatusChanged", { { "param", 0 } }, "" },
        { "Noti_H323CalloutStatusChanged", { { "param", 2 } }, "corvanecommunicator://calloutRet?status=callout_timeout" },
        { "Noti_Conf_Fail", { { "Noti_Conf_Param", 9 }, { "Noti_Conf_ErrorNumber", 1 } }, error("joinMeetingError", "join", "Meeting_Full") },
        { "Noti_Conf_Fail", { { "Noti_Conf_Param", 9 } }, "" },
        { "Noti_Conf_Change_Mic", { { "Param_Device_Id", "usb 1&x" } },
          "corvanecommunicator://changeDeviceNotification?Type=audioCaptureDevice&id=usb%201%26x" },
        { "Noti_Conf_Change_Camera", {}, "" },
        { "Noti_VelaAM_Waiting_For_Host", { { "meetingID", 55 } }, "corvanecommunicator://conferenceState?JoiningBeforeHost=true&ID=55" },
    };
    for (const Case& c : cases) {
        // Emptying the list makes last() return an empty string when a case opens nothing, which
        // is what the cases with an empty report compare against.
        communicator->opened.clear();
        post(c.name, {}, c.info);
        EXPECT_EQ(communicator->last(), c.report) << c.name;
    }
    // The second argument must not show up in the report for this state, which carries only the
    // status.
    bridge().reportUserStateToCorvane("voipMuted", "5");
    EXPECT_EQ(communicator->last(), "corvanecommunicator://userState?status=voipMuted");
}

TEST_F(CorvaneBridgeTest, TheMeetingStateNamesTheRoomConnectorWhileInAMeetingWithH323)
{
    // The meeting needs both the active number, which gives id=77, and the in-meeting flag set
    // below.
    inMeeting(77);
    ptApp().setInMeeting(true);
    ptApp().currentMeetingItem()->setH323Enabled(true);
    // The second field holds the room connector addresses separated by a semicolon. The report
    // joins them with "or", so "a;b" becomes "aorb".
    ptApp().setTeleConfInfo(sim::SimPTApp::TeleConfInfo { QorText("+1555"), QorText("a;b"), 0, 0, QorText("") });
    command("corvanemeeting://request?Data=meetingState");
    EXPECT_EQ(communicator->last(), "corvanecommunicator://meetingState?InMeeting=true&id=77&RoomConnector=aorb");
    // Nothing else about the meeting changes, so the missing RoomConnector field depends on H323
    // alone.
    ptApp().currentMeetingItem()->setH323Enabled(false);
    command("corvanemeeting://request?Data=meetingState");
    EXPECT_EQ(communicator->last(), "corvanecommunicator://meetingState?InMeeting=true&id=77");
}

// With no application for the report scheme, or Corvane not installed,
// nothing is opened and the commands still act.
TEST_F(CorvaneBridgeTest, WithoutAHandlerForTheReportSchemeNothingIsOpened)
{
    communicator->setSchemeHandled(false);
    // This command lacks a display name and would be answered with an error report if the scheme
    // had a handler.
    command("corvanemeeting://join?id=123");
    post("Noti_Pairing_Result", {}, base::Dictionary { { "result", 0 }, { "meetingID", 1 } });
    EXPECT_FALSE(bridge().displayCorvaneWhenLaunch());
    // A complete join still reaches the account API. The count of 1 below also shows that the
    // incomplete one before it was refused, even though no report could be sent.
    command("corvanemeeting://join?id=123&DisplayName=Ann");
    EXPECT_TRUE(communicator->opened.empty());
    EXPECT_EQ(calls().count(&ITNPTAppAccountAPI::HandleExternalSchemaAction), 1u);

    // The two conditions swap: the scheme has a handler again and the softphone now counts as not
    // installed. Either one missing is enough to stop the reports, including the exit request at
    // termination.
    communicator->setSchemeHandled(true);
    VMProductBuildMgr::setCorvaneInstalled(false);
    post("Noti_Pairing_Result", {}, base::Dictionary { { "result", 0 }, { "meetingID", 1 } });
    post(VMCorvaneInteractionMgr::kWillTerminateNotification);
    EXPECT_TRUE(communicator->opened.empty()) << "Corvane not installed";
}

TEST_F(CorvaneBridgeTest, DisplayRequestsNameTheScreenAndItsActionOrTab)
{
    EXPECT_TRUE(bridge().displayCorvaneWhenLoggedIn());
    EXPECT_EQ(communicator->last(), "corvanecommunicator://display?Screen=main&Action=LoggedIn");
    EXPECT_TRUE(bridge().displayCorvaneAudioSettings());
    EXPECT_EQ(communicator->last(), "corvanecommunicator://display?Screen=settings&Tab=audio");
    // An empty screen or an empty action makes the request fail before anything is opened, so the
    // list below still holds just the two earlier URLs.
    EXPECT_FALSE(bridge().displayCorvane("", "Activate", ""));
    EXPECT_FALSE(bridge().displayCorvane("main", "", ""));
    EXPECT_EQ(communicator->opened.size(), 2u);
    EXPECT_FALSE(bridge().requestTokenFromCorvane()) << "only partner editions ask for a token";
    // The token request depends on the edition, so the same call that returned false above now
    // opens a URL. TearDown sets the edition back.
    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Fenwix);
    EXPECT_TRUE(bridge().requestTokenFromCorvane());
    EXPECT_EQ(communicator->last(), "corvanecommunicator://authenticate");
}

} // namespace
} // namespace ptui::test
