/*
 * Checks that a JSON scenario turns into the messages the assistant sends. Parsing gives a
 * scenario, or null and a reason in the error string; onConnect then gives the opening messages
 * and repliesTo the answers to one request type. Many assertions compare just the type numbers,
 * through typesOf, while field values are read back by decoding a message's archive record. A
 * scenario remembers how far its turns have got, so the order and number of repliesTo calls
 * matter.
 */
#include "AssistantScenario.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "qorlib/ArchiveFormat.h"

namespace {

using assistant::AssistantScenario;

std::vector<int32_t> typesOf(const std::vector<std::unique_ptr<Qor::QorMQ_Msg>>& messages)
{
    std::vector<int32_t> types;
    for (const auto& msg : messages)
        types.push_back(msg->GetType());
    return types;
}

TEST(AssistantScenarioTest, TheBuiltInScenarioReportsTheStartAndAnswersTheRegistration)
{
    std::string error;
    auto scenario = AssistantScenario::parse(AssistantScenario::defaultScenarioText(), error);
    ASSERT_TRUE(scenario) << error;
    const auto start = scenario->onConnect(4321);
    ASSERT_EQ(typesOf(start), std::vector<int32_t> { 40001 });
    const auto record = Qor::Archive::DecodeArchiveRecord({ start[0]->GetData(), start[0]->GetDataLength() });
    ASSERT_TRUE(record);
    // std::get throws if the field holds another type, so the line checks that ProcessID is an
    // unsigned 32-bit number as well as that it equals the 4321 given to onConnect.
    EXPECT_EQ(std::get<uint32_t>(record->findField("ProcessID")->value), 4321u) << "the program's own id by default";
    EXPECT_EQ(std::get<std::string>(record->findField("ProcessName")->value), "VelaAssistant");
    EXPECT_EQ(typesOf(scenario->repliesTo(40101, 1)), (std::vector<int32_t> { 40102, 40103, 40115 }));
    // A request type the scenario has no entry for gets an empty list, not an error.
    EXPECT_TRUE(scenario->repliesTo(40999, 1).empty());
}

TEST(AssistantScenarioTest, NamedFieldsAreSentAndMissingOnesAreZeroOrEmpty)
{
    std::string error;
    auto scenario = AssistantScenario::parse(
        R"({ "replies": { "40110": [ { "type": 40114, "CallID": "c9", "NeedRing": 1 } ] } })", error);
    ASSERT_TRUE(scenario) << error;
    const auto replies = scenario->repliesTo(40110, 1);
    ASSERT_EQ(replies.size(), 1u);
    const auto record = Qor::Archive::DecodeArchiveRecord({ replies[0]->GetData(), replies[0]->GetDataLength() });
    ASSERT_TRUE(record);
    EXPECT_EQ(std::get<std::string>(record->findField("CallID")->value), "c9");
    // The scenario text leaves PeerURI out; the encoded record still has the field.
    EXPECT_EQ(std::get<std::string>(record->findField("PeerURI")->value), "");
    EXPECT_EQ(std::get<int32_t>(record->findField("NeedRing")->value), 1);
}

// The demo day's phone: registered, a call placed that rings and connects,
// hung up, then a call that comes in and is declined.
TEST(AssistantScenarioTest, TheDemoScenarioConnectsTheDialledCallAndRingsAnotherAfterTheHangUp)
{
    std::ifstream file(std::string(VELA_HOST_SCENARIO_DIR) + "/../assistant/scenarios/demo.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    auto scenario = AssistantScenario::parse(text.str(), error);
    ASSERT_TRUE(scenario) << error;
    EXPECT_EQ(typesOf(scenario->repliesTo(40101, 1)), (std::vector<int32_t> { 40102, 40103, 40115 }));
    EXPECT_EQ(typesOf(scenario->repliesTo(40110, 1)), (std::vector<int32_t> { 40111, 40115, 40112, 40112, 40115 }));
    EXPECT_EQ(typesOf(scenario->repliesTo(40108, 1)), (std::vector<int32_t> { 40109, 40113, 40115, 40114, 40112 }))
        << "the hang-up ends the call and another one rings";
    // The same request as the line before gets a shorter answer: the first call used up the first
    // turn, so swapping or repeating these calls changes what is returned.
    EXPECT_EQ(typesOf(scenario->repliesTo(40108, 1)), (std::vector<int32_t> { 40109, 40113, 40115 })) << "the decline ends it";
}

TEST(AssistantScenarioTest, AReplyOfTurnsAnswersEachRequestWithItsTurnAndTheLastTurnTheRest)
{
    std::string error;
    auto scenario = AssistantScenario::parse(R"({ "replies": {
        "40108": [ [ { "type": 40109 }, { "type": 40113 }, { "type": 40114 } ], [ { "type": 40109 } ], [] ],
        "40110": [ { "type": 40111 }, { "type": 40112 } ] } })", error);
    ASSERT_TRUE(scenario) << error;
    // Three turns are written and four requests made: three messages, then one, then none from the
    // empty last turn, and none again because that last turn repeats.
    const std::vector<std::vector<int32_t>> expected { { 40109, 40113, 40114 }, { 40109 }, {}, {} };
    for (size_t request = 0; request < expected.size(); ++request)
        EXPECT_EQ(typesOf(scenario->repliesTo(40108, 1)), expected[request]) << "request " << request;
    for (int request = 0; request < 3; ++request)
        EXPECT_EQ(typesOf(scenario->repliesTo(40110, 1)), (std::vector<int32_t> { 40111, 40112 })) << "a plain list answers every time";
}

TEST(AssistantScenarioTest, AScenarioThatIsNotOneIsRefusedWithAReason)
{
    // Beside broken structure the list holds near misses: 40101, a request in the other tests,
    // used as a message to send; a type given as a quoted string; turns mixed with plain messages;
    // and turns nested one level too deep.
    for (const char* bad : { "", "[]", "{ \"onConnect\": 3 }", "{ \"onConnect\": [ { \"type\": 40101 } ] }",
                             "{ \"onConnect\": [ 7 ] }", "{ \"replies\": { \"x\": [] } }", "{ \"replies\": [] }",
                             "{ \"replies\": { \"40101\": [ { \"type\": \"40103\" } ] } }",
                             "{ \"replies\": { \"40108\": [ [ { \"type\": 40109 } ], { \"type\": 40109 } ] } }",
                             "{ \"replies\": { \"40108\": [ [ { \"type\": 40101 } ] ] } }",
                             "{ \"replies\": { \"40108\": [ [ [ { \"type\": 40109 } ] ] ] } }" }) {
        std::string error;
        EXPECT_FALSE(AssistantScenario::parse(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

} // namespace
