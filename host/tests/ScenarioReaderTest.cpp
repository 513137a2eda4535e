/*
 * Checks how ScenarioReader turns JSON text or a file into a Scenario, and how it refuses faulty
 * input. A result carries either a scenario or an error text, so tests look at the scenario before
 * using it and otherwise search the error for an expected fragment. Steps come out sorted by time,
 * with the named arguments put into the slots that SinkEventCatalog lists for the event. Other
 * tests hold the built-in default against its file and read each kind of the catalogue back.
 */
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "base/test/OutsideInput.h"
#include "base/test/PlatformTest.h"
#include "host/Scenario.h"
#include "host/SinkEventCatalog.h"

namespace host {
namespace {

class ScenarioReaderTest : public base::test::PlatformTest { };

// The folder comes from a macro that the build has to define.
std::string scenarioFile(const char* name) { return std::string(VELA_HOST_SCENARIO_DIR) + "/" + name; }

// The scenario's sink events, in order.
std::vector<ScenarioEvent> sinkEventsOf(const Scenario& scenario)
{
    std::vector<ScenarioEvent> events;
    // A step can be something other than a sink event; those are passed over, so the result may be
    // shorter than the list of steps.
    for (const auto& step : scenario.steps)
        if (const auto* event = std::get_if<ScenarioEvent>(&step))
            events.push_back(*event);
    return events;
}

TEST_F(ScenarioReaderTest, TheBuiltInDefaultIsTheDefaultFileAndRaisesOnBothSinks)
{
    // The default exists twice, as a file and built into the host, and this test keeps the two the
    // same: whoever changes one has to change the other.
    const auto fromFile = ScenarioReader::readFile(scenarioFile("default.json"));
    ASSERT_TRUE(fromFile.scenario) << fromFile.error;
    const Scenario builtIn = ScenarioReader::builtInDefault();

    const auto events = sinkEventsOf(builtIn);
    const auto eventsInFile = sinkEventsOf(*fromFile.scenario);
    // All steps are counted, but only the sink events are compared one by one. Equal counts are
    // asserted first because the loop uses one index for both lists.
    ASSERT_EQ(builtIn.steps.size(), fromFile.scenario->steps.size());
    ASSERT_EQ(events.size(), eventsInFile.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, eventsInFile[i].kind);
        EXPECT_EQ(events[i].arguments, eventsInFile[i].arguments);
    }
    EXPECT_EQ(builtIn.endTime, fromFile.scenario->endTime);
    // The default has to exercise the pre-meeting and the in-meeting sink, so an edit that drops
    // all events of one of them fails here.
    auto raisesOn = [&](SinkTarget target) {
        return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.target == target; });
    };
    EXPECT_TRUE(raisesOn(SinkTarget::PreMeeting));
    EXPECT_TRUE(raisesOn(SinkTarget::InMeeting));
    // Steps are in order of time, so the last one is the latest; the end has to leave some time
    // after it.
    EXPECT_GT(builtIn.endTime, stepTime(builtIn.steps.back()));
}

TEST_F(ScenarioReaderTest, ReadsEventsInTimeOrderWithNamedArgumentsInSlotOrder)
{
    // The file's order is deliberately not the order of time, and the roster event names its
    // arguments in reverse, so neither can come out right by merely being passed through.
    const auto result = ScenarioReader::readText(R"({
        "name": "order",
        "events": [
            { "time": 2, "target": "conf", "event": "rosterEvent", "args": { "change": 3, "userId": 7, "event": 2 } },
            { "time": 0.5, "target": "pt", "event": "appEvent", "args": { "value": 4294967295 } },
            { "time": 2, "target": "conf", "event": "chatMessage", "args": { "text": "hi" } },
            { "time": 1, "target": "conf", "event": "ptUserLogin", "args": { "code": -5 } }
        ] })");
    ASSERT_TRUE(result.scenario) << result.error;
    const auto events = sinkEventsOf(*result.scenario);
    // Asserted because the checks below index up to 3.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(result.scenario->name, "order");

    // By time; events of one time keep the file's order.
    EXPECT_EQ(events[0].kind, "appEvent");
    EXPECT_EQ(events[1].kind, "ptUserLogin");
    EXPECT_EQ(events[2].kind, "rosterEvent");
    EXPECT_EQ(events[3].kind, "chatMessage");

    // A left-out argument is 0; the largest unsigned value is kept as it is.
    EXPECT_EQ(events[0].arguments, (base::Array { uint32_t { 0 }, uint32_t { 4294967295u } }));
    // The code is a signed type, so -5 is kept; for the unsigned event numbers a negative value is
    // refused.
    EXPECT_EQ(events[1].arguments, (base::Array { int32_t { -5 } }));
    // Written as change 3, userId 7, event 2, but stored in the order of the catalogue: 2, 7, 3.
    EXPECT_EQ(events[2].arguments, (base::Array { uint32_t { 2 }, uint32_t { 7 }, uint32_t { 3 } }));
    // Only the text was given; the second slot is filled with 0.
    EXPECT_EQ(events[3].arguments, (base::Array { std::string("hi"), uint32_t { 0 } }));
    EXPECT_EQ(events[3].target, SinkTarget::InMeeting);
    // Without "end" the scenario ends a second after its last event.
    EXPECT_DOUBLE_EQ(result.scenario->endTime, 2 + ScenarioReader::kDefaultTail);
}

TEST_F(ScenarioReaderTest, AnEmptyListIsAScenarioThatEndsAtOnce)
{
    const auto result = ScenarioReader::readText(R"({ "events": [] })");
    ASSERT_TRUE(result.scenario) << result.error;
    EXPECT_TRUE(result.scenario->steps.empty());
    // With no events the default tail counts from 0.
    EXPECT_DOUBLE_EQ(result.scenario->endTime, ScenarioReader::kDefaultTail);
}

TEST_F(ScenarioReaderTest, RefusesAFaultyScenarioWholeWithAnErrorNamingTheFault)
{
    struct Case {
        std::string text;
        // Only a fragment of the error, so the wording around it may change.
        const char* error;
    };
    // Some cases differ only in where they fail. 1e9 is a valid number but more than a day, while
    // 1e400 is too large for a double and fails as JSON. 3000000000 would fit an unsigned 32-bit
    // integer, not the signed code. 9223372036854775808 and 18446744073709551616 are one past the
    // largest signed and unsigned 64-bit integers, -9223372036854775809 one below the smallest.
    // The 1000 nested lists are properly closed, so it is their depth that is refused. The last
    // case is no raw string because it needs a real 0xFF byte, which UTF-8 never contains.
    const Case cases[] = {
        { R"({ "events": [ )", "not valid JSON" },
        { R"({ "events": [], "events": [] })", "not valid JSON" },
        { R"([])", "must be a JSON object" },
        { R"({ "name": "x" })", "no \"events\" list" },
        { R"({ "events": [], "speed": 2 })", "unknown key \"speed\"" },
        { R"({ "events": [ 3 ] })", "event 1: must be an object" },
        { R"({ "events": [ { "target": "pt", "event": "appEvent" } ] })", "event 1: has no \"time\"" },
        { R"({ "events": [ { "time": -1, "target": "pt", "event": "appEvent" } ] })", "event 1: \"time\" is negative (-1)" },
        { R"({ "events": [ { "time": "soon", "target": "pt", "event": "appEvent" } ] })", "\"time\" must be a number" },
        { R"({ "events": [ { "time": 1e9, "target": "pt", "event": "appEvent" } ] })", "more than a day" },
        { R"({ "events": [ { "time": 0, "target": "pt", "event": "appEvent" },
                          { "time": 0, "target": "web", "event": "appEvent" } ] })",
          "event 2: \"target\" must be \"pt\" or \"conf\"" },
        { R"({ "events": [ { "time": 0, "target": "conf", "event": "nope" } ] })", "unknown event \"nope\" for target conf" },
        // A kind of the other sink is not a kind of this one.
        { R"({ "events": [ { "time": 0, "target": "pt", "event": "rosterEvent" } ] })", "unknown event \"rosterEvent\" for target pt" },
        { R"({ "events": [ { "time": 0, "target": "pt", "event": "appEvent", "when": 1 } ] })", "unknown key \"when\"" },
        { R"({ "events": [ { "time": 0, "target": "pt", "event": "appEvent", "args": [ 1 ] } ] })", "\"args\" must be an object" },
        { R"({ "events": [ { "time": 0, "target": "pt", "event": "appEvent", "args": { "evnt": 1 } } ] })",
          "has no argument \"evnt\"" },
        { R"({ "events": [ { "time": 0, "target": "pt", "event": "appEvent", "args": { "event": -1 } } ] })",
          "argument \"event\" must be a whole number from 0 to 4294967295" },
        { R"({ "events": [ { "time": 0, "target": "pt", "event": "appEvent", "args": { "event": 4294967296 } } ] })",
          "from 0 to 4294967295" },
        { R"({ "events": [ { "time": 0, "target": "pt", "event": "appEvent", "args": { "event": 1.5 } } ] })",
          "from 0 to 4294967295" },
        { R"({ "events": [ { "time": 0, "target": "conf", "event": "ptUserLogin", "args": { "code": 3000000000 } } ] })",
          "from -2147483648 to 2147483647" },
        { R"({ "events": [ { "time": 0, "target": "conf", "event": "chatMessage", "args": { "text": 5 } } ] })",
          "argument \"text\" must be text" },
        { R"({ "events": [ { "time": 0, "target": "conf", "event": "showMeetingUI", "args": { "show": 1 } } ] })",
          "must be true or false" },
        { R"({ "end": 1, "events": [ { "time": 2, "target": "pt", "event": "appEvent" } ] })", "\"end\" comes before the last event" },
        { R"({ "end": -2, "events": [] })", "\"end\" is negative" },
        // Past every integer type: once an exception of the JSON library that ended the host.
        { R"({ "events": [ { "time": 0, "target": "pt", "event": "appEvent", "args": { "event": 9223372036854775808 } } ] })",
          "from 0 to 4294967295" },
        { R"({ "events": [ { "time": 0, "target": "pt", "event": "appEvent", "args": { "event": 18446744073709551616 } } ] })",
          "from 0 to 4294967295" },
        { R"({ "events": [ { "time": 0, "target": "conf", "event": "ptUserLogin", "args": { "code": -9223372036854775809 } } ] })",
          "from -2147483648 to 2147483647" },
        { R"({ "events": [ { "time": 1e400, "target": "pt", "event": "appEvent" } ] })", "not valid JSON" },
        { std::string(1000, '[') + std::string(1000, ']'), "not valid JSON" },
        { "{ \"name\": \"\xff\", \"events\": [] }", "not valid UTF-8" },
    };
    for (const auto& c : cases) {
        const auto result = ScenarioReader::readText(c.text);
        // Refused whole: one faulty event leaves no scenario at all, not one with the good events
        // only.
        EXPECT_FALSE(result.scenario) << c.text;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << "error: " << result.error << "\nexpected: " << c.error;
    }
}

TEST_F(ScenarioReaderTest, InputsThatOnceEndedTheHostAreRefusedWithAnError)
{
    struct Case {
        const char* file;
        const char* error;
    };
    const Case cases[] = {
        { "scenario-deep-nesting.bin", "not valid JSON" },
        { "scenario-u64-argument.bin", "argument \"event\" must be a whole number from 0 to 4294967295" },
    };
    for (const auto& c : cases) {
        // The bytes go to readText rather than readFile, so the error comes from the content alone
        // and not from opening a file.
        const auto result = ScenarioReader::readText(base::test::fileContents(base::test::fuzzCasesDir() / c.file));
        EXPECT_FALSE(result.scenario) << c.file;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.file << ": " << result.error;
    }
}

TEST_F(ScenarioReaderTest, AWholeNumberMayBeWrittenWithAFraction)
{
    const auto result = ScenarioReader::readText(
        R"({ "events": [ { "time": 0, "target": "pt", "event": "appEvent", "args": { "event": 3.0, "value": 4294967295.0 } } ] })");
    ASSERT_TRUE(result.scenario) << result.error;
    // The values arrive as 32-bit integers, not as doubles. 4294967295.0 is the largest allowed
    // value, and a double holds it exactly, so nothing is lost on the way.
    EXPECT_EQ(std::get<ScenarioEvent>(result.scenario->steps[0]).arguments, (base::Array { uint32_t { 3 }, uint32_t { 4294967295u } }));
}

TEST_F(ScenarioReaderTest, AFileThatCannotBeReadOrParsedIsNamedInTheError)
{
    // Nothing creates this file, so opening it has to fail.
    const auto missing = ScenarioReader::readFile((tempDir() / "absent.json").string());
    EXPECT_FALSE(missing.scenario);
    EXPECT_NE(missing.error.find("cannot read scenario file"), std::string::npos) << missing.error;
    EXPECT_NE(missing.error.find("absent.json"), std::string::npos);

    const auto path = (tempDir() / "broken.json").string();
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // complete on disk before it is read.
    std::ofstream(path) << "{ \"events\": [ { \"time\": -0.5, \"target\": \"pt\", \"event\": \"appEvent\" } ] }";
    const auto broken = ScenarioReader::readFile(path);
    EXPECT_FALSE(broken.scenario);
    // For a file, the error of its content is the same as for a text, with the path and a colon in
    // front; the time is echoed as it was written, -0.5.
    EXPECT_NE(broken.error.find(path + ": event 1: \"time\" is negative (-0.5)"), std::string::npos) << broken.error;
}

TEST_F(ScenarioReaderTest, EveryCatalogKindIsReadableByItsTargetWord)
{
    // Goes through the whole catalogue, so a new kind is tested as soon as it is listed, including
    // that it can be read with no arguments given.
    for (const auto& kind : SinkEventCatalog::kinds()) {
        const std::string text = std::string(R"({ "events": [ { "time": 0, "target": ")") + sinkTargetName(kind.target)
                                 + R"(", "event": ")" + std::string(kind.name) + R"(" } ] })";
        const auto result = ScenarioReader::readText(text);
        ASSERT_TRUE(result.scenario) << kind.name << ": " << result.error;
        // Without "args" each parameter still gets its slot, so the number of arguments always
        // matches the catalogue and code that takes them by position finds them all.
        EXPECT_EQ(std::get<ScenarioEvent>(result.scenario->steps[0]).arguments.size(), kind.parameters.size()) << kind.name;
    }
}

} // namespace
} // namespace host
