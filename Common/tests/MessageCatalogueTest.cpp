// The catalogue of message kinds: names, type codes and fields as the peers
// expect them, and a round trip for every kind.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "MessageTestSupport.h"
#include "base/test/PlatformTest.h"
#include "qorlib/CQorArchiveServiceImp.h"

namespace Qor::Archive {
namespace {

// Holds the message classes to a written table of codes, names and fields, and then puts each
// class through building, parsing, registration and damaged input. ForEach hands the message
// classes one by one to a templated lambda, so a class in that list is covered by all four tests
// without code of its own. Tests that build messages call EnsureMessageDefine first, because
// BuildMsg cannot write fields of a kind whose definition is not registered. The registrations are
// shared by the whole process and outlive a single test.
struct CatalogueEntry {
    int code;
    std::string name;
    std::string fields;
    friend bool operator==(const CatalogueEntry&, const CatalogueEntry&) = default;
};

// Lets a failed comparison print readable entries; a kind without fields ends in an empty pair of
// braces.
std::ostream& operator<<(std::ostream& out, const CatalogueEntry& e)
{
    return out << e.code << ' ' << e.name << " {" << e.fields << '}';
}

// Rows stand in the order in which ForEach visits the classes, since the comparison is by
// position. Fields are listed in declaration order, the order in which they are archived, each
// with a letter for its type: s for text, i for int, u for unsigned int. Upper and lower case
// count: the first four names have Vela, the others vela.
const std::vector<CatalogueEntry> kCatalogue = {
    { 20003, "com.Vela.app.mainboard.notifyClientRegistry", "ClientID:s" },
    { 20004, "com.Vela.app.mainboard.notifyClientUnregistry", "ClientID:s" },
    { 20005, "com.Vela.app.mainboard.notifyAfterInit", "AppName:s" },
    { 20006, "com.Vela.app.mainboard.notifyBeforeTerm", "AppName:s" },
    { 40001, "com.vela.app.assistant_app_start", "ProcessID:u,ProcessName:s" },
    { 40002, "com.vela.app.assistant_app_stop", "ProcessID:u,ProcessName:s" },
    { 40101, "com.vela.app.assistant.sip.registrar.request",
      "LocalIP:s,ServerIP:s,Protocol:i,UserName:s,PassWord:s,AuthName:s,DisplayName:s,Domain:s,Proxy:s,Registration_Expiry:u" },
    { 40102, "com.vela.app.assistant.sip.registrar.response", "Result:u" },
    { 40103, "com.vela.app.assistant.sip.onRegistrar.notification", "Error:i,RespCode:i,RespDescription:s" },
    { 40104, "com.vela.app.assistant.sip.unRegistrar.request", "" },
    { 40105, "com.vela.app.assistant.sip.unRegistrar.response", "Result:u" },
    { 40106, "com.vela.app.assistant.sip.configureAudio.request",
      "AGCOn:i,AECOn:i,NSOn:i,HighPassOn:i,HRROn:i,DefaultSpeakerID:s,DefaultSpeakerName:s,DefaultMicID:s,DefaultMicName:s" },
    { 40107, "com.vela.app.assistant.sip.configureAudio.response", "Result:i" },
    { 40108, "com.vela.app.assistant.sip.responseCall.request", "CallID:s,CallAction:i,Reason:i" },
    { 40109, "com.vela.app.assistant.sip.responseCall.response", "Result:i" },
    { 40110, "com.vela.app.assistant.sip.callPeer.request", "PeerURI:s" },
    { 40111, "com.vela.app.assistant.sip.callPeer.response", "Result:i" },
    { 40112, "com.vela.app.assistant.sip.onCallStatusUpdate.notification",
      "CallID:s,Status:i,PeerURI:s,PeerNumber:s,PeerDisplayName:s,IsIncomingCall:i" },
    { 40113, "com.vela.app.assistant.sip.onCallTerminated.notification",
      "CallID:s,PeerURI:s,PeerNumber:s,PeerDisplayName:s,Reason:i,IsIncomingCall:i" },
    { 40114, "com.vela.app.assistant.sip.onCallIncoming.notification",
      "CallID:s,PeerURI:s,PeerNumber:s,PeerDisplayName:s,NeedRing:i" },
    { 40115, "com.vela.app.assistant.sip.onSIPServiceStatusChanged.notification", "Status:i" },
    { 40116, "com.vela.app.assistant.sip.muteCall.request", "CallID:s,Mute:i" },
    { 40117, "com.vela.app.assistant.sip.muteCall.response", "Muted:i" },
    { 40118, "com.vela.app.assistant.sip.sendDTMF.request", "CallID:s,Key:s" },
    { 40119, "com.vela.app.assistant.sip.sendDTMF.response", "Result:i" },
    { 40120, "com.vela.app.assistant.sip.enableAudio.request", "Enable:i" },
    { 40121, "com.vela.app.assistant.sip.enableAudio.response", "Result:i" },
    { 40122, "com.vela.app.assistant.sip.unloadSIPService.request", "" },
    { 40123, "com.vela.app.assistant.sip.unloadSIPService.response", "Result:i" },
    { 40152, "com.vela.app.assistant.cec.load.response", "cecDeviceCounts:u" },
    { 40154, "com.vela.app.assistant.cec.unload.response", "Result:i" },
    { 40156, "com.vela.app.assistant.cec.poweron.response", "Result:i" },
    { 40158, "com.vela.app.assistant.cec.standby.response", "Result:i" },
};

class MessageCatalogueTest : public base::test::PlatformTest { };

TEST_F(MessageCatalogueTest, EveryKindHasItsNameCodeAndFields)
{
    std::vector<CatalogueEntry> built;
    test::AllMessages::ForEach([&]<class Message>() {
        const Message message;
        // The constructed object and the class constants are compared first, so a class whose two
        // sources disagree is reported apart from a mismatch with the table.
        EXPECT_EQ(message.GetMsgType(), Message::kTypeCode);
        EXPECT_EQ(message.GetMsgName().str(), Message::kMsgName);
        built.push_back({ message.GetMsgType(), message.GetMsgName().str(), test::FieldSignature(message) });
    });
    // Vector equality includes the length, so a class without a row fails just as a row without a
    // class does.
    EXPECT_EQ(built, kCatalogue);
}

TEST_F(MessageCatalogueTest, EveryKindSurvivesTheRoundTrip)
{
    test::AllMessages::ForEach([&]<class Message>() {
        EnsureMessageDefine<Message>();
        Message sent;
        test::FillFields(sent, 3);
        // With no argument BuildMsg uses the message's own type code, which the check on GetType
        // relies on.
        const auto built = sent.BuildMsg();
        // A failed ASSERT returns from the lambda only, ending the work on this kind but not the
        // test function itself.
        ASSERT_TRUE(built) << Message::kMsgName;
        EXPECT_EQ(built->GetType(), Message::kTypeCode);

        Message received;
        EXPECT_TRUE(received.ParseMsg(built.get())) << Message::kMsgName;
        EXPECT_EQ(test::FieldValues(received), test::FieldValues(sent)) << Message::kMsgName;
        // Equal values on both sides would prove nothing if both still held their defaults. Kinds
        // without fields, such as 40104, are left out because a filled and a fresh message of them
        // look the same.
        if (Message::kFieldCount > 0) {
            EXPECT_NE(test::FieldValues(received), test::FieldValues(Message())) << "values really travelled";
        }
    });
}

TEST_F(MessageCatalogueTest, EveryKindIsRegisteredExactlyOnce)
{
    test::AllMessages::ForEach([&]<class Message>() {
        // Later rounds must add nothing, as the registration runs once per class. The expected
        // count of exactly one also catches a registration that failed, since it is not tried
        // again and would leave zero.
        for (int i = 0; i < 3; ++i) {
            EnsureMessageDefine<Message>();
            // The temporary that owns the built message lives until the end of the whole
            // statement, so the raw pointer stays valid during ParseMsg.
            Message().ParseMsg(Message().BuildMsg().get());
        }
        EXPECT_EQ(CQorArchiveServiceImp::GetImp()->CountPackageDefines(Message::kMsgName), 1u) << Message::kMsgName;
    });
}

TEST_F(MessageCatalogueTest, TruncatedAndMutatedMessagesNeverCrashTheParser)
{
    // A fixed seed repeats the same bytes on each run, so a failure can be reproduced. One
    // generator serves all kinds in turn, so adding a class or changing a message's size shifts
    // the bytes that later kinds get.
    std::mt19937 random(4011);
    test::AllMessages::ForEach([&]<class Message>() {
        EnsureMessageDefine<Message>();
        Message sent;
        test::FillFields(sent, 1);
        const auto built = sent.BuildMsg();
        ASSERT_TRUE(built);
        const std::vector<uint8_t> good(built->GetData(), built->GetData() + built->GetDataLength());
        // Tries each proper prefix, from no bytes to one byte short of the full message; the uncut
        // message is left out because it must parse.
        for (size_t length = 0; length < good.size(); ++length) {
            const QorMQ_Msg truncated(Message::kTypeCode, std::vector<uint8_t>(good.begin(), good.begin() + length));
            EXPECT_FALSE(Message().ParseMsg(&truncated)) << Message::kMsgName << " cut to " << length;
        }
        for (int round = 0; round < 300; ++round) {
            std::vector<uint8_t> bytes = good;
            // The three positions are drawn independently and may coincide, so a round changes at
            // most three bytes.
            for (int m = 0; m < 3; ++m)
                bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
            const QorMQ_Msg mutated(Message::kTypeCode, bytes);
            // The result is ignored on purpose: a changed byte inside a text value, for instance,
            // may still leave a message that decodes. The call only has to return.
            Message().ParseMsg(&mutated);
        }
        // The length is between 0 and 199, so an empty payload is possible as well.
        std::vector<uint8_t> noise(random() % 200);
        for (auto& byte : noise)
            byte = static_cast<uint8_t>(random());
        // From here to the end of the lambda this name hides the generator, so further draws have
        // to come before this line.
        const QorMQ_Msg random(Message::kTypeCode, noise);
        EXPECT_FALSE(Message().ParseMsg(&random));
    });
}

} // namespace
} // namespace Qor::Archive
