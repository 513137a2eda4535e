/*
 * Sets up the real SIP call helper among recording neighbours, so a test can see what it tells the
 * UI, the incoming-call window, the warning dialog, the call history and the ring player. The
 * recorders write plain text lines into one shared log, which also keeps the order of calls across
 * them. Messages to the assistant are kept apart from the log, on the channel, and are read
 * through sent() and sentTypes(). A test usually begins with startService() or registered(), then
 * feeds events with callIn() or the helper's own callbacks and compares the lines.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMExternalDeviceHelperProtocol.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "business/ITTNPTUserProfile.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTMediaHelper.h"
#include "phone/VMCallHistoryHelper.h"
#include "phone/VMIncomingCallMgr.h"
#include "phone/VMSIPCallDownloadMgr.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPCallItem.h"
#include "phone/VMSIPConfiguration.h"
#include "phone/VMSIPWarningDlgController.h"
#include "phone/VMSipUIMgr.h"
#include "phone/VPPTSIPRingHelper.h"
#include "phone/tests/AssistantLinkTestSupport.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/SignedInPhone.h"

namespace ptui::test {

// The phone's neighbours not built yet, each noting what the SIP call helper
// tells it, one line each, into one shared log.
using PhoneLog = std::shared_ptr<std::vector<std::string>>;

// Gives a call as its id and number, with "nil" for whatever is absent: a call c1 without a number
// reads "c1 nil", and no call at all reads "nil".
inline std::string callText(const std::shared_ptr<VMSIPCallItem>& call)
{
    return call ? call->callID.value_or("nil") + " " + call->peerNumber.value_or("nil") : "nil";
}

// Tests compare these lines as exact text, so a changed word or space here breaks them. Flags go
// through std::to_string and read 0 or 1, as in "ui mute 1".
class SIPHelperUIRecorder final : public VMSipUIMgr {
public:
    explicit SIPHelperUIRecorder(PhoneLog log) : m_log(std::move(log)) { }
    void notifySIPCallPeer(const std::string& number, int result) override { note("ui callPeer " + number + " " + std::to_string(result)); }
    void notifySIPCallTerminated(const Item& call, int reason) override { note("ui terminated " + callText(call) + " " + std::to_string(reason)); }
    void notifySIPHangupActiveCall(const Item& call) override { note("ui hangup " + callText(call)); }
    void notifySIPMuteStatus(bool muted) override { note("ui mute " + std::to_string(muted)); }
    void notifySIPRegisterResult(int error, int code, const std::string& text) override
    {
        note("ui register " + std::to_string(error) + " " + std::to_string(code) + " " + text);
    }
    void notifySIPServiceStatus(const std::shared_ptr<VMSIPConfiguration>& config) override
    {
        note("ui service " + (config ? std::to_string(config->status) : std::string("nil")));
    }
    void notifySIPCallStatus(const Item& call) override { note("ui status " + callText(call) + " " + std::to_string(call->callStatus)); }
    void notifySIPCallIncoming(const Item& call) override { note("ui incoming " + callText(call)); }
    void notifyOnSipCallEstablished() override { note("ui established"); }
    void notifyOnSipCallTerminated() override { note("ui callEnded"); }

private:
    void note(std::string line) { m_log->push_back(std::move(line)); }
    PhoneLog m_log;
};

// Shares the log with the other recorders, so a test can check, for instance, that the window was
// closed before the ring stopped.
class SIPHelperIncomingRecorder final : public VMIncomingCallMgr {
public:
    explicit SIPHelperIncomingRecorder(PhoneLog log) : m_log(std::move(log)) { }
    void closeWindow() override { m_log->push_back("incoming closeWindow"); }
    void incomesACall(const Item& call) override { m_log->push_back("incoming incomesACall " + callText(call)); }
    void onReceivedCall(const Item& call) override { m_log->push_back("incoming received " + callText(call)); }
    void onDeclinedCall(const Item& call) override { m_log->push_back("incoming declined " + callText(call)); }

private:
    PhoneLog m_log;
};

class SIPHelperWarningRecorder final : public VMSIPWarningDlgController {
public:
    explicit SIPHelperWarningRecorder(PhoneLog log) : m_log(std::move(log)) { }
    void onSIPCallTerminated() override { m_log->push_back("warning terminated"); }

private:
    PhoneLog m_log;
};

class SIPHelperHistoryRecorder final : public VMCallHistoryHelper {
public:
    explicit SIPHelperHistoryRecorder(PhoneLog log) : m_log(std::move(log)) { }
    void registerUICallBack() override { m_log->push_back("history registerUICallBack"); }
    void setSipConfig(const std::shared_ptr<VMSIPConfiguration>& config) override
    {
        // A missing configuration and one without a user name give the same line.
        m_log->push_back("history setSipConfig " + (config ? config->userName.value_or("nil") : std::string("nil")));
    }
    bool addSipCallHistory(const std::shared_ptr<VMSIPCallItem>& call, int32_t status, bool calleeDeclined) override
    {
        // Unlike the flags in the UI lines, this one is written as YES or NO.
        m_log->push_back("history add " + callText(call) + " " + std::to_string(status) + " " + (calleeDeclined ? "YES" : "NO"));
        // The helper is told that the entry was stored, though nothing is kept but the log line.
        return true;
    }
    bool addMissedCallIn(const std::string& id, const std::string& uri, const std::string& number, const std::string& name) override
    {
        m_log->push_back("history missed " + id + " " + uri + " " + number + " " + name);
        return true;
    }

private:
    PhoneLog m_log;
};

class SIPHelperRingRecorder final : public VPPTSIPRingHelper {
public:
    explicit SIPHelperRingRecorder(PhoneLog log) : m_log(std::move(log)) { }
    void playOnceHangUpRinging() override { m_log->push_back("ring hangUp"); }
    void startCallingRing() override { m_log->push_back("ring startCalling"); }
    void stopCallingRing() override { m_log->push_back("ring stopCalling"); }

private:
    PhoneLog m_log;
};

// A headset on the bridge: in use, its microphone muted or not.
class SIPHelperHeadsetRecorder final : public VMExternalDeviceHelperProtocol {
public:
    explicit SIPHelperHeadsetRecorder(PhoneLog log) : m_log(std::move(log)) { }
    // The overrides with empty bodies leave no line in the log, so a test can't tell from it
    // whether they were called.
    void updateDefaultMicName(const std::string&) override { }
    void setDeviceMicMuted(bool muted) override
    {
        micMuted = muted;
        m_log->push_back("headset mute " + std::to_string(muted));
    }
    // Answers with the last value set, so the helper sees its own mute changes come back as it
    // would from a real headset.
    bool isDeviceMicMuted() override { return micMuted; }
    bool isUsingExternalDevice() override { return true; }
    void setDeviceCallState(uint32_t) override { }
    void syncMeetingAudioStatus2Device() override { }
    // Public, so a test can change the headset's state directly without adding a log line.
    bool micMuted { false };

private:
    PhoneLog m_log;
};

// The module up with the SIP add-on installed in the application and a SIP
// account in the web configuration; the root's own SIP call helper, with
// recording neighbours in the places of the classes not built yet.
class SIPCallHelperTest : public AssistantLinkTest {
protected:
    // Named here so that a test can look for the same values in the messages sent.
    static constexpr const char* kUserName = "5550100";
    static constexpr const char* kPassword = "s3cret-pw";
    static constexpr const char* kLocalIP = "10.0.0.2";

    // The add-on and the account are in place before the root is installed, so the helper finds
    // both from the start. The history recorder is handed over with the root and can note calls
    // made during installation; the others replace their classes only afterwards.
    void SetUp() override
    {
        AssistantLinkTest::SetUp();
        installSIPAddOn();
        ptApp().userProfile().setWebSipConfig(webAccount());
        ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetUserName, Qor::CStringT<char>("Ann Lee"));
        installRootWithCallHistory(std::make_shared<SIPHelperHistoryRecorder>(log));
        // A failed ASSERT returns from SetUp() and the test body is then skipped, so the helper is
        // not used when there is none.
        ASSERT_TRUE(helper());
        helper()->setComponents({ std::make_shared<SIPHelperUIRecorder>(log), std::make_shared<SIPHelperIncomingRecorder>(log),
                                  std::make_shared<SIPHelperWarningRecorder>(log), nullptr });
        VPPTMediaHelper::sharedMediaHelper()->setSipRingHelper(std::make_shared<SIPHelperRingRecorder>(log));
    }
    void TearDown() override
    {
        // The shared loader outlives the fixture, so it is cleared here to keep one test's loader
        // out of the next.
        VPLoader::setSharedInstance(nullptr);
        AssistantLinkTest::TearDown();
    }

    static std::shared_ptr<VMSIPCallHelper> helper() { return ptmanagers::sipCallHelper(); }

    static WebSipConfig_s webAccount()
    {
        WebSipConfig_s config;
        config.enabled = 1;
        config.userName = { 1, kUserName };
        config.domain = { 1, "example.org" };
        config.password = { 1, kPassword };
        config.authName = { 1, "auth" };
        config.registrarAddress = { 1, "sip.example.org" };
        config.proxy = { 1, "proxy.example.org" };
        config.protocol = { 1, 2 };
        config.registrationExpiry = { 1, 3600 };
        return config;
    }

    // The service made and the assistant started, with the local address known.
    void startService()
    {
        // The address is passed in first so that it is already known when the service is made.
        helper()->onIPChanged(std::nullopt, std::string(kLocalIP));
        helper()->initSIPCall();
        assistantStarted();
        tick();
    }
    // Registered (status 6), the log and the messages sent so far forgotten.
    void registered()
    {
        startService();
        helper()->onRegister(0, 200, "OK");
        log->clear();
        // Called for its side effect: it moves sentBefore to the end of the list, so the next
        // sentTypes() returns only messages sent after registration.
        sentTypes();
        sentBefore = sent().size();
    }
    // A call `id` from or to "5550177" in `status`.
    void callIn(int status, bool incoming = true, const std::string& id = "c1")
    {
        // Goes straight into the helper's callback without an assistant message. The id defaults
        // to "c1", so a second call at the same time needs an id of its own.
        helper()->onCallStatusUpdate(id, status, "sip:5550177@example.org", "5550177", "Bo", incoming);
    }

    const std::vector<std::unique_ptr<Qor::QorMQ_Msg>>& sent() const
    {
        // Gives the returned reference something to bind to before there is a channel. Otherwise
        // the list is that of the latest channel.
        static const std::vector<std::unique_ptr<Qor::QorMQ_Msg>> none;
        return channels.empty() ? none : channels.back()->sent;
    }
    // The message types sent since the last call.
    std::vector<int32_t> sentTypes()
    {
        std::vector<int32_t> types;
        // sentBefore is an index into the current list. With three messages sent and sentBefore at
        // 1, this returns the types of the last two and sets it to 3; calling again at once
        // returns nothing.
        for (size_t i = sentBefore; i < sent().size(); ++i)
            types.push_back(sent()[i]->GetType());
        sentBefore = sent().size();
        return types;
    }
    static Qor::Archive::ArchiveRecord decoded(const Qor::QorMQ_Msg& msg)
    {
        // Data that can't be decoded gives an empty record, so a test notices it by the missing
        // fields.
        return Qor::Archive::DecodeArchiveRecord({ msg.GetData(), msg.GetDataLength() }).value_or(Qor::Archive::ArchiveRecord {});
    }
    // The 32-bit values the meeting side was handed under the audio-session code.
    std::vector<int32_t> audioSessionValues()
    {
        std::vector<int32_t> values;
        for (const auto& data : ptApp().dataOperations())
            if (data.code == VMSIPCallHelper::kAudioSessionDataCode && data.bytes.size() == 4)
                values.push_back(int32_t(data.bytes[0]) | int32_t(data.bytes[1]) << 8 | int32_t(data.bytes[2]) << 16
                                 | int32_t(data.bytes[3]) << 24);
        return values;
    }
    // Matches a whole line anywhere in the log. To check order or the absence of other lines,
    // compare the log itself.
    bool logged(const std::string& line) const { return std::ranges::find(*log, line) != log->end(); }

    PhoneLog log { std::make_shared<std::vector<std::string>>() };
    size_t sentBefore { 0 };
};

} // namespace ptui::test
