// The phone controller: registration after the service starts, calls placed,
// answered and ended, the meeting's audio session, and the headset's mute.
#include <gtest/gtest.h>

#include "base/test/NotificationRecorder.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "phone/tests/SIPCallHelperTestSupport.h"
#include "ptui/test/RecordingDeviceHost.h"
#include "settings/VPAudioExternalDeviceHelper.h"

namespace ptui::test {
namespace {

using Qor::Archive::ArchiveField;
using Types = std::vector<int32_t>;

constexpr int32_t kRegistrar = 40101;
constexpr int32_t kConfigureAudio = 40106;
constexpr int32_t kResponseCall = 40108;
constexpr int32_t kCallPeer = 40110;
constexpr int32_t kMuteCall = 40116;

TEST_F(SIPCallHelperTest, AnAddressBeforeTheServiceIsReadySendsNothingAndTheServiceStartRegistersWithTenFieldsInOrder)
{
    helper()->initSIPCall();
    helper()->onIPChanged(std::nullopt, std::string(kLocalIP));
    EXPECT_TRUE(sentTypes().empty()) << "the service has not started";

    assistantStarted();
    tick();
    ASSERT_EQ(sentTypes(), Types { kRegistrar });
    const std::vector<ArchiveField> expected {
        { "LocalIP", std::string(kLocalIP) },        { "ServerIP", std::string("sip.example.org") },
        { "Protocol", int32_t(2) },                  { "UserName", std::string(kUserName) },
        { "PassWord", std::string(kPassword) },      { "AuthName", std::string("auth") },
        { "DisplayName", std::string("Ann Lee") },   { "Domain", std::string("example.org") },
        { "Proxy", std::string("proxy.example.org") }, { "Registration_Expiry", uint32_t(3600) },
    };
    EXPECT_EQ(decoded(*sent().back()).fields, expected);

    helper()->onIPChanged(std::string(kLocalIP), std::string(kLocalIP));
    EXPECT_EQ(sentTypes(), Types { kRegistrar }) << "the same address again registers again";
    helper()->onIPChanged(std::string(kLocalIP), std::string(""));
    EXPECT_TRUE(sentTypes().empty()) << "an empty address is ignored";
}

TEST_F(SIPCallHelperTest, ARegistrationResultSetsTheStatusAndARepeatedFailureOnlyTellsTheUserInterface)
{
    startService();
    log->clear();
    sentTypes();
    helper()->onRegister(0, 200, "OK");
    EXPECT_EQ(helper()->serviceStatus(), 6);
    EXPECT_TRUE(helper()->hasFirstRegistered());
    EXPECT_EQ(*log, (std::vector<std::string> { "ui register 0 200 OK", "ui service 6" }));
    ASSERT_EQ(calls().count(&ITNPTAppPrimaryAPI::NotifyWebSipStatus), 1u);
    const auto web = calls().last(&ITNPTAppPrimaryAPI::NotifyWebSipStatus);
    EXPECT_EQ(web.arg<0>().status.value, 6);
    EXPECT_EQ(web.text.find(kPassword), std::string::npos) << "the password never reaches the transcript: " << web.text;
    EXPECT_EQ(sentTypes(), Types { kConfigureAudio }) << "the audio devices are set up once registered";

    struct Case {
        const char* what;
        std::vector<std::string> told;
        size_t webReports;
    } cases[] = {
        { "a failure", { "ui register 1 403 Forbidden", "ui service 5" }, 2 },
        { "the same failure again", { "ui register 1 403 Forbidden" }, 2 },
    };
    for (const Case& c : cases) {
        log->clear();
        helper()->onRegister(1, 403, "Forbidden");
        EXPECT_EQ(*log, c.told) << c.what;
        EXPECT_EQ(helper()->serviceStatus(), 5) << c.what;
        EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::NotifyWebSipStatus), c.webReports) << c.what;
        EXPECT_EQ(helper()->sipRegisterErrCode(), 403);
    }
}

TEST_F(SIPCallHelperTest, ServiceStatusFiveTellsTheUserInterfaceUnknownAndLeavesTheAccountsStatus)
{
    registered();
    helper()->onSIPServiceStatusChanged(5);
    EXPECT_EQ(*log, std::vector<std::string> { "ui register 1 1 Unknown" });
    EXPECT_EQ(helper()->sipConfig()->status, 6);
    EXPECT_EQ(helper()->serviceStatus(), 5);
}

TEST_F(SIPCallHelperTest, RequestsRefusedByTheirConditionSendNothing)
{
    registered();
    struct Case {
        const char* what;
        std::function<bool()> request;
    } cases[] = {
        { "a number made of dashes", [] { return helper()->callPeer(std::string("---")); } },
        { "an empty number", [] { return helper()->callPeer(std::string("")); } },
        { "action 0", [] { return helper()->responseCall(std::string("c1"), 0); } },
        { "action 53", [] { return helper()->responseCall(std::string("c1"), 53); } },
        { "a nil call id", [] { return helper()->responseCall(std::nullopt, 50); } },
        { "mute without a call", [] { return helper()->muteActiveCall(true); } },
        { "a key without a call", [] { return helper()->sendDTMF2ActiveCall(std::string("5")); } },
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.request()) << c.what;
        EXPECT_TRUE(sentTypes().empty()) << c.what;
    }
}

TEST_F(SIPCallHelperTest, DialledDashesAreRemovedAndAHangUpWithoutACallSendsAnEmptyCallID)
{
    registered();
    EXPECT_TRUE(helper()->callPeer(std::string("1-800-555")));
    ASSERT_EQ(sentTypes(), Types { kCallPeer });
    EXPECT_EQ(decoded(*sent().back()).fields, (std::vector<ArchiveField> { { "PeerURI", std::string("1800555") } }));
    EXPECT_EQ(helper()->callPeerURI(), "1800555");

    EXPECT_EQ(helper()->hangupActiveCall(), 1);
    ASSERT_EQ(sentTypes(), Types { kResponseCall });
    EXPECT_EQ(decoded(*sent().back()).fields, (std::vector<ArchiveField> { { "CallID", std::string("") }, { "CallAction", int32_t(52) },
                                                                           { "Reason", int32_t(0) } }));
    EXPECT_TRUE(logged("ring hangUp"));
}

TEST_F(SIPCallHelperTest, CallStatusesDriveRingsHistoryAndTheIncomingCallWindow)
{
    confApp().setMeetingRunning(true);
    registered();
    struct Case {
        const char* what;
        int status;
        bool incoming;
        std::vector<std::string> told;
        size_t incomingRings;
    } cases[] = {
        { "20 incoming rings the media helper", 20, true, { "ui status c1 5550177 20" }, 1 },
        { "20 outgoing plays the calling tone", 20, false, { "ui status c1 5550177 20", "ring startCalling" }, 0 },
        { "5 records the call, then acts as 21", 5, true,
          { "ui status c1 5550177 5", "history add c1 5550177 6 NO", "incoming declined c1 5550177", "ring stopCalling" }, 0 },
        { "23 declines", 23, false, { "ui status c1 5550177 23", "incoming declined c1 5550177", "ring stopCalling" }, 0 },
        { "26 was received", 26, true, { "ui status c1 5550177 26", "incoming received c1 5550177", "ring stopCalling" }, 0 },
        { "28 was received", 28, true, { "ui status c1 5550177 28", "incoming received c1 5550177", "ring stopCalling" }, 0 },
        { "12 changes nothing more", 12, true, { "ui status c1 5550177 12" }, 0 },
    };
    for (const Case& c : cases) {
        log->clear();
        const size_t ringsBefore = calls().count(&IQorAudioAPI::PlaySound);
        callIn(c.status, c.incoming);
        EXPECT_EQ(*log, c.told) << c.what;
        EXPECT_EQ(calls().count(&IQorAudioAPI::PlaySound) - ringsBefore, c.incomingRings) << c.what;
        EXPECT_EQ(helper()->activeCallItem()->isIncomingCall, c.incoming) << c.what;
    }
}

TEST_F(SIPCallHelperTest, TheMeetingReleasesTheAudioSessionOnlyInACallAndTheCallIsUnmutedOnBothSides)
{
    registered();
    callIn(20);
    helper()->onMuteCall(1);
    ASSERT_TRUE(helper()->isMuted());
    sentTypes();
    const struct {
        int status;
        int32_t value;
    } cases[] = { { 20, 1 }, { 50, 0 }, { 6, 1 }, { 5, 1 }, { 10, 1 } };
    for (const auto& c : cases) {
        helper()->onSIPServiceStatusChanged(c.status);
        EXPECT_EQ(audioSessionValues().back(), c.value) << c.status;
    }
    EXPECT_FALSE(helper()->isMuted());
    EXPECT_TRUE(helper()->activeCallItem()->acceptCallTime.has_value());
    const auto types = sentTypes();
    ASSERT_EQ(types, Types { kMuteCall }) << "only the call's start unmutes";
    EXPECT_EQ(decoded(*sent().back()).fields,
              (std::vector<ArchiveField> { { "CallID", std::string("c1") }, { "Mute", int32_t(0) } }));
}

TEST_F(SIPCallHelperTest, TheAssistantDyingEndsTheCallAndRecordsTheCalleeDeclineUnlessTheUserEndedIt)
{
    const struct {
        const char* what;
        bool userHungUp;
        const char* record;
    } cases[] = { { "the line dropped", false, "history add c1 5550177 50 YES" },
                  { "the user hung up first", true, "history add c1 5550177 50 NO" } };
    for (const auto& c : cases) {
        registered();
        callIn(20);
        helper()->onSIPServiceStatusChanged(50);
        if (c.userHungUp)
            helper()->hangupActiveCall();
        log->clear();
        helper()->onSipCallServiceStoped();
        EXPECT_TRUE(logged(c.record)) << c.what;
        EXPECT_TRUE(logged("ui terminated c1 5550177 1")) << c.what;
        EXPECT_TRUE(logged("warning terminated")) << c.what;
        EXPECT_EQ(helper()->serviceStatus(), 0) << c.what;
        EXPECT_FALSE(helper()->isCallServiceReady()) << c.what;
        EXPECT_EQ(helper()->activeCallItem()->callID, "") << c.what;
        EXPECT_EQ(audioSessionValues().back(), 1) << "the meeting may take the audio session again";
        helper()->uninitSIPCall();
    }
}

TEST_F(SIPCallHelperTest, ARinglessCallIsRecordedAsMissedUnlessItComesFromTheUsersOwnAccount)
{
    registered();
    helper()->onCallIncoming("c7", "sip:self@example.org", kUserName, "Me", false);
    EXPECT_TRUE(log->empty());
    helper()->onCallIncoming("c8", "sip:5550177@example.org", "5550177", "Bo", false);
    EXPECT_EQ(*log, (std::vector<std::string> { "history setSipConfig 5550100",
                                                "history missed c8 sip:5550177@example.org 5550177 Bo" }));
    log->clear();
    helper()->onCallIncoming("c9", "sip:5550177@example.org", "5550177", "Bo", true);
    EXPECT_EQ(*log, (std::vector<std::string> { "incoming incomesACall c9 5550177", "ui incoming c9 5550177" }));
    EXPECT_TRUE(helper()->activeCallItem()->isIncomingCall);
}

TEST_F(SIPCallHelperTest, SignOutDropsTheAccountAndTheServiceButKeepsTheAssistantLink)
{
    registered();
    ASSERT_NE(GetSIPCallAPI(), nullptr);
    helper()->onVelaLougoutFinished();
    EXPECT_EQ(helper()->sipConfig(), nullptr);
    EXPECT_EQ(GetSIPCallAPI(), nullptr);
    EXPECT_NE(server(), nullptr) << "the assistant link stays up";
    EXPECT_EQ(helper()->serviceStatus(), 0);
    EXPECT_TRUE(logged("incoming closeWindow"));
    EXPECT_FALSE(helper()->hasFirstRegistered());
}

TEST_F(SIPCallHelperTest, SignInChecksForTheSIPPackageAndItsAnswerStartsTheService)
{
    helper()->onVelaLoginFinished();
    EXPECT_TRUE(logged("history registerUICallBack"));
    ASSERT_EQ(calls().count(&IVelaWebService::CheckPackageUpdate), 1u);
    EXPECT_EQ(calls().last(&IVelaWebService::CheckPackageUpdate).arg<0>(), 4);
    const std::string requestId = helper()->sipCallDownloadRequestId();
    ASSERT_FALSE(requestId.empty());

    helper()->onSipCallSDKCheckUpdate(std::string("1.0.0.1"), std::string("https://x"), std::nullopt, std::string("other"), 0);
    EXPECT_EQ(GetSIPCallAPI(), nullptr) << "an answer to another request is ignored";
    helper()->onSipCallSDKCheckUpdate(std::string("1.0.0.1"), std::string("https://x"), std::nullopt, requestId, 0);
    EXPECT_NE(GetSIPCallAPI(), nullptr);
}

TEST_F(SIPCallHelperTest, ADeviceChangeWhileRegisteredConfiguresAudioAndAlignsTheHeadset3SecondsLater)
{
    auto headset = std::make_shared<SIPHelperHeadsetRecorder>(log);
    VMUIInterfaceBridge::sharedBridge()->setVmPExternalDeviceHelper(headset);
    const struct {
        const char* what;
        bool headsetMuted;
        std::vector<std::string> after;
    } cases[] = { { "the headset differs from the call", true, { "headset mute 0" } },
                  { "the headset agrees with the call", false, {} } };
    for (const auto& c : cases) {
        registered();
        callIn(20);
        helper()->onSIPServiceStatusChanged(50);
        headset->micMuted = c.headsetMuted;
        log->clear();
        sentTypes();
        helper()->onAudioDeviceUpdated();
        EXPECT_EQ(sentTypes(), Types { kConfigureAudio }) << c.what;
        advance(2.9);
        EXPECT_TRUE(log->empty()) << c.what;
        advance(0.2);
        EXPECT_EQ(*log, c.after) << c.what;
        helper()->uninitSIPCall();
    }
    VMUIInterfaceBridge::sharedBridge()->setVmPExternalDeviceHelper(nullptr);
}

TEST_F(SIPCallHelperTest, WithoutTheAddOnThePhoneIsOffAndNothingRegisters)
{
    std::filesystem::remove_all(VMSIPCallDownloadMgr::resourcesPath() / VMSIPCallDownloadMgr::kDomainKeyFile);
    EXPECT_FALSE(VMSIPCallDownloadMgr::isSipInstalled());
    EXPECT_FALSE(helper()->isSIPFeatureEnabled());
    EXPECT_TRUE(helper()->isWebSIPConfigurationEnabled()) << "the account itself is there";
    helper()->onIPChanged(std::nullopt, std::string(kLocalIP));
    EXPECT_TRUE(sentTypes().empty());
}

// The headset bridge on a recording device host: during a phone call the
// headset's mute button mutes the call, and the meeting hears nothing of it.
TEST_F(SIPCallHelperTest, TheHeadsetsMuteButtonMutesThePhoneCallDuringOne)
{
    auto deviceHost = RecordingDeviceHost::install({ { "Headset X", "pid-1" } });
    auto headset = VPAudioExternalDeviceHelper::create();
    headset->updateDefaultMicName("USB Headset X");
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, 2u);
    registered();
    callIn(20);
    helper()->onSIPServiceStatusChanged(50);
    ASSERT_TRUE(helper()->isInSIPCall());
    base::test::NotificationRecorder meeting({ "Noti_Logitech_Mic_Status_Changed" });
    sentTypes();
    const unsigned char muted = 1;
    deviceHost->callback->OnStateChanged(VVState_MicMute, &muted);
    ASSERT_EQ(sentTypes(), Types { kMuteCall });
    EXPECT_EQ(decoded(*sent().back()).fields,
              (std::vector<ArchiveField> { { "CallID", std::string("c1") }, { "Mute", int32_t(1) } }));
    EXPECT_EQ(meeting.count(), 0u);
    headset->cleanup();
}

} // namespace
} // namespace ptui::test
