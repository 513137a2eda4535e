// vela-host as a person runs it, on scenarios that ask for what no meeting
// is: numbers past its limits, numbers standing for items, a day of idling
// and a hundred thousand steps, and a day that fails with a module's window
// still on screen. Each ends by itself, soon, with a clear line.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/ChildProgram.h"
#include "base/test/OutsideInput.h"
#include "base/test/PlatformTest.h"

namespace host {
namespace {

// Real seconds a run may take here; the sanitizer build is many times slower
// than the release build that the README's timings are for.
constexpr int kLimitSeconds = 120;

// A scenario of those steps.
std::string scenarioOfSteps(const std::vector<std::string>& events)
{
    std::string json = R"({ "events": [ )";
    for (size_t i = 0; i < events.size(); ++i)
        json += (i ? ", " : "") + events[i];
    return json + " ] }";
}

class HostProgramLimitsTest : public base::test::PlatformTest {
protected:
    std::string writeScenario(const std::string& name, const std::string& json) const
    {
        const auto path = (tempDir() / name).string();
        std::ofstream(path) << json;
        return path;
    }

    // The program without a display: the scenario plays on virtual time. Its
    // recordings go to the test's folder, which goes with the test (without
    // --recordings the program makes a folder that it keeps).
    base::test::ChildRun play(const std::string& scenario) const
    {
        base::test::ChildOptions options;
        options.environment = { "VELA_HEADLESS=1", "DISPLAY=" };
        options.limitSeconds = kLimitSeconds;
        return base::test::runChildProgram(VELA_HOST_PROGRAM,
                                           { "--scenario", scenario, "--recordings", tempDir().string() }, options);
    }
};

// Each refused scenario is a run of its own, so that the runs spread over
// the test shards instead of queueing in one.
struct RefusedScenario {
    const char* what;
    std::string (*scenario)();
    const char* error;
};

class HostProgramRefusesTest : public HostProgramLimitsTest, public testing::WithParamInterface<RefusedScenario> { };

std::string refusedFuzzCase(const char* name) { return base::test::fileContents(base::test::fuzzCasesDir() / name); }

const RefusedScenario kRefusedScenarios[] = {
    { "four billion participants", [] { return refusedFuzzCase("scenario-participants-uint32max.json"); },
      "event 1: argument \"myUserId\" is 4294967295: it must be from 1 to 2147483647" },
    { "one participant past the limit",
      [] { return scenarioOfSteps({ R"({ "time": 0, "target": "conf", "event": "meetingJoined", "args": { "myUserId": 7, "participants": 10001 } })" }); },
      "event 1: argument \"participants\" is 10001: it must be from 0 to 10000" },
    { "a user id past the range",
      [] { return scenarioOfSteps({ R"({ "time": 0, "target": "conf", "event": "participantJoins", "args": { "userId": 4294967295 } })" }); },
      "event 1: argument \"userId\" is 4294967295" },
    { "participants' ids past the range",
      [] { return scenarioOfSteps({ R"({ "time": 0, "target": "conf", "event": "meetingJoined", "args": { "myUserId": 2147483000, "participants": 1000 } })" }); },
      "event 1: the participants' user ids would pass 2147483647" },
    { "a step more than a day away",
      [] { return scenarioOfSteps({ R"({ "time": 86401, "target": "pt", "event": "appEvent" })" }); },
      "event 1: \"time\" is more than a day" },
    { "an invitation given as a number", [] { return refusedFuzzCase("scenario-imevent-number-as-object.json"); },
      "event 1: imEvent 9 carries an invitation, not a number" },
    { "a buddy given as a number",
      [] { return scenarioOfSteps({ R"({ "time": 0, "target": "pt", "event": "imEvent", "args": { "event": 1, "value": 64 } })" }); },
      "event 1: imEvent 1 carries a buddy, not a number" },
};

TEST_P(HostProgramRefusesTest, NumbersNoMeetingHasAreRefusedNamingTheStep)
{
    const RefusedScenario& c = GetParam();
    SCOPED_TRACE(c.what);
    const auto run = play(writeScenario("refused.json", c.scenario()));
    ASSERT_TRUE(run.finished) << run.output;
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("error: scenario refused: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("raise"), std::string::npos) << "nothing of it was played";
}

INSTANTIATE_TEST_SUITE_P(Scenarios, HostProgramRefusesTest, testing::ValuesIn(kRefusedScenarios));

TEST_F(HostProgramLimitsTest, ItemsGivenByTheirFieldsReachThePreMeetingModule)
{
    const auto run = play(writeScenario("items.json", scenarioOfSteps({
        R"({ "time": 1, "target": "pt", "event": "imEvent", "args": { "event": 9,
             "invitation": { "senderJID": "ann@example.com", "senderUserName": "Ann", "meetingNumber": 4155550123 } } })",
        R"({ "time": 2, "target": "pt", "event": "imEvent", "args": { "event": 1,
             "buddy": { "jid": "bob@example.com", "screenName": "Bob", "presence": 1, "online": true } } })",
        R"({ "time": 3, "target": "pt", "event": "imEvent", "args": { "event": 4,
             "message": { "from": "bob@example.com", "to": "me@example.com", "text": "hello" } } })",
        R"({ "time": 4, "target": "pt", "event": "imEvent", "args": { "event": 12, "value": 3 } })",
        R"({ "time": 5, "target": "pt", "event": "imEvent", "args": { "event": 21,
             "subscription": { "jid": "carol@example.com", "screenName": "Carol", "type": 1 } } })",
        R"({ "time": 6, "target": "pt", "event": "imEvent", "args": { "event": 24,
             "reminder": { "meetingTitle": "Standup", "meetingNumber": "415 555 0123", "reminderTime": 5 } } })",
    })));
    ASSERT_TRUE(run.finished) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("raise pt imEvent(event=9"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("senderUserName"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("raise pt imEvent(event=1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("raise pt imEvent(event=4"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("raise pt imEvent(event=21"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("raise pt imEvent(event=24"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("host: error"), std::string::npos) << run.output;
}

TEST_F(HostProgramLimitsTest, ADayOfAnIdleMeetingEndsSoon)
{
    const auto run = play(writeScenario("idle-day.json", R"({ "end": 86400, "events": [
        { "time": 1, "target": "conf", "event": "meetingJoined", "args": { "myUserId": 16778240, "participants": 30 } },
        { "time": 2, "target": "conf", "event": "confStatusEvent", "args": { "event": 8, "value": 0 } } ] })"));
    ASSERT_TRUE(run.finished) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("scenario: ended"), std::string::npos) << run.output;
    RecordProperty("seconds", std::to_string(run.seconds));
    EXPECT_LT(run.seconds, 60) << "a day of idle virtual time is skipped, not ticked through";
}

// Twenty thousand steps: long enough that a player adding each step's timer
// in time proportional to those pending (31 s in a release build) would run
// past the bound, short enough to keep the test phase quick under the
// sanitizer. The cost per added timer itself is checked in the base tests.
// The default day cut where the caption typing window is open, then a check
// that fails: the modules end with that window still on screen, and the
// program exits 1 without a fault at exit (the window's views still leave the
// notification centre as the application goes).
TEST_F(HostProgramLimitsTest, ADayFailingWithAModuleWindowOnScreenExitsWithoutAFault)
{
    const std::string day = base::test::fileContents(std::string(VELA_HOST_SCENARIO_DIR) + "/default.json");
    const std::string open = R"("window shown", "window": "Closed Caption - Broadcasting")";
    const size_t at = day.find(open);
    ASSERT_NE(at, std::string::npos) << "the default day no longer opens the caption window";
    const std::string cut = day.substr(0, day.find('\n', at) + 1)
        + R"(    { "time": 302, "expect": "window shown", "window": "No such window" } ] })";
    const auto run = play(writeScenario("failing-day.json", cut));
    ASSERT_TRUE(run.finished) << run.errors;
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("expected window 'No such window' on screen"), std::string::npos) << run.output;
    EXPECT_EQ(run.errors.find("Sanitizer"), std::string::npos) << run.errors;
}

TEST_F(HostProgramLimitsTest, TwentyThousandStepsPlayInLinearTime)
{
    std::string json = R"({ "events": [ { "time": 0, "target": "conf", "event": "meetingJoined", "args": { "myUserId": 100, "participants": 3 } })";
    constexpr int kSteps = 20'000;
    for (int i = 0; i < kSteps; ++i)
        json += R"(, { "time": )" + std::to_string(1 + i * 0.01) + R"(, "target": "pt", "event": "appEvent", "args": { "event": 0, "value": )"
            + std::to_string(i) + " } }";
    json += " ] }";
    const auto run = play(writeScenario("long.json", json));
    ASSERT_TRUE(run.finished) << run.output.substr(0, 2000);
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    EXPECT_NE(run.output.find("scenario: ended"), std::string::npos);
    RecordProperty("seconds", std::to_string(run.seconds));
    EXPECT_LT(run.seconds, 60);
}

} // namespace
} // namespace host
