/*
 * Checks how calls on the simulated objects are written to a CallLog, counted, kept and passed to
 * listeners, and how TypedCallLog gives them back by member pointer. The CallLogTest cases each
 * make their own log and hand it to the simulated objects, whose operations then record themselves
 * in it. The TypedCallLogTest cases share a static Layer that the fixture makes before each test
 * and drops after it. Expected lines carry the slot number, so moving an operation within its
 * interface changes them.
 */
#include "sim/CallLog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "business/ITNPTAppSink.h"
#include "sim/SimConfApp.h"
#include "sim/SimPTApp.h"
#include "sim/test/TypedCallLog.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;
using test::TypedCallLog;

// The value is not zero, so the "3" expected below shows that an enum is written as its own
// number.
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
    // A pointer reads as "object" or "null", since an address would differ between runs. Quotes,
    // backslashes and control characters come out escaped, so that a text stays on one line: a
    // newline becomes the two characters \n, and the byte 1 becomes \x01.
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

TEST(CallLogTest, NamesAndSlotsComeFromTheMemberPointer)
{
    EXPECT_EQ(typeName<IQorConfMgrAPI>(), "IQorConfMgrAPI");
    EXPECT_EQ(memberName<&IQorConfMgrAPI::HandleUserCmd>(), "HandleUserCmd");
    EXPECT_EQ(memberName<&ITNPTAppAPI::RegisterSink>(), "RegisterSink");
    // RegisterSink is named through ITNPTAppAPI, but a pointer to an inherited member has the type
    // of the class that declares it. The key therefore holds ITNPTAppPrimaryAPI, and both ways of
    // naming the operation lead to one key.
    const OperationKey key = operationKey(&ITNPTAppAPI::RegisterSink);
    EXPECT_EQ(key.table, typeid(ITNPTAppPrimaryAPI)) << "the table that declares it";
    EXPECT_EQ(key.slot, Qor::slotIndex(&ITNPTAppPrimaryAPI::RegisterSink));
    // Two operations of one interface, so it is the slot that must tell the keys apart. The next
    // check compares the tables alone, because a slot number means something only within its
    // table.
    EXPECT_NE(operationKey(&IQorConfMgrAPI::HandleConfCmd), operationKey(&IQorConfMgrAPI::HandleUserCmd));
    EXPECT_NE(operationKey(&ITNPTAppAccountAPI::GetUserService).table, operationKey(&ITNPTAppAPI::GetMeetingHelper).table)
        << "one object, two tables";
    static_assert(std::is_same_v<ArgumentsOf<decltype(&ITNPTAppAPI::GetBossInfo)>, std::tuple<int32_t>>,
                  "an out-parameter is an answer, not an argument");
    static_assert(std::is_same_v<ArgumentsOf<decltype(&IQorConfMgrAPI::ReportConfResultCode)>,
                                 std::tuple<QorString, int32_t, int32_t>>);
}

TEST(CallLogTest, ACountingLogKeepsNothingAndTellsNoListenerButCountsEveryCall)
{
    CallLog log;
    SimConfApp confApp(log);
    int heard = 0;
    log.setListener([&](const CallRecord&) { ++heard; });
    // This call is kept and heard, as counting only is not on yet: one entry, one heard, total 1.
    confApp.addUser(7).IsPureCallInUser();
    // Switching to counting drops the entry already kept but not its count, so the two calls that
    // follow bring the total to 3.
    log.setCountOnly(true);
    EXPECT_EQ(log.size(), 0u) << "what was kept goes";
    confApp.ReportConfResultCode("1000", 1, 2);
    confApp.addUser(8).IsPureCallInUser();
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(heard, 1) << "only the call made before counting";
    EXPECT_EQ(log.total(), 3u);

    // Keeping starts again from here: the two calls made while counting never appear in lines(),
    // yet this one raises the total to 4.
    log.setCountOnly(false);
    confApp.ReportConfResultCode("1000", 1, 2);
    EXPECT_EQ(log.lines(), (std::vector<std::string> { "IQorConfMgrAPI#109 ReportConfResultCode(\"1000\", 1, 2)" }));
    EXPECT_EQ(log.total(), 4u);
    log.clear();
    EXPECT_EQ(log.total(), 0u);
}

// Only-counted calls come from the log's own thread and from others at once;
// none is lost, and a clear from another thread starts the count again.
TEST(CallLogTest, CallsCountedFromSeveralThreadsAtOnceAreAllCounted)
{
    CallLog log;
    // Set before the threads start, so that the mode does not change while they count.
    log.setCountOnly(true);
    constexpr int kThreads = 4;
    constexpr int kCalls = 20000;
    std::vector<std::thread> others;
    for (int t = 0; t < kThreads; ++t)
        others.emplace_back([&] {
            for (int i = 0; i < kCalls; ++i)
                log.count();
        });
    for (int i = 0; i < kCalls; ++i)
        log.count();
    // The joins come before total() is read, so every count has been made by then.
    for (auto& thread : others)
        thread.join();
    // Four threads and this one make 5 * 20000 = 100000 calls. The uint64_t keeps the comparison
    // unsigned on both sides.
    EXPECT_EQ(log.total(), uint64_t { kThreads + 1 } * kCalls);

    // Joined at once: the clear is over before the next line reads the total.
    std::thread([&] { log.clear(); }).join();
    EXPECT_EQ(log.total(), 0u);
    log.count();
    std::thread([&] { log.count(); }).join();
    EXPECT_EQ(log.total(), 2u);
    // With no entry kept, firstKept() equals the total: the index the next call would get.
    EXPECT_EQ(log.firstKept(), 2u) << "nothing kept while counting";
}

TEST(CallLogTest, EntriesKeepTheirOrderAndReadAsOneLineEach)
{
    CallLog log;
    SimPTApp ptApp(log);
    SimConfApp confApp(log);
    ptApp.RegisterSink(nullptr);
    confApp.addUser(7).IsPureCallInUser();
    confApp.ReportConfResultCode("1000", 1, 2);

    // A line reads interface, object in brackets if it has a name, slot, operation and arguments.
    // RegisterSink stands under ITNPTAppPrimaryAPI, the interface that declares it.
    EXPECT_EQ(log.lines(), (std::vector<std::string> {
                               "ITNPTAppPrimaryAPI#8 RegisterSink(null)",
                               "IQorUser[user 7]#29 IsPureCallInUser()",
                               "IQorConfMgrAPI#109 ReportConfResultCode(\"1000\", 1, 2)",
                           }));
    log.clear();
    EXPECT_EQ(log.size(), 0u);
}

TEST(CallLogTest, TheListenerSeesEachCallAsItIsMadeUntilRemoved)
{
    CallLog log;
    SimConfApp confApp(log);
    std::vector<std::string> heard;
    // The text is pushed before the sizes are compared, so on the first call both are 1. A log
    // that told its listener before storing the record would show 0 against 1.
    log.setListener([&](const CallRecord& record) {
        heard.push_back(record.text());
        EXPECT_EQ(log.size(), heard.size()) << "the entry is in the log when the listener hears it";
    });
    confApp.HandleConfCmd(2);
    confApp.HandleUserCmd(1, 16778240);
    // An empty function removes the listener. The call after it is still logged, hence three
    // entries but two heard.
    log.setListener({});
    confApp.HandleConfCmd(3);

    EXPECT_EQ(heard, (std::vector<std::string> {
                         "IQorConfMgrAPI#11 HandleConfCmd(2)",
                         "IQorConfMgrAPI#10 HandleUserCmd(1, 16778240)",
                     }));
    EXPECT_EQ(log.size(), 3u);
}

// A long or large meeting makes more calls than anyone needs kept: a log
// with a limit keeps the latest, still counting every call.
TEST(CallLogTest, ALogWithALimitKeepsOnlyTheLatestCallsAndCountsThemAll)
{
    CallLog log;
    SimConfApp confApp(log);
    log.setKeptLimit(3);
    // Each argument equals the call's index from zero, so the kept lines show which calls
    // survived: 10000 made less 3 kept puts the first at 9997.
    for (int32_t command = 0; command < 10'000; ++command)
        confApp.HandleConfCmd(command);

    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(log.total(), 10'000u);
    EXPECT_EQ(log.firstKept(), 9'997u) << "the calls before were only counted";
    EXPECT_EQ(log.lines(), (std::vector<std::string> { "IQorConfMgrAPI#11 HandleConfCmd(9997)",
                                                       "IQorConfMgrAPI#11 HandleConfCmd(9998)",
                                                       "IQorConfMgrAPI#11 HandleConfCmd(9999)" }));
    // A lower limit takes effect at once, without waiting for another call.
    log.setKeptLimit(1);
    EXPECT_EQ(log.lines(), (std::vector<std::string> { "IQorConfMgrAPI#11 HandleConfCmd(9999)" })) << "the oldest go first";
    // Raising the limit brings nothing back: the one entry left and the new call make two.
    log.setKeptLimit(CallLog::kKeepAll);
    confApp.HandleConfCmd(1);
    EXPECT_EQ(log.size(), 2u);
    log.clear();
    EXPECT_EQ(log.firstKept(), 0u);
}

// Keeping nothing, the log still tells its listeners every call, written out;
// with no one listening either, the calls are only counted.
TEST(CallLogTest, ALogThatKeepsNothingWritesCallsOutOnlyForItsListeners)
{
    CallLog log;
    SimConfApp confApp(log);
    log.setKeptLimit(0);
    // A limit of zero and no listener: nobody would read a record, so none is wanted.
    EXPECT_FALSE(log.wantsRecords());
    std::vector<std::string> heard;
    const auto id = log.addListener([&](const CallRecord& record) { heard.push_back(record.text()); });
    EXPECT_TRUE(log.wantsRecords());
    confApp.HandleUserCmd(1, 16778240);
    log.removeListener(id);
    EXPECT_FALSE(log.wantsRecords());
    // Made after the listener is gone, this call adds only to the total. Both calls then lie
    // before firstKept(), which is 2.
    confApp.HandleConfCmd(2);

    EXPECT_EQ(heard, (std::vector<std::string> { "IQorConfMgrAPI#10 HandleUserCmd(1, 16778240)" }));
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(log.total(), 2u);
    EXPECT_EQ(log.firstKept(), 2u);
}

TEST(CallLogTest, EveryListenerHearsEachCallTheOneSetFirstUntilEachIsRemoved)
{
    CallLog log;
    SimConfApp confApp(log);
    std::vector<std::string> heard;
    const auto first = log.addListener([&](const CallRecord& record) { heard.push_back("first " + record.operation); });
    log.addListener([&](const CallRecord& record) { heard.push_back("second " + record.operation); });
    // Set last but heard first: the listener from setListener goes ahead of the added ones, which
    // follow in the order they were added.
    log.setListener([&](const CallRecord& record) { heard.push_back("set " + record.operation); });
    confApp.HandleConfCmd(1);
    log.removeListener(first);
    // This clears only the listener that was set. "first" went by its id, so "second" alone hears
    // the next call.
    log.setListener({});
    confApp.HandleUserCmd(1, 2);

    EXPECT_EQ(heard, (std::vector<std::string> { "set HandleConfCmd", "first HandleConfCmd", "second HandleConfCmd",
                                                 "second HandleUserCmd" }));
}

// The failure checks below run their statements through gtest-spi, which
// cannot see local variables: the log and the objects live in a static that
// each test makes afresh and ends.
struct Layer {
    // The log must stay the first member: the two objects below take it when they are built, and
    // members are destroyed in reverse order, so it outlives them.
    CallLog log;
    SimPTApp ptApp { log };
    SimConfApp confApp { log };
};

// Gives each test a new Layer, so that no call recorded by one test is counted in the next.
class TypedCallLogTest : public ::testing::Test {
protected:
    void SetUp() override { s_layer = std::make_unique<Layer>(); }
    void TearDown() override { s_layer.reset(); }

    // Static, like layer(), so that the statements inside EXPECT_NONFATAL_FAILURE can call it
    // without a fixture object.
    static TypedCallLog calls() { return TypedCallLog(s_layer->log); }
    static Layer& layer() { return *s_layer; }

private:
    static inline std::unique_ptr<Layer> s_layer;
};

TEST_F(TypedCallLogTest, ArgumentsComeBackAsTheirTypesAndCompareByValue)
{
    class Sink : public ITNPTAppSink { } sink;
    layer().ptApp.RegisterSink(&sink);
    layer().confApp.HandleUserCmd(3, 16778240);
    const std::string code = "1000";
    // The QorString is a temporary that ends with this statement, so the record read back below
    // must hold a string of its own.
    layer().confApp.ReportConfResultCode(QorString(code.c_str()), -1, 2);

    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(3, 16778240u));
    EXPECT_EQ(calls().last(&ITNPTAppAPI::RegisterSink).arg<0>(), &sink);
    const auto report = calls().last(&IQorConfMgrAPI::ReportConfResultCode);
    EXPECT_EQ(report.arg<0>(), QorString("1000")) << "a text compares by its characters, not its buffer";
    EXPECT_EQ(report.arguments, std::tuple(QorString("1000"), -1, 2));
    EXPECT_EQ(report.text, "IQorConfMgrAPI#109 ReportConfResultCode(\"1000\", -1, 2)");
}

TEST_F(TypedCallLogTest, CallsAreCountedPerOperationAndPerObject)
{
    layer().confApp.HandleConfCmd(1);
    layer().confApp.HandleConfCmd(2);
    layer().confApp.addUser(7).IsH323User();
    layer().confApp.addUser(8).IsH323User();
    // User 8 is added a second time under the same id. Both calls are found under "user 8", and
    // user 7's call is left out of that count.
    layer().confApp.addUser(8).IsH323User();

    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleConfCmd), 2u);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 0u);
    const auto commands = calls().calls(&IQorConfMgrAPI::HandleConfCmd);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].arg<0>(), 1);
    EXPECT_EQ(commands[1].arg<0>(), 2);
    EXPECT_EQ(calls().calls(&IQorUser::IsH323User, "user 8").size(), 2u);
    EXPECT_EQ(calls().last(&IQorUser::IsH323User).object, "user 8");
}

TEST_F(TypedCallLogTest, AWrongExpectedArgumentFailsTheTest)
{
    layer().confApp.HandleUserCmd(3, 16778240);
    // EXPECT_NONFATAL_FAILURE passes only if its statement fails exactly once with a message
    // holding the given text. Here the expected argument is one too high, 16778241 against the
    // recorded 16778240, and the message must show it.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(3, 16778241u)),
                            "16778241");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arg<0>(), 4), "Which is: 3");
}

TEST_F(TypedCallLogTest, AnOperationTheLayerDoesNotRecordFailsInsteadOfCountingNothing)
{
    // The call is really made, so a plain count of 0 would mislead. In the check below count()
    // itself must report the failure and still return 0: if it returned something else, EXPECT_EQ
    // would add a second failure and the check would not pass.
    layer().confApp.Reserved_9();
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(calls().count(&IQorConfMgrAPI::Reserved_9), 0u),
                            "IQorConfMgrAPI slot 9 is not an operation the simulated business layer records");
    EXPECT_NONFATAL_FAILURE(calls().last(&IQorConfMgrAPI::Reserved_12), "IQorConfMgrAPI slot 12 is not an operation");
    EXPECT_NONFATAL_FAILURE(calls().calls(&IQorVideoPreferenceAPI::VideoPreferenceReserved_0), "is not an operation");
}

TEST_F(TypedCallLogTest, TheLastCallOfAnOperationNeverCalledFailsAndNamesIt)
{
    // The operation is one the layer records, but this test has not called it. last() has no
    // record to give, so it fails the test, whereas count() has a true answer, 0.
    EXPECT_NONFATAL_FAILURE(calls().last(&IQorConfMgrAPI::HandleUserCmd),
                            "no call of IQorConfMgrAPI::HandleUserCmd was recorded");
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 0u) << "counting none is no failure";
}

} // namespace
} // namespace sim
