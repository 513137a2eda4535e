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
    const auto scenario = AssistantScenario::parse(AssistantScenario::defaultScenarioText(), error);
    ASSERT_TRUE(scenario) << error;
    const auto start = scenario->onConnect(4321);
    ASSERT_EQ(typesOf(start), std::vector<int32_t> { 40001 });
    const auto record = Qor::Archive::DecodeArchiveRecord({ start[0]->GetData(), start[0]->GetDataLength() });
    ASSERT_TRUE(record);
    EXPECT_EQ(std::get<uint32_t>(record->findField("ProcessID")->value), 4321u) << "the program's own id by default";
    EXPECT_EQ(std::get<std::string>(record->findField("ProcessName")->value), "VelaAssistant");
    EXPECT_EQ(typesOf(scenario->repliesTo(40101, 1)), (std::vector<int32_t> { 40102, 40103, 40115 }));
    EXPECT_TRUE(scenario->repliesTo(40999, 1).empty());
}

TEST(AssistantScenarioTest, NamedFieldsAreSentAndMissingOnesAreZeroOrEmpty)
{
    std::string error;
    const auto scenario = AssistantScenario::parse(
        R"({ "replies": { "40110": [ { "type": 40114, "CallID": "c9", "NeedRing": 1 } ] } })", error);
    ASSERT_TRUE(scenario) << error;
    const auto replies = scenario->repliesTo(40110, 1);
    ASSERT_EQ(replies.size(), 1u);
    const auto record = Qor::Archive::DecodeArchiveRecord({ replies[0]->GetData(), replies[0]->GetDataLength() });
    ASSERT_TRUE(record);
    EXPECT_EQ(std::get<std::string>(record->findField("CallID")->value), "c9");
    EXPECT_EQ(std::get<std::string>(record->findField("PeerURI")->value), "");
    EXPECT_EQ(std::get<int32_t>(record->findField("NeedRing")->value), 1);
}

TEST(AssistantScenarioTest, TheDemoScenarioPlaysAnIncomingCallAfterTheRegistration)
{
    std::ifstream file(std::string(VELA_HOST_SCENARIO_DIR) + "/../assistant/scenarios/demo.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    const auto scenario = AssistantScenario::parse(text.str(), error);
    ASSERT_TRUE(scenario) << error;
    EXPECT_EQ(typesOf(scenario->repliesTo(40101, 1)), (std::vector<int32_t> { 40102, 40103, 40115, 40114 }));
}

TEST(AssistantScenarioTest, AScenarioThatIsNotOneIsRefusedWithAReason)
{
    for (const char* bad : { "", "[]", "{ \"onConnect\": 3 }", "{ \"onConnect\": [ { \"type\": 40101 } ] }",
                             "{ \"onConnect\": [ 7 ] }", "{ \"replies\": { \"x\": [] } }", "{ \"replies\": [] }",
                             "{ \"replies\": { \"40101\": [ { \"type\": \"40103\" } ] } }" }) {
        std::string error;
        EXPECT_FALSE(AssistantScenario::parse(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

} // namespace
