// What the scenario reader refuses of outside input beyond the JSON itself:
// numbers past what a meeting can be, numbers standing for the items an
// event carries, files past the size limit; and how its error lines quote
// the text they echo.

#include <fstream>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "host/Scenario.h"
#include "host/ScenarioLimits.h"
#include "host/SinkEventCatalog.h"
#include "sim/SimIMEventItems.h"

namespace host {
namespace {

class ScenarioLimitsTest : public base::test::PlatformTest { };

// Every scenario built here holds exactly one step, which is why the expected errors speak of
// "event 1".
std::string oneStep(const std::string& step) { return R"({ "events": [ )" + step + " ] }"; }

// The args text is pasted in as raw JSON, so it must be a complete object with its own braces;
// only the step's brace is closed here.
std::string imEvent(const std::string& args)
{
    return oneStep(R"({ "time": 0, "target": "pt", "event": "imEvent", "args": )" + args + " }");
}

TEST_F(ScenarioLimitsTest, NumbersPastTheLimitsAreRefusedNamingTheStep)
{
    struct Case {
        std::string text;
        // A fragment looked for anywhere in the error, so a case may leave out the "event 1: " in
        // front.
        std::string error;
    };
    // Left open after "args": each case adds the argument object and then the brace that closes
    // the step.
    const std::string joined = R"({ "time": 0, "target": "conf", "event": "meetingJoined", "args": )";
    // The values sit just outside a limit: 10001 participants against 10000, user id 0 against a
    // lowest id of 1, 2147483648 against 2147483647, and 86400.5 seconds against a day of 86400.
    // In the case of myUserId 2147483647 with 1 participant neither number is refused alone; the
    // refusal is about the ids the two would lead to together.
    const Case cases[] = {
        { oneStep(joined + R"({ "myUserId": 5, "participants": 10001 } })"),
          "event 1: argument \"participants\" is 10001: it must be from 0 to 10000" },
        { oneStep(joined + R"({ "myUserId": 0, "participants": 3 } })"), "event 1: argument \"myUserId\" is 0: it must be from 1" },
        { oneStep(joined + R"({ "myUserId": 2147483647, "participants": 1 } })"), "event 1: the participants' user ids would pass" },
        { oneStep(R"({ "time": 0, "target": "conf", "event": "activeSpeaker", "args": { "userId": 2147483648 } })"),
          "event 1: argument \"userId\" is 2147483648: it must be from 1 to 2147483647" },
        { oneStep(R"({ "time": 0, "target": "conf", "event": "participantLeaves", "args": { "userId": 0 } })"),
          "argument \"userId\" is 0" },
        { oneStep(R"({ "time": 86400.5, "target": "pt", "event": "appEvent" })"), "event 1: \"time\" is more than a day" },
    };
    for (const auto& c : cases) {
        const auto result = ScenarioReader::readText(c.text);
        EXPECT_FALSE(result.scenario) << c.text;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << "error: " << result.error << "\nexpected: " << c.error;
    }
    // The limits themselves are fine.
    EXPECT_TRUE(ScenarioReader::readText(oneStep(joined + R"({ "myUserId": 1, "participants": 10000 } })")).scenario);
}

TEST_F(ScenarioLimitsTest, AnItemAnEventCarriesIsGivenByItsFieldsNeverAsANumber)
{
    struct Case {
        std::string args;
        std::string error; // empty: read
    };
    // The event number decides what may come with it: 1 a buddy, 4 a message, 9 an invitation, 12
    // a number, 21 a subscription, 24 a reminder. The refused cases give a number in place of an
    // item, the wrong item, an unknown field, or a field of the wrong type. A meeting number is
    // read both as text with spaces and as a plain number; 4155550123 is too large for a signed
    // 32-bit integer.
    const Case cases[] = {
        { R"({ "event": 9, "value": 64 })", "event 1: imEvent 9 carries an invitation, not a number" },
        { R"({ "event": 1, "value": 64 })", "event 1: imEvent 1 carries a buddy, not a number" },
        { R"({ "event": 4, "value": 1 })", "imEvent 4 carries a message, not a number" },
        { R"({ "event": 9 })", "" }, // no invitation at all: a null one
        { R"({ "event": 12, "buddy": { "jid": "a" } })", "imEvent 12 carries a number (\"value\"), not a buddy" },
        { R"({ "event": 1, "invitation": { "meetingID": "1" } })", "imEvent 1 carries a buddy, not an invitation" },
        { R"({ "event": 1, "buddy": { "jid": "a", "age": 3 } })", "the buddy has no field \"age\"" },
        { R"({ "event": 1, "buddy": { "presence": "busy" } })", "the buddy's \"presence\" must be a whole number" },
        { R"({ "event": 9, "invitation": 64 })", "argument \"invitation\" must be an object of named fields" },
        { R"({ "event": 21, "value": 64 })", "imEvent 21 carries a subscription, not a number" },
        { R"({ "event": 24, "value": 64 })", "imEvent 24 carries a reminder, not a number" },
        { R"({ "event": 21, "reminder": { "meetingTitle": "x" } })", "imEvent 21 carries a subscription, not a reminder" },
        { R"({ "event": 24, "reminder": { "reminderTime": "soon" } })", "the reminder's \"reminderTime\" must be a whole number" },
        { R"({ "event": 21, "subscription": { "jid": "carol@example.com", "screenName": "Carol", "type": 1 } })", "" },
        { R"({ "event": 24, "reminder": { "meetingTitle": "Standup", "meetingNumber": "415 555 0123", "reminderTime": 5 } })", "" },
        { R"({ "event": 9, "invitation": { "senderJID": "ann@example.com", "meetingNumber": 4155550123 } })", "" },
        { R"({ "event": 1, "buddy": { "jid": "bob@example.com", "online": true } })", "" },
        { R"({ "event": 4, "message": { "from": "bob", "text": "hello", "time": 1700000000 } })", "" },
        { R"({ "event": 12, "value": 3 })", "" },
    };
    for (const auto& c : cases) {
        const auto result = ScenarioReader::readText(imEvent(c.args));
        // Cases that must be read leave the loop here, because the checks below are for refusals
        // and an empty fragment would be found in any error.
        if (c.error.empty()) {
            EXPECT_TRUE(result.scenario) << c.args << ": " << result.error;
            continue;
        }
        EXPECT_FALSE(result.scenario) << c.args;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << "error: " << result.error << "\nexpected: " << c.error;
    }
}

// Every IM event number: a bare number is taken only by the events that
// carry a number; every other one refuses it, so no number is ever passed
// on as an item's address.
TEST_F(ScenarioLimitsTest, NoEventThatCarriesAnItemTakesABareNumber)
{
    const SinkEventKind* kind = SinkEventCatalog::find(SinkTarget::PreMeeting, "imEvent");
    // Both checks are ASSERTs because the loop below goes through this pointer and calls its
    // check; going on after a failure would use something that isn't there.
    ASSERT_NE(kind, nullptr);
    ASSERT_TRUE(kind->check);
    for (uint32_t event = 0; event < 64; ++event) {
        SCOPED_TRACE(event);
        // The arguments go to the check directly, in slot order and without any JSON: the event
        // number, the bare number 64, then default-made values in the remaining slots.
        const base::Array arguments { event, uint32_t { 64 }, base::Value(), base::Value(), base::Value() };
        const bool takesNumber = sim::SimIMEventItems::carriedBy(event) == sim::SimIMEventItems::Carries::Number;
        // An empty answer from the check means accepted. Comparing it with takesNumber tests both
        // directions: event 12 has to let the 64 through, while event 9 has to refuse it.
        EXPECT_EQ(kind->check(arguments).empty(), takesNumber);
    }
    // The catalogue's other kinds take numbers, flags and texts only.
    for (const auto& other : SinkEventCatalog::kinds()) {
        for (const auto& parameter : other.parameters) {
            // Only a kind with an Object parameter has to bring its own check; kinds with plain
            // parameters may go without one.
            if (parameter.type == SinkEventParameter::Type::Object) {
                EXPECT_TRUE(other.check) << other.name << " takes an item but checks nothing";
            }
        }
    }
}

TEST_F(ScenarioLimitsTest, ErrorLinesQuoteOutsideTextEscapedAndCut)
{
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        { "control characters in a name", oneStep(R"({ "time": 0, "target": "pt", "event": "a\u0000b\u0007c\nd\u001b[31m" })") },
        { "a long name", oneStep(R"({ "time": 0, "target": "pt", "event": ")" + std::string(100'000, 'x') + R"(" })") },
        { "a long unknown key", oneStep(R"({ "time": 0, "target": "pt", "event": "appEvent", ")" + std::string(50'000, 'k') + R"(": 1 })") },
        { "a 100,000-digit number", oneStep(R"({ "time": 0, "target": "pt", "event": "appEvent", "args": { "event": )"
                                             + std::string(100'000, '7') + " } }") },
        { "a 100,000-digit time", oneStep(R"({ "time": )" + std::string(100'000, '7') + R"(, "target": "pt", "event": "appEvent" })") },
    };
    for (const auto& c : cases) {
        // The trace prints the short description, since the text itself can be 100,000 bytes long.
        SCOPED_TRACE(c.what);
        const auto result = ScenarioReader::readText(c.text);
        ASSERT_FALSE(result.scenario);
        // The message is cut as well, so that a failure here doesn't flood the test log with the
        // overlong error.
        EXPECT_LT(result.error.size(), 600u) << result.error.substr(0, 600);
        // The cast to unsigned char matters: where char is signed, bytes from 0x80 up are negative
        // and would count as below 0x20.
        for (char ch : result.error)
            EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) << "a raw control character in: " << result.error;
    }
    // In this raw string \x00 is four visible characters. The newline is expected in its short
    // form \n, the other control characters as two hex digits.
    const auto named = ScenarioReader::readText(cases[0].text);
    EXPECT_NE(named.error.find(R"(unknown event "a\x00b\x07c\nd\x1b[31m")"), std::string::npos) << named.error;
    // The number in brackets is the length of the whole name, 100000, not of the part that was
    // kept.
    const auto cut = ScenarioReader::readText(cases[1].text);
    EXPECT_NE(cut.error.find("... (100000 bytes)"), std::string::npos) << cut.error;
}

TEST_F(ScenarioLimitsTest, AFileLargerThanTheLimitIsRefusedUnread)
{
    const auto path = tempDir() / "huge.json";
    {
        // The stream lives in a block of its own, so its destructor has flushed and closed the
        // file before readFile opens it.
        std::ofstream file(path, std::ios::binary);
        std::string text = R"({ "events": [ )";
        // One byte over the limit, 33554433 in all, filled up with spaces after a list that is
        // never closed. Had the text been parsed first, the error would be about invalid JSON, so
        // the size error shows that the size is judged before the content.
        text.resize(ScenarioLimits::kMaxFileBytes + 1, ' ');
        file << text;
    }
    const auto result = ScenarioReader::readFile(path.string());
    EXPECT_FALSE(result.scenario);
    // 33554432 is 32 * 1024 * 1024; the text has to change along with kMaxFileBytes.
    EXPECT_NE(result.error.find("the scenario file is larger than 33554432 bytes"), std::string::npos) << result.error;
}

} // namespace
} // namespace host
