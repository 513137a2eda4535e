/*
 * Tests the life of a message object: registering its definition on first use, building it into
 * bytes and parsing those bytes back. EnsureMessageDefine has to come before BuildMsg, which
 * checks against the definition held by the archive service. That service and the per-class
 * registration flags are shared within the process, which is why some tests bring message classes
 * of their own. The failure tests cover missing definitions, missing or mistyped fields, foreign
 * messages and archives opened in the wrong direction.
 */
#include "QorMessageTemplate.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

#include "MessageTestSupport.h"
#include "QorMessageDefine.h"
#include "base/test/PlatformTest.h"
#include "qorlib/ArchiveFormat.h"
#include "qorlib/CQorArchiveServiceImp.h"
#include "qorlib/test/SlotIndex.h"

namespace Qor::Archive {
namespace {

using Qor::test::slotIndex;
using QorString = CStringT<char>;

// Kinds used by one test each, so that each test sees its kind's first use.
class ConcurrentProbeMessage : public QorMessageTemplate_2<int, QorString> {
public:
    ConcurrentProbeMessage()
        : QorMessageTemplate_2<int, QorString>("test.message.concurrent", 1, "Number", "Text")
    {
    }
};

// Its name is one character over kMaxArchiveNameLength, so registration ends up without a root
// node.
class RootlessMessage : public QorMessageTemplate_1<int> {
public:
    RootlessMessage()
        : QorMessageTemplate_1<int>(kLongName.c_str(), 2, "Number")
    {
    }
    // The name is a static member so that the pointer passed to the base stays valid after
    // construction.
    inline static const std::string kLongName = std::string(kMaxArchiveNameLength + 1, 'n');
};

// Passes null for both the message name and the field name, while its type code is an ordinary
// one.
class UnnamedMessage : public QorMessageTemplate_1<QorString> {
public:
    UnnamedMessage()
        : QorMessageTemplate_1<QorString>(nullptr, 3, nullptr)
    {
    }
};

class QorMessageTemplateTest : public base::test::PlatformTest { };

TEST_F(QorMessageTemplateTest, SlotOrderOfTheTemplates)
{
    // Slots are zero-based positions among the virtual methods. Adding or moving a virtual method
    // ahead of these shifts the numbers, and callers built against the old order would then reach
    // the wrong method.
    EXPECT_EQ(slotIndex(&QorMessageTemplate_0::BuildMsg), 2u);
    EXPECT_EQ(slotIndex(&QorMessageTemplate_0::ParseMsg), 3u);
    EXPECT_EQ(slotIndex(&QorMessageTemplate_0::SerializeFields), 4u);
    EXPECT_EQ(slotIndex(&QorMessageTemplate_0::DeserializeFields), 5u);
    using Ten = CTNMBMessage_Assistant_SIP_RegistratRequest;
    // The ten-field message overrides the same two slots instead of adding new ones, so a call
    // through a base pointer reaches its fields.
    EXPECT_EQ(slotIndex(&Ten::SerializeFields), 4u);
    EXPECT_EQ(slotIndex(&Ten::DeserializeFields), 5u);
    // The ten-field message derives from the template for its first nine field types, which makes
    // the templates a chain. The extra parentheses keep the commas of the template arguments from
    // splitting the macro's argument.
    EXPECT_TRUE((std::is_base_of_v<QorMessageTemplate_9<QorString, QorString, int, QorString, QorString, QorString,
                                                        QorString, QorString, QorString>,
                                   Ten>));
}

TEST_F(QorMessageTemplateTest, ConstructionNamesEveryFieldInOrder)
{
    const CTNMBMessage_Assistant_SIP_ResponseCallRequest message;
    EXPECT_EQ(message.GetMsgName().str(), "com.vela.app.assistant.sip.responseCall.request");
    EXPECT_EQ(message.GetMsgType(), 40108);
    // Field numbers start at 1, in the order of construction.
    EXPECT_EQ(message.FieldName<1>().str(), "CallID");
    EXPECT_EQ(message.FieldName<3>().str(), "Reason");
    EXPECT_TRUE(message.Value<1>().IsEmpty());
    const UnnamedMessage unnamed;
    EXPECT_TRUE(unnamed.FieldName<1>().IsEmpty()) << "a null field name is the empty name";
}

TEST_F(QorMessageTemplateTest, FirstUseRegistersTheDefinitionOnce)
{
    using Message = CTNMBMessage_Assistant_SIP_OnRegistrarNotification;
    auto* service = CQorArchiveServiceImp::GetImp();
    // The rounds use different field values but the same class, so the later EnsureMessageDefine
    // calls find the work done. The count of one after three rounds shows that no second
    // definition was added.
    for (int round = 0; round < 3; ++round) {
        EnsureMessageDefine<Message>();
        Message message;
        test::FillFields(message, round);
        const auto built = message.BuildMsg();
        ASSERT_TRUE(built);
        // Parsing goes into a fresh object, so nothing is left over from the one that was built.
        EXPECT_TRUE(Message().ParseMsg(built.get()));
    }
    EXPECT_TRUE(MessageRegistration<Message>().IsRegistered());
    EXPECT_EQ(service->CountPackageDefines(Message::kMsgName), 1u);
}

TEST_F(QorMessageTemplateTest, RegisteredDefinitionDescribesEveryField)
{
    using Message = CTNMBMessage_Assistant_SIP_ResponseCallRequest;
    EnsureMessageDefine<Message>();
    const auto* tree = CQorArchiveServiceImp::GetImp()->FindPackageDefine(Message::kMsgName);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->GetAttribute(), kQorMessagePackageAttribute);
    const auto* root = tree->GetRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetName().str(), Message::kMsgName);
    // This must be an ASSERT, because the loop below reads children 0 to 2 and a shorter list
    // would have nothing there.
    ASSERT_EQ(root->GetChildCount(), 3u);
    const CQorArchiveVarivant::Kind kinds[] = { CQorArchiveVarivant::Kind::String, CQorArchiveVarivant::Kind::Int32,
                                                CQorArchiveVarivant::Kind::Int32 };
    const char* names[] = { "CallID", "CallAction", "Reason" };
    for (size_t i = 0; i < 3; ++i) {
        const auto* node = root->GetChild(i);
        EXPECT_EQ(node->GetName().str(), names[i]);
        EXPECT_EQ(node->GetData().GetKind(), kinds[i]);
        EXPECT_TRUE(node->IsEssential());
        EXPECT_FALSE(node->IsContainer());
        EXPECT_EQ(node->GetCountAttr(), 1);
    }
}

TEST_F(QorMessageTemplateTest, ConcurrentFirstUseRegistersOnceAndEveryBuildWorks)
{
    constexpr int kThreads = 8;
    // The latch opens when all eight threads have arrived, so their first uses overlap as closely
    // as possible. Without it the first thread could finish registering before the last one
    // starts.
    std::latch start(kThreads);
    std::atomic<int> built { 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Waiting comes directly before the registration call, since any work between them
            // would spread the threads out again.
            start.arrive_and_wait();
            EnsureMessageDefine<ConcurrentProbeMessage>();
            ConcurrentProbeMessage message;
            // The thread number is captured by value, as the loop variable goes on changing while
            // threads start.
            message.Value<1>() = t;
            if (message.BuildMsg())
                ++built;
        });
    // Joining comes before the checks: the threads refer to locals of this test, and the counter
    // is final only when they have ended.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(built.load(), kThreads);
    EXPECT_EQ(CQorArchiveServiceImp::GetImp()->CountPackageDefines("test.message.concurrent"), 1u);
}

TEST_F(QorMessageTemplateTest, ARegistrationWithoutARootLeavesTheKindUnregistered)
{
    EnsureMessageDefine<RootlessMessage>();
    // The registration is held by reference, and its two answers differ here: the flag says an
    // attempt was made, IsRegistered says whether it succeeded.
    const auto& registration = MessageRegistration<RootlessMessage>();
    EXPECT_TRUE(registration.IsFlagSet()) << "the flag is set all the same";
    EXPECT_FALSE(registration.IsRegistered());
    EXPECT_EQ(CQorArchiveServiceImp::GetImp()->CountPackageDefines(RootlessMessage::kLongName), 0u);
    EXPECT_FALSE(RootlessMessage().BuildMsg()) << "nothing to build against";
    // The flag from the first attempt stops a second one, so a failed registration lasts and
    // BuildMsg keeps failing for this class.
    EnsureMessageDefine<RootlessMessage>();
    EXPECT_FALSE(MessageRegistration<RootlessMessage>().IsRegistered()) << "never retried";
}

TEST_F(QorMessageTemplateTest, BuildUsesTheOwnTypeCodeUnlessGivenOne)
{
    using Message = CTNMBMessage_Assistant_SIP_MuteCallRequest;
    EnsureMessageDefine<Message>();
    Message message;
    message.Value<1>() = "call-1";
    message.Value<2>() = 1;
    EXPECT_EQ(message.BuildMsg()->GetType(), 40116);
    // A type of -1 means the same as no argument and selects the message's own code. Any other
    // number tried here goes out as given, so 5 yields a message of type 5 under the unchanged
    // name.
    EXPECT_EQ(message.BuildMsg(-1)->GetType(), 40116);
    EXPECT_EQ(message.BuildMsg(40116)->GetType(), 40116);
    EXPECT_EQ(message.BuildMsg(5)->GetType(), 5);
}

TEST_F(QorMessageTemplateTest, AFieldlessRequestCarriesOnlyItsNameAndTypeCode)
{
    using Message = CTNMBMessage_Assistant_SIP_UnRegistrarRequest;
    EnsureMessageDefine<Message>();
    const auto built = Message().BuildMsg();
    ASSERT_TRUE(built);
    // Decoding the raw bytes checks what was really written, independently of ParseMsg.
    const auto record = DecodeArchiveRecord({ built->GetData(), built->GetDataLength() });
    ASSERT_TRUE(record);
    EXPECT_EQ(record->packageName, Message::kMsgName);
    EXPECT_EQ(record->type, 40104);
    EXPECT_TRUE(record->fields.empty());
    EXPECT_TRUE(Message().ParseMsg(built.get()));
    EXPECT_FALSE(Message().ParseMsg(nullptr));
}

TEST_F(QorMessageTemplateTest, AnUnnamedOrUnregisteredMessageBuildsNothing)
{
    EnsureMessageDefine<UnnamedMessage>();
    // The registration call does not help here: without a message name the build still returns
    // nothing.
    EXPECT_FALSE(UnnamedMessage().BuildMsg());
    // A kind used without registration has nothing to be checked against.
    class Unregistered : public QorMessageTemplate_1<int> {
    public:
        Unregistered()
            : QorMessageTemplate_1<int>("test.message.unregistered", 4, "Number")
        {
        }
    };
    EXPECT_FALSE(Unregistered().BuildMsg());
}

TEST_F(QorMessageTemplateTest, AMessageMissingItsFirstFieldFailsAndDeliversNoValue)
{
    using Message = CTNMBMessage_Assistant_SIP_OnCallIncomingNotification;
    // The record starts at PeerURI and leaves out the field that the message reads first. The
    // fields present have the right names, so only the missing one can make the parse fail.
    ArchiveRecord record { Message::kMsgName,
                           Message::kTypeCode,
                           { { "PeerURI", std::string("sip:a@b") },
                             { "PeerNumber", std::string("123") },
                             { "PeerDisplayName", std::string("Ann") },
                             { "NeedRing", int32_t { 1 } } } };
    const auto bytes = EncodeArchiveRecord(record);
    ASSERT_TRUE(bytes);
    const QorMQ_Msg received(Message::kTypeCode, *bytes);

    Message message;
    // Filling the object beforehand makes a stray write visible. An empty object would not show
    // whether a field had been reset or left alone.
    test::FillFields(message, 7);
    const std::string before = test::FieldValues(message);
    EXPECT_FALSE(message.ParseMsg(&received));
    EXPECT_EQ(test::FieldValues(message), before) << "no field took a received value";
}

TEST_F(QorMessageTemplateTest, FieldsOfTheWrongKindOrAnotherMessageFailToParse)
{
    using Message = CTNMBMessage_Assistant_SIP_ConfigureAudioResponse; // Result: signed
    // The value 1 would fit either kind, so the refusal rests on the stored kind alone: unsigned
    // is not converted to signed.
    const auto unsignedResult = EncodeArchiveRecord({ Message::kMsgName, Message::kTypeCode, { { "Result", uint32_t { 1 } } } });
    // Type code, field name and field kind all match the expected message, and just the package
    // name differs. The name inside the bytes therefore decides, not the type code.
    const auto otherKind = EncodeArchiveRecord(
        { CTNMBMessage_Assistant_SIP_CallPeerResponse::kMsgName, Message::kTypeCode, { { "Result", int32_t { 1 } } } });
    ASSERT_TRUE(unsignedResult && otherKind);
    const QorMQ_Msg wrongKind(Message::kTypeCode, *unsignedResult);
    const QorMQ_Msg wrongMessage(Message::kTypeCode, *otherKind);
    EXPECT_FALSE(Message().ParseMsg(&wrongKind));
    EXPECT_FALSE(Message().ParseMsg(&wrongMessage));
}

TEST_F(QorMessageTemplateTest, SerializingNeedsAnOutputArchiveAndDeserializingAnInputOne)
{
    using Message = CTNMBMessage_Assistant_SIP_EnableAudioRequest;
    EnsureMessageDefine<Message>();
    Message message;
    // The value 5 differs from the 1 stored in the input archive, so a read in the wrong place
    // would show.
    message.Value<1>() = 5;
    // An archive made from a name is for writing, one made from bytes is for reading.
    CQorArchiveObjHelper output(Message::kMsgName);
    const auto bytes = EncodeArchiveRecord({ Message::kMsgName, 1, { { "Enable", int32_t { 1 } } } });
    CQorArchiveObjHelper input(bytes->data(), static_cast<uint32_t>(bytes->size()));
    EXPECT_FALSE(message.SerializeFields(nullptr));
    EXPECT_FALSE(message.DeserializeFields(nullptr));
    EXPECT_FALSE(message.SerializeFields(&input));
    EXPECT_EQ(message.Value<1>(), 5) << "serializing never reads the input archive into the value to be sent";
    EXPECT_FALSE(message.DeserializeFields(&output));
    EXPECT_FALSE(output.CompletedRecord(1)) << "deserializing never writes into an output archive";
    // The same input archive still works after SerializeFields has refused it, and now the value
    // changes from 5 to 1.
    EXPECT_TRUE(message.DeserializeFields(&input));
    EXPECT_EQ(message.Value<1>(), 1);
}

// The base of the field chain answers for the archive, so a message without
// fields succeeds only on an archive it can really use: undecodable bytes are
// a failed parse, not an empty message.
TEST_F(QorMessageTemplateTest, AMessageWithoutFieldsParsesOnlyDecodedBytesOfItsOwnKind)
{
    using Message = CTNMBMessage_Assistant_SIP_UnloadServiceRequest;
    using Other = CTNMBMessage_Assistant_SIP_UnRegistrarRequest;
    EnsureMessageDefine<Message>();
    // Both classes are registered, so the refusal of the other message cannot come from a missing
    // definition.
    EnsureMessageDefine<Other>();
    const auto own = Message().BuildMsg();
    const auto other = Other().BuildMsg();
    ASSERT_TRUE(own && other);
    // The bytes are copied out so that the last case can drop the final byte.
    const std::vector<uint8_t> ownBytes(own->GetData(), own->GetData() + own->GetDataLength());
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool parses;
    };
    const Case cases[] = {
        { "its own message", ownBytes, true },
        { "another kind without fields", { other->GetData(), other->GetData() + other->GetDataLength() }, false },
        { "no bytes", {}, false },
        { "bytes that are no archive", { 'n', 'o', 't', ' ', 'a', 'n', ' ', 'a', 'r', 'c', 'h', 'i', 'v', 'e' }, false },
        { "its own message cut short", { ownBytes.begin(), ownBytes.end() - 1 }, false },
    };
    for (const auto& c : cases) {
        const QorMQ_Msg received(Message::kTypeCode, c.bytes);
        // ParseMsg is held to the table, including its refusal of a valid message of another
        // class.
        EXPECT_EQ(Message().ParseMsg(&received) != 0, c.parses) << c.what;
        CQorArchiveObjHelper input(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()));
        // DeserializeFields has no field to fail on, so its answer must equal the state of the
        // archive itself.
        EXPECT_EQ(Message().DeserializeFields(&input) != 0, input.IsGood()) << c.what;
    }
}

TEST_F(QorMessageTemplateTest, AMessageWithoutFieldsBuildsOnlyWhenRegistered)
{
    class UnregisteredEmpty : public QorMessageTemplate_0 {
    public:
        UnregisteredEmpty()
            : QorMessageTemplate_0("test.message.unregistered.empty", 5)
        {
        }
    };
    // The archive is open for writing and bears the right name, yet serializing fails because no
    // definition is registered under it. Having no fields to write does not count as success.
    CQorArchiveObjHelper output("test.message.unregistered.empty");
    EXPECT_FALSE(UnregisteredEmpty().SerializeFields(&output));
    EXPECT_FALSE(UnregisteredEmpty().BuildMsg());
}

} // namespace
} // namespace Qor::Archive
