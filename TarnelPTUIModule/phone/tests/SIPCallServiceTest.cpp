// The SIP call service over the assistant link: requests become messages on
// the channel, answers and notices become events.
#include <gtest/gtest.h>

#include "phone/tests/AssistantLinkTestSupport.h"

namespace ptui::test {
namespace {

using Str = Qor::CStringT<char>;
using Qor::Archive::ArchiveField;

// The message the service sent, as the assistant reads it.
Qor::Archive::ArchiveRecord decoded(const Qor::QorMQ_Msg& msg)
{
    auto record = Qor::Archive::DecodeArchiveRecord({ msg.GetData(), msg.GetDataLength() });
    // A failed decode is recorded without ending the test, since the fatal assertions need a void
    // function. The empty record returned then makes the caller's comparisons fail instead of
    // reading an empty optional.
    EXPECT_TRUE(record);
    return record.value_or(Qor::Archive::ArchiveRecord {});
}

class SIPCallServiceTest : public AssistantLinkTest {
protected:
    // Reads the newest channel, so one must already exist: back() on an empty list is undefined.
    // Callers get there through startService or InitSIPCallDelegate.
    const std::vector<std::unique_ptr<Qor::QorMQ_Msg>>& sent() { return channels.back()->sent; }
    // Handed to the service by address. Events are kept as text lines, so a comparison covers
    // their number and order as well as their content.
    RecordingSIPEvents events;
};

TEST_F(SIPCallServiceTest, ADetachedServiceAnswersZeroAndSendsNothing)
{
    // The service is made here, but the assistant has not reported its start. The service pointer
    // is therefore usable while each request tried below answers 0.
    ASSERT_TRUE(manager().InitSIPCallDelegate(&events));
    ISIPCallAPI* service = GetSIPCallAPI();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(events.lines.empty()) << "not started before the assistant says so";
    EXPECT_EQ(service->Registrar(Str("a"), Str("b"), 1, Str("c"), Str("d"), Str("e"), Str("f"), Str("g"), Str("h"), 60), 0);
    EXPECT_EQ(service->UnRegistrar(), 0);
    EXPECT_EQ(service->EnableAudio(1), 0);
    // The channel is there even in this state, so the check reads a real, empty list of messages.
    EXPECT_TRUE(sent().empty());
}

TEST_F(SIPCallServiceTest, RegistrationSendsItsTenFieldsInOrder)
{
    // Brings the service to the started state, where a request answers 1 instead of 0. It also
    // leaves one "started" line in the recorder.
    startService(events);
    ISIPCallAPI* service = GetSIPCallAPI();
    // The text arguments all differ from one another, so two swapped fields would show up in the
    // comparison below.
    ASSERT_EQ(service->Registrar(Str("10.0.0.2"), Str("sip.example.org"), 2, Str("40101"), Str("secret"), Str("auth"), Str("Ann"),
                                 Str("example.org"), Str("proxy.example.org"), 3600),
              1);
    // Fatal on purpose, because the next line indexes the first message.
    ASSERT_EQ(sent().size(), 1u);
    const auto record = decoded(*sent()[0]);
    EXPECT_EQ(record.type, 40101);
    EXPECT_EQ(record.packageName, "com.vela.app.assistant.sip.registrar.request");
    // Field values are held in a variant, so the type has to match as well as the number: the
    // protocol is signed and the expiry unsigned. The user name "40101" travels as text and has
    // nothing to do with the message type of the same digits.
    const std::vector<ArchiveField> expected {
        { "LocalIP", std::string("10.0.0.2") }, { "ServerIP", std::string("sip.example.org") },
        { "Protocol", int32_t(2) }, { "UserName", std::string("40101") },
        { "PassWord", std::string("secret") }, { "AuthName", std::string("auth") },
        { "DisplayName", std::string("Ann") }, { "Domain", std::string("example.org") },
        { "Proxy", std::string("proxy.example.org") }, { "Registration_Expiry", uint32_t(3600) },
    };
    EXPECT_EQ(record.fields, expected);
}

TEST_F(SIPCallServiceTest, AudioSetUpAlwaysTurnsNoiseSuppressionAndHighPassOnAndEchoReductionOffAndSendsNoVolume)
{
    startService(events);
    // The two flags are given different values so that a swap would be seen: true arrives as AGCOn
    // 1 and false as AECOn 0. NSOn, HighPassOn and HRROn have no argument behind them.
    ASSERT_EQ(GetSIPCallAPI()->ConfigureAudio(true, false, Str("spk"), Str("Speaker"), Str("mic"), Str("Mic"), 0.25f, 0.75f), 1);
    ASSERT_EQ(sent().size(), 1u);
    const auto record = decoded(*sent()[0]);
    EXPECT_EQ(record.type, 40106);
    // The whole list is compared, so a tenth field carrying 0.25 or 0.75 would fail the test just
    // as a missing one would.
    const std::vector<ArchiveField> expected {
        { "AGCOn", int32_t(1) }, { "AECOn", int32_t(0) }, { "NSOn", int32_t(1) }, { "HighPassOn", int32_t(1) }, { "HRROn", int32_t(0) },
        { "DefaultSpeakerID", std::string("spk") }, { "DefaultSpeakerName", std::string("Speaker") },
        { "DefaultMicID", std::string("mic") }, { "DefaultMicName", std::string("Mic") },
    };
    EXPECT_EQ(record.fields, expected);
}

TEST_F(SIPCallServiceTest, EveryOtherRequestSendsItsMessage)
{
    startService(events);
    ISIPCallAPI* service = GetSIPCallAPI();
    // Each request is kept as a closure and runs inside the loop, after the message count has been
    // taken. Calling it while the table is built would send all the messages before the first
    // check.
    struct Case {
        std::function<int32_t()> request;
        int32_t type;
        // In sending order, and empty for a request that carries nothing but its type, such as
        // UnRegistrar.
        std::vector<ArchiveField> fields;
    } cases[] = {
        { [&] { return service->UnRegistrar(); }, 40104, {} },
        { [&] { return service->CallPeer(Str("sip:bo@example.org")); }, 40110, { { "PeerURI", std::string("sip:bo@example.org") } } },
        { [&] { return service->ResponseCall(Str("c1"), 2, 486); }, 40108,
          { { "CallID", std::string("c1") }, { "CallAction", int32_t(2) }, { "Reason", int32_t(486) } } },
        { [&] { return service->MuteCall(Str("c1"), true); }, 40116, { { "CallID", std::string("c1") }, { "Mute", int32_t(1) } } },
        { [&] { return service->SendDTMF(Str("c1"), Str("#")); }, 40118, { { "CallID", std::string("c1") }, { "Key", std::string("#") } } },
        { [&] { return service->EnableAudio(0); }, 40120, { { "Enable", int32_t(0) } } },
        { [&] { return service->UnloadSIPService(); }, 40122, {} },
    };
    for (const Case& c : cases) {
        // Messages pile up on the one channel across the cases, so each case measures its own
        // growth. Exactly one new message also makes back() the one just sent.
        const size_t before = sent().size();
        EXPECT_EQ(c.request(), 1) << c.type;
        ASSERT_EQ(sent().size(), before + 1) << c.type;
        const auto record = decoded(*sent().back());
        EXPECT_EQ(record.type, c.type);
        EXPECT_EQ(record.fields, c.fields) << c.type;
    }
}

TEST_F(SIPCallServiceTest, AnswersAndNoticesBecomeEvents)
{
    startService(events);
    struct Case {
        std::unique_ptr<Qor::QorMQ_Msg> msg;
        // Empty where the message must raise no event. A registrar response of 0 is silent while 7
        // gives "register 7 7 Register failed"; the successful outcome is reported by the
        // registrar notification instead. The last case is a message of another assistant feature,
        // which this service must ignore.
        std::vector<std::string> events;
    } cases[] = {
        { assistantMessage<CTNMBMessage_Assistant_SIP_RegistrarResponse>(0u), {} },
        { assistantMessage<CTNMBMessage_Assistant_SIP_RegistrarResponse>(7u), { "register 7 7 Register failed" } },
        { assistantMessage<CTNMBMessage_Assistant_SIP_OnRegistrarNotification>(0, 200, Str("OK")), { "register 0 200 OK" } },
        { assistantMessage<CTNMBMessage_Assistant_SIP_ConfigureAudioResponse>(1), {} },
        { assistantMessage<CTNMBMessage_Assistant_SIP_ResponseCallResponse>(1), {} },
        { assistantMessage<CTNMBMessage_Assistant_SIP_SendDTMFResponse>(1), {} },
        { assistantMessage<CTNMBMessage_Assistant_SIP_CallPeerResponse>(3), { "callPeer 3" } },
        { assistantMessage<CTNMBMessage_Assistant_SIP_MuteCallResponse>(1), { "mute 1" } },
        { assistantMessage<CTNMBMessage_Assistant_SIP_EnableAudioResponse>(4), { "enableAudio 4" } },
        { assistantMessage<CTNMBMessage_Assistant_SIP_UnloadServiceResponse>(5), { "unload 5" } },
        { assistantMessage<CTNMBMessage_Assistant_SIP_OnCallStatusUpdateNotification>(Str("c1"), 2, Str("u"), Str("n"), Str("d"), 0),
          { "status c1 2 u n d 0" } },
        { assistantMessage<CTNMBMessage_Assistant_SIP_OnCallTerminatedNotification>(Str("c1"), Str("u"), Str("n"), Str("d"), 9, 1),
          { "terminated c1 u n d 9 1" } },
        { assistantMessage<CTNMBMessage_Assistant_SIP_OnCallIncomingNotification>(Str("c2"), Str("u"), Str("n"), Str("d"), 1),
          { "incoming c2 u n d 1" } },
        { assistantMessage<CTNMBMessage_Assistant_SIP_OnSIPServiceStatusChangedNotification>(6), { "service 6" } },
        { assistantMessage<CTNMBMessage_Assistant_CEC_LoadResponse>(1u), {} },
    };
    for (Case& c : cases) {
        // Drops the "started" line left by startService and the lines of the case before, so that
        // only this message's events are compared.
        events.lines.clear();
        arrive(std::move(c.msg));
        // The events are read only after a turn of the loop, which gives the arrived message its
        // chance to be handled.
        tick();
        EXPECT_EQ(events.lines, c.events);
    }
}

TEST_F(SIPCallServiceTest, AServiceMadeAfterTheAssistantStartedIsReportedStartedAtOnce)
{
    // The reverse of the usual order: the assistant is already running when the service is made,
    // so no later start report will come to wake the service.
    ASSERT_TRUE(manager().StartAssistant());
    assistantStarted();
    tick();
    ASSERT_TRUE(manager().InitSIPCallDelegate(&events));
    // There is no tick between making the service and this check, so the event has to come from
    // within InitSIPCallDelegate.
    EXPECT_EQ(events.lines, std::vector<std::string> { "started" });
    EXPECT_EQ(GetSIPCallAPI()->UnRegistrar(), 1);
}

TEST_F(SIPCallServiceTest, AServiceLetGoHearsNothingMore)
{
    startService(events);
    manager().DestroySIPCallDelegate();
    EXPECT_EQ(GetSIPCallAPI(), nullptr);
    arrive(assistantMessage<CTNMBMessage_Assistant_SIP_OnSIPServiceStatusChangedNotification>(6));
    tick();
    // The one line dates from startService. Had the service still been listening, the notice would
    // have added "service 6".
    EXPECT_EQ(events.lines, std::vector<std::string> { "started" });
}

} // namespace
} // namespace ptui::test
