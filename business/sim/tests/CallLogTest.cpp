#include "sim/CallLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sim/Recorder.h"

namespace sim {
namespace {

enum class Kind : int { First = 3 };

TEST(CallLogTest, ArgumentsReadTheSameOnEveryRun)
{
    int object = 0;
    const int* none = nullptr;
    const char* noText = nullptr;
    struct Case {
        std::string formatted;
        const char* expected;
    };
    const Case cases[] = {
        { formatArgument(true), "true" },
        { formatArgument(-3), "-3" },
        { formatArgument(UINT32_MAX), "4294967295" },
        { formatArgument(Kind::First), "3" },
        { formatArgument(&object), "object" },
        { formatArgument(none), "null" },
        { formatArgument(noText), "null" },
        { formatArgument("Sign In"), "\"Sign In\"" },
        { formatArgument(Qor::CStringT<char>("a\"b\\c")), "\"a\\\"b\\\\c\"" },
        { formatArgument(std::string("two\nlines\t\x01")), "\"two\\nlines\\t\\x01\"" },
        { formatArguments(), "" },
        { formatArguments(1, "x", false), "1, \"x\", false" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.formatted, c.expected);
}

TEST(CallLogTest, EntriesKeepTheirOrderAndReadAsOneLineEach)
{
    CallLog log;
    log.record("ITNPTAppAPI", 8, "RegisterSink", static_cast<void*>(&log));
    Recorder user(log, "user 7");
    user.log("IQorUser", 29, "IsPureCallInUser");
    log.record("ITNPTAppAPI", 8, "RegisterSink", nullptr);

    EXPECT_EQ(log.lines(), (std::vector<std::string> {
                               "ITNPTAppAPI#8 RegisterSink(object)",
                               "IQorUser[user 7]#29 IsPureCallInUser()",
                               "ITNPTAppAPI#8 RegisterSink(null)",
                           }));
    EXPECT_EQ(log.count("ITNPTAppAPI", 8), 2u);
    EXPECT_EQ(log.last("ITNPTAppAPI", 8)->arguments, "null");
    EXPECT_EQ(log.callsOf("IQorUser", "IsPureCallInUser").size(), 1u);
    EXPECT_EQ(log.count("ITNPTAppAPI", 9), 0u);
    EXPECT_FALSE(log.last("ITNPTAppAccountAPI", 8)) << "the same slot of another table is another call";

    log.clear();
    EXPECT_EQ(log.size(), 0u);
}

TEST(CallLogTest, TheListenerSeesEachCallAsItIsMadeUntilRemoved)
{
    CallLog log;
    std::vector<std::string> heard;
    log.setListener([&](const CallRecord& record) {
        heard.push_back(record.text());
        EXPECT_EQ(log.size(), heard.size()) << "the entry is in the log when the listener hears it";
    });
    log.record("IQorConfMgrAPI", 11, "HandleConfCmd", 2);
    log.record("IQorConfMgrAPI", 10, "HandleUserCmd", 1, 16778240u);
    log.setListener({});
    log.record("IQorConfMgrAPI", 11, "HandleConfCmd", 3);

    EXPECT_EQ(heard, (std::vector<std::string> {
                         "IQorConfMgrAPI#11 HandleConfCmd(2)",
                         "IQorConfMgrAPI#10 HandleUserCmd(1, 16778240)",
                     }));
    EXPECT_EQ(log.size(), 3u);
}

} // namespace
} // namespace sim
